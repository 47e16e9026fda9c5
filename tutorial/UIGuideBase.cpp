/*
 * Runs a tutorial guide's life on top of the shared overlay: the saved step is loaded on start,
 * the overlay is bound on a later frame, and the pointing methods measure a target and aim the
 * spotlight and finger at it. A failed measurement feeds a per-step wait that ends in giving up,
 * while a success resets it. Doing status is kept both per guide and in a process-wide count, so
 * the two must change together. Step changes go to the player's guide record at once.
 */
#include "tutorial/UIGuideBase.h"

#include "core/model/GuideInfo.h"
#include "core/model/Models.h"
#include "core/model/UserInfo.h"
#include "core/ui/UIManager.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "field/Lot.h"
#include "tutorial/UIFreshGuideMain.h"

namespace tutorial {

namespace {

// Null until user info exists; StartStep then begins at step 0 and SaveStep silently drops the
// write.
core::GuideInfo* Record() {
    const auto& user = core::Models::GetInstance()->GetUserInfo();
    return user ? &user->GetGuide() : nullptr;
}

}  // namespace

// A guide destroyed while doing must still give back its count, or DoingCount would never return
// to zero.
UIGuideBase::~UIGuideBase() {
    if (m_nStatus == 1) --s_nDoing;
}

void UIGuideBase::StartStep() {
    core::GuideInfo* rec = Record();
    m_nBigStep = rec ? rec->GetGuideCount(m_eGuidId) : 0;
    // Rebuilt from the settings, so a repeated start does not pile up entries. The overlay's own
    // id is added so that its window does not hold the guide back.
    m_lstExclusive = m_aryExclusive;
    m_lstExclusive.push_back(core::eUIId::fresh_guide_main);
}

void UIGuideBase::FrameStep() {
    // Retried each frame while the reference is empty, because the overlay window may appear after
    // the guide has started.
    if (!_uiFreshGuideMain.Get())
        if (auto* mgr = core::UIManager::GetInstance())
            if (auto* o = dynamic_cast<UIFreshGuideMain*>(mgr->GetUI(core::eUIId::fresh_guide_main)))
                _uiFreshGuideMain = engine::ObjectRef<UIFreshGuideMain>(o);
}

bool UIGuideBase::DoNotShowThisGuide(const std::vector<core::eUIId>* list) const {
    UIFreshGuideMain* o = Overlay();
    if (!o || m_bGaveUp) return true;
    // END_VALUE needs its own test: -1 is not greater than m_nEndStep. With m_nEndStep 1, step 1
    // may still run and step 2 is finished.
    if (m_nBigStep == END_VALUE || m_nBigStep > m_nEndStep) return true;
    if (o->CheckIfOtherGuideDoing(this)) return true;
    auto* mgr = core::UIManager::GetInstance();
    return mgr && mgr->IsPopWindowShowing(list);
}

void UIGuideBase::SetIsDoing() {
    if (m_nBigStep == END_VALUE || m_nBigStep > m_nEndStep) return;
    // Counts only the change from idle to doing, so calling this again while doing keeps the count
    // right.
    if (m_nStatus != 1) ++s_nDoing;
    m_nStatus = 1;
    if (UIFreshGuideMain* o = Overlay()) {
        o->SetBgMaskEnable(m_bBlackMask);
        o->SetCurDoing(this);
    }
}

void UIGuideBase::EndDoing() {
    bool wasCurrent = false;
    if (UIFreshGuideMain* o = Overlay()) {
        wasCurrent = o->_curDoingGuide.Get() == this;
        // Another guide's overlay is left alone.
        if (wasCurrent || m_nStatus == 1) o->ClearAll();
    }
    // Tested before the status is reset, so a second call cannot lower the count twice.
    if (m_nStatus == 1) --s_nDoing;
    m_nStatus = 0;
}

void UIGuideBase::NotDoThisGuide() {
    if (IsDoing()) EndDoing();
}

void UIGuideBase::SaveStep() {
    if (core::GuideInfo* rec = Record()) rec->SetGuideCount(m_eGuidId, m_nBigStep);
}

void UIGuideBase::StepToNext() {
    if (UIFreshGuideMain* o = Overlay()) o->ClearAll();
    // Passing m_nEndStep makes IsDone true, but the status stays doing until EndDoing runs.
    ++m_nBigStep;
    SaveStep();
    TargetFound();
}

void UIGuideBase::ChangeBigStep(int step) {
    m_nBigStep = step;
    SaveStep();
    TargetFound();
}

void UIGuideBase::EndGuide() {
    if (UIFreshGuideMain* o = Overlay()) o->ClearAll();
    EndDoing();
    m_nBigStep = END_VALUE;
    SaveStep();
}

bool UIGuideBase::FocusOnObj(engine::GameObject* target, bool alreadyScreen, float endFactor, int fingerStatus) {
    UIFreshGuideMain* o = Overlay();
    if (!o) return false;
    engine::Vec2 c, size;
    if (!o->CalculateUILegalClickArea(target, c, size, alreadyScreen)) {
        TargetMissing(target ? target->Name() : "target");
        return false;
    }
    TargetFound();
    m_vecTargetPos = c;
    m_vecTargetSize = size;
    // The radius comes from the width alone: a target 100 wide with endFactor 1 closes from 400 to
    // 100.
    float r1 = endFactor * size.x;
    o->BeginSpotlightCircle(c, 4 * r1, r1, m_nBigStep, target, fingerStatus, {}, {});
    return true;
}

bool UIGuideBase::PointAtObj(engine::GameObject* target, int fingerStatus, bool reverse) {
    UIFreshGuideMain* o = Overlay();
    if (!o) return false;
    engine::Vec2 c, size;
    if (!o->CalculateUILegalClickArea(target, c, size, true)) {
        TargetMissing(target ? target->Name() : "target");
        return false;
    }
    TargetFound();
    m_vecTargetPos = c;
    m_vecTargetSize = size;
    o->BeginSpotlightCircle(c, 0, 0, m_nBigStep, target, fingerStatus, {}, {});
    if (UIFinger* f = o->GetFinger()) {
        if (f->IsReversed() != reverse) f->SetReverse(reverse);
        if (f->IsVisible()) f->SetVisible(true, reverse);
    }
    return true;
}

void UIGuideBase::MergeGuide(field::Lot* from, field::Lot* to) {
    UIFreshGuideMain* o = Overlay();
    if (!o || !from || !to) return;
    engine::Vec2 a = from->GetBoundCenter(), b = to->GetBoundCenter();
    // The midpoint is taken in world space and then projected: centres (2, 4) and (6, 4) give (4,
    // 4).
    engine::Vec2 c = ScreenOf({(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, 0});
    o->BeginSpotlightCircle(c, 0, 0, m_nBigStep, to->gameObject(), 2, ScreenOf({a.x, a.y, 0}), ScreenOf({b.x, b.y, 0}));
    o->SetBgMaskEnable(false);
    if (UIFinger* f = o->GetFinger()) {
        f->m_nType = 1;
        f->SetVisible(true, false);
    }
}

void UIGuideBase::WithDrawGuide(field::Lot* lot) {
    UIFreshGuideMain* o = Overlay();
    if (!o || !lot) return;
    engine::Vec2 bc = lot->GetBoundCenter();
    engine::Vec2 p = ScreenOf({bc.x, bc.y, 0});
    if (UIFinger* f = o->GetFinger()) f->SetVisible(true, false);
    o->ShowFinger(1, p, p);
}

bool UIGuideBase::CheckIfSpecialPopUpUIShowing() const {
    auto* mgr = core::UIManager::GetInstance();
    return mgr && (mgr->IsWindowVisible(core::eUIId::loading_main) || mgr->IsWindowVisible(core::eUIId::unlock_new_level));
}

// ---- missing targets -----------------------------------------------------------------

void UIGuideBase::TargetMissing(const std::string& what) {
    // A new step gets a full wait of its own, not what the previous step left over.
    if (m_nMissingStep != m_nBigStep) {
        m_nMissingStep = m_nBigStep;
        m_fMissingSeconds = 0;
        m_bMissingLogged = false;
    }
    if (!m_bMissingLogged) {
        m_bMissingLogged = true;
        // Only the giving up is a warning: one line for a target that never comes.
        engine::Log::Info(std::string(GuideName()) + ": step " + std::to_string(m_nBigStep) + " cannot reach " + what +
                          "; waiting");
    }
    // Adds one frame's time per call, so call it at most once a frame: at 0.02 s a frame, giving
    // up takes about 150 calls.
    m_fMissingSeconds += engine::Time::DeltaTime();
    if (m_fMissingSeconds >= kTargetWaitSeconds) GiveUp();
}

void UIGuideBase::TargetFound() {
    m_fMissingSeconds = 0;
    m_bMissingLogged = false;
    m_nMissingStep = m_nBigStep;
}

void UIGuideBase::GiveUp() {
    engine::Log::Warning(std::string(GuideName()) + ": step " + std::to_string(m_nBigStep) +
                         " gave up after waiting for its target");
    // Makes DoNotShowThisGuide return true from now on. The saved step is left as it was.
    m_bGaveUp = true;
    TargetFound();
    EndDoing();
}

// ---- pointer -----------------------------------------------------------------------

bool UIGuideBase::PointerPressed() { return engine::Input::GetMouseButtonDown(0); }
bool UIGuideBase::PointerReleased() { return engine::Input::GetMouseButtonUp(0); }
bool UIGuideBase::PointerHeld() { return engine::Input::GetMouseButton(0); }

bool UIGuideBase::ReleaseInLegalArea() const {
    UIFreshGuideMain* o = Overlay();
    // Position alone is not enough, since a window drawn above the overlay can cover the same
    // rectangle.
    return o && PointerReleased() && o->CheckIfMouseInLegalUIClickArea() && o->MaskTookPointer();
}

bool UIGuideBase::PressInLegalArea() const {
    UIFreshGuideMain* o = Overlay();
    return o && PointerPressed() && o->CheckIfMouseInLegalUIClickArea() && o->MaskTookPointer();
}

}  // namespace tutorial
