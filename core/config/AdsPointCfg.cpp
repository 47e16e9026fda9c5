/*
 * Fills an ad placement row from a JSON object by walking its keys, so a key that is absent leaves
 * its field untouched.
 */
#include "core/config/AdsPointCfg.h"

#include "core/config/CfgUtil2.h"

namespace core {

bool AdsPointCfg::InitWithJson(const engine::Json& obj) {
    if (!obj.is_object()) return false;
    constexpr std::string_view kName = "AdsPointCfg";
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& key = it.key();
        const engine::Json& v = it.value();
        // Names match their fields except "type", which is read as an enum into style; "desc" goes
        // through the text-id reader, not a plain string read.
        if (key == "id") cfg::ReadInt(kName, key, v, id);
        else if (key == "type") cfg::ReadEnum(kName, key, v, style);
        else if (key == "maxTimesPerGame") cfg::ReadInt(kName, key, v, maxTimesPerGame);
        else if (key == "maxTimes") cfg::ReadInt(kName, key, v, maxTimes);
        else if (key == "rate") cfg::ReadInt(kName, key, v, rate);
        else if (key == "desc") cfg::ReadTextId(kName, key, v, desc);
        else if (key == "uploadData") cfg::ReadInt(kName, key, v, uploadData);
        else cfg::KeyNotFound(kName, key);
    }
    return true;
}

}  // namespace core
