#pragma once
// Rows of "config_guide.json": per guide id, its list of steps. Loaded at
// start-up; nothing in the game reads them. Unknown keys are skipped quietly.
#include <string>
#include <vector>

#include "engine/Json.h"

namespace core {

struct GuideStepCfg {
    int cfgId = 0;
    std::string text;
    bool force = false;
    bool black = false;
    int needLevel = 0;

    bool InitWithJson(const engine::Json& obj);
};

struct GuideCfg {
    int id = 0;  // the member name, parsed as an integer
    std::vector<GuideStepCfg> steps;

    // `value` is the member's array of step objects; false when it is no array.
    bool InitWithJson(int nId, const engine::Json& value);
};

}  // namespace core
