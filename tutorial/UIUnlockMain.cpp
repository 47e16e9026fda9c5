/*
 * Announces newly opened features one at a time. ShowUnlockPanel queues a button,
 * ShowUnlockAnimation starts the first one not yet shown, Update moves a copy of its icon by
 * elapsed time, and CloseUnlockPanel marks it as shown and starts the next. _curView is set for
 * the length of one announcement and keeps a second from starting over it. Entries stay in
 * _unlockList; the shown flag on the view is what passes them over.
 */
#include "tutorial/UIUnlockMain.h"

#include <algorithm>
#include <cmath>

#include "core/config/Configures.h"
#include "core/ui/UIManager.h"
#include "core/ui/ViewGuideScript.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/UI.h"
#include "tutorial/UIViewGuide.h"

namespace tutorial {

namespace {
constexpr int kTextNewFeature = 20020;
}

void UIUnlockMain::Awake() { s_Instance = this; }

void UIUnlockMain::OnDestroy() {
    // A newer window may already have registered itself, and its pointer must survive the end of
    // the old one.
    if (s_Instance == this) s_Instance = nullptr;
}

void UIUnlockMain::ShowUnlockPanel(core::ViewGuideScript* view) {
    if (!view) return;
    for (const auto& ref : _unlockList)
        if (ref.Get() == view) return;
    _unlockList.emplace_back(view);
}

core::ViewGuideScript* UIUnlockMain::GetNextShowView() const {
    // Goes in the order of queueing and skips references whose view is gone.
    for (const auto& ref : _unlockList)
        if (core::ViewGuideScript* v = ref.Get(); v && !v->IsShowedUnlockPanel()) return v;
    return nullptr;
}

void UIUnlockMain::ShowUnlockAnimation() {
    if (_curView.Get()) return;
    core::ViewGuideScript* next = GetNextShowView();
    if (!next) return;
    SetVisible(true, false);
    if (engine::GameObject* g = _objGroupUnlock.Get()) g->SetActive(true);
    _curView = engine::ObjectRef<core::ViewGuideScript>(next);
    const core::ViewOpenCfg* row = UIViewGuide::GetViewOpenCfgByName(next->Name());
    // A row with id 7 loads unlock_icon_7; a view without a row falls back to unlock_icon_0.
    if (engine::Image* icon = _imgIcon.Get())
        icon->SetSprite(engine::Resources::LoadSprite("Res/UnlockTip/unlock_icon_" + std::to_string(row ? row->id : 0)));
    // Cloned after the sprite is set, so that the copy carries this feature's icon. It hangs on
    // the container and not on the group, because Update hides the group while the copy flies.
    if (engine::GameObject* grp = _objGRP.Get()) {
        engine::GameObject* clone = grp->Clone(_containerUI.Get(), false);
        clone->GetTransform().SetPosition(grp->GetTransform().Position());
        clone->SetActive(false);
        _grpClone = engine::ObjectRef<engine::GameObject>(clone);
    }
    StartTweenAnimation();
}

void UIUnlockMain::StartTweenAnimation() {
    engine::GameObject* clone = _grpClone.Get();
    core::ViewGuideScript* v = _curView.Get();
    m_vecFrom = clone ? clone->GetTransform().Position() : engine::Vec3{};
    // The announced button itself is where the icon goes (it is the button of
    // that name the player will see).
    m_vecTo = v ? v->gameObject()->GetTransform().Position() : m_vecFrom;
    m_fStartScale = clone ? clone->GetTransform().LocalScale().x : 1.0f;
    m_fElapsed = 0;
    m_bMoving = true;
}

void UIUnlockMain::Update() {
    if (!m_bMoving) return;
    m_fElapsed += engine::Time::DeltaTime();
    if (m_fElapsed < kHoldSeconds) return;  // the group shows the icon
    engine::GameObject* clone = _grpClone.Get();
    // At 1.45 s elapsed, t is 0.25 / 0.5 = 0.5: the copy is halfway and at 0.75 of its starting
    // scale. The cap at 1 makes a long last frame end exactly on the button.
    float t = std::min(1.0f, (m_fElapsed - kHoldSeconds) / kFlySeconds);
    if (clone) {
        clone->SetActive(true);
        if (engine::GameObject* g = _objGroupUnlock.Get()) g->SetActive(false);
        clone->GetTransform().SetPosition(engine::Vec3::Lerp(m_vecFrom, m_vecTo, t));
        // It shrinks to half its size on the way, by time.
        float s = m_fStartScale * (1.0f - 0.5f * t);
        clone->GetTransform().SetLocalScale({s, s, 1});
    }
    if (t >= 1.0f) {
        // Cleared before the close, which may start the next announcement and set it again.
        m_bMoving = false;
        CloseUnlockPanel();
        engine::Log::Info("ImgMove animation move completed");
    }
}

void UIUnlockMain::CloseUnlockPanel() {
    m_bMoving = false;
    SetVisible(false, false);
    if (engine::GameObject* g = _objGroupUnlock.Get()) g->SetActive(false);
    if (engine::GameObject* clone = _grpClone.Get()) engine::GameObject::Destroy(clone);
    _grpClone = {};
    // The flag and the reset of _curView must both come before the search for the next view.
    // Otherwise the same view would be found again, or ShowUnlockAnimation would return at once.
    if (core::ViewGuideScript* v = _curView.Get()) v->SetShowedUnlockPanel(true);
    _curView = {};
    if (GetNextShowView()) ShowUnlockAnimation();
}

engine::GameObject* UIUnlockMain::BuildTemplate(engine::GameObject* parent) {
    using engine::Color;
    using engine::UIFactory;
    auto* w = BuildWindow<UIUnlockMain>("UI_Unlock_Main", "UIUnlockMain", parent, true);
    engine::GameObject* c = w->_containerUI.Get();
    engine::GameObject* group = UIFactory::CreateRect("GroupUnlock", c, {0, 120}, {760, 560});
    w->_objGroupUnlock = group;
    engine::Image* glow = UIFactory::CreateImage("Glow", group, {0, 40}, {560, 560}, Color::White(),
                                                 engine::Resources::LoadSprite("Res/UnlockTip/unlock_glow"));
    glow->m_bRaycastTarget = false;
    engine::Image* plate = UIFactory::CreateImage("Plate", group, {0, -220}, {700, 120}, Color::White(),
                                                  engine::Resources::LoadSprite("Res/UnlockTip/unlock_plate"));
    plate->m_bRaycastTarget = false;
    engine::Text* desc = UIFactory::CreateText("TxtDesc", plate->gameObject(), {0, 0}, {660, 100},
                                               core::Configures::GetInfo(kTextNewFeature), 44);
    desc->m_bBold = true;
    w->_txtDesc = desc;
    // (0, 160) in the container is the glow's (0, 40) inside a group placed at (0, 120), so the
    // icon sits on the middle of the glow.
    engine::GameObject* grp = UIFactory::CreateRect("GRP", c, {0, 160}, {260, 260});
    engine::Image* icon = UIFactory::CreateImage("ImgIcon", grp, {0, 0}, {260, 260}, Color::White());
    icon->m_bRaycastTarget = false;
    w->_imgIcon = icon;
    w->_objGRP = grp;
    // The icon shows inside the group while it is presented.
    grp->SetParent(group, true);
    // Stays hidden until ShowUnlockAnimation turns it on.
    group->SetActive(false);
    return w->gameObject();
}

}  // namespace tutorial
