#pragma once
// Row of "config_adventure.json": one adventure quality. The table is keyed
// by `type`.
#include <string>
#include <vector>

#include "engine/Json.h"

namespace core {

enum class AdventureType : int {
    Normal = 1,
    Superior = 2,
    Epic = 3,
    Fresh = 4,
};

// One reward range: an item id and inclusive bounds of the amount.
struct AdventureRewardType {
    int id = 0;
    int min = 0;
    int max = 0;

    bool InitWithJson(const engine::Json& obj);
};

struct AdventureCfg {
    int id = 0;
    int time = 0;       // seconds
    AdventureType type = static_cast<AdventureType>(0);
    int weight = 0;
    std::vector<AdventureRewardType> bonus;       // main reward candidates
    std::vector<AdventureRewardType> otherBonus;  // extra reward candidates
    int otherAmount = 0;
    std::string desc;   // text: the adventure's name

    bool InitWithJson(const engine::Json& obj);
};

}  // namespace core
