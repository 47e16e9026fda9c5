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

// On an object with a horizontal ScrollRect.
class PageView : public engine::Behaviour, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    engine::ObjectRef<engine::ScrollRect> rect;
    float targethorizontal = 0;
    bool isDrag = false;
    std::vector<float> posList;
    int currentPageIndex = -1;
    std::function<void(int)> OnPageChanged;
    bool stopMove = true;
    float smooting = 4;
    float sensitivity = 0;
    float startTime = 0;
    float startDragHorizontal = 0;

    void Awake() override;
    void Update() override;
    // Recomputes the page positions from the content (done when woken).
    void InitPages();

    int getPageCount() const { return (int)posList.size(); }
    int getCurrentPageIndex() const { return currentPageIndex; }
    void pageTo(int index);
    void SetPageIndex(int index);
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
};

class VyButton : public engine::Button {
public:
    engine::Vec3 _initScale{1, 1, 1};

    void Start() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
};

}  // namespace core
