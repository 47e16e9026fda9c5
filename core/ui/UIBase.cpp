/*
 * Shows, hides, orders, animates and positions a window's root object, and builds the basic pieces
 * windows are made of. Open and Close both go through SetVisible, which keeps the sibling order
 * and the manager's list of visible pop windows in step with the visible flag. The top and bottom
 * offsets are static, so one MatchDiffPhone call changes the fit for every window; it has to run
 * before the methods that read them.
 */
#include "core/ui/UIBase.h"

#include "core/ui/UIManager.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/UI.h"

namespace core {

// The flag and the container change even when there is no root object or manager; the steps after
// that are skipped. Hiding also moves the window behind its siblings. With bJustUI and no
// container nothing is deactivated, and the window only moves back.
void UIBase::SetVisible(bool bVisible, bool bJustUI) {
    m_bVisible = bVisible;
    if (engine::GameObject* c = _containerUI.Get()) c->SetActive(bVisible);
    UIManager* mgr = UIManager::GetInstance();
    engine::GameObject* go = gameObject();
    if (!go) return;
    if (!bVisible) {
        if (!bJustUI) go->SetActive(false);
        SetAsFirstSibling();
        if (mgr && UIManager::IsPopWindow(m_eId)) mgr->RemoveFromCurVisiblePopWindowList(m_eId);
        return;
    }
    go->SetActive(true);
    SetAsLastSibling();
    if (mgr) {
        mgr->OnWindowShown(m_eId);
        mgr->AdsStatusComponetLoop();
        if (UIManager::IsPopWindow(m_eId)) mgr->AddToCurVisiblePopWindowList(m_eId);
    }
}

void UIBase::Open() {
    SetVisible(true, false);
    SetAsLastSibling();
}

void UIBase::Close() { SetVisible(false, true); }

void UIBase::SetAsLastSibling() {
    if (engine::GameObject* go = gameObject()) go->SetAsLastSibling();
}

void UIBase::SetAsFirstSibling() {
    if (engine::GameObject* go = gameObject()) go->SetAsFirstSibling();
}

void UIBase::SetSiblingIndex(int index) {
    if (engine::GameObject* go = gameObject()) go->SetSiblingIndex(index);
}

bool UIBase::IsLastSibling() const {
    engine::GameObject* go = gameObject();
    if (!go) return false;
    engine::GameObject* parent = go->Parent();
    if (!parent) return false;
    return parent->ChildCount() > 0 && parent->Child(parent->ChildCount() - 1) == go;
}

// A call during a running bounce ends that bounce and starts no new one.
void UIBase::ShowOpenAnimaiton(engine::GameObject* obj) {
    if (!obj) return;
    if (_uiTween && _uiTween->IsActive() && !_uiTween->IsComplete()) {
        // The completion handler below resets _uiTween, so this second reference keeps the
        // sequence alive until Kill has returned.
        engine::TweenPtr running = _uiTween;
        running->Kill(true);
        _uiTween.reset();
        engine::Log::Info("stop behavior.");
        return;
    }
    // The steps scale with the object's current size, but the end is fixed. From scale 1 it runs
    // 0.9, 1.08, 1; from scale 2 it would run 1.8, 2.16, 2 and then be set to 1, so the object
    // should normally rest at 1.
    engine::Vec3 s = obj->GetTransform().LocalScale();
    // The tween can outlast the object or the window, so the callbacks hold references and test
    // them instead of keeping raw pointers.
    engine::ObjectRef<engine::GameObject> ref(obj);
    auto write = [ref](engine::Vec3 v) {
        if (engine::GameObject* g = ref.Get()) g->GetTransform().SetLocalScale(v);
    };
    auto seq = engine::Sequence::Create(obj);
    seq->Append(engine::Tween::Value(obj, s * 0.9f, s * 1.08f, 0.1f, write)->SetEase(engine::Ease::OutCubic));
    seq->Append(engine::Tween::Value(obj, s * 1.08f, s, 0.06f, write)->SetEase(engine::Ease::Linear));
    seq->SetId("uiScale");
    engine::ObjectRef<UIBase> self(this);
    seq->OnComplete([self, ref]() {
        if (engine::GameObject* g = ref.Get()) g->GetTransform().SetLocalScale({1, 1, 1});
        if (UIBase* w = self.Get()) w->_uiTween.reset();
        engine::Log::Info("animation scale completed");
    });
    _uiTween = seq;
}

void UIBase::MatchDiffPhone() {
    // Integer division, so only screens at least twice as high as wide count as tall: 1080 x 2400
    // gives 2, while 1080 x 2159 gives 1. A width of 0 gives 0 and takes the other branch.
    int ratio = engine::Screen::Width() > 0 ? engine::Screen::Height() / engine::Screen::Width() : 0;
    if (ratio >= 2) {
        _topOffsetY = 88;
        _bottomOffsetY = -100;
    } else {
        _bottomOffsetY = 100;
    }
}

// Places the object down from the top edge in screen units: height 2400, top offset 88 and offsetY
// 20 give y = 2292. x and z stay as they are.
void UIBase::MatchScreenTop(engine::GameObject* obj, float offsetY) {
    if (!obj) return;
    engine::Vec3 p = obj->GetTransform().Position();
    p.y = (float)engine::Screen::Height() - _topOffsetY - offsetY;
    obj->GetTransform().SetPosition(p);
}

void UIBase::MatchScreenBottom(engine::GameObject* obj, float offsetY) {
    if (!obj) return;
    engine::Vec3 p = obj->GetTransform().Position();
    p.y = _bottomOffsetY + offsetY;
    obj->GetTransform().SetPosition(p);
}

// How much taller the screen is than the design shape: 1080 x 2400 gives 1.25 and 1080 x 1920
// gives 1. An unknown width also gives 1, which avoids dividing by zero.
float UIBase::GetHeightRatio() {
    float w = (float)engine::Screen::Width();
    if (w <= 0) return 1;
    return (ScreenDesignWidth * (float)engine::Screen::Height()) / (ScreenDesignHeight * w);
}

// The height in design units less both offsets. For 1080 x 2400 with offsets 88 and -100 it is
// 2400 - (-12) = 2412, as a negative bottom offset adds height.
float UIBase::GetDesignMatchHeight() { return GetHeightRatio() * ScreenDesignHeight - (_topOffsetY + _bottomOffsetY); }

engine::GameObject* UIBase::CreateWindowObject(const std::string& objectName, engine::GameObject* parent) {
    engine::GameObject* go = engine::UIFactory::CreateRect(objectName, parent);
    if (auto* rt = go->GetComponent<engine::RectTransform>()) {
        rt->Stretch();
        // A window built without a parent is laid out on the design canvas, so
        // that its edge-anchored parts keep their places once the window
        // manager stretches it over the real container.
        if (!parent) rt->SetSizeDelta({ScreenDesignWidth, ScreenDesignHeight});
    }
    return go;
}

engine::GameObject* UIBase::CreateStretchedChild(const std::string& name, engine::GameObject* parent) {
    return CreateWindowObject(name, parent);
}

engine::Image* UIBase::CreateBackdrop(engine::GameObject* parent, float alpha) {
    engine::Image* img = engine::UIFactory::CreateImage("Backdrop", parent, {0, 0}, {1080, 1920}, {0, 0, 0, alpha});
    // Replaces the fixed design size, so the backdrop covers a parent of any size.
    if (auto* rt = img->gameObject()->GetComponent<engine::RectTransform>()) rt->Stretch();
    img->m_bRaycastTarget = true;
    return img;
}

void UIBase::SkinButton(engine::Button* button, const std::string& spritePath) {
    // Checked before anything changes, so a button without its picture keeps both its colour and
    // its caption.
    if (!button || !engine::Resources::SpriteFileExists(spritePath)) return;
    if (auto* img = button->gameObject()->GetComponent<engine::Image>()) {
        img->SetSprite(engine::Resources::LoadSprite(spritePath));
        // Drops the flat colour the button was built with, which would otherwise stay on the image
        // along with the picture.
        img->m_color = engine::Color::White();
    }
    if (spritePath == "Res/Common/btn_close")
        if (engine::GameObject* cap = button->gameObject()->Find("Text"))
            if (auto* t = cap->GetComponent<engine::Text>())
                if (t->GetText() == "X") t->SetText("");
}

// Without the picture the panel gets a flat dark colour; with it, white, so that the picture keeps
// its own colours.
engine::Image* UIBase::CreatePanel(const std::string& name, engine::GameObject* parent, float width, float height,
                                   const std::string& spritePath) {
    engine::SpritePtr spr = engine::Resources::SpriteFileExists(spritePath) ? engine::Resources::LoadSprite(spritePath)
                                                                            : nullptr;
    engine::Image* img = engine::UIFactory::CreateImage(name, parent, {0, 0}, {width, height},
                                                        spr ? engine::Color::White()
                                                            : engine::Color::FromRgb(0x2B3A55),
                                                        spr);
    img->m_bRaycastTarget = true;
    return img;
}

}  // namespace core
