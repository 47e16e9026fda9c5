#pragma once
// Row of "config_triggerTips.json": a hint arrow and the condition that
// lights it. Keyed by "cfgId". Unknown keys are skipped quietly.
#include <string>
#include <vector>

#include "engine/Json.h"

namespace core {

struct TriggerTipsCfg {
    int id = 0;                  // "cfgId"
    int interval = 0;            // seconds between a follow and the next activation
    int type = 0;                // arrow variant
    std::string functionBtn;     // object name of the button
    int triggerTimes = 0;        // -1 unlimited, 0 never
    int triggerTimesPerGame = 0; // -1 unlimited, 0 never
    int sortIndex = 0;           // "sort"
    int group = 0;
    std::vector<int> condition_and;  // "_andEvent"
    std::vector<int> condition_or;   // "_orEvent"
    std::vector<int> condition_not;  // "_notEvent"
    // Every other member of "condition": predicate key -> argument, in file order.
    engine::Json condition = engine::Json::object();

    bool InitWithJson(const engine::Json& obj);
};

}  // namespace core
