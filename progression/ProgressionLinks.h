#pragma once
// What the science tree and the item system ask of the map, the playfield and
// the windows. Those are built above or beside this library, so each owner
// fills its entry when its manager is created and clears it when destroyed;
// an empty entry means "not there" and the caller skips that effect.
#include <functional>
#include <utility>
#include <vector>

namespace progression {

// Item id -> amount, in the order given (rewards and prices).
using ItemAmountList = std::vector<std::pair<int, double>>;

struct ProgressionLinks {
    // The start belt recomputes its running capacity and lays out its arrows
    // (StartBelt::ReArrangeArrow(0)).
    std::function<void()> ReArrangeStartBelt;
    // Coins per second of the current track (District::m_dCPS); 0 without one.
    std::function<double()> CurrentTrackCps;
    // Sum of the coins per second of every track of the current planet.
    std::function<double()> CurrentPlanetTracksCps;
    // The current planet's id (MapManager's current planet). Without it the
    // player record's current planet is used.
    std::function<int()> CurrentPlanetId;
    // Shows an effect of the effect layer (Def::eUIEffectType) for a time.
    std::function<void(int effectType, float seconds)> PlayUIEffect;
    // The interface money event for talent points (value, kind, link). Without
    // it the live money counters are told directly, as the accounts do.
    std::function<void(double value, int costType, int subType)> MoneyChanged;
    // Shows rewards in the reward panel, the whole list loopCount times.
    std::function<void(const ItemAmountList& rewards, int loopCount)> BeginCollectReward;

    static ProgressionLinks& Get() {
        static ProgressionLinks s_links;
        return s_links;
    }
    static void Reset() { Get() = ProgressionLinks{}; }
};

}  // namespace progression
