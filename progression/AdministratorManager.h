#pragma once
// Administrators: every track hires its own staff with the current planet's
// coins, appoints at most one of them and casts the appointed one's skill
// (faster vehicles, more coins a lap, a share of the income every five
// seconds, or cheaper vehicles), which then cools down. A hire draws its row
// by a scripted opening, a pity rule for the best quality and a weighted
// pool; an administrator is sold back for half its price, or all of it after
// a rewarded ad. The science tree's third link lengthens skills, shortens
// cooldowns, strengthens effects and lowers the hire price.
//
// The manager always works on the map's current track and planet; the
// records live in the track's saved row.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/config/WorkerCfg.h"
#include "core/model/TrackInfo.h"
#include "core/model/WorkerInfo.h"
#include "core/services/DateTime.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace world {
class District;
}

namespace progression {

class AdministratorManager : public engine::SingletonBehaviour<AdministratorManager> {
public:
    using WorkerPtr = std::shared_ptr<core::WorkerInfo>;
    using WorkerType = core::WorkerType;
    using WorkStatus = core::WorkStatus;
    using eWorkerColor = core::eWorkerColor;
    using WorkerSellType = core::WorkerSellType;

    // Seconds between two coin-time payments, and the seconds of income each pays.
    static constexpr float COIN_TIME_ADD_INTERVAL = 5.0f;
    // A coin-time payment reaches the planet this long after its coin flight starts.
    static constexpr float COLLECT_GAIN_DELAY = 1.7f;
    static constexpr int TEST_BUY_COUNT = 100;

    using delegateWorker = engine::Event<const WorkerPtr&>;
    delegateWorker eventOnBuyAdminSucceed;
    delegateWorker eventOnUse;
    delegateWorker eventOnCastSkill;
    engine::Event<const WorkerPtr&, bool> eventOnDismiss;  // worker, bNotUpdateList
    delegateWorker eventOnSkillEnd;
    delegateWorker eventOnColdDownBegin;
    delegateWorker eventOnColdDownEnd;
    delegateWorker eventOnSellSucceed;
    engine::Event<const WorkerPtr&, double> eventOnCounting;  // worker, seconds left
    engine::Event<> eventOnIntervalGain;

    static AdministratorManager* s_Instance() { return GetInstance(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- queries (the panel, the tutorials and the trigger tips ask) ----------
    WorkerPtr GetCurUsingWorker() const;
    const std::list<WorkerPtr>* GetAdminList() const;
    bool CheckIfCanBuy() const;
    bool CheckIfMaxNum() const;
    int GetCurNum() const;
    bool CheckIfCanAppoint() const;
    bool CheckIfCanCast(WorkerPtr& appointed) const;
    // Price of the next hire; bSpecialPrice tells it is a fixed opening price.
    double GetRealtimePrice(bool& bSpecialPrice) const;
    double GetRealtimePrice() const {
        bool b = false;
        return GetRealtimePrice(b);
    }
    // The opening phase: the game's first track before its first prestige.
    bool PreCheckIfSpecifiedPrice() const;
    bool CheckIfSpecifiedPrice(double& dSpecialPrice) const;
    static float GetRealTimeDuration(const core::WorkerCfg& cfg);
    static float GetRealTimeColddown(const core::WorkerCfg& cfg);
    static float GetRealTimeImmediateGainPromote(const core::WorkerCfg& cfg, float& fInitPromote);
    // The science bonus of an administrator's skill as a coloured text
    // ("" when there is none worth showing).
    static std::string GetRealtimePromote(int nAdminId);
    static eWorkerColor GetColorById(int nId);
    static bool HasSciencePromote(float fDelta) { return fDelta > 0.01f; }
    int GenerateteStatsInfo(int nAdminId) const;
    static const core::WorkerCfg* GetCfg(int nId);

    // ---- actions ----------------------------------------------------------------
    // Hires one administrator; its id, or 0 when nobody was hired.
    int TryBuyOneAdmin();
    // The id the next hire yields (changes nothing but the developer trace).
    int RandomBuyOneAdmin();
    void Use(const WorkerPtr& record);
    void Quit(const WorkerPtr& record, bool bNotUpdateList);
    void CastSkill(const WorkerPtr& record);
    void EndSkill(const WorkerPtr& record);
    void EndColdDown(const WorkerPtr& record);
    void OnClickButton_HalfPrice(const WorkerPtr& record);
    void OnClickButton_WatchAdsFullPrice(const WorkerPtr& record);
    void OnClickButton_CastSkill() {}
    void HandleEvent_AddWorker(core::TrackInfo& track, const WorkerPtr& worker);
    void HandleEvent_RemoveWorker(core::TrackInfo& track, const WorkerPtr& worker, WorkerSellType eType);
    // Once a second (game tick): skill and cooldown timers of the current track.
    void MainLoop();
    void DoImmediateCoinGain(const WorkerPtr& record);
    void Delay_CollectGain(double dGainPerRound);
#if LOOPLINE_DEV_TOOLS
    // Developer panel only: a hundred real hires (they spend coins), traced.
    void TestBuy();
#endif

    // ---- state --------------------------------------------------------------------
    const std::vector<int>& GetProbabilityPool() const { return m_lstProbabilityPool; }
    float GetCoinTimeAddTimeElapse() const { return m_fCoinTimeAddTimeElapse; }
    const std::string& GetTestInfo() const { return szTestInfo; }
    const std::string& GetTestTotalInfo() const { return szTestTotalInfo; }
    // Builds the hire pool from the administrator table (run when the manager starts).
    void BuildProbabilityPool();

private:
    static world::District* CurTrack();
    static int CurPlanetId();
    core::TrackInfo* CurTrackInfo() const;
    // One step of a record's timers.
    void ProcessWorker(const WorkerPtr& record);
    // Takes back what a record leaving its track still gives: a running
    // skill ends (without a last payment) and the appointment goes.
    void StopLeavingWorker(const WorkerPtr& record);
    bool CheckIfRecentBuyHasColor(eWorkerColor color) const;
    int DirectlyBuyColor(eWorkerColor color);
    int GetSpecifiedColorByRandomType(eWorkerColor color, const std::vector<WorkerType>& types);
    int CommonRandom();
    // Listens to the add and remove events of every track's saved row.
    void BindTrackRows();
    void UnbindTrackRows();

    std::vector<int> m_lstProbabilityPool;
    std::vector<WorkerType> m_aryAllWorkerType;
    float m_fCoinTimeAddTimeElapse = 0.0f;
    std::set<WorkerType> m_dicCurOwnedTypeOfColor;
    std::vector<WorkerType> m_lstTypesNotHavingSpecifiedColor;
    std::string szTestInfo, szTestTotalInfo;
    std::vector<std::weak_ptr<core::TrackInfo>> m_lstBoundRows;
};

const char* WorkerTypeName(core::WorkerType t);
const char* WorkStatusName(core::WorkStatus s);

}  // namespace progression
