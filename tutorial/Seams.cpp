/*
 * Forwards the core's guide questions and events to the tutorial UI singletons that exist at the
 * moment of the call. Each method fetches its instance afresh, so no pointer outlives a window.
 * Without an instance, the view methods fall back to the base seam or to resetting or hiding the
 * view's arrows, the unlock announcement is dropped, and the guide questions answer false.
 */
#include "tutorial/Seams.h"

#include "core/ui/ViewGuideScript.h"
#include "tutorial/UIFreshGuideMain.h"
#include "tutorial/UIUnlockMain.h"
#include "tutorial/UIViewGuide.h"

namespace tutorial {

bool GuideForCore::IsViewOpened(const std::string& functionBtn) {
    UIViewGuide* g = UIViewGuide::GetInstance();
    return g ? g->GetViewIsOpened(functionBtn) : core::GuideSeam::IsViewOpened(functionBtn);
}

void GuideForCore::AddGuideView(core::ViewGuideScript* view) {
    if (UIViewGuide* g = UIViewGuide::GetInstance()) g->Register(view);
    else if (view) view->ResetArrows();
}

void GuideForCore::OnGuideViewClicked(core::ViewGuideScript* view) {
    if (UIViewGuide* g = UIViewGuide::GetInstance()) g->OnClickedByButton(view);
    else if (view) view->SetArrowStatus(core::ViewGuideStatusType::Hidden);
}

void GuideForCore::ShowUnlockAnimation() {
    if (UIUnlockMain* u = UIUnlockMain::GetInstance()) u->ShowUnlockAnimation();
}

bool GuideForCore::IsGuideDoing(int guideId) {
    UIFreshGuideMain* o = UIFreshGuideMain::GetInstance();
    return o && o->IsDoing(guideId);
}

bool GuideForCore::IsAnyGuideDoing() {
    UIFreshGuideMain* o = UIFreshGuideMain::GetInstance();
    return o && o->CheckIsGuideDoing();
}

}  // namespace tutorial
