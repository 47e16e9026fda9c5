/*
 * Keeps one vehicle's id, position index and status, and converts them to and from save data.
 * Loading sets the fields directly, while the setters mark the model changed.
 */
#include "core/model/AutomobileInfo.h"
#include "core/model/SaveValue.h"

#include <string>

#include "engine/Log.h"

namespace core {

bool AutomobileInfo::InitWithJson(const engine::Json& data) {
    // A value that is not an object counts as loaded and leaves the defaults.
    if (!data.is_object()) return true;
    for (auto it = data.begin(); it != data.end(); ++it) {
        const std::string& key = it.key();
        int n = 0;
        if (!save::AsInt(it.value(), key, n)) continue;
        if (key == AutomobileInfoDataKey::ID) {
            m_nId = n;
        } else if (key == AutomobileInfoDataKey::INDEX) {
            m_nIndex = n;
        } else if (key == AutomobileInfoDataKey::STATUS) {
            // The number is checked before the cast, so the status cannot leave the Box to Running
            // range; otherwise the current one stays. The warning names the id read so far, which
            // is why "id" should precede the status.
            if (n >= (int)AutomobileStatus::Box && n <= (int)AutomobileStatus::Running)
                m_eState = (AutomobileStatus)n;
            else
                engine::Log::Warning("Save value out of range: vehicle " + std::to_string(m_nId) + " " + key + " = " +
                                     std::to_string(n) + ", reset to " + std::to_string((int)m_eState));
        }
    }
    return true;
}

engine::Json AutomobileInfo::GetJsonData() const {
    engine::Json j = engine::Json::object();
    j[AutomobileInfoDataKey::ID] = m_nId;
    j[AutomobileInfoDataKey::INDEX] = m_nIndex;
    j[AutomobileInfoDataKey::STATUS] = (int)m_eState;
    return j;
}

void AutomobileInfo::WriteJson(engine::JsonWriter& w) const {
    w.BeginObject();
    w.Key(AutomobileInfoDataKey::ID).Int(m_nId);
    w.Key(AutomobileInfoDataKey::INDEX).Int(m_nIndex);
    w.Key(AutomobileInfoDataKey::STATUS).Int((int)m_eState);
    w.EndObject();
}

// Unlike the other setters, it has no equality check and no event.
void AutomobileInfo::SetId(int nId) {
    m_nId = nId;
    SetDirty();
}

void AutomobileInfo::SetPosIndex(int nIndex) {
    if (m_nIndex == nIndex) return;
    m_nIndex = nIndex;
    // Handlers see the new index, and the model is marked changed only after they return.
    if (!PosUpdateEvent.Empty()) PosUpdateEvent.Invoke(*this, EventData{});
    SetDirty();
}

void AutomobileInfo::SetStatus(AutomobileStatus eState) {
    // Setting the same status again is silent, so handlers run only on a real change.
    if (m_eState == eState) return;
    m_eState = eState;
    StatusUpdateEvent.Invoke(*this, EventData{});
    SetDirty();
}

}  // namespace core
