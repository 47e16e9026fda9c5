/*
 * Keeps the record of what the player bought and derives catalogue state, rewards and prices from
 * it. Item records count purchases and look up their catalogue row by id, while trade records
 * tally unpacked reward units for one paying currency. A purchase goes through
 * MallInfo::IncBuyCount, which adds the rewards to the currency's tally and then raises the item's
 * count; GetPrice reads that tally back through the owner pointer. MallInfo owns the item records
 * and keeps an id index of raw pointers, which Rebind rebuilds when records are replaced or change
 * owner.
 */
#include "core/model/MallInfo.h"
#include "core/model/SaveValue.h"

#include "core/config/CfgUtil.h"
#include <charconv>
#include <cmath>
#include <string>

#include "core/config/Configures.h"
#include "core/model/VyUtils.h"

namespace core {

namespace {


void AddUnits(std::vector<std::pair<int, int>>& map, int nId, int n) {
    for (auto& entry : map) {
        if (entry.first == nId) {
            entry.second += n;
            return;
        }
    }
    map.emplace_back(nId, n);
}

// Packs nest a few levels at most; a deeper chain is a cycle in the item
// table and is cut off instead of recursing without end.
constexpr int kMaxPackDepth = 16;

// Walks the pack tree depth first and adds only the leaves to outData, merging an id met in
// several packs into one entry. For a pack holding 2 of item 5 and an inner pack with 3 of item 5,
// the result is the single entry (5, 5).
void UnpackStep(int nItemId, int nItemNum, std::vector<std::pair<int, int>>& outData, int nDepth) {
    const ItemCfg* item = Configures::item.Find(nItemId);
    // An id without a table row counts as a plain item, and so does a pack reached at depth 16,
    // which is added under its own id.
    if (item && !item->child.empty() && nDepth < kMaxPackDepth) {
        // The pack's own units are not applied: the contents of one pack.
        for (const auto& [nChildId, nChildNum] : item->child) UnpackStep(nChildId, nChildNum, outData, nDepth + 1);
        return;
    }
    AddUnits(outData, nItemId, nItemNum);
}

}  // namespace

// ---- MallItemInfo ----

MallItemInfo::MallItemInfo(int nId, MallInfo* mallInfo) : m_nId(nId), m_mallInfo(mallInfo) { InitCfg(); }

std::unique_ptr<MallItemInfo> MallItemInfo::CreateWithJsonData(const engine::Json& json, MallInfo* mallInfo) {
    auto info = std::make_unique<MallItemInfo>(mallInfo);
    info->InitWithJson(json);
    return info;
}

bool MallItemInfo::InitWithJson(const engine::Json& data) {
    save::ReadInt(data, MallItemInfoDataKey::ID, m_nId);
    save::ReadInt(data, MallItemInfoDataKey::BUY_COUNT, m_nBuyCount);
    int64_t t = 0;
    // A missing stamp leaves the field as it was, while one that cannot be read as an integer
    // resets it to 0.
    if (const engine::Json* last = engine::json::Find(data, MallItemInfoDataKey::LAST_BUY_TIMESTAMP))
        m_nLastBuyTimestamp = save::AsInt64(*last, MallItemInfoDataKey::LAST_BUY_TIMESTAMP, t) ? t : 0;
    InitCfg();
    return true;
}

engine::Json MallItemInfo::GetJsonData() const {
    engine::Json j = engine::Json::object();
    j[MallItemInfoDataKey::ID] = m_nId;
    j[MallItemInfoDataKey::BUY_COUNT] = m_nBuyCount;
    j[MallItemInfoDataKey::LAST_BUY_TIMESTAMP] = m_nLastBuyTimestamp;
    return j;
}

void MallItemInfo::WriteJson(engine::JsonWriter& w) const {
    w.BeginObject();
    w.Key(MallItemInfoDataKey::ID).Int(m_nId);
    w.Key(MallItemInfoDataKey::BUY_COUNT).Int(m_nBuyCount);
    w.Key(MallItemInfoDataKey::LAST_BUY_TIMESTAMP).Int(m_nLastBuyTimestamp);
    w.EndObject();
}

void MallItemInfo::InitCfg() {
    // The row is looked up by id on every GetConfigure, so a reloaded
    // catalogue never leaves a stale row behind.
}

const MallItemCfg* MallItemInfo::GetConfigure() const {
    for (const MallGroupCfg& group : Configures::mall)
        for (const MallItemCfg& item : group.content)
            if (item.id == m_nId) return &item;
    return nullptr;
}

// With a limit of 3, counts 0 to 2 give Normal and the third purchase switches to the row's
// sellOutStatus. A record whose id has no catalogue row is hidden.
MallItemState MallItemInfo::GetState() const {
    const MallItemCfg* cfg = GetConfigure();
    if (!cfg) return MallItemState::Hide;
    if (m_nBuyCount < cfg->count) return MallItemState::Normal;
    return cfg->sellOutStatus;
}

// Rewards come from the catalogue row when payID is 0 or less, else from the purchase point that
// payID names. A missing row or point gives an empty list.
std::vector<std::pair<int, int>> MallItemInfo::RewardUnpack() const {
    std::vector<std::pair<int, int>> out;
    const MallItemCfg* cfg = GetConfigure();
    if (!cfg) return out;
    if (cfg->payID <= 0) {
        for (const MallRewardCfg& r : cfg->reward) RewardUnpack(r.id, r.count, out);
    } else if (const IAPPointCfg* point = Configures::iap.GetPoint(cfg->payID)) {
        for (const IAPRewardCfg& r : point->rewards) RewardUnpack(r.rewardId, r.num, out);
    }
    return out;
}

void MallItemInfo::RewardUnpack(int nItemId, int nItemNum, std::vector<std::pair<int, int>>& outData) const {
    UnpackStep(nItemId, nItemNum, outData, 0);
}

// A growing price is the sum over single units, each dearer than the one before by the factor.
// With base 100, priceAdd 50, a main reward of 3 units and 2 units already bought with that
// currency, the factor is 1.5 and the price is 100 * (1.5^2 + 1.5^3 + 1.5^4) = 1068.75.
std::vector<std::pair<int, double>> MallItemInfo::GetPrice() const {
    std::vector<std::pair<int, double>> prices;
    const MallItemCfg* cfg = GetConfigure();
    if (!cfg) return prices;
    for (const auto& [nCostId, nBase] : cfg->cost) {
        double b = (double)nBase;
        double price = b;
        // Cost ids 0 and 110101 keep their flat base price, as does a row with no positive
        // priceAdd or no reward. Only the first reward drives the growth.
        if (nCostId != 0 && nCostId != 110101 && cfg->priceAdd > 0 && !cfg->reward.empty()) {
            const MallRewardCfg& main = cfg->reward.front();
            int n = main.count;
            int64_t t = m_mallInfo ? m_mallInfo->GetTotalCount(nCostId, main.id) : 0;
            // The growth factor is a single-precision value, widened.
            float fFactor = (float)cfg->priceAdd / 100.0f + 1.0f;
            double f = (double)fFactor;
            price = 0.0;
            for (int i = 0; i < n; ++i) price += b * std::pow(f, (double)(t + i));
        }
        prices.emplace_back(nCostId, price);
    }
    return prices;
}

// Both fields change before the event, so listeners read the new values. The currency tallies are
// left untouched here.
void MallItemInfo::IncBuyCount(int64_t timestamp) {
    m_nLastBuyTimestamp = timestamp;
    ++m_nBuyCount;
    BuyCountUpdateEvent.Invoke(*this, EventData{});
    SetDirty();
}

// ---- MallTradeInfo ----

bool MallTradeInfo::InitWithJson(const engine::Json& data) {
    save::ReadInt(data, MallTradeInfoDataKey::COST_ID, m_nCostId);
    if (const engine::Json* items = engine::json::Find(data, MallTradeInfoDataKey::ITEMS);
        items && items->is_object()) {
        for (auto it = items->begin(); it != items->end(); ++it) {
            int nId = 0, n = 0;
            if (!cfg::ParseIntKey(it.key(), nId) || !save::AsInt(it.value(), it.key(), n)) continue;
            // Two keys that parse to the same id have their units added up. Reading into a filled
            // record adds to it as well, so a load needs a fresh one.
            AddNum(nId, n);
        }
    }
    return true;
}

engine::Json MallTradeInfo::GetJsonData() const {
    engine::Json items = engine::Json::object();
    for (const auto& [nId, n] : m_dicItems) items[std::to_string(nId)] = n;
    engine::Json j = engine::Json::object();
    j[MallTradeInfoDataKey::COST_ID] = m_nCostId;
    j[MallTradeInfoDataKey::ITEMS] = std::move(items);
    return j;
}

void MallTradeInfo::WriteJson(engine::JsonWriter& w) const {
    w.BeginObject();
    w.Key(MallTradeInfoDataKey::COST_ID).Int(m_nCostId);
    // AddNum keeps one entry per id, so the member names are distinct.
    w.Key(MallTradeInfoDataKey::ITEMS).BeginObject();
    for (const auto& [nId, n] : m_dicItems) w.Key(std::to_string(nId)).Int(n);
    w.EndObject();
    w.EndObject();
}

void MallTradeInfo::AddNum(int nItemId, int n) { AddUnits(m_dicItems, nItemId, n); }

int MallTradeInfo::GetProductCount(int nItemId) const {
    for (const auto& [nId, n] : m_dicItems)
        if (nId == nItemId) return n;
    return 0;
}

// ---- MallInfo ----

MallInfo::MallInfo(const MallInfo& other) : ModelInfoBase(other), m_dicTradeInfo(other.m_dicTradeInfo) {
    // Each record is cloned because a unique_ptr cannot be shared; the clones still point at the
    // source's owner until Rebind redirects them and fills the index.
    for (const auto& item : other.m_dicItemInfo) m_dicItemInfo.push_back(std::make_unique<MallItemInfo>(*item));
    Rebind();
}

MallInfo& MallInfo::operator=(const MallInfo& other) {
    if (this == &other) return *this;
    // The copy is complete before anything here changes, so an exception while copying leaves this
    // object as it was.
    MallInfo copy(other);
    *this = std::move(copy);
    return *this;
}

MallInfo::MallInfo(MallInfo&& other) noexcept
    : m_dicItemInfo(std::move(other.m_dicItemInfo)), m_dicTradeInfo(std::move(other.m_dicTradeInfo)) {
    // The heap records keep their addresses in the move, so the old index would still point at
    // records that now belong to this object.
    other.m_dicItemIndex.clear();
    Rebind();
}

MallInfo& MallInfo::operator=(MallInfo&& other) noexcept {
    if (this == &other) return *this;
    m_dicItemInfo = std::move(other.m_dicItemInfo);
    m_dicTradeInfo = std::move(other.m_dicTradeInfo);
    other.m_dicItemInfo.clear();
    other.m_dicItemIndex.clear();
    other.m_dicTradeInfo.clear();
    Rebind();
    return *this;
}

// Must run after a change to the records held in m_dicItemInfo; CreateInfo alone adds its one
// index entry itself. A stale index would hand out pointers to destroyed records, and a stale
// owner would make GetPrice read another object's tally.
void MallInfo::Rebind() {
    m_dicItemIndex.clear();
    for (auto& item : m_dicItemInfo) {
        item->SetOwner(this);
        m_dicItemIndex[item->GetId()] = item.get();
    }
}

MallItemInfo* MallInfo::FindItem(int nId) const {
    auto it = m_dicItemIndex.find(nId);
    return it == m_dicItemIndex.end() ? nullptr : it->second;
}

// Merges into what is already held instead of clearing it: a row with a known item id or cost id
// replaces the old record in its place, others are appended. The later of two equal ids wins.
bool MallInfo::InitWithJson(const engine::Json& data) {
    if (const engine::Json* items = engine::json::Find(data, MallInfoDataKey::ITEM); items && items->is_array()) {
        for (const engine::Json& element : *items) {
            std::unique_ptr<MallItemInfo> info = MallItemInfo::CreateWithJsonData(element, this);
            if (MallItemInfo* existing = FindItem(info->GetId())) {
                for (auto& slot : m_dicItemInfo)
                    if (slot.get() == existing) slot = std::move(info);
            } else {
                m_dicItemInfo.push_back(std::move(info));
            }
            // Needed inside the loop, because FindItem must see this row when a later one repeats
            // its id.
            Rebind();
        }
    }
    if (const engine::Json* trades = engine::json::Find(data, MallInfoDataKey::TRADE); trades && trades->is_array()) {
        for (const engine::Json& element : *trades) {
            MallTradeInfo trade(0);
            trade.InitWithJson(element);
            bool bFound = false;
            for (MallTradeInfo& t : m_dicTradeInfo) {
                if (t.GetCostId() == trade.GetCostId()) {
                    t = std::move(trade);
                    bFound = true;
                    break;
                }
            }
            if (!bFound) m_dicTradeInfo.push_back(std::move(trade));
        }
    }
    return true;
}

engine::Json MallInfo::GetJsonData() const {
    engine::Json items = engine::Json::array();
    for (const auto& item : m_dicItemInfo) items.push_back(item->GetJsonData());
    engine::Json trades = engine::Json::array();
    for (const MallTradeInfo& t : m_dicTradeInfo) trades.push_back(t.GetJsonData());
    engine::Json j = engine::Json::object();
    j[MallInfoDataKey::ITEM] = std::move(items);
    j[MallInfoDataKey::TRADE] = std::move(trades);
    return j;
}

void MallInfo::WriteJson(engine::JsonWriter& w) const {
    w.BeginObject();
    w.Key(MallInfoDataKey::ITEM).BeginArray();
    for (const auto& item : m_dicItemInfo)
        if (item) item->WriteJson(w);
    w.EndArray();
    w.Key(MallInfoDataKey::TRADE).BeginArray();
    for (const MallTradeInfo& t : m_dicTradeInfo) t.WriteJson(w);
    w.EndArray();
    w.EndObject();
}

MallItemInfo& MallInfo::GetItemInfo(int nId) { return CreateInfo(nId); }

// The returned reference stays valid while more records are added, since the growing vector moves
// only the pointers. It ends when a load replaces the record of that id.
MallItemInfo& MallInfo::CreateInfo(int nId) {
    if (MallItemInfo* existing = FindItem(nId)) return *existing;
    m_dicItemInfo.push_back(std::make_unique<MallItemInfo>(nId, this));
    MallItemInfo* info = m_dicItemInfo.back().get();
    m_dicItemIndex[nId] = info;
    // A record made by a lookup is saved too (its place in the saved order
    // would otherwise depend on whether something else changed).
    SetDirty();
    return *info;
}

const MallItemInfo* MallInfo::FindItemInfo(int nId) const { return FindItem(nId); }

const MallTradeInfo* MallInfo::GetTradeInfo(int nCostId) const {
    for (const MallTradeInfo& t : m_dicTradeInfo)
        if (t.GetCostId() == nCostId) return &t;
    return nullptr;
}

int MallInfo::GetTotalCount(int nCostId, int nItemId) const {
    const MallTradeInfo* t = GetTradeInfo(nCostId);
    return t ? t->GetProductCount(nItemId) : 0;
}

// Creates the currency's tally on first use. The tally is updated before the item's count, so a
// listener of BuyCountUpdateEvent that calls GetPrice already sees the new units. The item's
// IncBuyCount sets the dirty flag.
void MallInfo::IncBuyCount(MallItemInfo& itemInfo, int nCostId, int64_t timestamp) {
    MallTradeInfo* trade = nullptr;
    for (MallTradeInfo& t : m_dicTradeInfo)
        if (t.GetCostId() == nCostId) trade = &t;
    if (!trade) {
        m_dicTradeInfo.emplace_back(nCostId);
        trade = &m_dicTradeInfo.back();
    }
    for (const auto& [nId, n] : itemInfo.RewardUnpack()) trade->AddNum(nId, n);
    itemInfo.IncBuyCount(timestamp);
}

}  // namespace core
