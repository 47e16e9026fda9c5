#pragma once
// Row of "config_admin.json": an administrator that can be hired.
#include <string>

#include "engine/Json.h"

namespace core {

// The effect of an administrator's skill.
enum class WorkerType : int {
    AutomobileAccelerate = 1,  // vehicle speed factor
    CoinAdd = 2,               // coin factor
    CoinTimeAdd = 3,           // coin payments over time
    Discount = 4,              // vehicle price reduction
};

// Quality of an administrator, ascending.
enum class eWorkerColor : int {
    Blue = 1,
    Purple = 2,
    Orange = 3,
};

struct WorkerCfg {
    int id = 0;
    std::string name;        // shown as written (not a text id)
    int color = 0;           // an eWorkerColor value
    WorkerType effectType = static_cast<WorkerType>(0);  // "type"
    float effectVal = 0.0f;  // "prop"; divided by 100 for speed and coin skills
    long long effectDuration = 0;  // "effectTime", seconds
    long long effectCooldown = 0;  // "cooldown", seconds
    int weight = 0;
    std::string desc;        // text of the description (a format with "{0}")

    bool InitWithJson(const engine::Json& obj);
};

}  // namespace core
