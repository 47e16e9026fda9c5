#pragma once
// Row of "config_shopping.json" (loaded; no game rule reads it).
#include <string>

#include "engine/Json.h"

namespace core {

struct StoreCfg {
    int id = 0;
    int itemID = 0;
    int cash = 0;
    int gold = 0;
    double priceAdd = 0.0;  // an integer or a real in the table
    int number = 0;
    bool canSell = false;   // true when the value is 0
    std::string desc;       // text of the description
    std::string icon;

    bool InitWithJson(const engine::Json& obj);
};

}  // namespace core
