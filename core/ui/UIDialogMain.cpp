/*
 * Steps through a list of text ids with a single timer, m_pPending. BeginDialog slides the avatar
 * in and schedules ShowNextInfo, which fills the bubble and starts its scaling; the bubble then
 * halts until OnTapMe releases it and schedules the next text. When the list runs out, EndDialog
 * slides the avatar back and closes the window. m_bEnding blocks taps and further texts during
 * that exit.
 */
#include "core/ui/UIDialogMain.h"

#include "core/anim/BaseMove.h"
#include "core/anim/BaseScale.h"
#include "core/config/Configures.h"
#include "engine/UI.h"
#include "engine/Resources.h"
#include "engine/Waits.h"

namespace core {

void UIDialogMain::Start() {
    UIBase::Start();
    MatchScreenBottom(_goBottom.Get(), 0);
    if (engine::GameObject* a = _groupAvatar.Get()) {
        // The preset vectors fix just the x of the slide; y comes from the layout, so the avatar
        // moves horizontally at whatever height it was placed.
        float y = a->GetTransform().LocalPosition().y;
        m_vecAvatarHidePos.y = y;
        m_vecAvatarShowPos.y = y;
    }
    // The bubble scales in the same time that OnTapMe waits after releasing it, so change the two
    // together through m_fDialogAniTime.
    if (BaseScale* s = _basescaleDialog.Get()) s->m_fScaleTime = m_fDialogAniTime;
}

void UIDialogMain::Schedule(float seconds, void (UIDialogMain::*fn)()) {
    // Killing the earlier timer leaves one pending step at most; two live timers could skip a
    // text.
    if (m_pPending) m_pPending->Kill();
    m_pPending = engine::TimedSequence::Create(gameObject());
    m_pPending->Interval(seconds)->Callback([this, fn] { (this->*fn)(); })->Play();
}

void UIDialogMain::BeginDialog(const std::vector<int>& ids) {
    Open();
    // A dialog may begin while the previous one is still sliding out. Without this reset
    // ShowNextInfo would return at once, and the Schedule call below kills the pending close that
    // would otherwise shut the new dialog.
    m_bEnding = false;
    m_lstInfoId = ids;
    m_nIndex = 0;
    if (engine::GameObject* g = _groupDialog.Get()) g->SetActive(false);
    if (BaseMove* m = _basemoveAvatar.Get()) m->BeginMove(m_vecAvatarHidePos, m_vecAvatarShowPos, m_fAvatarMoveTime);
    Schedule(m_fAvatarMoveTime, &UIDialogMain::ShowNextInfo);
}

// m_nIndex points at the next text to show. With two ids the first call shows index 0, the second
// index 1, and the third finds 2 equal to the size and ends the dialog, so the last text also
// waits for a tap. An empty list ends right after the avatar's slide.
void UIDialogMain::ShowNextInfo() {
    if (m_bEnding) return;
    if (m_lstInfoId.empty() || m_nIndex < 0 || m_nIndex >= (int)m_lstInfoId.size()) {
        EndDialog();
        return;
    }
    if (engine::GameObject* g = _groupDialog.Get()) g->SetActive(true);
    if (engine::Text* t = _txtDialogContent.Get()) t->SetText(Configures::GetInfo(m_lstInfoId[m_nIndex]));
    ++m_nIndex;
    if (BaseScale* s = _basescaleDialog.Get()) {
        s->BeginScale(false, 0);
        s->SetInitAndDestScale(0.01f, 1.0f);
    }
}

void UIDialogMain::OnTapMe() {
    if (m_bEnding) return;
    BaseScale* s = _basescaleDialog.Get();
    // Taps outside the halt are dropped; otherwise each one would restart the timer and delay the
    // next text.
    if (!s || !s->IsHalting()) return;
    s->EndHalt();
    Schedule(m_fDialogAniTime, &UIDialogMain::ShowNextInfo);
}

void UIDialogMain::EndDialog() {
    if (m_bEnding) return;
    // Set first because Update checks it every frame and would otherwise restart the slide while
    // another window lies on top.
    m_bEnding = true;
    if (BaseMove* m = _basemoveAvatar.Get()) m->BeginMove(m_vecAvatarShowPos, m_vecAvatarHidePos, m_fAvatarMoveTime);
    // Drops a text step that is still waiting, then reuses the same slot for the close, timed to
    // the end of the slide.
    if (m_pPending) m_pPending->Kill();
    m_pPending = engine::TimedSequence::Create(gameObject());
    m_pPending->Interval(m_fAvatarMoveTime)
        ->Callback([this] {
            Close();
            m_bEnding = false;
        })
        ->Play();
}

void UIDialogMain::Update() {
    // Another window opened over the dialog ends it.
    if (m_bVisible && !IsLastSibling() && !m_bEnding) EndDialog();
}

engine::GameObject* UIDialogMain::BuildTemplate(engine::GameObject* parent) {
    using engine::Color;
    using engine::TextAnchor;
    using engine::UIFactory;
    UIDialogMain* w = BuildWindow<UIDialogMain>("UI_Dialog_Main", "UIDialogMain", parent, true);
    engine::GameObject* c = w->_containerUI.Get();
    engine::Image* mask = CreateBackdrop(c, 0.35f);
    w->_imgBgMask = mask;
    // Taps anywhere on the dialog advance it.
    auto* trig = mask->gameObject()->AddComponent<engine::EventTrigger>();
    trig->eventOnPointerClick.Subscribe([w](engine::PointerEventData&) { w->OnTapMe(); });

    engine::GameObject* bottom = UIFactory::CreateRect("GoBottom", c, {0, 0}, {1080, 10}, {0.5f, 0}, {0.5f, 0});
    w->_goBottom = bottom;
    // Placed at the x of m_vecAvatarHidePos, where the first slide starts.
    engine::Image* avatar = UIFactory::CreateImage("GroupAvatar", bottom, {-900, 330}, {300, 420},
                                                   Color::White(), nullptr);
    avatar->SetSprite(engine::Resources::LoadSprite("Res/Guide/guide_avatar"));
    // Avatar and bubble ignore the pointer so that taps on them reach the mask behind, which
    // carries the click trigger.
    avatar->m_bRaycastTarget = false;
    w->_groupAvatar = avatar->gameObject();
    w->_basemoveAvatar = avatar->gameObject()->AddComponent<BaseMove>();

    engine::Image* bubble = UIFactory::CreateImage("GroupDialog", bottom, {130, 420}, {760, 300}, Color::White(),
                                                   engine::Resources::LoadSprite("Res/Guide/dialog_bubble"));
    bubble->m_bRaycastTarget = false;
    w->_txtDialogContent = UIFactory::CreateText("TxtDialogContent", bubble->gameObject(), {0, 18}, {690, 230}, "", 40,
                                                 TextAnchor::MiddleCenter, Color::FromRgb(0x222831));
    BaseScale* sc = bubble->gameObject()->AddComponent<BaseScale>();
    // Scales in from 0.01 to full size and holds until the next tap.
    sc->m_fInitScale = 0.01f;
    sc->m_fMaxScale = 100.0f;
    sc->m_bHalfHalt = true;
    w->_basescaleDialog = sc;
    w->_groupDialog = bubble->gameObject();
    // Stays inactive until ShowNextInfo has a text for it.
    bubble->gameObject()->SetActive(false);
    return w->gameObject();
}

}  // namespace core
