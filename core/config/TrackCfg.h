#pragma once
// Row of "config_track.json": a track of a planet with its prestige steps.
#include <map>
#include <string>

#include "engine/Json.h"

namespace core {

// One prestige step: its price and the coin multiple it brings.
struct TrackRebuildCfg {
    double cost = 0.0;
    int multiple = 0;
};

struct TrackCfg {
    int id = 0;  // planet id * 10 + place on the planet
    std::string name;        // text of the name in the start-up language
    int planet = 0;
    double unlockCost = 0.0; // in the planet's coins
    int multiple = 0;        // coin multiplier before prestige is multiple + 1
    int hireCost = 0;        // base price of an administrator
    std::map<int, TrackRebuildCfg> rebuild;  // "rebuildInfo": step number -> step

    bool InitWithJson(const engine::Json& obj);
};

}  // namespace core
