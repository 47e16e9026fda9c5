#pragma once
// Row of "config_task.json": a daily task with its target and reward.
#include <string>

#include "core/config/CfgUtil2.h"
#include "engine/Json.h"

namespace core {

enum class TaskEffectType : int {
    Merge = 1,
    Ads = 2,
    Adventure = 3,
};

enum class TaskType : int {
    Daily = 1,
    Achievement = 2,
};

struct TaskCfg {
    int id = 0;
    TaskEffectType effectType = static_cast<TaskEffectType>(0);  // "task_type"
    TaskType type = static_cast<TaskType>(0);
    std::string desc;   // text; a format with "{0}" for the target
    int son = 0;
    int father = 0;
    int args = 0;       // target count
    cfg::IdCountList bonus;  // reward (item id, count), in file order

    bool InitWithJson(const engine::Json& obj);
};

}  // namespace core
