#pragma once
// Row of "config_adsPoint.json": an ad point with its style and caps.
#include <string>

#include "engine/Json.h"

namespace core {

enum class AdsStyles : int {
    Video = 1,         // rewarded
    Interstitial = 2,
    Banner = 3,
};

struct AdsPointCfg {
    int id = 0;
    AdsStyles style = static_cast<AdsStyles>(0);  // "type"
    int maxTimesPerGame = 0;  // -1 no cap
    int maxTimes = 0;         // per day; -1 no cap
    int rate = 0;             // percent; 100 or more: no roll
    std::string desc;         // text id, not shown
    int uploadData = 0;

    bool InitWithJson(const engine::Json& obj);
};

}  // namespace core
