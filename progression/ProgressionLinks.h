#pragma once
// What the science tree and the item system use of the map, the playfield
// and the windows below them. The bodies are the real calls; a test or a tool
// installs a stand-in through engine::Seam (see engine/Seam.h).
#include <utility>
#include <vector>

#include "engine/Seam.h"

namespace progression {

// Item id -> amount, in the order given (rewards and prices).
using ItemAmountList = std::vector<std::pair<int, double>>;

class ProgressionLinks {
public:
    virtual ~ProgressionLinks() = default;

    // The start belt recomputes its running capacity and lays out its arrows
    // (StartBelt::ReArrangeArrow(0)).
    virtual void ReArrangeStartBelt();
    // Coins per second of the current track (District::m_dCPS); 0 without one.
    virtual double CurrentTrackCps();
    // Sum of the coins per second of every unlocked track of the current planet.
    virtual double CurrentPlanetTracksCps();
    // The current planet's id (MapManager's current planet), else the player
    // record's current planet.
    virtual int CurrentPlanetId();
    // Shows an effect of the effect layer (Def::eUIEffectType) for a time.
    virtual void PlayUIEffect(int effectType, float seconds);
    // The interface money event for talent points (value, kind, link).
    virtual void MoneyChanged(double value, int costType, int subType);
    // Shows rewards in the reward panel (window 120), the whole list loopCount times.
    virtual void BeginCollectReward(const ItemAmountList& rewards, int loopCount);
};

inline ProgressionLinks& Links() { return engine::Seam<ProgressionLinks>::Get(); }

}  // namespace progression
