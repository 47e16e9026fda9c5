/*
 * Moves the current track's energy locks through can_not_operate, can_operate, unlocking,
 * can_complete and completed, taking coins or cash on the way. MainLoop opens locks and notices
 * ended research; the player's actions make the other moves. GetEnergyLockInfo looks the track up
 * again on each call and fills an empty map from configuration, so no caller depends on an earlier
 * setup. A start takes two steps: BeginUnlock remembers the lock and shows a box, and the box's
 * yes handler runs DoBeginUnlock on it. Prices and durations are worked out from configuration at
 * each use, with the boosts of that moment.
 */
#include "field/ResearchManager.h"

#include <algorithm>
#include <cmath>

#include "core/boot/MainController.h"
#include "core/config/Configures.h"
#include "core/model/TrackInfo.h"
#include "core/services/AudioManager.h"
#include "core/services/NotificationCenter.h"
#include "core/ui/UIMsgBox.h"
#include "engine/Log.h"
#include "engine/Report.h"
#include "field/ShopMoney.h"
#include "world/Boosts.h"
#include "world/District.h"
#include "world/MapManager.h"

namespace field {

using core::EnergyLockInfo;
using core::EnergyLockStatus;

namespace {
const char* StateName(EnergyLockStatus s) {
    switch (s) {
        case EnergyLockStatus::can_not_operate: return "can_not_operate";
        case EnergyLockStatus::can_operate: return "can_operate";
        case EnergyLockStatus::unlocking: return "unlocking";
        case EnergyLockStatus::can_complete: return "can_complete";
        case EnergyLockStatus::completed: return "completed";
    }
    return "unknown";
}

// Null without a map manager or a current district, so callers test it before use.
world::District* CurTrack() {
    auto* map = world::MapManager::GetInstance();
    return map ? map->GetCurDistrict() : nullptr;
}
}  // namespace

void ResearchManager::Awake() {
    SingletonBehaviour::Awake();
    // This handler and the yes handler below hold a bare this, so OnDestroy has to clear both
    // before the object goes away.
    core::MainController::RegisterTick(core::MainController::eTickSlot::ResearchManager, [this]() { MainLoop(); });
    core::UIMsgBox::SetYesHandler(core::NotificationCenter::eCallBackEventType::begin_energy_unlocking, [this]() {
        DoBeginUnlock();
    });
    // Captures nothing and asks for the instance when the report is made. Going through
    // GetEnergyLockInfo means that a report can itself create the locks of a track that has none.
    engine::Report::Add("locks", [](engine::Json& report) {
        engine::Json list = engine::Json::array();
        ResearchManager* rm = ResearchManager::GetInstance();
        if (LockMap* locks = rm ? rm->GetEnergyLockInfo() : nullptr) {
            for (auto& [key, lock] : *locks) {
                if (!lock) continue;
                engine::Json row = engine::Json::object();
                row["level"] = key;
                row["state"] = StateName(lock->GetStaus());
                // A lock has no end time until DoBeginUnlock sets one, so the first two states
                // report null. A lock finished with cash still reports the end time it was running
                // towards.
                row["end_time"] = lock->GetStaus() == EnergyLockStatus::can_not_operate ||
                                          lock->GetStaus() == EnergyLockStatus::can_operate
                                      ? engine::Json(nullptr)
                                      : engine::Json(lock->GetUnlockEndTime().ToUnixSeconds());
                list.push_back(row);
            }
        }
        report["locks"] = list;
    });
}

void ResearchManager::OnDestroy() {
    // The tick slot, yes handler and report are shared by key, not held per object: an instance
    // that is not the current one must leave them alone.
    if (GetInstance() == this) {
        core::MainController::RegisterTick(core::MainController::eTickSlot::ResearchManager, nullptr);
        core::UIMsgBox::SetYesHandler(core::NotificationCenter::eCallBackEventType::begin_energy_unlocking, nullptr);
        engine::Report::Remove("locks");
    }
    SingletonBehaviour::OnDestroy();
}

core::DateTime ResearchManager::Now() { return ShopMoney::Now(); }

void ResearchManager::Toast(int textId) { ShopMoney::Toast(textId); }

// ---- lookups ------------------------------------------------------------------

ResearchManager::LockMap* ResearchManager::GetEnergyLockInfo() {
    // Refreshed on each call because the player can change tracks; ProcessEnergyInfo then reads
    // m_Track in the same step.
    m_Track = CurTrack();
    core::TrackInfo* info = m_Track ? m_Track->GetModelTrackInfo() : nullptr;
    if (!info) {
        m_dicEnergyLockInfo = nullptr;
        return nullptr;
    }
    m_dicEnergyLockInfo = &info->GetEnergyLockInfos();
    // An empty map means the locks were not made yet. Track 3 takes its entries from research row
    // 301 (3 * 100 + 1). If the configuration lookup fails the map stays empty, is returned as it
    // is, and the next call tries again.
    if (m_dicEnergyLockInfo->empty()) {
        int researchId = GenerateResearchIdByTrackId(m_Track->GetId());
        if (const ConfigMap* cfg = GetConfigDic(researchId)) {
            for (const auto& [key, entry] : *cfg) {
                auto lock = std::make_shared<EnergyLockInfo>();
                lock->SetId(researchId);
                lock->SetLv(key);
                // New locks start closed; MainLoop opens them once track level and the lock before
                // allow it.
                lock->SetStatus(EnergyLockStatus::can_not_operate);
                m_dicEnergyLockInfo->Set(key, lock);
            }
        }
    }
    return m_dicEnergyLockInfo;
}

ResearchManager::EnergyLockPtr ResearchManager::GetResearchInfo(int nKeyLevel) {
    LockMap* locks = GetEnergyLockInfo();
    if (!locks) return nullptr;
    // Find gives a pointer to the stored shared pointer, or null for an unknown key; the caller
    // gets a shared copy.
    EnergyLockPtr* p = locks->Find(nKeyLevel);
    return p ? *p : nullptr;
}

const ResearchManager::ConfigMap* ResearchManager::GetConfigDic(int nResearchId) {
    // Cleared first, so that a failed lookup does not leave the entries of an earlier track or
    // prestige count behind.
    m_dicConfig = nullptr;
    const core::ResearchCfg* row = core::Configures::research.Find(nResearchId);
    world::District* track = CurTrack();
    int prestige = track ? track->GetPrestigeTimes() : 0;
    // The prestige count is a direct index from 0: a count of 2 needs at least three elements in
    // unlockInfo. The negative test has to precede the cast, which would turn -1 into a huge
    // index.
    if (!row || prestige < 0 || (size_t)prestige >= row->unlockInfo.size()) {
        // Such a track shows its locks as unavailable: nothing can be started.
        engine::Log::Error("GetConfigDic error: no research row " + std::to_string(nResearchId) + " for prestige " +
                           std::to_string(prestige));
        return nullptr;
    }
    m_dicConfig = &row->unlockInfo[(size_t)prestige];
    return m_dicConfig;
}

const core::ResearchUnlockInfoCfg* ResearchManager::GetResearchConfig(int nResearchId, int nKeyLevel) {
    const ConfigMap* cfg = GetConfigDic(nResearchId);
    const core::ResearchUnlockInfoCfg* entry = cfg ? cfg->Find(nKeyLevel) : nullptr;
    if (!entry) engine::Log::Error("GetResearchConfig error");
    return entry;
}

const core::ResearchUnlockInfoCfg* ResearchManager::GetLockConfig(const EnergyLockInfo& lock) {
    // The research id comes from the current track, not from the lock; the id stored in the lock
    // serves only when there is no track.
    world::District* track = CurTrack();
    int researchId = track ? GenerateResearchIdByTrackId(track->GetId()) : lock.GetId();
    return GetResearchConfig(researchId, lock.GetLv());
}

int ResearchManager::GetRealTimeUnlockTotalTime(const core::ResearchUnlockInfoCfg& cfg) {
    // The boost is a fraction taken off the time: 0.25 on 600 seconds gives 450. The result is cut
    // to whole seconds.
    float v = world::Boosts::Science(2, world::SkillPointType::EnergySpeed, 0);
    float t = (1.0f - v) * (float)cfg.time;
    return (int)t;
}

double ResearchManager::GetrealTimeUnlockCoin(const core::ResearchUnlockInfoCfg& cfg) {
    // Same scheme as the time, but the price stays a double: a boost of 0.25 turns 1000 coins into
    // 750.
    float v = world::Boosts::Science(2, world::SkillPointType::EnergyCost, 0);
    float factor = 1.0f - v;
    return cfg.cost.num * (double)factor;
}

// ---- the per-second step -------------------------------------------------------

void ResearchManager::CalculateLeftTimeAndRealTimeCashPrice(EnergyLockInfo& lock, double& dLeftTime, int& nCashPrice) {
    // Goes negative once the end has passed and is handed out that way; only the price below
    // treats it as 0.
    dLeftTime = (lock.GetUnlockEndTime() - Now()).TotalSeconds();
    if (dLeftTime <= 0 && lock.GetStaus() == EnergyLockStatus::unlocking) lock.SetStatus(EnergyLockStatus::can_complete);
    // Set before the lookup, so a lock without a configuration entry still gets a defined price of
    // 1.
    nCashPrice = 1;
    const core::ResearchUnlockInfoCfg* cfg = GetLockConfig(lock);
    if (!cfg) return;
    int total = GetRealTimeUnlockTotalTime(*cfg);
    double left = std::max(0.0, dLeftTime);
    // The price falls in proportion to the time left. With a full price of 50 and 600 seconds in
    // total, 150 seconds left give 12.5, cut to 12; 5 seconds left give 0.4, raised to 1. A total
    // of 0 skips the division.
    double price = total > 0 ? (double)cfg->cash * left / (double)total : 0.0;
    // A clock set back can leave more time than the whole research: the rest
    // never costs more than the whole.
    price = std::min(price, (double)cfg->cash);
    nCashPrice = std::max(1, (int)price);
}

void ResearchManager::CalculateWatchAdsColddownLeftTime(EnergyLockInfo& lock, double& dLeftTime) {
    // WatchAdsToReduceTime looks only at the flag, so ads become available again when this call
    // clears it, not at the exact end time.
    dLeftTime = (lock.GetWatchAdsColdDownEndTime() - Now()).TotalSeconds();
    if (dLeftTime <= 0) lock.SetWatchAdsColdDown(false);
}

void ResearchManager::ProcessEnergyInfo(int nKeyLevel, EnergyLockInfo& lock, EnergyLockInfo* prev) {
    switch (lock.GetStaus()) {
        case EnergyLockStatus::unlocking: {
            double left = 0, adsLeft = 0;
            int cash = 1;
            // This can move the lock to can_complete. The event below is still sent for that step,
            // with a time left of 0 or less, and later steps send none.
            CalculateLeftTimeAndRealTimeCashPrice(lock, left, cash);
            if (lock.GetWatchAdsColdDown()) CalculateWatchAdsColddownLeftTime(lock, adsLeft);
            else adsLeft = 0;
            // The flag is read again here because the call above may just have ended the
            // cool-down.
            eventOnUnlocikngCounting(nKeyLevel, left, cash, lock.GetWatchAdsColdDown(), adsLeft);
            break;
        }
        case EnergyLockStatus::can_not_operate: {
            world::District* track = m_Track ? m_Track : CurTrack();
            // The key lies one below the level that opens it: key 9 needs track level 10.
            bool levelOk = track && track->GetLevel() >= nKeyLevel + 1;
            // Locks open in map order: each waits until the one before it is completed, and the
            // first has none to wait for. The configuration lookup comes last in the condition
            // below because it logs an error when it finds nothing.
            bool prevOk = !prev || prev->GetStaus() == EnergyLockStatus::completed;
            // Without an entry for the track's prestige count the lock stays unavailable.
            if (levelOk && prevOk && GetLockConfig(lock)) lock.SetStatus(EnergyLockStatus::can_operate);
            break;
        }
        default: break;
    }
}

void ResearchManager::MainLoop() {
    LockMap* locks = GetEnergyLockInfo();
    if (!locks) return;
    // Handlers may touch the map: walk a copy.
    std::vector<std::pair<int, EnergyLockPtr>> snapshot(locks->begin(), locks->end());
    // A plain pointer is enough: the snapshot's shared pointers keep each lock alive through the
    // walk, even if a handler removes it from the map.
    EnergyLockInfo* prev = nullptr;
    for (auto& [key, lock] : snapshot) {
        if (!lock) continue;
        ProcessEnergyInfo(key, *lock, prev);
        prev = lock.get();
    }
}

// ---- actions ----------------------------------------------------------------

void ResearchManager::BeginUnlock(const EnergyLockPtr& lock) {
    // Nothing is checked or paid yet, since state and coins can change while the box is open;
    // DoBeginUnlock does both on OK.
    m_modelCurEnergyLockInfo = lock;
    if (auto* nc = core::NotificationCenter::GetInstance())
        nc->ShowMsgBox(core::Configures::GetInfo(11025), core::NotificationCenter::eCallBackEventType::begin_energy_unlocking,
                       2.0f);
}

bool ResearchManager::DoBeginUnlock() {
    // A local shared copy, because code reached from here may point the member at another lock.
    EnergyLockPtr lock = m_modelCurEnergyLockInfo;
    if (!lock) return false;
    // The ad path writes the same member, so the remembered lock can be one that is already
    // running; it is turned away here.
    if (lock->GetStaus() != EnergyLockStatus::can_operate) {
        engine::Log::Warning("DoBeginUnlock: lock " + std::to_string(lock->GetLv()) + " is not startable");
        return false;
    }
    const core::ResearchUnlockInfoCfg* cfg = GetLockConfig(*lock);
    if (!cfg) return false;
    double price = GetrealTimeUnlockCoin(*cfg);
    int planet = ShopMoney::CurPlanetId();
    if (ShopMoney::GetCoin(planet) < price) {
        Toast(10012);
        return false;
    }
    // Every test that can refuse the start stands above this line, so coins are not taken for a
    // start that is then refused.
    ShopMoney::DecCoin(planet, price);
    core::DateTime now = Now();
    lock->SetStatus(EnergyLockStatus::unlocking);
    lock->SetUnlockStartTime(now);
    // The end is fixed with the boost of this moment; a boost gained later changes the price of
    // the rest but not this end time.
    lock->SetUnlockEndTime(now.AddSeconds((int64_t)GetRealTimeUnlockTotalTime(*cfg)));
    // Steps the locks at once so that listeners get the first countdown without waiting for the
    // next tick. A research time of 0 already reaches can_complete here.
    MainLoop();
    return true;
}

void ResearchManager::WatchAdsToReduceTime(const EnergyLockPtr& lock) {
    if (!lock) return;
    m_modelCurEnergyLockInfo = lock;
    if (lock->GetWatchAdsColdDown()) {
        Toast(10005);
        return;
    }
    // The cool-down was tested before this count, so the ad that starts a cool-down still shortens
    // the research.
    UpdateWatchAdstimes(*lock);
    // Moves the end earlier, possibly into the past; the state is left to the next step, which
    // sees no time left.
    lock->SetUnlockEndTime(lock->GetUnlockEndTime().AddSeconds((int64_t)-core::Configures::sys.researchCommon_effect));
}

void ResearchManager::UpdateWatchAdstimes(EnergyLockInfo& lock) {
    int n = lock.GetWatchAdsUseTims() + 1;
    lock.SetWatchAdsUseTims(n);
    // The first ad only raises the count to 1. The second starts the cool-down and sets the count
    // back to 0, ready for the next pair.
    if (n >= 2) {
        core::DateTime now = Now();
        lock.SetWatchAdsColdDown(true);
        lock.SetWatchAdsUseTims(0);
        lock.SetWatchAdsColdDownStartTime(now);
        lock.SetWatchAdsColdDownEndTime(now.AddSeconds((int64_t)core::Configures::sys.researchCommon_cooldown));
    }
}

void ResearchManager::UseCashToUnlockImmediately(const EnergyLockPtr& lock) {
    if (!lock) return;
    if (lock->GetStaus() != EnergyLockStatus::unlocking) return;  // nothing running to finish
    double left = 0;
    int price = 1;
    // Works out a fresh price instead of using the one last shown, and may itself move the lock to
    // can_complete.
    CalculateLeftTimeAndRealTimeCashPrice(*lock, left, price);
    if (lock->GetStaus() != EnergyLockStatus::unlocking) return;  // ended meanwhile: no charge
    if (ShopMoney::GetCash() < price) {
        Toast(10033);
        return;
    }
    ShopMoney::SetCash(ShopMoney::GetCash() - price);
    Toast(10016);
    // The end time stays in the future, which does no harm: MainLoop passes over locks in
    // can_complete.
    lock->SetStatus(EnergyLockStatus::can_complete);
}

void ResearchManager::Complete(const EnergyLockPtr& lock) {
    if (!lock || lock->GetStaus() != EnergyLockStatus::can_complete) return;
    // The state is set before the event, so handlers already see the lock as completed. The lock
    // after it opens in a later MainLoop step.
    lock->SetStatus(EnergyLockStatus::completed);
    Toast(11008);
    core::AudioManager::Play(core::AudioManager::eSe_New::NengYuanJieSuoChengGong);
    eventOnCompleted();
}

// ---- queries ----------------------------------------------------------------

bool ResearchManager::CheckIfEnergyNotUnlock(int nLevel) {
    // Reads the track's map directly and creates nothing: a track whose locks were not made yet
    // counts as having none, whereas CheckIfBlockedByEnergyLock fills the map first.
    world::District* track = CurTrack();
    core::TrackInfo* info = track ? track->GetModelTrackInfo() : nullptr;
    if (!info) return false;
    for (auto& [key, lock] : info->GetEnergyLockInfos())
        if (lock && key <= nLevel - 1 && lock->GetStaus() != EnergyLockStatus::completed) return true;
    return false;
}

bool ResearchManager::CheckIfBlockedByEnergyLock(int nLevel) {
    LockMap* locks = GetEnergyLockInfo();
    if (!locks) return false;
    // A lock stops the levels above its key: an uncompleted key 9 blocks level 10 but not level 9.
    for (auto& [key, lock] : *locks)
        if (lock && key <= nLevel - 1 && lock->GetStaus() != EnergyLockStatus::completed) return true;
    return false;
}

bool ResearchManager::CheckIfHasCanOperate(int& nKeyLevel, bool bCheckIfCoinEnough) {
    nKeyLevel = -1;
    LockMap* locks = GetEnergyLockInfo();
    if (!locks) return false;
    for (auto& [key, lock] : *locks) {
        if (!lock || lock->GetStaus() != EnergyLockStatus::can_operate) continue;
        // Set before the coin test, so the caller learns the key even when false is returned for
        // lack of coins. Only the first startable lock is looked at.
        nKeyLevel = key;
        if (!bCheckIfCoinEnough) return true;
        const core::ResearchUnlockInfoCfg* cfg = GetLockConfig(*lock);
        // Having exactly the price is enough, as in DoBeginUnlock.
        return cfg && GetrealTimeUnlockCoin(*cfg) <= ShopMoney::GetCoin(ShopMoney::CurPlanetId());
    }
    return false;
}

bool ResearchManager::CheckIfHasCanComplete(int& nKeyLevel) {
    // -1 tells the caller that no lock is ready; otherwise the first one in map order is given.
    nKeyLevel = -1;
    LockMap* locks = GetEnergyLockInfo();
    if (!locks) return false;
    for (auto& [key, lock] : *locks)
        if (lock && lock->GetStaus() == EnergyLockStatus::can_complete) {
            nKeyLevel = key;
            return true;
        }
    return false;
}

bool ResearchManager::GetAdsWatched(const EnergyLockInfo* lock) {
    if (!lock) {
        engine::Log::Error("error:energy_info == null ");
        return false;
    }
    // Both tests are needed: the count returns to 0 when the cool-down begins, so after the second
    // ad only the flag shows that ads were watched.
    return lock->GetWatchAdsColdDown() || lock->GetWatchAdsUseTims() > 0;
}

}  // namespace field
