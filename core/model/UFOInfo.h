#pragma once
// The UFO bonus record: claimed rewards waiting to be applied and the number
// of offers that ever ended (saved under "ufo"), plus the run-time state of
// the offer in progress (not saved).
#include <cstdint>
#include <memory>
#include <vector>

#include "core/config/UFOCfg.h"
#include "core/model/ModelInfoBase.h"
#include "engine/Event.h"

namespace core {

// State of the UFO rules (run time only).
enum class UFOStatus : int {
    Empty = 0,     // no offer
    Waitting = 1,  // an offer is made and the UFO is on screen
    Running = 2,   // the popup is open, a claim may be under way
};

struct UFODataKey {
    static constexpr const char* REWARD = "reward";
    static constexpr const char* COUNT = "count";
};

struct UFORewardDataKey {
    static constexpr const char* ID = "id";
    static constexpr const char* TYPE = "type";
    static constexpr const char* COUNT = "count";
    static constexpr const char* PARAM = "param";
    static constexpr const char* TRACK_ID = "trackId";
};

// A claimed reward waiting to be applied.
class UFORewardInfo : public ModelInfoBase {
public:
    static std::shared_ptr<UFORewardInfo> Create(int trackId, int id, UFOType type, int count, int param);

    bool InitWithJson(const engine::Json& data) override;
    engine::Json GetJsonData() const override;
    void WriteJson(engine::JsonWriter& w) const override;

    int id = 0;          // bonus item id; 0 for vehicles
    UFOType type = static_cast<UFOType>(0);
    int count = 0;       // items or vehicles
    int param = 0;       // FreeAutomobile: vehicle level of the boxes
    int trackId = 0;     // the track that was current at the claim
};

class UFOInfo : public ModelInfoBase {
public:
    struct EventData {
        bool isAddReward = false;
    };
    using UFOEvent = engine::Event<UFOInfo&, const EventData&>;
    using RewardList = std::vector<std::shared_ptr<UFORewardInfo>>;

    bool InitWithJson(const engine::Json& data) override;
    engine::Json GetJsonData() const override;
    void WriteJson(engine::JsonWriter& w) const override;

    int GetCurCfgId() const { return m_nCurCfgId; }
    // Stores, raises ActivateUpdateEvent and marks the model changed when the
    // id differs.
    void SetCurUFOCfgId(int cfgId);
    // Appends (a null reward is ignored), marks the model changed and raises
    // RewardUpdateEvent with isAddReward true.
    void AddReward(std::shared_ptr<UFORewardInfo> info);
    // False when the reward is not queued; else removes it, marks the model
    // changed and raises RewardUpdateEvent with isAddReward false.
    bool RemoveReward(const UFORewardInfo* info);
    // Adds to the total and the run's count, raises AddCountEvent, marks the
    // model changed.
    void AddCount(int i);

    const RewardList& GetRewards() const { return m_lstRewards; }
    UFOStatus GetState() const { return m_eState; }
    void SetState(UFOStatus eState) { m_eState = eState; }
    int GetCount() const { return m_nCount; }
    int GetCurGameCount() const { return m_nCurGameCount; }
    int64_t GetLastTimestamp() const { return m_nLastTimestamp; }
    void SetLastTimestamp(int64_t t) { m_nLastTimestamp = t; }
    int64_t GetCreateTimestamp() const { return m_nCreateTimestamp; }
    void SetCreateTimestamp(int64_t t) { m_nCreateTimestamp = t; }
    bool IsPause() const { return m_bIsPause; }
    void SetPause(bool bPause) { m_bIsPause = bPause; }

    UFOEvent ActivateUpdateEvent;
    UFOEvent TimeUpgradeEvent;
    UFOEvent RewardUpdateEvent;
    UFOEvent AddCountEvent;

private:
    int m_nCurCfgId = 0;
    int64_t m_nLastTimestamp = 0;
    UFOStatus m_eState = UFOStatus::Empty;
    RewardList m_lstRewards;
    bool m_bIsPause = false;
    int m_nCount = 0;
    int m_nCurGameCount = 0;
    int64_t m_nCreateTimestamp = 0;
};

}  // namespace core
