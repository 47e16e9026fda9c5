#pragma once
// Row of "config_talent.json": one leaf of the science tree.
#include <string>

#include "engine/Json.h"

namespace core {

// The effect a science-tree leaf feeds. Each is read from one fixed link.
enum class SkillPointType : int {
    TrackCoinAdd = 1,
    EnergySpeed = 2,
    EnergyCost = 3,
    RebuildCost = 4,
    AdsEffectDurationAdd = 5,
    AdsEffectCoinAdd = 6,
    AdsEffectQuantityAdd = 7,
    IdleCoinAdd = 8,
    WorkerEffectAdd = 9,
    WorkerHireCost = 10,
    WorkerEffectDurationAdd = 11,
    WorkerCooldown = 12,
    AutomobileAdd = 13,
};

struct TalentCfg {
    int id = 0;          // link * 100 + 1-based position in the link
    int type = 0;        // link (branch), 1 to 3
    std::string desc;    // text of the description (a format with "{0}")
    SkillPointType skillType = static_cast<SkillPointType>(0);  // "function"
    int prop = 0;        // value at level 1, in thousandths
    int upgrade = 0;     // value added per level above 1, in thousandths
    int maxLevel = 0;
    int para = 0;

    bool InitWithJson(const engine::Json& obj);
};

}  // namespace core
