#pragma once
// The tutorials' side of the core's guide seam (core/seams/GuideSeam.h):
// the view guide's gates, guided-button registration and clicks, the unlock
// announcements and the overlay's doing guides. Installed by the executable.
#include "core/seams/GuideSeam.h"

namespace tutorial {

class GuideForCore : public core::GuideSeam {
public:
    bool IsViewOpened(const std::string& functionBtn) override;
    void AddGuideView(core::ViewGuideScript* view) override;
    void OnGuideViewClicked(core::ViewGuideScript* view) override;
    void ShowUnlockAnimation() override;
    bool IsGuideDoing(int guideId) override;
    bool IsAnyGuideDoing() override;
};

}  // namespace tutorial
