/*
 * Provides small widgets shared by windows: a progress bar, a price with its currency icon, a
 * speech bubble and a button that grows when pressed. The static builders make the objects in
 * code, store references in the component and return it, and the setters then change the picture
 * or text through those references, doing nothing where one is empty. The price label is the one
 * with ordering needs: it measures its text to centre icon and text as a pair, so the layout has
 * to follow each change of content.
 */
#include "core/ui/UIWidgets.h"

#include <algorithm>
#include <cmath>

#include "core/services/OrbelMath.h"
#include "core/services/ResourceManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"

namespace core {

// ---- UIProgressBar --------------------------------------------------------------

void UIProgressBar::SetPercent(float p) {
    if (engine::Image* img = _imgBar.Get()) img->SetFillAmount(p);
}

// The image holds the value and the bar keeps no copy, so this returns whatever fill the image
// has, or 0 without one.
float UIProgressBar::GetPercent() const {
    engine::Image* img = _imgBar.Get();
    return img ? img->m_fFillAmount : 0.0f;
}

void UIProgressBar::SetTextContent(const std::string& s) {
    // Exactly "0" is shown as blank; other spellings of zero, such as "0.0", are shown as given.
    if (engine::Text* t = _txtContent.Get()) t->SetText(s == "0" ? "" : s);
}

UIProgressBar* UIProgressBar::Create(const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                                     engine::Vec2 size, engine::Color fill) {
    using engine::UIFactory;
    engine::Image* back = UIFactory::CreateImage(name, parent, pos, size, engine::Color(0, 0, 0, 0.45f));
    back->m_bRaycastTarget = false;
    engine::GameObject* go = back->gameObject();
    engine::Image* bar = UIFactory::CreateImage("Bar", go, {0, 0}, size, fill);
    bar->m_bRaycastTarget = false;
    // The fill amount shows only on a filled image, so the type is set before the bar is emptied
    // to 0.
    bar->m_eType = engine::ImageType::Filled;
    bar->m_eFillMethod = engine::FillMethod::Horizontal;
    bar->SetFillAmount(0);
    // The font follows the bar height with a floor of 18: a height of 40 gives 28, while 20 would
    // give 14 and is raised to 18.
    engine::Text* txt = UIFactory::CreateText("Text", go, {0, 0}, size, "", (int)std::max(18.0f, size.y * 0.7f));
    auto* pb = go->AddComponent<UIProgressBar>();
    pb->_imgBar = bar;
    pb->_txtContent = txt;
    return pb;
}

// ---- UIPriceLabel ----------------------------------------------------------------

engine::SpritePtr UIPriceLabel::IconOf(Money money, int planetId) {
    switch (money) {
        case Money::cash: return engine::Resources::LoadSprite("Res/Common/cash");
        case Money::ad: return engine::Resources::LoadSprite("Res/Common/icon_watch_ads");
        case Money::coin:
            // The resource manager supplies the coin picture when it exists. Otherwise the path is
            // built from the planet id, so planet 3 loads "Res/Common/coin_3". Cash and ads ignore
            // the id.
            if (auto* rm = ResourceManager::GetInstance()) return rm->GetCoinSpriteByPlanetId(planetId, false);
            return engine::Resources::LoadSprite("Res/Common/coin_" + std::to_string(planetId));
    }
    return nullptr;
}

void UIPriceLabel::Set(Money money, int planetId, const std::string& text) {
    m_eMoney = money;
    if (engine::Image* img = _imgIcon.Get()) img->SetSprite(IconOf(money, planetId));
    if (engine::Text* t = _txtPrice.Get()) t->SetText(text);
    // Must come after the text is set, because the layout measures the text's width.
    Layout();
}

void UIPriceLabel::SetCash(double amount) { Set(Money::cash, 0, OrbelMath::GetFormatMoney(amount, false)); }
void UIPriceLabel::SetCoins(int planetId, double amount) {
    Set(Money::coin, planetId, OrbelMath::GetFormatMoney(amount, false));
}
void UIPriceLabel::SetAd(const std::string& caption) { Set(Money::ad, 0, caption); }

std::string UIPriceLabel::GetText() const {
    engine::Text* t = _txtPrice.Get();
    return t ? t->GetText() : std::string();
}

void UIPriceLabel::Layout() {
    engine::Text* t = _txtPrice.Get();
    engine::Image* img = _imgIcon.Get();
    auto* trt = t ? t->GetRectTransform() : nullptr;
    auto* irt = img ? img->GetRectTransform() : nullptr;
    if (!trt || !irt) return;
    // The centre is taken from the text's first position and then kept. Layout moves the text
    // itself, so reading x again would shift the pair sideways with each update. Moving the text's
    // x later therefore has no lasting effect, whereas y is read afresh.
    if (!m_bHasCentre) {
        m_fCentreX = trt->AnchoredPosition().x;
        m_bHasCentre = true;
    }
    // The text keeps its rect and alignment; only its place moves. Its drawn
    // width is at most the rect's.
    float w = std::min(t->PreferredWidth(), trt->Size().x);
    // With centre 0, icon 40, gap 6 and text 100 wide, the pair is 146 and starts at -73. The
    // icon's centre lands at -53 and the text's at 23, so the text ends at 73 and both sides are
    // even.
    float pair = m_fIconSize + m_fGap + w;
    float left = m_fCentreX - pair * 0.5f;
    float y = trt->AnchoredPosition().y;
    irt->SetSize({m_fIconSize, m_fIconSize});
    irt->SetAnchoredPosition({left + m_fIconSize * 0.5f, y});
    trt->SetAnchoredPosition({left + m_fIconSize + m_fGap + w * 0.5f, y});
    // The rect is often wider than the drawn text, so the text has to be centred in it for the
    // positions above to hold.
    t->m_eAlignment = engine::TextAnchor::MiddleCenter;
    if (engine::Image* chip = _imgChip.Get())
        if (auto* crt = chip->GetRectTransform()) {
            // The chip is 8 taller than the larger of icon and text rect, and its width grows with
            // the pair. In the example above, with a text rect 40 high, h is 48 and the width 146
            // + 28.8 = 174.8.
            float h = std::max(m_fIconSize, trt->Size().y) + 8;
            crt->SetSize({pair + h * 0.6f, h});
            crt->SetAnchoredPosition({m_fCentreX, y});
        }
}

UIPriceLabel* UIPriceLabel::Attach(engine::Text* text, float iconSize) {
    if (!text || !text->gameObject()) return nullptr;
    engine::GameObject* go = text->gameObject();
    // Attaching twice returns the first label unchanged, and the new icon size is ignored.
    if (auto* existing = go->GetComponent<UIPriceLabel>()) return existing;
    engine::GameObject* parent = go->Parent();
    // The icon is a sibling of the text, not its child, so that Layout can place both in the same
    // coordinates.
    engine::Image* icon = engine::UIFactory::CreateImage(go->Name() + "Icon", parent, {0, 0}, {iconSize, iconSize},
                                                         engine::Color::White());
    icon->m_bRaycastTarget = false;
    // Same anchors as the text, so both move with the parent's rect alike.
    if (auto* irt = icon->GetRectTransform())
        if (auto* trt = text->GetRectTransform()) irt->SetAnchors(trt->AnchorMin(), trt->AnchorMax());
    auto* label = go->AddComponent<UIPriceLabel>();
    label->_imgIcon = icon;
    label->_txtPrice = text;
    label->m_fIconSize = iconSize;
    return label;
}

UIPriceLabel* UIPriceLabel::Create(const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                                   engine::Vec2 size, int fontSize, bool chip, engine::Color color) {
    engine::Image* plate = nullptr;
    if (chip) {
        // Created before the text so that it is drawn behind it.
        plate = engine::UIFactory::CreateImage(name + "Chip", parent, pos, size, engine::Color(0.04f, 0.08f, 0.14f, 0.55f));
        if (engine::Resources::SpriteFileExists("Res/UI/price_chip")) {
            plate->SetSprite(engine::Resources::LoadSprite("Res/UI/price_chip"));
            plate->m_color = engine::Color::White();
        }
        plate->m_bRaycastTarget = false;
    }
    engine::Text* t = engine::UIFactory::CreateText(name, parent, pos, size, "", fontSize,
                                                    engine::TextAnchor::MiddleCenter, color);
    t->m_bBold = true;
    // The icon takes nine tenths of the text height, rounded: a height of 44 gives 39.6, so 40.
    UIPriceLabel* label = Attach(t, std::round(size.y * 0.9f));
    if (label) label->_imgChip = plate;
    return label;
}

// ---- UIPopo ----------------------------------------------------------------------

void UIPopo::SetVisible(bool b) { gameObject()->SetActive(b); }
// Reads the bubble's own active flag, so a hidden parent does not change the answer.
bool UIPopo::IsShown() const { return gameObject() && gameObject()->ActiveSelf(); }

void UIPopo::SetContent(const std::string& s) {
    if (engine::Text* t = _txtContent.Get()) t->SetText(s);
}

// Text and image modes are switched independently, and both start active. Showing one does not
// hide the other, so the caller sets both.
void UIPopo::SetTextContentVisible(bool b) {
    if (engine::GameObject* g = _groupTextMode.Get()) g->SetActive(b);
}

void UIPopo::SetImageContentVisible(bool b) {
    if (engine::GameObject* g = _groupImageMode.Get()) g->SetActive(b);
}

void UIPopo::SetImageContent(engine::SpritePtr spr) {
    if (engine::Image* img = _imgContent.Get()) img->SetSprite(std::move(spr));
}

UIPopo* UIPopo::Create(const std::string& name, engine::GameObject* parent, engine::Vec2 pos, engine::Vec2 size) {
    using engine::UIFactory;
    engine::Image* bg = UIFactory::CreateImage(name, parent, pos, size, engine::Color::FromRgb(0xFFF4D6));
    bg->m_bRaycastTarget = false;
    // The bubble picture's tail takes the lowest 12 pixels of the rect: the
    // content is centred on the body above it.
    float tail = 0;
    if (engine::Resources::SpriteFileExists("Res/Main/hint_bubble")) {
        bg->SetSprite(engine::Resources::LoadSprite("Res/Main/hint_bubble"));
        bg->m_color = engine::Color::White();
        tail = 12;
    }
    engine::GameObject* go = bg->gameObject();
    // Shifting by half the tail centres the group on the body. For a height of 100 with the tail,
    // the group is 88 high and centred at 6, spanning -38 to 50 and leaving the lowest 12 free.
    engine::GameObject* textGroup = UIFactory::CreateRect("TextMode", go, {0, tail / 2}, {size.x, size.y - tail});
    engine::Text* txt = UIFactory::CreateText("Text", textGroup, {0, 0}, {size.x - 16, size.y - tail - 8}, "", 30,
                                              engine::TextAnchor::MiddleCenter, engine::Color::FromRgb(0x3A2A10));
    engine::GameObject* imageGroup = UIFactory::CreateRect("ImageMode", go, {0, tail / 2}, {size.x, size.y - tail});
    // A square sized from the body height alone, with 5 units to spare above and below; the
    // bubble's width is not considered.
    engine::Image* img = UIFactory::CreateImage("Image", imageGroup, {0, 0}, {size.y - tail - 10, size.y - tail - 10},
                                                engine::Color::White());
    img->m_bRaycastTarget = false;
    auto* p = go->AddComponent<UIPopo>();
    p->_imgBg = bg;
    p->_txtContent = txt;
    p->_imgContent = img;
    p->_groupTextMode = textGroup;
    p->_groupImageMode = imageGroup;
    return p;
}

// ---- VyButton ------------------------------------------------------------------------

void VyButton::Start() {
    engine::Button::Start();
    // The resting scale is read once here, so a scale set on the button before Start is respected.
    _initScale = GetTransform().LocalScale();
}

void VyButton::OnPointerDown(engine::PointerEventData& e) {
    engine::Button::OnPointerDown(e);
    // Scales from the stored resting value, not the current one, so repeated presses do not add
    // up.
    GetTransform().SetLocalScale(_initScale * 1.1f);
}

void VyButton::OnPointerExit(engine::PointerEventData& e) {
    engine::Button::OnPointerExit(e);
    GetTransform().SetLocalScale(_initScale);
}

}  // namespace core
