#include "devtools/Cheat.h"

#if LOOPLINE_DEV_TOOLS

#include <cstdlib>
#include <cstring>

#include "core/model/Models.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "progression/AdministratorManager.h"

namespace devtools {

bool Cheat::DeveloperSettingOn() {
    const char* env = std::getenv("LOOPLINE_DEV_PANEL");
    if (env && std::strcmp(env, "1") == 0) return true;
    return engine::Preferences::GetInt("dev_panel", 0) == 1;
}

void Cheat::Awake() {
    SingletonBehaviour::Awake();
    _isCanShowPanel = DeveloperSettingOn();
}

void Cheat::OnClick_Open() {
    if (!_isCanShowPanel) return;
    m_bShowing = true;
    m_strUidText = "UID: " + core::Models::GetInstance()->GetSaveFileId();
}

void Cheat::OnClick_AdminTestBuy() {
    if (!m_bShowing) return;
    if (auto* admins = progression::AdministratorManager::GetInstance()) admins->TestBuy();
    else engine::Log::Warning("管理员测试: no administrator manager");
}

}  // namespace devtools

#endif  // LOOPLINE_DEV_TOOLS
