#pragma once
// Row of "config_stats.json" (loaded; nothing reads it). Unknown keys are
// skipped quietly.
#include <string>

#include "engine/Json.h"

namespace core {

struct StatsItemCfg {
    int id = 0;
    std::string eventId;
    int infocId = 0;  // a text member, kept when it is a whole number

    bool InitWithJson(const engine::Json& obj);
};

}  // namespace core
