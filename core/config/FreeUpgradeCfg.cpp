#include "core/config/FreeUpgradeCfg.h"

#include "core/config/CfgUtil.h"

namespace core {

bool FreeUpgradeCfg::InitWithJson(const engine::Json& obj) {
    if (!obj.is_object()) return false;
    static constexpr const char* ROW = "FreeUpgradeCfg";
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& key = it.key();
        if (key == "id")
            cfg::ReadInt(ROW, key, it.value(), id);
        else if (key == "minusLevel")
            cfg::ReadInt(ROW, key, it.value(), minusLevel);
        else if (key == "addLevel")
            cfg::ReadInt(ROW, key, it.value(), addLevel);
        else if (key == "rate")
            cfg::ReadInt(ROW, key, it.value(), rate);
        else
            cfg::KeyNotFound(ROW, key);
    }
    return true;
}

}  // namespace core
