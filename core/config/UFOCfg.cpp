/*
 * Reads a UFO offer and its nested reward entries from JSON. UFOCfg walks the offer's members and
 * lets UFORewardCfg parse each element of "bonus", so the element's return value decides whether
 * it joins the list.
 */
#include "core/config/UFOCfg.h"

#include "core/config/CfgUtil2.h"

namespace core {

// False only for a non-object. An empty object is accepted and gives an entry with id 0 and amount
// 0.
bool UFORewardCfg::InitWithJson(const engine::Json& obj) {
    if (!obj.is_object()) return false;
    constexpr std::string_view kName = "UFORewardCfg";
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& key = it.key();
        const engine::Json& v = it.value();
        if (key == "id") cfg::ReadInt(kName, key, v, rewardId);
        else if (key == "amount") cfg::ReadInt(kName, key, v, num);
        // Other keys are skipped without a log.
    }
    return true;
}

bool UFOCfg::InitWithJson(const engine::Json& obj) {
    if (!obj.is_object()) return false;
    constexpr std::string_view kName = "UFOCfg";
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& key = it.key();
        const engine::Json& v = it.value();
        if (key == "id") cfg::ReadInt(kName, key, v, id);
        else if (key == "type") cfg::ReadEnum(kName, key, v, type);
        else if (key == "weight") cfg::ReadInt(kName, key, v, weight);
        else if (key == "para") cfg::ReadInt(kName, key, v, para);
        else if (key == "desc") {
            std::string textId;
            if (cfg::ReadTextId(kName, key, v, textId)) desc = cfg::ResolveText(textId);
        }
        else if (key == "needLevel") cfg::ReadInt(kName, key, v, needLevel);
        else if (key == "bonus") {
            if (!v.is_array()) {
                cfg::IllegalValue(kName, key);
                continue;
            }
            // Collected apart and moved in at the end, so a repeated read replaces the old entries
            // instead of adding to them.
            std::vector<UFORewardCfg> list;
            for (const auto& e : v) {
                UFORewardCfg r;
                // A rejected element leaves no gap: [7, {"id": 5, "amount": 2}] gives one entry,
                // and id 5 becomes the first.
                if (r.InitWithJson(e)) list.push_back(r);
                else cfg::IllegalValue(kName, key);
            }
            bonus = std::move(list);
        }
        else cfg::KeyNotFound(kName, key);
    }
    return true;
}

}  // namespace core
