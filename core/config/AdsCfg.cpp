/*
 * Fills an advertising boost row from one JSON object, matching keys by name so their order does
 * not matter.
 */
#include "core/config/AdsCfg.h"

#include "core/config/CfgUtil2.h"

namespace core {

// Fails only for a value that is not an object. Absent keys keep their defaults, and unknown ones
// go to KeyNotFound.
bool AdsCfg::InitWithJson(const engine::Json& obj) {
    if (!obj.is_object()) return false;
    constexpr std::string_view kName = "AdsCfg";
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& key = it.key();
        const engine::Json& v = it.value();
        if (key == "id") cfg::ReadInt(kName, key, v, id);
        else if (key == "effectTime") cfg::ReadInt(kName, key, v, effectTime);
        else if (key == "effect") cfg::ReadInt(kName, key, v, effect);
        else if (key == "maxTime") cfg::ReadInt(kName, key, v, maxTime);
        else cfg::KeyNotFound(kName, key);
    }
    return true;
}

}  // namespace core
