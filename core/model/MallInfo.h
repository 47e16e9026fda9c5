#pragma once
// The player's purchase record (user key "mall"): per catalogue item its
// purchases so far, and per paying currency the units of every reward bought
// with it (which drive the growing coin prices).
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/config/MallGroupCfg.h"
#include "core/model/ModelInfoBase.h"
#include "engine/Event.h"

namespace core {

class MallInfo;

struct MallInfoDataKey {
    static constexpr const char* ITEM = "item";
    static constexpr const char* TRADE = "trade";
};

struct MallItemInfoDataKey {
    static constexpr const char* ID = "id";
    static constexpr const char* BUY_COUNT = "count";
    static constexpr const char* LAST_BUY_TIMESTAMP = "last";
};

struct MallTradeInfoDataKey {
    static constexpr const char* COST_ID = "costId";
    static constexpr const char* ITEMS = "items";
};

// Purchases of one catalogue item.
class MallItemInfo : public ModelInfoBase {
public:
    struct EventData {};
    using MallItemEvent = engine::Event<MallItemInfo&, const EventData&>;

    explicit MallItemInfo(MallInfo* mallInfo) : m_mallInfo(mallInfo) {}
    MallItemInfo(int nId, MallInfo* mallInfo);
    static std::unique_ptr<MallItemInfo> CreateWithJsonData(const engine::Json& json, MallInfo* mallInfo);

    bool InitWithJson(const engine::Json& data) override;
    engine::Json GetJsonData() const override;
    void WriteJson(engine::JsonWriter& w) const override;

    // Binds the catalogue row of the id (first match over the sorted groups).
    void InitCfg();

    int GetId() const { return m_nId; }
    int GetBuyCount() const { return m_nBuyCount; }
    int64_t GetLastBuyTimestamp() const { return m_nLastBuyTimestamp; }
    // The catalogue row, or nullptr when the id is not in the catalogue.
    const MallItemCfg* GetConfigure() const;

    // Normal while purchases are below the limit, else the row's sell-out state.
    MallItemState GetState() const;
    // The rewards with packs opened: item id -> units, in first-met order.
    std::vector<std::pair<int, int>> RewardUnpack() const;
    void RewardUnpack(int nItemId, int nItemNum, std::vector<std::pair<int, int>>& outData) const;
    // Currency id -> price, in the order of the row's costs.
    std::vector<std::pair<int, double>> GetPrice() const;

    // One purchase: last = timestamp, count + 1, BuyCountUpdateEvent, dirty flag.
    void IncBuyCount(int64_t timestamp);

    void SetOwner(MallInfo* mallInfo) { m_mallInfo = mallInfo; }
    MallInfo* GetOwner() const { return m_mallInfo; }

    MallItemEvent BuyCountUpdateEvent;

private:
    int m_nId = 0;
    int m_nBuyCount = 0;
    int64_t m_nLastBuyTimestamp = 0;
    MallInfo* m_mallInfo = nullptr;
};

// Units of each unpacked reward bought with one currency.
class MallTradeInfo : public ModelInfoBase {
public:
    explicit MallTradeInfo(int nCostId = 0) : m_nCostId(nCostId) {}

    bool InitWithJson(const engine::Json& data) override;
    engine::Json GetJsonData() const override;
    void WriteJson(engine::JsonWriter& w) const override;

    // Adds n to the entry of the id, creating it with n.
    void AddNum(int nItemId, int n);
    int GetProductCount(int nItemId) const;
    int GetCostId() const { return m_nCostId; }
    const std::vector<std::pair<int, int>>& GetProducts() const { return m_dicItems; }

private:
    int m_nCostId = 0;
    std::vector<std::pair<int, int>> m_dicItems;  // item id -> units, in first-added order
};

class MallInfo : public ModelInfoBase {
public:
    MallInfo() = default;
    // Copies and moves keep every item record pointing at its own owner.
    MallInfo(const MallInfo& other);
    MallInfo& operator=(const MallInfo& other);
    MallInfo(MallInfo&& other) noexcept;
    MallInfo& operator=(MallInfo&& other) noexcept;

    bool InitWithJson(const engine::Json& data) override;
    engine::Json GetJsonData() const override;
    void WriteJson(engine::JsonWriter& w) const override;

    // The record of an item, created (count 0, last 0, marking the model
    // changed so that it is saved) when there is none.
    MallItemInfo& GetItemInfo(int nId);
    MallItemInfo& CreateInfo(int nId);
    // The record of an item, or nullptr.
    const MallItemInfo* FindItemInfo(int nId) const;
    // Units of itemId bought with costId; 0 when either is missing.
    int GetTotalCount(int nCostId, int nItemId) const;
    // Records one purchase of the item paid in costId (after its rewards
    // were granted).
    void IncBuyCount(MallItemInfo& itemInfo, int nCostId, int64_t timestamp);

    const std::vector<std::unique_ptr<MallItemInfo>>& GetItemInfos() const { return m_dicItemInfo; }
    const std::vector<MallTradeInfo>& GetTradeInfos() const { return m_dicTradeInfo; }
    const MallTradeInfo* GetTradeInfo(int nCostId) const;

private:
    void Rebind();
    MallItemInfo* FindItem(int nId) const;

    // Item records in load / creation order, with an index by id.
    std::vector<std::unique_ptr<MallItemInfo>> m_dicItemInfo;
    std::unordered_map<int, MallItemInfo*> m_dicItemIndex;
    std::vector<MallTradeInfo> m_dicTradeInfo;  // in creation order
};

}  // namespace core
