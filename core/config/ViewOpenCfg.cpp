#include "core/config/ViewOpenCfg.h"

#include "core/config/CfgUtil2.h"

namespace core {

bool ViewOpenCfg::InitWithJson(const engine::Json& obj) {
    if (!obj.is_object()) return false;
    constexpr std::string_view kName = "ViewOpenCfg";
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& key = it.key();
        const engine::Json& v = it.value();
        if (key == "cfgId") cfg::ReadInt(kName, key, v, id);
        else if (key == "condition") {
            // Every member is a predicate, "_andEvent" and the like included.
            if (v.is_object()) condition = v;
            else cfg::IllegalValue(kName, key);
        }
        else if (key == "functionBtn") cfg::ReadString(kName, key, v, functionBtn);
        else if (key == "showUnlock") {
            int n = 0;
            showUnlock = engine::json::AsInt(v, n) && n == 1;
        }
        // Other keys are skipped without a log.
    }
    return true;
}

}  // namespace core
