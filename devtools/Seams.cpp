/*
 * Passes the game core's calls on to the current Cheat panel; with no panel instance, the actions
 * do nothing and WantsOfflineDetail answers false.
 */
#include "devtools/Seams.h"

#if LOOPLINE_DEV_TOOLS

#include "devtools/Cheat.h"

namespace devtools {

// Asks a static setting, so it needs no panel instance.
bool PanelForCore::ButtonShown() { return Cheat::DeveloperSettingOn(); }

void PanelForCore::Open() {
    if (Cheat* cheat = Cheat::GetInstance()) cheat->OnClick_Open();
}

void PanelForCore::SetRecommendDetail(const std::string& text) {
    if (Cheat* cheat = Cheat::GetInstance()) cheat->SetRecommendDetail(text);
}

bool PanelForCore::WantsOfflineDetail() {
    Cheat* cheat = Cheat::GetInstance();
    return cheat && cheat->_isCanShowPanel;
}

void PanelForCore::SetOfflineDetail(const std::string& text) {
    if (Cheat* cheat = Cheat::GetInstance()) cheat->SetOfflineDetail(text);
}

}  // namespace devtools

#endif  // LOOPLINE_DEV_TOOLS
