#pragma once
// The energy locks of the current track: they gate merging and buying above
// their key level until their research is paid, waited out (cut by ads or
// finished with cash) and completed with a tap. The records live in the
// track's saved row; this manager steps them once a second and carries out
// the player's actions on them.
#include <functional>
#include <map>
#include <memory>

#include "core/config/ResearchCfg.h"
#include "core/model/EnergyLockInfo.h"
#include "core/model/OrderedMap.h"
#include "core/services/DateTime.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace world {
class District;
}

namespace field {

class ResearchManager : public engine::SingletonBehaviour<ResearchManager> {
public:
    using EnergyLockPtr = std::shared_ptr<core::EnergyLockInfo>;
    using LockMap = core::OrderedMap<int, EnergyLockPtr>;
    using ConfigMap = core::CfgDict<int, core::ResearchUnlockInfoCfg>;

    static ResearchManager* s_Instance() { return GetInstance(); }

    void Awake() override;
    void OnDestroy() override;

    // The once-a-second step of the current track's locks.
    void MainLoop();

    // The current track's locks, made from configuration when the track holds none.
    LockMap* GetEnergyLockInfo();
    EnergyLockPtr GetResearchInfo(int nKeyLevel);
    // The lock entries of the current track's prestige count; nullptr (logged)
    // when the research data has no row or no element for that count.
    const ConfigMap* GetConfigDic(int nResearchId);
    const core::ResearchUnlockInfoCfg* GetResearchConfig(int nResearchId, int nKeyLevel);
    // The entry of a lock of the current track (its research id and key).
    const core::ResearchUnlockInfoCfg* GetLockConfig(const core::EnergyLockInfo& lock);

    static int GetRealTimeUnlockTotalTime(const core::ResearchUnlockInfoCfg& cfg);
    static double GetrealTimeUnlockCoin(const core::ResearchUnlockInfoCfg& cfg);

    // Seconds left and the cash price of the rest; an ended research moves to
    // can_complete. The price is at least 1 and never above the full price.
    void CalculateLeftTimeAndRealTimeCashPrice(core::EnergyLockInfo& lock, double& dLeftTime, int& nCashPrice);
    void CalculateWatchAdsColddownLeftTime(core::EnergyLockInfo& lock, double& dLeftTime);
    void ProcessEnergyInfo(int nKeyLevel, core::EnergyLockInfo& lock, core::EnergyLockInfo* prev);

    // Asks for the confirmation of a start (OK runs DoBeginUnlock).
    void BeginUnlock(const EnergyLockPtr& lock);
    // Pays and starts the lock waiting for confirmation. Only a lock that can
    // be started starts: a second OK neither pays nor restarts it.
    bool DoBeginUnlock();
    void WatchAdsToReduceTime(const EnergyLockPtr& lock);
    void UpdateWatchAdstimes(core::EnergyLockInfo& lock);
    void UseCashToUnlockImmediately(const EnergyLockPtr& lock);
    void Complete(const EnergyLockPtr& lock);

    bool CheckIfEnergyNotUnlock(int nLevel);
    bool CheckIfBlockedByEnergyLock(int nLevel);
    bool CheckIfHasCanOperate(int& nKeyLevel, bool bCheckIfCoinEnough);
    bool CheckIfHasCanComplete(int& nKeyLevel);
    bool GetAdsWatched(const core::EnergyLockInfo* lock);

    static int GenerateResearchIdByTrackId(int nTrackId) { return nTrackId * 100 + 1; }
    void HandleEvent_EnterTrack(int) {}

    EnergyLockPtr GetWaitingLock() const { return m_modelCurEnergyLockInfo; }

    // key, seconds left, cash price, cooling down, cool-down seconds left.
    engine::Event<int, double, int, bool, double> eventOnUnlocikngCounting;
    engine::Event<> eventOnCompleted;

    // The lock shop row's ad button runs through this (tests replace it).
    std::function<void(const EnergyLockPtr&)> m_fnWatchAds;

private:
    static core::DateTime Now();
    static void Toast(int textId);

    world::District* m_Track = nullptr;
    LockMap* m_dicEnergyLockInfo = nullptr;
    const ConfigMap* m_dicConfig = nullptr;
    EnergyLockPtr m_modelCurEnergyLockInfo;
};

}  // namespace field
