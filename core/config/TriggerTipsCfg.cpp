/*
 * Fills a TriggerTipsCfg from one JSON object, choosing a reader by key. The "condition" object is
 * taken apart on the way: its three event lists go to their own vectors and what remains is kept
 * as JSON.
 */
#include "core/config/TriggerTipsCfg.h"

#include "core/config/CfgUtil2.h"

namespace core {

bool TriggerTipsCfg::InitWithJson(const engine::Json& obj) {
    if (!obj.is_object()) return false;
    constexpr std::string_view kName = "TriggerTipsCfg";
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& key = it.key();
        const engine::Json& v = it.value();
        if (key == "cfgId") cfg::ReadInt(kName, key, v, id);
        else if (key == "interval") cfg::ReadInt(kName, key, v, interval);
        else if (key == "type") cfg::ReadInt(kName, key, v, type);
        else if (key == "functionBtn") cfg::ReadString(kName, key, v, functionBtn);
        else if (key == "triggerTimes") cfg::ReadInt(kName, key, v, triggerTimes);
        else if (key == "triggerTimesPerGame") cfg::ReadInt(kName, key, v, triggerTimesPerGame);
        else if (key == "sort") cfg::ReadInt(kName, key, v, sortIndex);
        else if (key == "group") cfg::ReadInt(kName, key, v, group);
        else if (key == "condition") {
            if (!v.is_object()) {
                cfg::IllegalValue(kName, key);
                // Leaves only this member; the walk goes on with the next key and the condition
                // fields stay as they were.
                continue;
            }
            // The three tip lists are split off; every other member is a
            // predicate with its argument.
            engine::Json predicates = engine::Json::object();
            // Example: {"_andEvent": [1, 2], "level": 5} puts 1 and 2 into condition_and and
            // leaves {"level": 5} as predicates.
            for (auto c = v.begin(); c != v.end(); ++c) {
                if (c.key() == "_andEvent") cfg::ReadIntList(kName, c.key(), c.value(), condition_and);
                else if (c.key() == "_orEvent") cfg::ReadIntList(kName, c.key(), c.value(), condition_or);
                else if (c.key() == "_notEvent") cfg::ReadIntList(kName, c.key(), c.value(), condition_not);
                else predicates[c.key()] = c.value();
            }
            // Replaced as a whole, so predicates from an earlier call do not linger; a tip list is
            // touched only when its own key is present.
            condition = std::move(predicates);
        }
        // Other keys are skipped without a log.
    }
    return true;
}

}  // namespace core
