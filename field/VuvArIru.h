#pragma once
// The vehicle shop of the current track: its price list (one row per vehicle
// level with status, price and currency), purchases, the free vehicle offered
// for a rewarded ad, the random level raise after a coin purchase, the
// recommended level and the administrator discount. Every new vehicle record
// of the current track enters through AddNewAutomobile. Nothing of the shop
// itself is saved: the buy counts live in the track's row.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Def.h"
#include "core/config/AutomobileCfg.h"
#include "core/config/FreeUpgradeCfg.h"
#include "core/model/AutomobileInfo.h"
#include "core/services/DateTime.h"
#include "core/services/IdDefine.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace world {
class District;
}

namespace field {

class VuvArIru : public engine::SingletonBehaviour<VuvArIru> {
public:
    enum class eVuvArIruAutomobileStatus : int {
        locked = 0,
        track_reach_level_but_energy_locked = 1,  // defined, never produced
        track_reach_level = 2,
        unlocked = 3,
    };
    enum class eVuvArIruCounterType : int { vehicle = 0, research = 1 };
    enum class eVehicleCoounterStatus : int {
        unlocked = 0,
        track_level_not_achieve_this_automobile_level = 1,
        track_level_achieve_this_automobile_level = 2,
    };

    // One row of the price list.
    struct sVuvArIruAutomobileInfo {
        const core::AutomobileCfg* cfg = nullptr;
        eVuvArIruAutomobileStatus eStatus = eVuvArIruAutomobileStatus::locked;
        double dPrice = 0.0;
        core::eCostType eCostType = core::eCostType::coin;
        int nAutomobileId = 0;
        int nPlanetId = 0;
        int nTrackId = 0;
        int nLevel = 0;
        std::string szOffInfo;
    };

    // Calls into the playfield. Each has a model-level default (used until the
    // field sets its own and by rules tests).
    struct FieldHooks {
        // A free lot index, or -1 (then message 11003 when showMsg).
        std::function<int(bool showMsg)> GetAvailableLot;
        // Creates the record on the lot; nullptr when the lot is taken.
        std::function<std::shared_ptr<core::AutomobileInfo>(int autoId, core::AddAutomobileSrcType, int lot)> AddNewAutomobile;
        // Queues a box of a level on the current track.
        std::function<void(core::AddAutomobileSrcType, int level)> AddBox;
        // The view of a vehicle whose record changed level.
        std::function<void(const std::shared_ptr<core::AutomobileInfo>&)> SetViewLevel;
        // The track's highest coin level changed.
        std::function<void(world::District&, int level)> SetMaxCoinBuyLevel;
    };
    static FieldHooks& Field() { return s_field; }

    static VuvArIru* s_Instance() { return GetInstance(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- price list ---------------------------------------------------------
    std::vector<sVuvArIruAutomobileInfo>& LoadData_New(int nTrackId);
    std::vector<sVuvArIruAutomobileInfo>& LoadData(int nPlanetId, int nTrackId) { return LoadData_New(nTrackId); }
    void UpdateCarMallInfo();
    std::vector<sVuvArIruAutomobileInfo>& GetInfoList() { return m_lstVuvArIruInfo; }
    // Row of a level (1-based); false when the level is outside the list.
    bool GetAutomobileInfoByLevel(int nLevel, sVuvArIruAutomobileInfo& out) const;
    int GetMaxCoinBuyLevel() const { return m_nMaxCoinBuyLevel; }
    int GetCurSelecetedLevel() const { return m_CurSelectedNode.nLevel; }

    // ---- purchases ----------------------------------------------------------
    bool CheckIfCanBuy();
    bool DoBuy(sVuvArIruAutomobileInfo& info, bool bRecommend);
    bool BuyOneVehicle(int nAutoId, core::AddAutomobileSrcType eSrc, std::shared_ptr<core::AutomobileInfo>& out);
    // The lot is an index of the field's lots.
    std::shared_ptr<core::AutomobileInfo> AddNewAutomobile(int nAutoId, core::AddAutomobileSrcType eSrc, int nLot);

    // ---- level raise ----------------------------------------------------------
    bool CheckIfTriggerRandomFreeLevelUp();
    // The raised vehicle's new id; 0 when there is nothing (any more) to raise.
    int DoFreeUpgradeAutomobileInfo();
    // The remembered vehicle is still on the current track and the raise still
    // leads to a level the shop could have (no lock, track level, ladder).
    bool IsFreeLevelUpStillValid() const;

    // ---- free vehicle -----------------------------------------------------------
    void FreeAutoLoop();
    int CalculateFreeLevel();
    void SetLastFreeTime(int nTrackId, const core::DateTime& t) { m_dicLastFreeTime[nTrackId] = t; }

    // ---- recommendation, discount, tick ----------------------------------------
    void SmartRecommend();
    void DoSmartRecommend(int nCause);
    void DiscountLoop();
    void MainLoop();
    static bool CheckIfTargetLevelCanUnlock(world::District* track, int nLevel);
    // Highest level the shop may hand out on the current track now: the track
    // level, the ladder's end and the first unfinished energy lock's key.
    int GetHighestAllowedLevel() const;

    // ---- state read by the windows ----------------------------------------------
    bool m_bHasFreeAuto = false;
    int m_nFreeAutoLevel = 0;
    std::shared_ptr<core::AutomobileInfo> m_automobileinfoRandomFreeLevelUp;
    core::FreeUpgradeCfg m_FreeUpgradeCfg;
    bool m_bHasFreeUpgradeCfg = false;
    core::DateTime m_dtLastFreeUpgradeTime = core::DateTime::MinValue();
    float m_fCurDiscount = 0.0f;
    std::string m_szDiscount;
    float m_fFreeInterval = 20.0f;
    std::map<int, core::DateTime> m_dicLastFreeTime;
    core::Def::sSmartRecommendNode m_CurSelectedNode;
    int m_nSmartRecommendCount = 0;
    std::string m_szSmartRecommendDetail;

    // Run statistics for the report: purchases and what they cost.
    int m_nBoughtCount = 0;
    double m_dCoinsSpent = 0.0;
    int m_nCashSpent = 0;

    engine::Event<int> eventOnRecommendInfo;

    // The level-raise random draw in 0..1 (tests replace it).
    std::function<float()> m_fnRandom01;

private:
    world::District* CurTrack() const;
    static int DefaultAvailableLot(bool showMsg);

    std::vector<sVuvArIruAutomobileInfo> m_lstVuvArIruInfo;
    int m_nMaxCoinBuyLevel = 1;

    static inline FieldHooks s_field;
};

}  // namespace field
