#pragma once
// Row of "config_ufo.json": one UFO offer with its reward entries.
#include <string>
#include <vector>

#include "engine/Json.h"

namespace core {

// Kind of a UFO offer. The first three reward an item, the last drops
// vehicles as boxes on the track.
enum class UFOType : int {
    IncomeBuff = 1,
    CoinAdd = 2,
    SpeedBuff = 3,
    FreeAutomobile = 4,
};

// One element of an offer's "bonus" array. Unknown keys are skipped quietly.
struct UFORewardCfg {
    int rewardId = 0;  // "id": item id; 0 for vehicles
    int num = 0;       // "amount"

    bool InitWithJson(const engine::Json& obj);
};

struct UFOCfg {
    int id = 0;
    UFOType type = static_cast<UFOType>(0);
    int weight = 0;
    int para = 0;        // FreeAutomobile: levels added to the drop level
    std::string desc;    // text of the description
    int needLevel = 0;
    std::vector<UFORewardCfg> bonus;  // only the first entry is used

    bool InitWithJson(const engine::Json& obj);
};

}  // namespace core
