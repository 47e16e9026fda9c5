/*
 * Builds the locks of one track as a list indexed by prestige count, each element a dictionary
 * from vehicle level to lock. InitWithJson passes "info" to ReadInfo, which reads each entry
 * through ReadLevel, which in turn leaves the price to ReadCost. Bad parts are logged and passed
 * over while the rest of the row still loads. FindLock then needs just two lookups, index first
 * and level second.
 */
#include "core/config/ResearchCfg.h"

#include "core/config/CfgUtil.h"

namespace core {

namespace {
constexpr const char* ROW = "ResearchCfg";

void ReadCost(const engine::Json& v, CostType& out) {
    if (!v.is_object()) {
        cfg::IllegalValue(ROW, "cost");
        return;
    }
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (it.key() == "id")
            cfg::ReadInt(ROW, "cost.id", it.value(), out.id);
        else if (it.key() == "num")
            cfg::ReadDecimalText(ROW, "cost.num", it.value(), out.num);
        else
            cfg::KeyNotFound(ROW, it.key());
    }
}

// Fails only for a non-object. An entry without "level" keeps level 0, and ReadInfo files it under
// that key.
bool ReadLevel(const engine::Json& v, ResearchUnlockInfoCfg& out) {
    if (!v.is_object()) return false;
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string& key = it.key();
        if (key == "level")
            cfg::ReadInt(ROW, key, it.value(), out.level);
        else if (key == "cost")
            ReadCost(it.value(), out.cost);
        else if (key == "time")
            cfg::ReadInt(ROW, key, it.value(), out.time);
        else if (key == "cash")
            cfg::ReadInt(ROW, key, it.value(), out.cash);
        else
            cfg::KeyNotFound(ROW, key);
    }
    return true;
}

void ReadInfo(const engine::Json& v, std::vector<CfgDict<int, ResearchUnlockInfoCfg>>& out) {
    if (!v.is_array()) {
        cfg::IllegalValue(ROW, "info");
        return;
    }
    // Cleared only after the kind check, so an "info" that is no array leaves the earlier list as
    // it was.
    out.clear();
    for (const auto& perRebuild : v) {
        // Starts empty and is added even if the element is no array: in [[a], 5, [b]] the locks of
        // b stay at index 2, where prestige count 2 looks for them.
        CfgDict<int, ResearchUnlockInfoCfg> locks;
        if (!perRebuild.is_array()) {
            cfg::IllegalValue(ROW, "info");
        } else {
            for (const auto& entry : perRebuild) {
                ResearchUnlockInfoCfg lock;
                if (!ReadLevel(entry, lock)) {
                    cfg::IllegalValue(ROW, "info");
                    continue;
                }
                if (!locks.Add(lock.level, lock)) cfg::IllegalValue(ROW, "info.level");
            }
        }
        out.push_back(std::move(locks));  // keep the index = prestige count
    }
}
}  // namespace

bool ResearchCfg::InitWithJson(const engine::Json& obj) {
    if (!obj.is_object()) return false;
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& key = it.key();
        if (key == "id")
            cfg::ReadInt(ROW, key, it.value(), id);
        else if (key == "track")
            cfg::ReadInt(ROW, key, it.value(), track);
        else if (key == "info")
            ReadInfo(it.value(), unlockInfo);
        else
            cfg::KeyNotFound(ROW, key);
    }
    return true;
}

const ResearchUnlockInfoCfg* ResearchCfg::FindLock(int rebuildCount, int level) const {
    // With 3 elements, counts 0 to 2 are valid, and 3 or -1 gives nullptr.
    if (rebuildCount < 0 || (size_t)rebuildCount >= unlockInfo.size()) return nullptr;
    return unlockInfo[(size_t)rebuildCount].Find(level);
}

}  // namespace core
