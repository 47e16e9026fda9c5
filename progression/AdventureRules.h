#pragma once
// The rules of the adventures, apart from their window: the roll of the
// offers, the start of one, the time cut by a rewarded ad (point 110) with
// its cooldown, the re-roll by hand with its own cooldown, and the
// collection of the rewards. The window (UIAdventureMain) calls these; the
// report and the tests use them without it.
//
// An adventure runs on the clock: it is finished once its end has passed,
// whether or not its window was open or the game was running, and its
// completion is counted once, when its rewards are collected.
#include <cstdint>
#include <utility>
#include <vector>

#include "core/config/AdventureCfg.h"
#include "core/model/AdventureInfo.h"

namespace progression {

class AdventureRules {
public:
    enum class State { Idle, Running, Finished };
    // Offers of a roll after the first list (DataManager::ADVENTURE_NUM).
    static constexpr int ADVENTURE_NUM = 3;
    using Rewards = std::vector<std::pair<int, int>>;  // item id -> amount, in the order given

    explicit AdventureRules(core::AdventureInfo& info) : m_info(info) {}
    // The rules of the player's record; null without a player model.
    static core::AdventureInfo* PlayerRecord();

    static int64_t Now();
    State GetState() const;
    bool IsAdventuring() const { return m_info.GetCurId() >= 0; }
    bool IsCompleted() const { return m_info.m_nEndTimestamp <= Now(); }
    // Seconds until the running adventure ends (0 when none or done).
    int64_t SecondsLeft() const;
    int64_t AdsCooldownLeft() const;
    int64_t ResetLeft() const;

    // Rolls the list: one offer per quality of "firstColor" for a player who
    // never finished one, else three weighted offers.
    void DoRefresh();
    // Rolls the list when it is empty; true when it did.
    bool EnsureList();
    // Starts offer k; false when one runs already or there is no such offer.
    bool BeginAdventure(int nIndex);
    // A running adventure whose end has passed: its ad cooldown ends (the
    // card then shows its collect button). True when the adventure is done.
    bool CheckCompleted();
    // The time cut: refused (message 10005) during the cooldown; false also
    // when nothing runs or it is done.
    bool CanWatchAds() const;
    void DoReduceTimeByWatchAds();
    // The re-roll by hand; false (message 10005) before its time.
    bool RefreshByHand();
    // Collects a finished adventure: grants its rewards (an extra reward of
    // the main reward's id adds to the main amount), counts the completion,
    // rolls a new list and counts one finished adventure for the daily task.
    // The rewards granted; empty when nothing was finished.
    Rewards BeginCollect();
    // The rewards an offer pays, merged by item id.
    static Rewards RewardsOf(const core::AdventureRewardInfo& offer);

    static const core::AdventureCfg* GetCfgById(int nId);
    const core::AdventureRewardInfo* GetAdventureByIndex(int nIndex) const;
    const core::AdventureRewardInfo* Running() const { return GetAdventureByIndex(m_info.GetCurId()); }
    core::AdventureInfo& Record() { return m_info; }

private:
    core::AdventureInfo& m_info;
};

}  // namespace progression
