#pragma once
// The adventure record (user key "adventure"): the offered adventures, the
// running one with its start and end, the ad cooldown, the next manual
// re-roll and the completion counter. Times are kept as Unix seconds and
// given and taken as local date-times.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "core/config/AdventureCfg.h"
#include "core/config/CfgDict.h"
#include "core/model/ModelInfoBase.h"
#include "core/services/DateTime.h"
#include "engine/Event.h"

namespace core {

struct AdventureInfoDataKey {
    static constexpr const char* ID = "id";
    static constexpr const char* START_TIME = "start";
    static constexpr const char* END_TIME = "end";
    static constexpr const char* ADS_START_COOLDOWN = "ads_start_t";
    static constexpr const char* ADS_END_COOLDOWN = "ads_end_t";
    static constexpr const char* LIST = "list";
    static constexpr const char* RESET_TIME = "reset";
    static constexpr const char* COUNT = "count";
};

struct AdventureRewardInfoDataKey {
    static constexpr const char* ID = "id";
    static constexpr const char* MAIN_ID = "main_id";
    static constexpr const char* MAIN_COUNT = "main_count";
    static constexpr const char* SUB = "sub";
    static constexpr const char* SUB_ID = "sub_id";
    static constexpr const char* SUB_COUNT = "sub_count";
};

// One offered adventure with its rolled rewards.
class AdventureRewardInfo : public ModelInfoBase {
public:
    bool InitWithJson(const engine::Json& data) override;
    engine::Json GetJsonData() const override;
    void WriteJson(engine::JsonWriter& w) const override;

    // Sets the amount of an extra reward, adding the id in first-met order.
    void SetSubReward(int nItemId, int nCount);

    int id = 0;               // the configuration row's "id"
    int mainRewardId = 0;
    int mainRewardCount = 0;
    std::vector<std::pair<int, int>> subReward;  // item id -> amount, in the order taken
};

class AdventureInfo : public ModelInfoBase {
public:
    struct EventData {};
    using AdventureEvent = engine::Event<AdventureInfo&, const EventData&>;
    using ListMap = std::map<int, AdventureRewardInfo>;  // index -> offer
    using AdventureTable = CfgDict<AdventureType, AdventureCfg>;

    bool InitWithJson(const engine::Json& data) override;
    engine::Json GetJsonData() const override;
    void WriteJson(engine::JsonWriter& w) const override;

    // Setters store only a changed value, then raise the field's event and
    // mark the model changed.
    int GetCurId() const { return m_nId; }
    void SetCurId(int nId);
    DateTime GetStatusStartTime() const;
    void SetStatusStartTime(DateTime t);
    DateTime GetStatusEndTime() const;
    void SetStatusEndTime(DateTime t);
    DateTime GetAdsCoolDownStartTime() const;
    void SetAdsCoolDownStartTime(DateTime t);
    DateTime GetAdsCoolDownEndTime() const;
    void SetAdsCoolDownEndTime(DateTime t);
    DateTime GetResetTime() const;
    void SetResetTime(DateTime t);
    // The same moments as Unix seconds (the rules compare them with the clock).
    void SetStatusStartTimestamp(int64_t t) { SetTimestamp(m_nStartTimestamp, t, StatusTimeUpdateEvent); }
    void SetStatusEndTimestamp(int64_t t) { SetTimestamp(m_nEndTimestamp, t, StatusTimeUpdateEvent); }
    void SetAdsCoolDownStartTimestamp(int64_t t) { SetTimestamp(m_nAdsCoolStartTimestamp, t, AdsCoolDownTimeUpdateEvent); }
    void SetAdsCoolDownEndTimestamp(int64_t t) { SetTimestamp(m_nAdsCoolEndTimestamp, t, AdsCoolDownTimeUpdateEvent); }
    void SetResetTimestamp(int64_t t) { SetTimestamp(m_nResetTimestamp, t, ListResetTimeUpdateEvent); }
    int GetCount() const { return m_nCount; }
    // Always stores and marks the model changed.
    void SetCount(int nCount);

    ListMap& GetListInfo() { return m_mapListInfo; }
    const ListMap& GetListInfo() const { return m_mapListInfo; }

    // The list roll: `count` weighted offers, or one offer per listed quality.
    // Both mark the model changed and raise ListUpdateEvent.
    void ResetList(int nCount, const AdventureTable& cfg);
    void ResetList(const std::vector<AdventureType>& lstType, const AdventureTable& cfg);
    void InitListWithConfig(int nCount, const AdventureTable& cfg);
    // One offer of a quality; an empty offer (id 0) when the table has no
    // row of that quality.
    AdventureRewardInfo CreateRewardInfoWithType(AdventureType eType, const AdventureTable& cfg);
    // `nCount` different candidates drawn from `lst`.
    std::vector<AdventureRewardType> GetConfigSubReward(const std::vector<AdventureRewardType>& lst, int nCount);

    AdventureEvent StatusUpdateEvent;
    AdventureEvent StatusTimeUpdateEvent;
    AdventureEvent AdsCoolDownTimeUpdateEvent;
    AdventureEvent ListUpdateEvent;
    AdventureEvent ListResetTimeUpdateEvent;

    int m_nId = -1;                        // index of the running offer; -1 none
    int64_t m_nStartTimestamp = 0;         // Unix seconds
    int64_t m_nEndTimestamp = 0;
    int64_t m_nAdsCoolStartTimestamp = 0;
    int64_t m_nAdsCoolEndTimestamp = 0;
    ListMap m_mapListInfo;
    int64_t m_nResetTimestamp = 0;
    int m_nCount = 0;                      // 0: never finished an adventure

private:
    void SetTimestamp(int64_t& field, DateTime t, AdventureEvent& ev);
    void SetTimestamp(int64_t& field, int64_t t, AdventureEvent& ev);
};

}  // namespace core
