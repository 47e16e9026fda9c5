/*
 * Keeps one adventure at a time on the clock and writes each change into the borrowed record. A
 * start stores the offer's index and an end time, and the state is worked out from these two on
 * every call, so nothing has to tick. The usual order is EnsureList, BeginAdventure, perhaps
 * DoReduceTimeByWatchAds, then BeginCollect, which pays, counts and rolls new offers. An index of
 * 0 or more blocks another start, even after the end has passed, until the rewards are collected.
 */
#include "progression/AdventureRules.h"

#include <algorithm>

#include "core/config/Configures.h"
#include "core/model/Models.h"
#include "core/model/UserInfo.h"
#include "core/model/VyUtils.h"
#include "core/services/DateTime.h"
#include "core/services/SystemTime.h"
#include "progression/ItemSystem.h"
#include "progression/TaskManager.h"

namespace progression {

namespace {
// The moment the completion step leaves in the ad cooldown's end: the
// earliest date, so no cooldown remains.
int64_t EarliestMoment() { return core::VyUtils::DateTime2Timestamp(core::DateTime::MinValue()); }
}  // namespace

core::AdventureInfo* AdventureRules::PlayerRecord() {
    const auto& user = core::Models::GetInstance()->GetUserInfo();
    return user ? &user->GetAdventure() : nullptr;
}

int64_t AdventureRules::Now() { return core::SystemTime::GetInstance()->GetTimestamp(); }

AdventureRules::State AdventureRules::GetState() const {
    if (!IsAdventuring()) return State::Idle;
    return IsCompleted() ? State::Finished : State::Running;
}

int64_t AdventureRules::SecondsLeft() const {
    if (!IsAdventuring()) return 0;
    return std::max<int64_t>(0, m_info.m_nEndTimestamp - Now());
}

int64_t AdventureRules::AdsCooldownLeft() const { return std::max<int64_t>(0, m_info.m_nAdsCoolEndTimestamp - Now()); }

int64_t AdventureRules::ResetLeft() const { return std::max<int64_t>(0, m_info.m_nResetTimestamp - Now()); }

void AdventureRules::DoRefresh() {
    // The completion count picks the kind of roll, so a caller that raises the count must do it
    // before rolling.
    if (m_info.GetCount() == 0) m_info.ResetList(core::Configures::sys.adventureCommon_firstColor, core::Configures::adventure);
    else m_info.ResetList(ADVENTURE_NUM, core::Configures::adventure);
}

bool AdventureRules::EnsureList() {
    if (!m_info.GetListInfo().empty()) return false;
    DoRefresh();
    return true;
}

const core::AdventureCfg* AdventureRules::GetCfgById(int nId) {
    // The table is not keyed by row id, so the lookup walks the rows.
    for (const auto& [type, row] : core::Configures::adventure)
        if (row.id == nId) return &row;
    return nullptr;
}

const core::AdventureRewardInfo* AdventureRules::GetAdventureByIndex(int nIndex) const {
    const auto& list = m_info.GetListInfo();
    auto it = list.find(nIndex);
    return it == list.end() ? nullptr : &it->second;
}

bool AdventureRules::BeginAdventure(int nIndex) {
    if (IsAdventuring()) return false;
    const core::AdventureRewardInfo* offer = GetAdventureByIndex(nIndex);
    const core::AdventureCfg* row = offer ? GetCfgById(offer->id) : nullptr;
    if (!row) return false;
    int64_t now = Now();
    // The record keeps the offer's index in the list, not the id of its table row; Running() looks
    // it up by that index.
    m_info.SetCurId(nIndex);
    m_info.SetStatusStartTimestamp(now);
    m_info.SetStatusEndTimestamp(now + row->time);
    return true;
}

bool AdventureRules::CheckCompleted() {
    if (!IsAdventuring() || !IsCompleted()) return false;
    // Writes only while a later end is stored, so repeated calls leave the record alone.
    if (m_info.m_nAdsCoolEndTimestamp > EarliestMoment()) m_info.SetAdsCoolDownEndTimestamp(EarliestMoment());
    return true;
}

bool AdventureRules::CanWatchAds() const {
    return GetState() == State::Running && AdsCooldownLeft() <= 0;
}

void AdventureRules::DoReduceTimeByWatchAds() {
    if (!IsAdventuring()) return;
    const auto& sys = core::Configures::sys;
    int64_t now = Now();
    // The cut may put the end in the past: with 100 seconds left and a cut of 300, it lies 200
    // seconds back and SecondsLeft gives 0.
    m_info.SetStatusEndTimestamp(m_info.m_nEndTimestamp - sys.adventureCommon_effect);
    m_info.SetAdsCoolDownStartTimestamp(now);
    m_info.SetAdsCoolDownEndTimestamp(now + sys.adventureCommon_cooldown);
    // Must come last: if the cut finished the adventure, this clears the cooldown set just above.
    CheckCompleted();
}

bool AdventureRules::RefreshByHand() {
    if (ResetLeft() > 0) return false;
    m_info.SetResetTimestamp(Now() + core::Configures::sys.adventureCommon_resetCooldown);
    DoRefresh();
    return true;
}

AdventureRules::Rewards AdventureRules::RewardsOf(const core::AdventureRewardInfo& offer) {
    Rewards map;
    auto add = [&map](int id, int n) {
        for (auto& e : map)
            if (e.first == id) {
                e.second += n;
                return;
            }
        map.emplace_back(id, n);
    };
    // The main reward goes in first and keeps the first place. Main 5 x 10 with extras 5 x 3 and 7
    // x 1 gives 5 x 13, then 7 x 1.
    add(offer.mainRewardId, offer.mainRewardCount);
    for (const auto& [id, n] : offer.subReward) add(id, n);
    return map;
}

AdventureRules::Rewards AdventureRules::BeginCollect() {
    ItemSystem* items = ItemSystem::GetInstance();
    // Nothing is collected where nothing could pay it.
    if (!items || !CheckCompleted()) return {};
    // Looked up and copied into the map while the index and the list still stand, because both
    // change below. If the offer is gone, the map is empty but the completion still counts.
    const core::AdventureRewardInfo* offer = Running();
    Rewards map = offer ? RewardsOf(*offer) : Rewards{};
    items->AddItems(map);
    // The completion, counted once: the adventure ends here.
    m_info.SetCount(m_info.GetCount() + 1);
    m_info.SetCurId(-1);
    // Rolled after the count went up, so even the first completion leads to ADVENTURE_NUM offers.
    DoRefresh();
    TaskManager::Count((int)core::Def::eTaskId::finish_adventure);
    return map;
}

}  // namespace progression
