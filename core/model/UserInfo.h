#pragma once
// The player record: cash, the current planet and track, the planet rows and
// every feature record of the player.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/model/AdventureInfo.h"
#include "core/model/CardInfo.h"
#include "core/model/GuideInfo.h"
#include "core/model/ItemInfo.h"
#include "core/model/MallInfo.h"
#include "core/model/ModelInfoBase.h"
#include "core/model/OrderedMap.h"
#include "core/model/PlanetInfo.h"
#include "core/model/ScienceTreeInfo.h"
#include "core/model/TaskInfo.h"
#include "core/model/TriggerTipsInfo.h"
#include "core/model/UFOInfo.h"
#include "engine/Event.h"

namespace core {

enum class RewardType : int {
    Item = 1,
    Automobile = 2,
};

struct UserInfoDataKey {
    static constexpr const char* CASH = "cash";
    static constexpr const char* CUR_PLANET = "plant_id";
    static constexpr const char* CUR_TRACK = "track_id";
    static constexpr const char* SCIENCE_TREE = "science";
    static constexpr const char* ADVENTURE = "adventure";
    static constexpr const char* PLANETS = "planets";
    static constexpr const char* CARD = "card";
    static constexpr const char* ITEMS = "item";
    static constexpr const char* REWARD = "reward";
    static constexpr const char* TASK = "task";
    static constexpr const char* UFO = "ufo";
    static constexpr const char* GUIDE = "guide";
    static constexpr const char* TRIGGER_TIPS = "trigger";
    static constexpr const char* MALL = "mall";
};

class UserInfo : public ModelInfoBase {
public:
    struct EventData {
        int cashOffset = 0;
        std::shared_ptr<ItemInfo> itemInfo;
    };
    using UserEvent = engine::Event<UserInfo&, const EventData&>;
    using PlanetPtr = std::shared_ptr<PlanetInfo>;
    using ItemPtr = std::shared_ptr<ItemInfo>;
    using TaskPtr = std::shared_ptr<TaskInfo>;
    using CardPtr = std::shared_ptr<CardInfo>;

    bool InitWithJson(const engine::Json& data) override;
    engine::Json GetJsonData() const override;
    void WriteJson(engine::JsonWriter& w) const override;

    int GetCash() const { return m_nCash; }
    // Logs every call; on a change stores max(v, 0), raises CashUpdateEvent
    // (offset from v, clamped to the int range) and marks the model changed.
    void SetCash(int nCash);
    int GetCurPlanetId() const { return m_nCurPlanetId; }
    void SetCurPlanetId(int nId);
    int GetCurTrackId() const { return m_nCurTrackId; }
    void SetCurTrackId(int nId);

    std::vector<PlanetPtr>& GetBigMaps() { return m_lstPlanets; }
    const std::vector<PlanetPtr>& GetBigMaps() const { return m_lstPlanets; }
    // The row of planet id n (element n - 1); nullptr outside 1..count.
    PlanetInfo* GetBigMapWithIndex(int n) const;

    const std::vector<CardPtr>& GetCards() const { return m_lstCards; }

    std::vector<ItemPtr>& GetItems() { return m_lstItems; }
    void AddItem(const ItemPtr& item);
    bool RemoveItem(const ItemPtr& item);

    // Counts by reward kind, in the order read.
    const OrderedMap<int, int>& GetRewards() const { return m_reward; }

    // The task of an id; created (and the model marked changed) when absent.
    TaskInfo& GetTask(int nId);
    const OrderedMap<int, TaskPtr>& GetTasks() const { return m_task; }

    ScienceTreeInfo& GetScienceTree() { return m_science; }
    AdventureInfo& GetAdventure() { return m_adventure; }
    UFOInfo& GetUFO() { return m_ufo; }
    GuideInfo& GetGuide() { return m_guide; }
    TriggerTipsInfo& GetTriggerTips() { return m_triggerTips; }
    MallInfo& GetMall() { return m_mall; }

    UserEvent CashUpdateEvent;
    UserEvent PlanetIdUpdateEvent;
    UserEvent TrackIdUpdateEvent;
    UserEvent ItemUpdateEvent;
    UserEvent RewardUpdateEvent;

private:
    // Load-time repairs of the rows read (see UserInfo.cpp).
    void ReadPlanetRows(const engine::Json& rows);
    void MergeRunningBoosts();
    int m_nCash = 0;
    int m_nCurPlanetId = 0;
    int m_nCurTrackId = 0;
    ScienceTreeInfo m_science;
    AdventureInfo m_adventure;
    std::vector<PlanetPtr> m_lstPlanets;
    std::vector<CardPtr> m_lstCards;
    std::vector<ItemPtr> m_lstItems;
    OrderedMap<int, int> m_reward;  // RewardType value -> count
    OrderedMap<int, TaskPtr> m_task;
    UFOInfo m_ufo;
    GuideInfo m_guide;
    TriggerTipsInfo m_triggerTips;
    MallInfo m_mall;
};

}  // namespace core
