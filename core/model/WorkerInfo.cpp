/*
 * Moves a worker record to and from JSON and changes its fields through setters that raise events.
 * InitWithJson fills the fields directly, with no event and no dirty mark. GetJsonData and
 * WriteJson put out the same six keys by two routes, so a new field has to go into both and into
 * InitWithJson. Moments are held as Unix seconds and turned into local date-times at the getters
 * and setters.
 */
#include "core/model/WorkerInfo.h"
#include "core/model/SaveValue.h"

#include "core/model/VyUtils.h"

namespace core {

// Returns true whatever the reads found; only the state's read result is looked at.
bool WorkerInfo::InitWithJson(const engine::Json& data) {
    save::ReadInt(data, WorkerInfoDataKey::ID, m_nId);
    int nState = 0;
    // A state outside the three known ones would never be stepped again;
    // such a record stays Idle.
    if (save::ReadInt(data, WorkerInfoDataKey::STATE, nState) && nState >= (int)WorkStatus::Idle &&
        nState <= (int)WorkStatus::Colddown)
        m_eStatus = static_cast<WorkStatus>(nState);
    save::ReadInt64(data, WorkerInfoDataKey::START_TIME, m_nStartTimestamp);
    save::ReadInt64(data, WorkerInfoDataKey::END_TIME, m_nEndTimestamp);
    save::ReadReal(data, WorkerInfoDataKey::PRICE, m_fBuyPrice);
    engine::json::ReadBool(data, WorkerInfoDataKey::USING, m_bIsUsing);
    return true;
}

engine::Json WorkerInfo::GetJsonData() const {
    engine::Json j = engine::Json::object();
    j[WorkerInfoDataKey::ID] = m_nId;
    j[WorkerInfoDataKey::STATE] = (int)m_eStatus;
    j[WorkerInfoDataKey::START_TIME] = m_nStartTimestamp;
    j[WorkerInfoDataKey::END_TIME] = m_nEndTimestamp;
    j[WorkerInfoDataKey::PRICE] = m_fBuyPrice;
    j[WorkerInfoDataKey::USING] = m_bIsUsing;
    return j;
}

void WorkerInfo::WriteJson(engine::JsonWriter& w) const {
    w.BeginObject();
    w.Key(WorkerInfoDataKey::ID).Int(m_nId);
    w.Key(WorkerInfoDataKey::STATE).Int((int)m_eStatus);
    w.Key(WorkerInfoDataKey::START_TIME).Int(m_nStartTimestamp);
    w.Key(WorkerInfoDataKey::END_TIME).Int(m_nEndTimestamp);
    w.Key(WorkerInfoDataKey::PRICE).Double(m_fBuyPrice);
    w.Key(WorkerInfoDataKey::USING).Bool(m_bIsUsing);
    w.EndObject();
}

// The new state is stored before the event, so handlers already read it. The early return also
// ends the recursion when a handler sets the same status again.
void WorkerInfo::SetStatus(WorkStatus eStatus) {
    if (eStatus == m_eStatus) return;
    m_eStatus = eStatus;
    StatusUpdateEvent.Invoke(*this, EventData{});
    SetDirty();
}

void WorkerInfo::SetUsing(bool bUsing) {
    if (bUsing == m_bIsUsing) return;
    m_bIsUsing = bUsing;
    UsingUpdateEvent.Invoke(*this, EventData{});
    SetDirty();
}

DateTime WorkerInfo::GetStatusStartTime() const { return VyUtils::Timestamp2DateTime(m_nStartTimestamp); }
DateTime WorkerInfo::GetStatusEndTime() const { return VyUtils::Timestamp2DateTime(m_nEndTimestamp); }

void WorkerInfo::SetStatusStartTime(DateTime t) {
    // The comparison is in whole seconds: moving the start from 10.2 s to 10.9 s gives 10 both
    // times, so nothing is stored or raised.
    int64_t s = VyUtils::DateTime2Timestamp(t);
    if (s == m_nStartTimestamp) return;
    m_nStartTimestamp = s;
    StatusTimeUpdateEvent.Invoke(*this, EventData{});
}

// Shares its event with the start setter and the event data is empty, so changing both moments
// raises it twice and handlers cannot tell which one moved.
void WorkerInfo::SetStatusEndTime(DateTime t) {
    int64_t s = VyUtils::DateTime2Timestamp(t);
    if (s == m_nEndTimestamp) return;
    m_nEndTimestamp = s;
    StatusTimeUpdateEvent.Invoke(*this, EventData{});
}

void WorkerInfo::SetPrice(double fPrice) {
    m_fBuyPrice = fPrice;
    PriceUpdateEvent.Invoke(*this, EventData{});
}

}  // namespace core
