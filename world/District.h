#pragma once
// The controller of one track: its coins per second with every multiplier,
// the idle gain it earns while not on screen, the gain to collect, the online
// and offline state, the offline gain of an absence, the vehicle discount of
// an administrator, the advertising boost window and the prestige rebuild.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Def.h"
#include "core/model/TrackInfo.h"
#include "core/services/DateTime.h"
#include "engine/Behaviour.h"

namespace core {
struct WorkerCfg;
}

namespace world {

class Planet;

class District : public engine::Behaviour {
public:
    using Def = core::Def;
    using DateTime = core::DateTime;

    // Lots of the playfield (the vehicle records' lot indexes run below it).
    static constexpr int MAX_LOT_NUM = 14;

    ~District() override;
    void OnDestroy() override;

    // Binding and identity.
    void SetModelTrackInfo(std::shared_ptr<core::TrackInfo> info);
    core::TrackInfo* GetModelTrackInfo() const { return m_modelTrackInfo.get(); }
    int GetId() const { return m_nId; }
    void SetId(int nId) { m_nId = nId; }
    int GetIndex() const { return m_nIndex; }
    void SetIndex(int nIndex) { m_nIndex = nIndex; }
    Planet* GetBoundPlanet() const { return m_BoundPlanet; }
    void SetBoundPlanet(Planet* planet) { m_BoundPlanet = planet; }
    int GetPlanetId() const;
    bool IsUnlocked() const;
    void DoUnlock();
    bool IsCurTrack() const;
    bool IsTheFirstTrackOfGame() const;
    District* GetMyPrevTrack() const;
    int GetPrestigeTimes() const;
    int GetLevel() const;
    int GetCurRunningAutoNum() const;

    // Income.
    void MainLoop();
    void CalculateCoinGain();
    double CalculateDPS(const DateTime& t);
    double CalculateBaseCPS();
    void CalculatePromote(const DateTime& t, float& coin, float& speed, std::map<Def::ePromoteType, Def::sPromoteDetail>& detail);
    double GetCPS() const { return m_dCPS; }
    double GetBaseCps() const { return m_dBaseCps; }
    float GetRealtimeCoinPromote() const { return m_fRealtimeCoinPromote; }
    float GetRealtimeSpeedPromote() const { return m_fRealtimeSpeedPromote; }
    float GetRealtimeTotalPromote() const { return m_fRealtimeCoinPromote * m_fRealtimeSpeedPromote; }
    float GetShortTermCoinPromote() const { return m_fShortTermCoinPromote; }
    float GetShortTermSpeedPromote() const { return m_fShortTermSpeedPromote; }
    const std::map<Def::ePromoteType, Def::sPromoteDetail>& GetPromoteDetail() const { return m_dicPromoteDetail; }
    const std::vector<Def::PromoteBuffDetail>& GetPromoteBuffDetail() const { return m_lstPromoteBuffDetail; }
    void AddPromoteBuffDetail(Def::ePromoteType type, float fPromote, double dLeftTime);
    void ClearPromoteBuffDetail() { m_lstPromoteBuffDetail.clear(); }
    double GetOfflineCps() const;

    // Factors. A negative prestige count means the track's own.
    float GetTrackPromote(int nRebuild) const;
    float GetSciencePromote() const;
    void GetAdminPromote(const DateTime& t, float& coin, float& speed);
    static float GetRealTimePromote(const core::WorkerCfg& cfg);
    static float GetRealTimeSpeedPromote(const core::WorkerCfg& cfg);
    static float GetRealTimeDiscount(const core::WorkerCfg& cfg);
    core::TrackInfo::WorkerPtr GetCurUsingWorker() const;

    // Gain to collect (written through to the saved "income").
    double GetCurGainToCollect() const { return m_dCurGainToCollect; }
    void SetCurGainToCollect(double v);
    void IncCurGainToCollect(double a);
    void DecCurGainToCollect(double a);
    // Takes min(gain, amount), or the whole gain for a negative amount.
    double CollectProfoit(double dAmount);

    // Online and offline.
    bool IsOffline() const { return m_bOffline; }
    void DoOffLine();
    void DoOnLine(bool bTriggerOfflinePanel, double dTimeElapse, float fDelayTime);
    DateTime GetStartOfflineTime() const { return m_dtStartOfflineTime; }
    void SetStartOfflineTime(const DateTime& t) { m_dtStartOfflineTime = t; }
    DateTime GetLastCalculateTime() const { return m_dtLastCalculateTime; }
    void SetLastCalculateTime(const DateTime& t) { m_dtLastCalculateTime = t; }
    void SetLastTime(const DateTime& t);
    DateTime GetLastTime() const;

    // Offline gain from dtStartTime until now, segment by segment between the
    // end moments of the multipliers; the developer description goes to desc.
    double CalculateOfflineGain(const DateTime& dtStartTime, std::string& szDescOfThisTrack);
    // The same gain; the description is written only when `desc` is given
    // (the developer panel is its only reader, and writing it costs more than
    // the computation itself).
    double CalculateOfflineGain(const DateTime& dtStartTime, std::string* desc);
    // Where the settlement of an absence starts: the saved online stamp, or
    // later when idle gain or laps have already paid past it; now when the
    // track has been online for the whole span.
    DateTime GetOfflineSettleStart(const DateTime& now) const;
    // Coins of this track are settled up to t (after a settlement).
    void MarkSettled(const DateTime& t) { m_dtPaidThrough = t; }
    DateTime GetPaidThrough() const { return m_dtPaidThrough; }
    const std::vector<Def::sTimeStamp>& GetTimeStamps() const { return lstTimeStamps; }

    // Discount: the share taken off vehicle prices; 1 = none.
    float GetDiscount();
    float GetAdminDiscount();
    bool HasDiscount();
    float GetShortTermDiscount() const { return m_fShortTermTotalDiscount; }

    // Advertising boost window.
    void ProcessAdsPromote();
    void AdsLoop();
    float GetAdsPromote(const DateTime& t);
    bool HasAdsEffect() const;
    bool IsAdsEndTimeValid() const;
    int64_t GetAdsStartTimeStamp() const;
    int64_t GetAdsEndTimeStamp() const;
    DateTime GetAdsEndTime() const;
    double GetAdsLeftTime() const { return m_dAdsLeftTime; }

    // Prestige. True when the track was rebuilt; false when refused (coins
    // short: message 10012; at the maximum count: text 11006 logged).
    bool DoPrestige();
    bool GetIsCanPrestige(int& nCode) const;
    bool GetIsMaxPrestigeTimes() const;
    double GetPrestigeCost() const;
    void ClearAllAdmins();
    void ClearAllAutomobiles();
    void ClearAllAutomobilesBuyCount();
    void ResetEnergyLockStatus();
    // Track level: a level above the saved one pays that level's cash bonus;
    // not direct, it applies only to a new highest level and announces it.
    // Re-lays lots and belt and recomputes the drop values; true when applied.
    bool UpdateTrackLevel(int nLevel, bool bDirectly);
    void SetLevel(int nLevel);
    void ReArrangeLotAndStartBelt();
    void CalculateDropInfo();
    int GetDropLevel() const { return m_nDropLevel; }
    int GetDropInterval() const { return m_nDropInterval; }
    void SetMaxCoinBuyLevel(int n) { m_nMaxCoinBuyLevel = n; }
    int GetMaxCoinBuyLevel() const { return m_nMaxCoinBuyLevel; }

    // Vehicle views of the current track, one per record. The playfield makes
    // and recycles them (world::ViewSeam); the track keeps which view shows
    // which record.
    void AddAutomobile(const std::shared_ptr<core::AutomobileInfo>& info, core::AddAutomobileSrcType eSrc, bool bLoadData);
    void RemoveAutomobileView(const std::shared_ptr<core::AutomobileInfo>& info);
    void ClearAllAutomobileView();
    void ClearAllViewContent() { ClearAllAutomobileView(); }
    engine::Behaviour* GetAutomobileViewByInfo(const std::shared_ptr<core::AutomobileInfo>& info) const;
    void SetAutomobileModel2View(const std::shared_ptr<core::AutomobileInfo>& info, engine::Behaviour* view);
    // The track forgets a view (it went back to the pool).
    void ForgetAutomobileView(const engine::Behaviour* view);
    size_t GetViewCount() const { return m_dicAutomobileModel2View.size(); }
    // Creates the views of every saved vehicle (entering the track).
    void AddAllAutomobileViews();
    // Puts right what a damaged save holds: a vehicle of another track, on no
    // lot, sharing a lot or with an unknown state moves to a free lot or into
    // the box queue, with a warning. Returns how many were moved.
    int SanitizeAutomobiles();

    // Reward boxes waiting for a free lot (nId: the vehicle level inside).
    void AddBox(core::AddAutomobileSrcType eType, int nId);
    std::vector<std::shared_ptr<core::RewardBoxInfo>>& GetBoxesToDrop();
    void RemoveBox(const std::shared_ptr<core::RewardBoxInfo>& box);

    // Buy counts per vehicle id.
    void AddBuyTimes(int nAutomobileId);
    int GetVehicleBuyTimeById(int nAutomobileId) const;

private:
    void LoadRecord();
    void Unbind();

    std::shared_ptr<core::TrackInfo> m_modelTrackInfo;
    Planet* m_BoundPlanet = nullptr;
    int m_nId = 0;
    int m_nIndex = 0;
    int m_nDropLevel = 0;
    int m_nDropInterval = 0;
    int m_nMaxCoinBuyLevel = 0;
    DateTime m_dtStartOfflineTime = DateTime::MinValue();
    DateTime m_dtLastCalculateTime = DateTime::MinValue();
    // Settlement bookkeeping (memory only): coins are paid up to this moment;
    // the moment the track last came online.
    DateTime m_dtPaidThrough = DateTime::MinValue();
    DateTime m_dtOnlineSince = DateTime::MinValue();
    double m_dCurGainToCollect = 0.0;
    bool m_bOffline = true;
    bool m_bComputingOfflineGain = false;  // inside CalculateOfflineGain
    std::vector<std::shared_ptr<core::AutomobileInfo>> lstTmpAutoInfo;
    double m_dCPS = 0.0;
    double m_dBaseCps = 0.0;
    float m_fRealtimeCoinPromote = 1.0f;
    float m_fRealtimeSpeedPromote = 1.0f;
    std::map<Def::ePromoteType, Def::sPromoteDetail> m_dicPromoteDetail;
    std::vector<Def::sTimeStamp> lstTimeStamps;
    Def::sTimeStamp prev_time_stamp;
    float m_fTotalDiscount = 1.0f;
    float m_fShortTermTotalDiscount = 1.0f;
    std::vector<Def::PromoteBuffDetail> m_lstPromoteBuffDetail;
    float m_fShortTermCoinPromote = 1.0f;
    float m_fShortTermSpeedPromote = 1.0f;
    double m_dAdsLeftTime = 0.0;
    int m_nRemoveAutoHandler = 0;
    struct ViewEntry {
        std::shared_ptr<core::AutomobileInfo> info;
        engine::ObjectRef<engine::Behaviour> view;
    };
    std::vector<ViewEntry> m_dicAutomobileModel2View;
    std::vector<engine::Behaviour*> lstTmpPlanes;
};

}  // namespace world
