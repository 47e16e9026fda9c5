#pragma once
// Row of "config_research.json": the energy locks of one track, per prestige
// count, keyed by the vehicle level they gate.
#include <vector>

#include "core/config/CfgDict.h"
#include "engine/Json.h"

namespace core {

// A price: the currency id (kept, the price is always in the current planet's
// coins) and the amount.
struct CostType {
    int id = 0;
    double num = 0.0;  // a JSON text holding a number
};

struct ResearchUnlockInfoCfg {
    int level = 0;  // the vehicle level the lock gates
    CostType cost;
    int time = 0;   // research seconds before science
    int cash = 0;   // cash price of the whole research time
};

struct ResearchCfg {
    int id = 0;     // track id * 100 + 1
    int track = 0;
    // "info": element p holds the locks of a track prestiged p times, by level
    // in file order (a repeated level keeps its first entry).
    std::vector<CfgDict<int, ResearchUnlockInfoCfg>> unlockInfo;

    bool InitWithJson(const engine::Json& obj);
    // The lock of a level for a prestige count; nullptr when there is none.
    const ResearchUnlockInfoCfg* FindLock(int rebuildCount, int level) const;
};

}  // namespace core
