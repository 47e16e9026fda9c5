/*
 * Loads one energy lock from its save record, writes it back in two ways, and announces changes
 * made while the game runs. InitWithJson fills the fields directly, so loading raises no event and
 * does not mark the model changed. The setters store the value first, then raise the dirty flag
 * the save code checks, and then, SetLv apart, invoke the matching event. GetJsonData and
 * WriteJson have to stay in step with the keys InitWithJson reads.
 */
#include "core/model/EnergyLockInfo.h"
#include "core/model/SaveValue.h"

#include "core/model/VyUtils.h"
#include "engine/Log.h"

namespace core {

// Walks the members that are present instead of asking for each key, so a missing key leaves its
// field as it was and an unknown one is passed over. The result is true even when the data is no
// object, and then nothing changes.
bool EnergyLockInfo::InitWithJson(const engine::Json& data) {
    if (!data.is_object()) return true;
    using K = EnergyLockInfoDataKey;
    for (auto it = data.begin(); it != data.end(); ++it) {
        const std::string& key = it.key();
        const engine::Json& v = it.value();
        int n = 0;
        if (key == K::ID) {
            save::AsInt(v, key, m_nId);
        } else if (key == K::LV) {
            save::AsInt(v, key, m_nLv, 0, 99);
        } else if (key == K::STATE) {
            // The number is checked before the cast, so the field never holds a value outside the
            // enum: 4 becomes completed, while 5 or -1 keeps the current state and logs a warning.
            if (!save::AsInt(v, key, n)) continue;
            if (n >= 0 && n <= (int)EnergyLockStatus::completed)
                m_eState = (EnergyLockStatus)n;
            else
                engine::Log::Warning("Save value out of range: energy lock " + std::to_string(m_nId) + " " + key +
                                     " = " + std::to_string(n) + ", reset to " + std::to_string((int)m_eState));
        } else if (key == K::START_UNLOCK) {
            m_nStartUnlockTime = VyUtils::JsonData2DateTime(v);
        } else if (key == K::END_UNLOCK) {
            m_nEndUnlcokTime = VyUtils::JsonData2DateTime(v);
        } else if (key == K::ADS_START_COOLDOWN) {
            m_tAdsStartTime = VyUtils::JsonData2DateTime(v);
        } else if (key == K::ADS_END_COOLDOWN) {
            m_tAdsEndTime = VyUtils::JsonData2DateTime(v);
        } else if (key == K::ADS_COOLDOWN) {
            // A value of another type is passed over without a message, and the flag keeps its
            // value.
            if (v.is_boolean()) m_bIsCooldown = v.get<bool>();
        } else if (key == K::ADS_COUNT) {
            save::AsInt(v, key, m_nAdsCount, 0, save::kIntMax);
        }
    }
    return true;
}

engine::Json EnergyLockInfo::GetJsonData() const {
    using K = EnergyLockInfoDataKey;
    engine::Json j = engine::Json::object();
    j[K::ID] = m_nId;
    j[K::LV] = m_nLv;
    j[K::STATE] = (int)m_eState;
    j[K::START_UNLOCK] = VyUtils::DateTime2Timestamp(m_nStartUnlockTime);
    j[K::END_UNLOCK] = VyUtils::DateTime2Timestamp(m_nEndUnlcokTime);
    j[K::ADS_START_COOLDOWN] = VyUtils::DateTime2Timestamp(m_tAdsStartTime);
    j[K::ADS_END_COOLDOWN] = VyUtils::DateTime2Timestamp(m_tAdsEndTime);
    j[K::ADS_COOLDOWN] = m_bIsCooldown;
    j[K::ADS_COUNT] = m_nAdsCount;
    return j;
}

// Streams the same nine members in the same order as GetJsonData. A new field needs a line in both
// writers and a branch in InitWithJson, or it is lost between runs.
void EnergyLockInfo::WriteJson(engine::JsonWriter& w) const {
    using K = EnergyLockInfoDataKey;
    w.BeginObject();
    w.Key(K::ID).Int(m_nId);
    w.Key(K::LV).Int(m_nLv);
    w.Key(K::STATE).Int((int)m_eState);
    w.Key(K::START_UNLOCK).Int(VyUtils::DateTime2Timestamp(m_nStartUnlockTime));
    w.Key(K::END_UNLOCK).Int(VyUtils::DateTime2Timestamp(m_nEndUnlcokTime));
    w.Key(K::ADS_START_COOLDOWN).Int(VyUtils::DateTime2Timestamp(m_tAdsStartTime));
    w.Key(K::ADS_END_COOLDOWN).Int(VyUtils::DateTime2Timestamp(m_tAdsEndTime));
    w.Key(K::ADS_COOLDOWN).Bool(m_bIsCooldown);
    w.Key(K::ADS_COUNT).Int(m_nAdsCount);
    w.EndObject();
}

void EnergyLockInfo::SetLv(int nLv) {
    m_nLv = nLv;
    SetDirty();
}

// Setting the current status again does nothing. Otherwise a handler already sees the new status
// through GetStaus. The order of states is not checked here, so the caller decides which step may
// follow.
void EnergyLockInfo::SetStatus(EnergyLockStatus eState) {
    if (m_eState == eState) return;
    m_eState = eState;
    SetDirty();
    StautsUpdateEvent.Invoke(*this, EventData{});
}

// Unlike SetStatus, this has no test for an equal value, so the event goes out on each call.
// Setting the start and then the end notifies listeners twice, and the first time they still read
// the old end.
void EnergyLockInfo::SetUnlockStartTime(const DateTime& t) {
    m_nStartUnlockTime = t;
    SetDirty();
    UnlockTimeUpdateEvent.Invoke(*this, EventData{});
}

void EnergyLockInfo::SetUnlockEndTime(const DateTime& t) {
    m_nEndUnlcokTime = t;
    SetDirty();
    UnlockTimeUpdateEvent.Invoke(*this, EventData{});
}

void EnergyLockInfo::SetWatchAdsColdDown(bool bCooldown) {
    if (m_bIsCooldown == bCooldown) return;
    m_bIsCooldown = bCooldown;
    SetDirty();
    AdsCooldownFlagUpdateEvnet.Invoke(*this, EventData{});
}

void EnergyLockInfo::SetWatchAdsUseTims(int nCount) {
    if (m_nAdsCount == nCount) return;
    m_nAdsCount = nCount;
    SetDirty();
    AdsCountUpdateEvent.Invoke(*this, EventData{});
}

// Changes the time alone; the cooldown flag has its own setter and event.
void EnergyLockInfo::SetWatchAdsColdDownStartTime(const DateTime& t) {
    m_tAdsStartTime = t;
    SetDirty();
    AdsCooldownTimeUpdateEvent.Invoke(*this, EventData{});
}

void EnergyLockInfo::SetWatchAdsColdDownEndTime(const DateTime& t) {
    m_tAdsEndTime = t;
    SetDirty();
    AdsCooldownTimeUpdateEvent.Invoke(*this, EventData{});
}

}  // namespace core
