#pragma once
// Row of "config_automobile.json": one level of one track's vehicle ladder.
#include <string>

#include "engine/Json.h"

namespace core {

struct AutomobileCfg {
    int id = 0;              // track id * 100 + level
    std::string name;        // shown as it stands (no text id)
    double price = 0.0;      // coins of the first purchase
    double priceAdd = 0.0;   // growth per purchase
    int cashCost = 0;
    int lv = 0;              // "level"
    int needLv = 0;          // "needLevel"
    int track = 0;
    double profit = 0.0;     // coins per lap
    double speed = 0.0;      // seconds per lap
    int drop = 0;
    int dropTime = 0;
    int profitShow = 0;
    int speedShow = 0;
    int maxPlace = 0;
    int maxTrack = 0;
    int diamondBonus = 0;
    int recommend = 0;
    int freeLevel = 0;

    // Ranges the field relies on: lap time above 0, 4 to 14 lots, 1 to 12 lanes.
    static constexpr int MIN_PLACE = 4, MAX_PLACE = 14, MIN_TRACK = 1, MAX_TRACK = 12;

    // Coin price after `bought` earlier purchases: `price` grown by
    // (1 + `priceAdd`) per purchase. The counts of play are multiplied out one
    // purchase at a time in double precision; larger ones (only a crafted
    // save holds them) take the power at once, so the time never grows with
    // the count.
    double PriceAfterPurchases(int bought) const;
    // The largest purchase count whose price stays a finite number (a saved
    // count is clamped to it); at most INT_MAX - 1, so one more purchase
    // still counts.
    int MaxFiniteBuyCount() const;

    bool InitWithJson(const engine::Json& obj);
    // Clamps the ranges above with one logged error; true when it clamped.
    bool ClampForField();
};

}  // namespace core
