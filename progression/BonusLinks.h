#pragma once
// What the UFO bonus, the daily tasks and the adventures use of the map and
// the playfield below them: the current track's id, level, income and drop
// level, and dropping reward boxes on it. The bodies are the real calls; a
// test installs a stand-in through engine::Seam (see engine/Seam.h).
#include "engine/Seam.h"

namespace progression {

class BonusLinks {
public:
    virtual ~BonusLinks() = default;

    // The current track's id; 0 without one.
    virtual int CurrentTrackId();
    // Its level; 0 without one.
    virtual int CurrentTrackLevel();
    // Its coins per second; 0 without one.
    virtual double CurrentTrackCps();
    // The vehicle level of its timed drop boxes; 1 without one.
    virtual int CurrentTrackDropLevel();
    // It is the first track of the game (the first key of the track table).
    virtual bool CurrentTrackIsFirstOfGame();
    // Queues `count` reward boxes with vehicles of `level` on the current
    // track and puts at once those that find a free lot.
    virtual void DropRewardBoxes(int count, int level);
};

inline BonusLinks& Bonus() { return engine::Seam<BonusLinks>::Get(); }

}  // namespace progression
