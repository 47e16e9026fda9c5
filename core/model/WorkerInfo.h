#pragma once
// One hired administrator of a track, kept in the track row's "worker" array.
#include <cstdint>

#include "core/config/WorkerCfg.h"
#include "core/model/ModelInfoBase.h"
#include "core/services/DateTime.h"
#include "engine/Event.h"

namespace core {

// Skill state of an administrator.
enum class WorkStatus : int {
    Idle = 1,
    Casting = 2,
    Colddown = 3,
};

// Why a record leaves its track.
enum class WorkerSellType : int {
    Normal = 1,  // sold for half the price
    Ads = 2,     // sold for the full price after a rewarded ad
    Del = 3,     // removed by prestige, no refund
};

struct WorkerInfoDataKey {
    static constexpr const char* ID = "id";
    static constexpr const char* STATE = "state";
    static constexpr const char* START_TIME = "start";
    static constexpr const char* END_TIME = "end";
    static constexpr const char* PRICE = "price";
    static constexpr const char* USING = "use";
};

class WorkerInfo : public ModelInfoBase {
public:
    struct EventData {};
    using WorkerEvent = engine::Event<WorkerInfo&, const EventData&>;

    WorkerInfo() = default;

    bool InitWithJson(const engine::Json& data) override;
    engine::Json GetJsonData() const override;
    void WriteJson(engine::JsonWriter& w) const override;

    int GetId() const { return m_nId; }
    void SetId(int nId) { m_nId = nId; }
    WorkStatus GetStatus() const { return m_eStatus; }
    bool GetUsing() const { return m_bIsUsing; }
    double GetPrice() const { return m_fBuyPrice; }

    // Store, raise their event and mark the model changed when the value differs.
    void SetStatus(WorkStatus eStatus);
    void SetUsing(bool bUsing);

    // Local date-times of the current Casting or Colddown.
    DateTime GetStatusStartTime() const;
    DateTime GetStatusEndTime() const;
    // Store (as Unix seconds) and raise StatusTimeUpdateEvent when the value
    // differs. They leave the dirty flag to their callers, which change the
    // status in the same step.
    void SetStatusStartTime(DateTime t);
    void SetStatusEndTime(DateTime t);
    // Stores and raises PriceUpdateEvent every time; dirty flag as above.
    void SetPrice(double fPrice);

    int64_t GetStartTimestamp() const { return m_nStartTimestamp; }
    int64_t GetEndTimestamp() const { return m_nEndTimestamp; }

    WorkerEvent StatusUpdateEvent;
    WorkerEvent UsingUpdateEvent;
    WorkerEvent StatusTimeUpdateEvent;
    WorkerEvent PriceUpdateEvent;

    int m_nId = 0;
    WorkStatus m_eStatus = WorkStatus::Idle;
    int64_t m_nStartTimestamp = 0;  // Unix seconds
    int64_t m_nEndTimestamp = 0;    // Unix seconds
    double m_fBuyPrice = 0.0;
    bool m_bIsUsing = false;
};

}  // namespace core
