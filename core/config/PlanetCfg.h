#pragma once
// Row of "config_planet.json": a planet, its tracks in play order, its unlock
// price and starting coins.
#include <string>
#include <vector>

#include "engine/Json.h"

namespace core {

struct PlanetCfg {
    int id = 0;
    std::string name;          // text of the name in the start-up language
    std::vector<int> trackId;  // track ids in play order
    double unlockCost = 0.0;   // paid in the coins of the previous planet
    int initCoins = 0;         // "initCoin"
    int initSkillpoint = 0;

    bool InitWithJson(const engine::Json& obj);
};

}  // namespace core
