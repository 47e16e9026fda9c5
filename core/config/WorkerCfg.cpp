#include "core/config/WorkerCfg.h"

#include "core/config/CfgUtil2.h"

namespace core {

bool WorkerCfg::InitWithJson(const engine::Json& obj) {
    if (!obj.is_object()) return false;
    constexpr std::string_view kName = "WorkerCfg";
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& key = it.key();
        const engine::Json& v = it.value();
        int n = 0;
        if (key == "id") cfg::ReadInt(kName, key, v, id);
        else if (key == "name") cfg::ReadTextId(kName, key, v, name);  // shown as written
        else if (key == "color") cfg::ReadInt(kName, key, v, color);
        else if (key == "type") cfg::ReadEnum(kName, key, v, effectType);
        else if (key == "prop") {
            if (cfg::ReadInt(kName, key, v, n)) effectVal = static_cast<float>(n);
        }
        else if (key == "effectTime") {
            if (cfg::ReadInt(kName, key, v, n)) effectDuration = n;
        }
        else if (key == "cooldown") {
            if (cfg::ReadInt(kName, key, v, n)) effectCooldown = n;
        }
        else if (key == "weight") cfg::ReadInt(kName, key, v, weight);
        else if (key == "desc") {
            std::string textId;
            if (cfg::ReadTextId(kName, key, v, textId)) desc = cfg::ResolveText(textId);
        }
        else cfg::KeyNotFound(kName, key);
    }
    // Speed and coin skills are configured in percent; the factor is a
    // fraction. Done after the walk so the order of "type" and "prop" does
    // not matter.
    if (effectType == WorkerType::AutomobileAccelerate || effectType == WorkerType::CoinAdd)
        effectVal /= 100.0f;
    return true;
}

}  // namespace core
