/*
 * Builds adventure rows by walking the members of a JSON object and passing the value of a known
 * member to the reader for its field. A row's two reward arrays go through one helper, which
 * builds the elements with the reward type's own InitWithJson. Unknown members and values of the
 * wrong kind are logged and passed over, so a row fails only when its JSON value is not an object.
 */
#include "core/config/AdventureCfg.h"

#include "core/config/CfgUtil2.h"

namespace core {

bool AdventureRewardType::InitWithJson(const engine::Json& obj) {
    if (!obj.is_object()) return false;
    constexpr std::string_view kName = "AdventureCfg::AdventureRewardType";
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& key = it.key();
        const engine::Json& v = it.value();
        if (key == "id") cfg::ReadInt(kName, key, v, id);
        else if (key == "min") cfg::ReadInt(kName, key, v, min);
        else if (key == "max") cfg::ReadInt(kName, key, v, max);
        else cfg::KeyNotFound(kName, key);
    }
    return true;
}

namespace {

// Collects into a local list and moves it to `out` at the end: a value that is no array leaves
// `out` as it was, while an empty array empties it. From [{"id":1}, 5] the first element is kept
// with min and max 0, and the 5 is logged and dropped.
void ReadRewards(std::string_view rowType, std::string_view key, const engine::Json& v,
                 std::vector<AdventureRewardType>& out) {
    if (!v.is_array()) {
        cfg::IllegalValue(rowType, key);
        return;
    }
    std::vector<AdventureRewardType> list;
    for (const auto& e : v) {
        AdventureRewardType r;
        if (r.InitWithJson(e)) list.push_back(r);
        else cfg::IllegalValue(rowType, key);
    }
    out = std::move(list);
}

}  // namespace

bool AdventureCfg::InitWithJson(const engine::Json& obj) {
    if (!obj.is_object()) return false;
    constexpr std::string_view kName = "AdventureCfg";
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& key = it.key();
        const engine::Json& v = it.value();
        if (key == "id") cfg::ReadInt(kName, key, v, id);
        else if (key == "time") cfg::ReadInt(kName, key, v, time);
        else if (key == "type") cfg::ReadEnum(kName, key, v, type);
        else if (key == "weight") cfg::ReadInt(kName, key, v, weight);
        else if (key == "bonus") ReadRewards(kName, key, v, bonus);
        else if (key == "otherBonus") ReadRewards(kName, key, v, otherBonus);
        else if (key == "otherAmount") cfg::ReadInt(kName, key, v, otherAmount);
        else if (key == "desc") {
            std::string textId;
            // `desc` holds the resolved text, not the id, and keeps it until the row is read
            // again.
            if (cfg::ReadTextId(kName, key, v, textId)) desc = cfg::ResolveText(textId);
        }
        else cfg::KeyNotFound(kName, key);
    }
    return true;
}

}  // namespace core
