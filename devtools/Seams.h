#pragma once
// What the developer panel offers the game (core::DevPanelSeam), in builds
// that hold the developer tools: each operation forwards to the panel of the
// current scene. Installed by the executable of such a build only.
#include "core/seams/DevPanelSeam.h"

namespace devtools {

#if LOOPLINE_DEV_TOOLS

class PanelForCore : public core::DevPanelSeam {
public:
    bool ButtonShown() override;
    void Open() override;
    void SetRecommendDetail(const std::string& text) override;
    bool WantsOfflineDetail() override;
    void SetOfflineDetail(const std::string& text) override;
};

#endif

}  // namespace devtools
