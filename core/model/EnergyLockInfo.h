/*
 * Holds the saved state of one lock: its level, its status, the period of its unlocking, and a
 * cooldown and counter for watched ads. The fields are private and change through the setters or
 * InitWithJson. Listeners subscribe to the public events and read the new values from the lock
 * they are handed. The class runs no timer and derives no status from its times, so its owner has
 * to move it on.
 */
#pragma once
// An energy lock of a track: it gates the vehicle levels above its key level
// until its research is done.
#include "core/model/ModelInfoBase.h"
#include "core/services/DateTime.h"
#include "engine/Event.h"

namespace core {

// The numbers are written to the save, so existing ones must keep their meaning. InitWithJson
// takes completed as the upper bound; a status added after it would be refused on load until that
// check is changed.
enum class EnergyLockStatus : int {
    can_not_operate = 0,
    can_operate = 1,
    unlocking = 2,
    can_complete = 3,
    completed = 4,
};

// These strings are the member names in the save. After a rename, the loader would pass over the
// old member and the field would keep its default.
struct EnergyLockInfoDataKey {
    static constexpr const char* ID = "id";
    static constexpr const char* LV = "lv";
    static constexpr const char* STATE = "state";
    static constexpr const char* START_UNLOCK = "start_unlock";
    static constexpr const char* END_UNLOCK = "end_unlock";
    static constexpr const char* ADS_COOLDOWN = "ads_cooldown";
    static constexpr const char* ADS_COUNT = "ads_count";
    static constexpr const char* ADS_START_COOLDOWN = "ads_start_t";
    static constexpr const char* ADS_END_COOLDOWN = "ads_end_t";
};

class EnergyLockInfo : public ModelInfoBase {
public:
    // Carries nothing; the event's first argument, the lock itself, is the source of the new
    // values.
    struct EventData {};
    using EnergyLockEvent = engine::Event<EnergyLockInfo&, const EventData&>;

    bool InitWithJson(const engine::Json& data) override;
    engine::Json GetJsonData() const override;
    void WriteJson(engine::JsonWriter& w) const override;

    int GetId() const { return m_nId; }
    void SetId(int nId) { m_nId = nId; }  // neither event nor dirty flag
    int GetLv() const { return m_nLv; }
    void SetLv(int nLv);                  // dirty flag, no event
    EnergyLockStatus GetStaus() const { return m_eState; }
    void SetStatus(EnergyLockStatus eState);
    DateTime GetUnlcokStartTime() const { return m_nStartUnlockTime; }
    void SetUnlockStartTime(const DateTime& t);
    DateTime GetUnlockEndTime() const { return m_nEndUnlcokTime; }
    void SetUnlockEndTime(const DateTime& t);
    bool GetWatchAdsColdDown() const { return m_bIsCooldown; }
    void SetWatchAdsColdDown(bool bCooldown);
    int GetWatchAdsUseTims() const { return m_nAdsCount; }
    void SetWatchAdsUseTims(int nCount);
    DateTime GetWatchAdsColdDownStartTime() const { return m_tAdsStartTime; }
    void SetWatchAdsColdDownStartTime(const DateTime& t);
    DateTime GetWatchAdsColdDownEndTime() const { return m_tAdsEndTime; }
    void SetWatchAdsColdDownEndTime(const DateTime& t);

    EnergyLockEvent StautsUpdateEvent;
    // Shared by the start and the end time, without telling which one changed.
    EnergyLockEvent UnlockTimeUpdateEvent;
    EnergyLockEvent AdsCooldownTimeUpdateEvent;
    EnergyLockEvent AdsCooldownFlagUpdateEvnet;
    EnergyLockEvent AdsCountUpdateEvent;

private:
    int m_nId = 0;
    int m_nLv = 0;
    EnergyLockStatus m_eState = EnergyLockStatus::can_not_operate;
    // Until loaded or set, start and end are the same moment, so the period has no length.
    DateTime m_nStartUnlockTime = DateTime::MinValue();
    DateTime m_nEndUnlcokTime = DateTime::MinValue();
    // Stored separately from the two cooldown times below; neither one updates the other.
    bool m_bIsCooldown = false;
    int m_nAdsCount = 0;
    DateTime m_tAdsStartTime = DateTime::MinValue();
    DateTime m_tAdsEndTime = DateTime::MinValue();
};

}  // namespace core
