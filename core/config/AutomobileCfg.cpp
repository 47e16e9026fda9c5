/*
 * Reads one vehicle level from JSON, forces its field limits into range, and works out coin prices
 * that grow with each purchase. Loading matches members against a table of integer fields first,
 * then against the few text and real ones, and clamps once all members are read. The price
 * functions rest on the same `price` and `priceAdd`: one gives the price for a purchase count, the
 * other the largest count to pass to it.
 */
#include "core/config/AutomobileCfg.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/Log.h"

#include <string_view>
#include <utility>

#include "core/config/CfgUtil.h"
#include "core/config/CfgUtil2.h"

namespace core {

namespace {
// Purchases multiplied out one at a time, as the price grows in play.
constexpr int kStepwisePurchases = 64;
}  // namespace

// With price 100 and priceAdd 0.5, two purchases give 100 -> 150 -> 225. A count of 0 or less
// gives the base price. Stepwise products round at each step and may differ from the power in the
// last digits, so moving the threshold can change prices slightly.
double AutomobileCfg::PriceAfterPurchases(int bought) const {
    double p = price;
    if (bought <= 0) return p;
    if (bought <= kStepwisePurchases) {
        for (int i = 0; i < bought; ++i) p *= (1.0 + priceAdd);
        return p;
    }
    return p * std::pow(1.0 + priceAdd, (double)bought);
}

int AutomobileCfg::MaxFiniteBuyCount() const {
    constexpr int kMax = std::numeric_limits<int>::max() - 1;
    const double growth = 1.0 + priceAdd;
    // The negated comparisons also catch NaN. A growth of exactly 1 must leave here, since its
    // logarithm is 0 and would be the divisor below; without growth the price has no bound to
    // reach.
    if (!(price > 0) || !(growth > 1) || !std::isfinite(price) || !std::isfinite(growth)) return kMax;
    // One purchase short of the bound leaves room for the power's rounding.
    const double n = std::floor(std::log(std::numeric_limits<double>::max() / price) / std::log(growth)) - 1;
    // Price 1000 with priceAdd 0.1 gives about 7374.6, floored and lowered to 7373. A price
    // already near the largest double gives -1 and so 0.
    if (!(n > 0)) return 0;
    // Compared as a double before the cast, because converting a value outside the range of int is
    // undefined. Tiny growth rates reach this cap.
    return n >= (double)kMax ? kMax : (int)n;
}


bool AutomobileCfg::InitWithJson(const engine::Json& obj) {
    if (!obj.is_object()) return false;
    static constexpr const char* ROW = "AutomobileCfg";
    // Member names paired with field pointers; "level" and "needLevel" are stored under shorter
    // field names. A new integer column needs only a row here.
    const std::pair<std::string_view, int AutomobileCfg::*> ints[] = {
        {"id", &AutomobileCfg::id},
        {"cashCost", &AutomobileCfg::cashCost},
        {"level", &AutomobileCfg::lv},
        {"needLevel", &AutomobileCfg::needLv},
        {"track", &AutomobileCfg::track},
        {"drop", &AutomobileCfg::drop},
        {"dropTime", &AutomobileCfg::dropTime},
        {"profitShow", &AutomobileCfg::profitShow},
        {"speedShow", &AutomobileCfg::speedShow},
        {"maxPlace", &AutomobileCfg::maxPlace},
        {"maxTrack", &AutomobileCfg::maxTrack},
        {"diamondBonus", &AutomobileCfg::diamondBonus},
        {"recommend", &AutomobileCfg::recommend},
        {"freeLevel", &AutomobileCfg::freeLevel},
    };
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& key = it.key();
        const engine::Json& v = it.value();
        bool done = false;
        for (const auto& [name, field] : ints) {
            if (key == name) {
                cfg::ReadInt(ROW, key, v, this->*field);
                done = true;
                break;
            }
        }
        if (done) continue;
        // `price` and `profit` must be JSON strings holding a decimal, while `priceAdd` and
        // `speed` must be JSON numbers.
        if (key == "name")
            cfg::ReadString(ROW, key, v, name);
        else if (key == "price")
            cfg::ReadDecimalText(ROW, key, v, price);
        else if (key == "profit")
            cfg::ReadDecimalText(ROW, key, v, profit);
        else if (key == "priceAdd")
            cfg::ReadNumber(ROW, key, v, priceAdd);
        else if (key == "speed")
            cfg::ReadNumber(ROW, key, v, speed);
        else
            cfg::KeyNotFound(ROW, key);
    }
    // Runs after the loop because members may come in any order and the log line needs `id`.
    // Missing members are caught too: their default 0 becomes speed 1.0, maxPlace 4 and maxTrack
    // 1.
    ClampForField();
    return true;
}

bool AutomobileCfg::ClampForField() {
    // A lap time of 0 or less would stop the loop or run it infinitely fast;
    // the field has 14 lots and the belt 14 lanes (12 plus the science bonus).
    std::string what;
    // Written as a negation so that NaN is replaced as well.
    if (!(speed > 0)) {
        what += " speed " + std::to_string(speed);
        speed = 1.0;
    }
    if (maxPlace < MIN_PLACE || maxPlace > MAX_PLACE) {
        what += " maxPlace " + std::to_string(maxPlace);
        maxPlace = maxPlace < MIN_PLACE ? MIN_PLACE : MAX_PLACE;
    }
    if (maxTrack < MIN_TRACK || maxTrack > MAX_TRACK) {
        what += " maxTrack " + std::to_string(maxTrack);
        maxTrack = maxTrack < MIN_TRACK ? MIN_TRACK : MAX_TRACK;
    }
    // `what` gathers the old values, so one line reports them together, such as "clamped: speed
    // 0.000000 maxPlace 20". A second call finds nothing left to clamp and returns false.
    if (what.empty()) return false;
    engine::Log::Error("AutomobileCfg " + std::to_string(id) + ": out of range, clamped:" + what);
    return true;
}

}  // namespace core
