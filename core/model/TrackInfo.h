/*
 * Holds the state of a track together with the events that announce its changes. A track starts
 * either from an id, for a new row, or from InitWithJson, for a saved one, and is then changed
 * through the setters, which tell listeners and mark the model changed. The non-const list getters
 * give direct access that bypasses both. Workers, vehicles, locks and boxes are held by shared
 * pointer, so a handler or caller may keep one after it has left the track.
 */
#pragma once
// The saved row of one track inside its planet row: lock, level, prestige
// count, administrators, vehicles, buy counts, energy locks, gain to collect,
// last-online moment, advertising window, and the in-memory reward-box queue.
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "core/model/AutomobileInfo.h"
#include "core/model/EnergyLockInfo.h"
#include "core/model/ModelInfoBase.h"
#include "core/model/OrderedMap.h"
#include "core/model/WorkerInfo.h"
#include "core/services/DateTime.h"
#include "engine/Event.h"

namespace core {

// Member names of the saved record, shared by the reader and both writers. Changing a string makes
// existing saves lose that value, because the reader skips names it does not know.
struct TrackInfoDataKey {
    static constexpr const char* ID = "id";
    static constexpr const char* LOCK = "lock";
    static constexpr const char* WORKER = "worker";
    // One number for the whole track, unlike "buy", which is an object with a count per vehicle
    // id.
    static constexpr const char* WORKER_BUY_COUNT = "buy_worker";
    static constexpr const char* WORKER_BUY_HISTORY = "history_worker";
    static constexpr const char* REBUILD = "rebuild";
    static constexpr const char* LV = "lv";
    static constexpr const char* INCOME = "income";
    static constexpr const char* LAST_ONLINE = "online";
    static constexpr const char* AUTOMOBILE = "automobile";
    static constexpr const char* BUY_COUNT = "buy";
    static constexpr const char* ENERGY_LOCK = "energy";
    static constexpr const char* ADS_START = "ads_start";
    static constexpr const char* ADS_END = "ads_end";
    // The queued reward boxes, so that quitting loses none (absent when empty).
    static constexpr const char* BOXES = "boxes";
};

// The order of some calls matters to listeners: they run inside the setter, before it returns, and
// read the new state from the track passed to them.
class TrackInfo : public ModelInfoBase {
public:
    // Filled only as far as the event needs: the vehicle and addType on adding a vehicle, the
    // vehicle alone on removing it, the worker on hiring, the worker and sellType on removal. In
    // the other events the pointers are null and the two types hold defaults that mean nothing.
    struct EventData {
        std::shared_ptr<AutomobileInfo> automobiel;
        std::shared_ptr<WorkerInfo> worker;
        WorkerSellType sellType = (WorkerSellType)0;
        AddAutomobileSrcType addType = AddAutomobileSrcType::Factory_Common;
    };
    using TrackEvent = engine::Event<TrackInfo&, const EventData&>;
    using BoxEvent = engine::Event<TrackInfo&>;

    using AutomobilePtr = std::shared_ptr<AutomobileInfo>;
    using WorkerPtr = std::shared_ptr<WorkerInfo>;
    using EnergyLockPtr = std::shared_ptr<EnergyLockInfo>;
    using BoxPtr = std::shared_ptr<RewardBoxInfo>;

    // Counts hires, not different workers: the same id hired twice takes two places.
    static constexpr int M_WORKER_HISTORY_MAX = 20;

    TrackInfo() = default;
    // The new track is locked, at level 0 and with empty lists. ReadId stays false, since nothing
    // was read.
    explicit TrackInfo(int nId) : m_nId(nId) {}

    bool InitWithJson(const engine::Json& data) override;
    engine::Json GetJsonData() const override;
    void WriteJson(engine::JsonWriter& w) const override;

    int GetId() const { return m_nId; }
    bool GetLockState() const { return m_bLock; }
    void SetLockState(bool bLock);
    int GetLv() const { return m_nLv; }
    void SetLv(int nLv);
    int GetRebuild() const { return m_nRebuildCount; }
    void SetRebuild(int nCount);  // always stores and raises

    // Vehicles.
    bool AddAutomobile(const AutomobilePtr& info, AddAutomobileSrcType eType);
    bool RemoveAutomobile(const AutomobilePtr& info);
    bool CheckIfAutoExistAtPos(int nIndex) const;
    // Adding or erasing through this reference raises no event and does not mark the model
    // changed; AddAutomobile and RemoveAutomobile do both.
    std::list<AutomobilePtr>& GetAutomobiles() { return m_lstAutomobiles; }
    const std::list<AutomobilePtr>& GetAutomobiles() const { return m_lstAutomobiles; }
    int GetAutomobileBuyCountWithId(int nAutoId) const;
    void SetAutomobileBuyCountWithId(int nAutoId, int nCount);
    // Read-only, so that changes go through SetAutomobileBuyCountWithId and get marked.
    const OrderedMap<int, int>& GetAutomobileBuyCounts() const { return m_mapAutomobileBuyCount; }

    // Energy locks by the level they gate.
    OrderedMap<int, EnergyLockPtr>& GetEnergyLockInfos() { return m_lstEnergyLockInfo; }
    const OrderedMap<int, EnergyLockPtr>& GetEnergyLockInfos() const { return m_lstEnergyLockInfo; }

    // Gain to collect, last-online moment and advertising window.
    double GetTmpIncome() const { return m_fTmpIncome; }
    void SetTmpIncome(double fIncome);  // always stores and raises
    DateTime GetLastOnlineTime() const;
    void SetLastOnlineTime(const DateTime& t);
    int64_t GetLastOnlineTimestamp() const { return m_nLastOnlineTimestamp; }
    DateTime GetAdsStartTime() const;
    void SetAdsStartTime(const DateTime& t);
    DateTime GetAdsEndTime() const;
    void SetAdsEndTime(const DateTime& t);
    int64_t GetAdsStartTimeStamp() const { return m_nAdsStartTimestamp; }
    int64_t GetAdsEndTimeStamp() const { return m_nAdsEndTimestamp; }
    // 0, the value of a track that never had a window, and 1 both count as no window. It does not
    // tell whether the window is still running, as no current time is compared.
    bool IsAdsEndTimeStampValid() const { return m_nAdsEndTimestamp > 1; }

    // Administrators.
    std::list<WorkerPtr>& GetWorkers() { return m_lstWorker; }
    const std::list<WorkerPtr>& GetWorkers() const { return m_lstWorker; }
    void AddWorker(const WorkerPtr& worker);
    void AddWorkerHistory(int nWorkerId);
    bool RemoveWorker(const WorkerPtr& worker, WorkerSellType eType);
    int GetWorkerBuyCount() const { return m_nWorkerBuyCount; }
    void SetWorkerBuyCount(int nCount);
    const std::vector<int>& GetWorkerHistory() const { return m_queWorkerHistory; }
    void RemoveWorkerHistory() { m_queWorkerHistory.clear(); }

    // Reward-box queue: boxes waiting for a free lot, saved with the track.
    void InsertBox(AddAutomobileSrcType eType, int nId, int nNum);
    std::vector<BoxPtr>& GetSortedBoxs();
    bool RemoveBox(const BoxPtr& box);
    // Gives the queue as it stands, without the sorting GetSortedBoxs does.
    const std::vector<BoxPtr>& GetBoxs() const { return m_mapBoxs; }

    TrackEvent AddAutomobileEvent;
    // Raised once the vehicle is out of the list, so a handler has to take it from the event data.
    TrackEvent RemovegAutomobileEvent;
    TrackEvent AddWorkerEvent;
    TrackEvent RemoveWorkerEvent;
    TrackEvent LockUpdateEvent;
    TrackEvent LvUpdateEvent;
    TrackEvent RebuildUpdateEvent;
    TrackEvent TmpIncomeUpdateEvent;
    TrackEvent OnlineTimeEvent;
    TrackEvent WorkerBuyCountUpdateEvent;
    TrackEvent AdsTimeUpdateEvent;
    // Carries no box, only the track; handlers read the queue through GetBoxs.
    BoxEvent BoxNumUpdateEvent;

    // What the record read held (not saved): a row without "id" or "lock"
    // cannot be told apart from a new row and is repaired from the tables.
    bool ReadId() const { return m_bReadId; }
    bool ReadLock() const { return m_bReadLock; }
    // Also sets the read flag, so the row no longer counts as one without an id.
    void SetRepairedId(int nId) { m_nId = nId; m_bReadId = true; SetDirty(); }

private:
    void ClampToTables();
    // Both stay false until InitWithJson finds a usable value, so a track made from an id reports
    // false too.
    bool m_bReadId = false, m_bReadLock = false;
    int m_nId = 0;
    int m_nLv = 0;
    // Locked unless a record says otherwise, so an unreadable "lock" does not open a track.
    bool m_bLock = true;
    int m_nRebuildCount = 0;
    std::list<WorkerPtr> m_lstWorker;
    // Oldest hire first; the trimming in AddWorkerHistory relies on new ids going to the end.
    std::vector<int> m_queWorkerHistory;
    int m_nWorkerBuyCount = 0;
    std::list<AutomobilePtr> m_lstAutomobiles;
    // Keyed by the full vehicle id, track * 100 + level. Ids never bought have no entry.
    OrderedMap<int, int> m_mapAutomobileBuyCount;
    OrderedMap<int, EnergyLockPtr> m_lstEnergyLockInfo;
    double m_fTmpIncome = 0.0;
    int64_t m_nLastOnlineTimestamp = 0;
    int64_t m_nAdsStartTimestamp = 0;
    int64_t m_nAdsEndTimestamp = 0;
    // A plain sequence in order of arrival until GetSortedBoxs reorders it.
    std::vector<BoxPtr> m_mapBoxs;
};

}  // namespace core
