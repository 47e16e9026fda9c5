#pragma once
// The daily tasks: counted goals of "config_task.json" (merges, watched
// rewarded ads, finished adventures, cast administrator skills), each with a
// target and an item reward collected once, or twice over with a rewarded
// ad (point 111).
//
// A task counted to its target can be collected (also when the table's
// target was lowered below a count already made), and the bottom bar's red
// dot shows exactly while some task can. Counts and collected states start
// again on a new UTC day: when a record is made or read on a later day, and
// while the game runs, at 00:00 UTC.
#include <utility>
#include <vector>

#include "core/config/TaskCfg.h"
#include "core/model/TaskInfo.h"
#include "core/seams/AdsSeam.h"
#include "engine/Behaviour.h"

namespace progression {

class TaskManager : public engine::SingletonBehaviour<TaskManager> {
public:
    using Rewards = std::vector<std::pair<int, int>>;  // item id -> count, in table order

    // The factor of a reward collected with an ad.
    float m_fAdsPromote = 2;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // One step of a task (the one entry for all progress): nothing below the
    // open level on the game's first track; otherwise count + 1, up to the target.
    void TriggerTaskCountAdd(int nTaskId);
    // The same through the scene's manager, when there is one.
    static void Count(int nTaskId);
    // Every ad state of the ad controller: a rewarded ad counts one watched ad.
    void TriggerAdsTask(core::AdState state);
    static void OnAdsEvent(core::AdState state);

    // Starts a new day for every task record whose last reset was on an
    // earlier UTC day (counts 0, not collected).
    void CheckDay();
    // The record of a task id for today (made when missing).
    static core::TaskInfo& GetTask(int nTaskId);
    static bool IsCollectable(const core::TaskInfo& info, const core::TaskCfg& cfg);
    // Some task of the table can be collected now (the bottom bar's red dot).
    bool AnyCollectable();
    // Collects a task: marks it collected and grants its reward (doubled
    // with an ad); the granted rewards, empty when it could not be collected.
    Rewards Collect(int nTaskId, bool bWatchAds);

private:
    int64_t m_nLastDay = -1;
    float m_fTimeElapse = 0;
};

}  // namespace progression
