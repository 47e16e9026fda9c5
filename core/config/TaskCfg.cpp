/*
 * Fills a task row from one JSON object, choosing the field by key and leaving the reward list to
 * ReadBonus. Errors inside a reward drop that entry alone, and the row fails only when it is no
 * object.
 */
#include "core/config/TaskCfg.h"

namespace core {

namespace {

// "bonus": [{"id": item id, "num": count}, ...]. An entry without both keys,
// or repeating an id already listed, is logged and left out.
void ReadBonus(std::string_view rowType, std::string_view key, const engine::Json& v, cfg::IdCountList& out) {
    if (!v.is_array()) {
        cfg::IllegalValue(rowType, key);
        return;
    }
    // Entries gather here and replace the caller's list at the end, so a "bonus" that is no array
    // leaves the earlier list untouched.
    cfg::IdCountList list;
    for (const auto& e : v) {
        if (!e.is_object()) {
            cfg::IllegalValue(rowType, key);
            continue;
        }
        int itemId = 0;
        int num = 0;
        // Flags are needed because 0 is also the starting value: an explicit "num": 0 counts as
        // present, a missing one doesn't.
        bool hasId = false;
        bool hasNum = false;
        for (auto it = e.begin(); it != e.end(); ++it) {
            if (it.key() == "id") hasId = cfg::ReadInt(rowType, "bonus.id", it.value(), itemId);
            else if (it.key() == "num") hasNum = cfg::ReadInt(rowType, "bonus.num", it.value(), num);
            else cfg::KeyNotFound(rowType, std::string(key) + "." + it.key());
        }
        bool repeated = false;
        // Only entries already kept are compared, so the first complete one wins: ids 1, 1, 2 with
        // counts 5, 7, 3 give (1, 5) and (2, 3). An entry dropped for lacking "num" doesn't block
        // a later one with the same id.
        for (const auto& p : list) repeated = repeated || p.first == itemId;
        if (!hasId || !hasNum || repeated) {
            cfg::IllegalValue(rowType, key);
            continue;
        }
        list.emplace_back(itemId, num);
    }
    out = std::move(list);
}

}  // namespace

bool TaskCfg::InitWithJson(const engine::Json& obj) {
    if (!obj.is_object()) return false;
    constexpr std::string_view kName = "TaskCfg";
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& key = it.key();
        const engine::Json& v = it.value();
        if (key == "id") cfg::ReadInt(kName, key, v, id);
        else if (key == "task_type") cfg::ReadEnum(kName, key, v, effectType);
        else if (key == "type") cfg::ReadEnum(kName, key, v, type);
        else if (key == "desc") {
            std::string textId;
            if (cfg::ReadTextId(kName, key, v, textId)) desc = cfg::ResolveText(textId);
        }
        else if (key == "son") cfg::ReadInt(kName, key, v, son);
        else if (key == "father") cfg::ReadInt(kName, key, v, father);
        else if (key == "args") cfg::ReadInt(kName, key, v, args);
        else if (key == "bonus") ReadBonus(kName, key, v, bonus);
        else cfg::KeyNotFound(kName, key);
    }
    return true;
}

}  // namespace core
