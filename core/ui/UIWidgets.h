#pragma once
// Small reusable widgets of the windows: a fill bar with a caption, a speech
// bubble with a text or an image, a horizontal pager that snaps to pages, and
// a button that grows while pressed.
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/PageView.h"
#include "engine/Render.h"
#include "engine/UI.h"

namespace core {

class UIProgressBar : public engine::Behaviour {
public:
    engine::ObjectRef<engine::Image> _imgBar;
    engine::ObjectRef<engine::Text> _txtContent;

    void SetPercent(float p);
    // A caption "0" is shown empty.
    void SetTextContent(const std::string& s);
    float GetPercent() const;

    // A bar of the given size under parent: a dark back, a filled front and a caption.
    static UIProgressBar* Create(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size,
                                 engine::Color fill);
};

class UIPopo : public engine::Behaviour {
public:
    engine::ObjectRef<engine::Text> _txtContent;
    engine::ObjectRef<engine::Image> _imgBg;
    engine::ObjectRef<engine::Image> _imgContent;
    engine::ObjectRef<engine::GameObject> _groupTextMode, _groupImageMode;

    void SetVisible(bool b);
    void SetContent(const std::string& s);
    void SetTextContentVisible(bool b);
    void SetImageContentVisible(bool b);
    void SetImageContent(engine::SpritePtr spr);
    bool IsShown() const;

    static UIPopo* Create(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size);
};

// The big map's pager: the engine's page view (drag with snapping, wheel and
// arrow keys) under the names the windows use.
class PageView : public engine::PageView {
public:
    int getPageCount() const { return PageCount(); }
    int getCurrentPageIndex() const { return CurrentPage(); }
    // Jumps to a page at once; "no page" (warning) outside the pages.
    void pageTo(int index) { JumpTo(index); }
    void SetPageIndex(int index) { SetCurrentPage(index); }
};

// A price as the player reads it: the icon of the money it takes (cash, the
// coins of a planet, or an advert) before its text, the pair centred where
// the text stands. It sits on the text's object and places the icon beside
// it whenever the price is set.
class UIPriceLabel : public engine::Behaviour {
public:
    enum class Money { cash, coin, ad };

    engine::ObjectRef<engine::Image> _imgIcon;
    engine::ObjectRef<engine::Text> _txtPrice;
    engine::ObjectRef<engine::Image> _imgChip;  // optional plate under the pair
    float m_fGap = 8;
    float m_fIconSize = 48;

    void Set(Money money, int planetId, const std::string& text);
    void SetCash(double amount);
    void SetCoins(int planetId, double amount);
    void SetAd(const std::string& caption);
    Money GetMoney() const { return m_eMoney; }
    std::string GetText() const;
    // Places the icon and the text side by side around the text's first centre.
    void Layout();

    // Puts a label on an existing text (a button's caption, say); the icon
    // is made beside it, under the same parent.
    static UIPriceLabel* Attach(engine::Text* text, float iconSize);
    // A new text of the given rect and font size with its label; with chip,
    // on a dark plate (for a price on a button of the money's own colour).
    static UIPriceLabel* Create(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size,
                                int fontSize, bool chip = false, engine::Color color = engine::Color::White());
    // The picture of a money: "Res/Common/cash", the planet's coin, or the advert sign.
    static engine::SpritePtr IconOf(Money money, int planetId);

private:
    Money m_eMoney = Money::coin;
    bool m_bHasCentre = false;
    float m_fCentreX = 0;
};

class VyButton : public engine::Button {
public:
    engine::Vec3 _initScale{1, 1, 1};

    void Start() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
};

}  // namespace core
