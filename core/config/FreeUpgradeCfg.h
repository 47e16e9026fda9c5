#pragma once
// Row of "config_freeUpgrade.json": the chance of a free level raise for a
// bought vehicle that lies `minusLevel` levels below the track's best.
#include "engine/Json.h"

namespace core {

struct FreeUpgradeCfg {
    int id = 0;
    int minusLevel = 0;  // the table's key
    int addLevel = 0;    // levels the raise adds
    int rate = 0;        // chance in percent

    bool InitWithJson(const engine::Json& obj);
};

}  // namespace core
