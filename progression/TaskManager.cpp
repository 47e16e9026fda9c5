/*
 * Counts progress on the daily tasks and pays out their item rewards. Vehicle merges, the static
 * Count and rewarded ads all lead into TriggerTaskCountAdd, which raises a count in the user's
 * task records. The manager keeps just the last day seen and a one-second timer; CheckDay sweeps
 * the records when the day moves on, and GetTask resets a single record on access. Collect changes
 * the record first and then passes the items to the ItemSystem.
 */
#include "progression/TaskManager.h"

#include <algorithm>
#include <cmath>

#include "core/config/Configures.h"
#include "core/model/Models.h"
#include "core/model/UserInfo.h"
#include "core/model/VyUtils.h"
#include "core/services/SystemTime.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "field/Plane.h"
#include "progression/BonusLinks.h"
#include "progression/ItemSystem.h"

namespace progression {

namespace {
core::UserInfo* User() {
    const auto& user = core::Models::GetInstance()->GetUserInfo();
    return user.get();
}
int64_t Today() { return core::VyUtils::GetDays(core::SystemTime::GetInstance()->GetTimestamp()); }
}  // namespace

void TaskManager::Awake() {
    SingletonBehaviour::Awake();
    // Every merge of two vehicles counts one.
    field::Plane::eventOnMerged.Subscribe([this] { TriggerTaskCountAdd((int)core::Def::eTaskId::merge_auto); }, this);
    // Today is the baseline, so the first Update does not sweep; records left from an earlier day
    // are reset by GetTask when read.
    m_nLastDay = Today();
}

void TaskManager::OnDestroy() {
    field::Plane::eventOnMerged.UnsubscribeOwner(this);
    SingletonBehaviour::OnDestroy();
}

void TaskManager::Update() {
    m_fTimeElapse += engine::Time::DeltaTime();
    if (m_fTimeElapse < 1.0f) return;
    m_fTimeElapse = 0;
    CheckDay();
}

void TaskManager::CheckDay() {
    int64_t today = Today();
    // A clock set back does not start a day. The new day is stored before the user check, so
    // without a user this sweep is skipped and GetTask does the work later.
    if (today <= m_nLastDay) return;
    m_nLastDay = today;
    core::UserInfo* user = User();
    if (!user) return;
    for (const auto& [id, task] : user->GetTasks())
        if (task) task->CheckReset();
}

core::TaskInfo& TaskManager::GetTask(int nTaskId) {
    // Dereferences User() unchecked, so callers test it first.
    core::TaskInfo& info = User()->GetTask(nTaskId);
    // A record read before midnight of a game still running starts the new day.
    info.CheckReset();
    return info;
}

void TaskManager::TriggerTaskCountAdd(int nTaskId) {
    if (Bonus().CurrentTrackIsFirstOfGame() && Bonus().CurrentTrackLevel() < core::Configures::sys.taskCommon_openLevel)
        return;
    const core::TaskCfg* cfg = core::Configures::task.Find(nTaskId);
    if (!cfg) {
        engine::Log::Warning("task id not in the table: " + std::to_string(nTaskId));
        return;
    }
    if (!User()) {
        engine::Log::Error("error : task_info == null");
        return;
    }
    core::TaskInfo& info = GetTask(nTaskId);
    // With a target of 5, a count of 4 becomes 5 and stays there.
    info.SetCount(std::min(info.GetCount() + 1, cfg->args));
}

void TaskManager::Count(int nTaskId) {
    if (TaskManager* m = GetInstance()) m->TriggerTaskCountAdd(nTaskId);
}

void TaskManager::TriggerAdsTask(core::AdState state) {
    if (state == core::AdState::Rewarded) TriggerTaskCountAdd((int)core::Def::eTaskId::watch_ads);
}

void TaskManager::OnAdsEvent(core::AdState state) {
    if (TaskManager* m = GetInstance()) m->TriggerAdsTask(state);
}

bool TaskManager::IsCollectable(const core::TaskInfo& info, const core::TaskCfg& cfg) {
    return info.GetStatus() != core::TaskStatus::Received && info.GetCount() >= cfg.args;
}

bool TaskManager::AnyCollectable() {
    if (!User()) return false;
    CheckDay();
    for (const auto& [id, cfg] : core::Configures::task)
        if (IsCollectable(GetTask(id), cfg)) return true;
    return false;
}

TaskManager::Rewards TaskManager::Collect(int nTaskId, bool bWatchAds) {
    Rewards granted;
    const core::TaskCfg* cfg = core::Configures::task.Find(nTaskId);
    if (!cfg || !User()) return granted;
    core::TaskInfo& info = GetTask(nTaskId);
    if (!IsCollectable(info, *cfg)) return granted;
    // Marked before the grant, so a second call fails IsCollectable and returns an empty list.
    info.SetStatus(core::TaskStatus::Received);
    for (const auto& [id, num] : cfg->bonus) {
        // 3 items with an ad give 3 * 2 = 6; a factor of 1.5 would give 4.5, cut to 4.
        double n = num * (bWatchAds ? (double)m_fAdsPromote : 1.0);
        granted.emplace_back(id, (int)std::trunc(n));
    }
    if (ItemSystem* items = ItemSystem::GetInstance()) items->AddItems(granted);
    return granted;
}

}  // namespace progression
