/*
 * Keeps the follow state of the hint tips and moves it to and from the save. A state comes into
 * being through GetStep or by reading a record; reading it or counting a follow sets its saved
 * flag, and both writers of the list pass over states without that flag. The table row of a tip is
 * looked up by id when asked for.
 */
#include "core/model/TriggerTipsInfo.h"
#include "core/model/SaveValue.h"

#include "core/config/Configures.h"

namespace core {

// ---- TriggerTipsStepInfo ----

TriggerTipsStepInfo::TriggerTipsStepInfo(int nId) {
    if (nId > 0) m_nId = nId;
}

bool TriggerTipsStepInfo::InitWithJson(const engine::Json& data) {
    save::ReadInt(data, TriggerTipsStepInfoDataKey::ID, m_nId);
    save::ReadInt(data, TriggerTipsStepInfoDataKey::COUNT, m_nCount);
    save::ReadInt64(data, TriggerTipsStepInfoDataKey::LAST_TIMESTAMP, m_nLastTimestamp);
    // Set whatever the record held, so a state that was loaded is written again even if it is not
    // followed in this run.
    m_bSaved = true;
    return true;
}

engine::Json TriggerTipsStepInfo::GetJsonData() const {
    engine::Json j = engine::Json::object();
    j[TriggerTipsStepInfoDataKey::ID] = m_nId;
    j[TriggerTipsStepInfoDataKey::COUNT] = m_nCount;
    j[TriggerTipsStepInfoDataKey::LAST_TIMESTAMP] = m_nLastTimestamp;
    return j;
}

void TriggerTipsStepInfo::WriteJson(engine::JsonWriter& w) const {
    w.BeginObject();
    w.Key(TriggerTipsStepInfoDataKey::ID).Int(m_nId);
    w.Key(TriggerTipsStepInfoDataKey::COUNT).Int(m_nCount);
    w.Key(TriggerTipsStepInfoDataKey::LAST_TIMESTAMP).Int(m_nLastTimestamp);
    w.EndObject();
}

void TriggerTipsStepInfo::InitCfg() {
    // The row is found by id on every GetConfigure; nothing is cached.
}

const TriggerTipsCfg* TriggerTipsStepInfo::GetConfigure() const {
    // An id of 0 stands for no tip, so the table is not searched.
    if (m_nId <= 0) return nullptr;
    return Configures::triggerTips.Find(m_nId);
}

// The time and both counts are stored before the event, so its handlers read the finished state.
void TriggerTipsStepInfo::IncCount(int64_t now) {
    m_nLastTimestamp = now;
    m_bSaved = true;
    ++m_nCount;
    ++m_nCountCurGame;
    CountUpdateEvent.Invoke(*this, EventData{});
}

void TriggerTipsStepInfo::SetActivated(bool bActivated) {
    if (bActivated == m_bActivated) return;
    m_bActivated = bActivated;
    StateUpgradeEvent.Invoke(*this, EventData{});
}

// ---- TriggerTipsInfo ----

bool TriggerTipsInfo::InitWithJson(const engine::Json& data) {
    const engine::Json* steps = engine::json::Find(data, TriggerTipsInfoDataKey::STEP);
    // A missing or malformed list means no tips were followed yet and is not an error.
    if (!steps || !steps->is_array()) return true;
    for (const engine::Json& element : *steps) {
        TriggerTipsStepInfo info(0);
        info.InitWithJson(element);
        info.InitCfg();
        // Taken before info is moved into the list, after which its content must not be relied on.
        int nId = info.GetId();
        bool bFound = false;
        for (auto& entry : m_dicSteps) {
            if (entry.first == nId) {
                // With a repeated id the later record wins but keeps the earlier place: ids 4, 7,
                // 4 give the third record, then 7.
                entry.second = std::move(info);
                bFound = true;
                break;
            }
        }
        if (!bFound) m_dicSteps.emplace_back(nId, std::move(info));
    }
    return true;
}

engine::Json TriggerTipsInfo::GetJsonData() const {
    engine::Json arr = engine::Json::array();
    for (const auto& [nId, info] : m_dicSteps)
        if (info.IsSaved()) arr.push_back(info.GetJsonData());
    engine::Json j = engine::Json::object();
    j[TriggerTipsInfoDataKey::STEP] = std::move(arr);
    return j;
}

void TriggerTipsInfo::WriteJson(engine::JsonWriter& w) const {
    w.BeginObject();
    w.Key(TriggerTipsInfoDataKey::STEP).BeginArray();
    for (const auto& [nId, info] : m_dicSteps)
        if (info.IsSaved()) info.WriteJson(w);
    w.EndArray();
    w.EndObject();
}

// The reference stays valid when further states are added, because list nodes do not move.
TriggerTipsStepInfo& TriggerTipsInfo::GetStep(int nId) {
    for (auto& [n, info] : m_dicSteps)
        if (n == nId) return info;
    // For an id of 0 or below the entry is filed under that id while the state itself holds 0, so
    // its GetConfigure gives nullptr.
    m_dicSteps.emplace_back(nId, TriggerTipsStepInfo(nId));
    return m_dicSteps.back().second;
}

// Unlike GetStep it adds nothing, so it suits callers that only ask.
const TriggerTipsStepInfo* TriggerTipsInfo::FindStep(int nId) const {
    for (const auto& [n, info] : m_dicSteps)
        if (n == nId) return &info;
    return nullptr;
}

}  // namespace core
