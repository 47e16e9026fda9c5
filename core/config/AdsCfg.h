#pragma once
// Row of "config_ads.json": the advertising boost (the game reads row 160101).
#include "engine/Json.h"

namespace core {

struct AdsCfg {
    int id = 0;
    int effectTime = 0;  // seconds added per watched ad
    int effect = 0;      // boost multiplier minus 1
    int maxTime = 0;     // longest boost window, seconds

    bool InitWithJson(const engine::Json& obj);
};

}  // namespace core
