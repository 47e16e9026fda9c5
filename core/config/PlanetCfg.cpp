/*
 * Fills a planet row by walking the members of one JSON object and choosing the field by key, so
 * the order of members doesn't matter and an absent one leaves its default. The name is turned
 * from text id into text during the load, so the row keeps that text whatever happens later.
 */
#include "core/config/PlanetCfg.h"

#include "core/config/CfgUtil.h"
#include "core/config/Configures.h"

namespace core {

bool PlanetCfg::InitWithJson(const engine::Json& obj) {
    if (!obj.is_object()) return false;
    static constexpr const char* ROW = "PlanetCfg";
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& key = it.key();
        const engine::Json& v = it.value();
        if (key == "id") {
            cfg::ReadInt(ROW, key, v, id);
        } else if (key == "name") {
            std::string textId;
            if (cfg::ReadString(ROW, key, v, textId)) name = Configures::GetInfo(textId);
        } else if (key == "trackId") {
            cfg::ReadIntList(ROW, key, v, trackId);
        } else if (key == "unlockCost") {
            cfg::ReadDecimalText(ROW, key, v, unlockCost);
        } else if (key == "initCoin") {
            cfg::ReadInt(ROW, key, v, initCoins);
        } else if (key == "initSkillpoint") {
            cfg::ReadInt(ROW, key, v, initSkillpoint);
        } else {
            cfg::KeyNotFound(ROW, key);
        }
    }
    // Unreadable members don't fail the row; only a non-object does.
    return true;
}

}  // namespace core
