/*
 * Holds the adventure state, rolls its offers from the configuration table and converts both to
 * and from save data. A roll picks a row by weight, then CreateRewardInfoWithType draws a main
 * reward and several extra rewards for it. Offers are addressed by their index in the list, which
 * is also what the current id refers to. Changes made through the setters and rolls mark the model
 * changed and mostly raise an event, while loading writes the fields directly.
 */
#include "core/model/AdventureInfo.h"
#include "core/model/SaveValue.h"

#include <climits>

#include "core/model/VyUtils.h"

namespace core {

namespace {

// Uniform amount in [min, max], both ends included.
int RandomAmount(int nMin, int nMax) {
    // A reversed range is not drawn from; it yields the lower bound.
    if (nMax < nMin) return nMin;
    // Adding 1 to INT_MAX would overflow, so that bound is passed as it is, and a range holding
    // only INT_MAX is answered without a draw.
    if (nMax == INT_MAX) return nMin == INT_MAX ? nMin : VyUtils::Random(nMin, nMax);
    // The upper bound of Random is taken as exclusive, hence the + 1: amounts 2 to 4 are drawn
    // with Random(2, 5).
    return VyUtils::Random(nMin, nMax + 1);
}

}  // namespace

// ---- AdventureRewardInfo ----

bool AdventureRewardInfo::InitWithJson(const engine::Json& data) {
    save::ReadInt(data, AdventureRewardInfoDataKey::ID, id);
    save::ReadInt(data, AdventureRewardInfoDataKey::MAIN_ID, mainRewardId);
    save::ReadInt(data, AdventureRewardInfoDataKey::MAIN_COUNT, mainRewardCount);
    if (const engine::Json* sub = engine::json::Find(data, AdventureRewardInfoDataKey::SUB); sub && sub->is_array()) {
        for (const engine::Json& element : *sub) {
            int nId = 0, nCount = 0;
            // Without an item id there is nothing to attach an amount to, so the element is
            // dropped; a missing amount leaves 0.
            if (!save::ReadInt(element, AdventureRewardInfoDataKey::SUB_ID, nId)) continue;
            save::ReadInt(element, AdventureRewardInfoDataKey::SUB_COUNT, nCount);
            // Repeated ids merge: 7 with 2 followed by 7 with 5 gives a single entry of 5, at the
            // place of the first.
            SetSubReward(nId, nCount);
        }
    }
    return true;
}

// Must use the same keys and nesting as WriteJson, since InitWithJson reads either form. Extra
// rewards are an array of objects, which keeps their order.
engine::Json AdventureRewardInfo::GetJsonData() const {
    engine::Json sub = engine::Json::array();
    for (const auto& [nId, nCount] : subReward) {
        engine::Json e = engine::Json::object();
        e[AdventureRewardInfoDataKey::SUB_ID] = nId;
        e[AdventureRewardInfoDataKey::SUB_COUNT] = nCount;
        sub.push_back(std::move(e));
    }
    engine::Json j = engine::Json::object();
    j[AdventureRewardInfoDataKey::ID] = id;
    j[AdventureRewardInfoDataKey::MAIN_ID] = mainRewardId;
    j[AdventureRewardInfoDataKey::MAIN_COUNT] = mainRewardCount;
    j[AdventureRewardInfoDataKey::SUB] = std::move(sub);
    return j;
}

void AdventureRewardInfo::WriteJson(engine::JsonWriter& w) const {
    w.BeginObject();
    w.Key(AdventureRewardInfoDataKey::ID).Int(id);
    w.Key(AdventureRewardInfoDataKey::MAIN_ID).Int(mainRewardId);
    w.Key(AdventureRewardInfoDataKey::MAIN_COUNT).Int(mainRewardCount);
    w.Key(AdventureRewardInfoDataKey::SUB).BeginArray();
    for (const auto& [nId, nCount] : subReward) {
        w.BeginObject();
        w.Key(AdventureRewardInfoDataKey::SUB_ID).Int(nId);
        w.Key(AdventureRewardInfoDataKey::SUB_COUNT).Int(nCount);
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
}

// Overwrites the amount rather than adding to it, and keeps the entry's place. It does not mark
// anything changed; the roll does that on the owning AdventureInfo.
void AdventureRewardInfo::SetSubReward(int nItemId, int nCount) {
    for (auto& entry : subReward) {
        if (entry.first == nItemId) {
            entry.second = nCount;
            return;
        }
    }
    subReward.emplace_back(nItemId, nCount);
}

// ---- AdventureInfo ----

bool AdventureInfo::InitWithJson(const engine::Json& data) {
    // The fields are filled directly, not through the setters, so loading raises none of the
    // events.
    save::ReadInt(data, AdventureInfoDataKey::ID, m_nId);
    save::ReadInt64(data, AdventureInfoDataKey::START_TIME, m_nStartTimestamp);
    save::ReadInt64(data, AdventureInfoDataKey::END_TIME, m_nEndTimestamp);
    save::ReadInt64(data, AdventureInfoDataKey::ADS_START_COOLDOWN, m_nAdsCoolStartTimestamp);
    save::ReadInt64(data, AdventureInfoDataKey::ADS_END_COOLDOWN, m_nAdsCoolEndTimestamp);
    save::ReadInt64(data, AdventureInfoDataKey::RESET_TIME, m_nResetTimestamp);
    save::ReadInt(data, AdventureInfoDataKey::COUNT, m_nCount);
    if (const engine::Json* list = engine::json::Find(data, AdventureInfoDataKey::LIST); list && list->is_array()) {
        // Only a valid array replaces the offers; without one the current list stays.
        m_mapListInfo.clear();
        int nIndex = 0;
        for (const engine::Json& element : *list) {
            AdventureRewardInfo info;
            info.InitWithJson(element);
            // The index is the position in the array. An element that yields no values still takes
            // its place, so the offers after it keep their index.
            m_mapListInfo[nIndex++] = std::move(info);
        }
    }
    return true;
}

engine::Json AdventureInfo::GetJsonData() const {
    engine::Json list = engine::Json::array();
    // The map is walked in ascending index order and the index itself is not saved. Keys must
    // therefore run 0, 1, 2 without gaps: offers at 0 and 2 would come back as 0 and 1, and a
    // stored current id could then point to another offer.
    for (const auto& [nIndex, info] : m_mapListInfo) list.push_back(info.GetJsonData());
    engine::Json j = engine::Json::object();
    j[AdventureInfoDataKey::ID] = m_nId;
    j[AdventureInfoDataKey::START_TIME] = m_nStartTimestamp;
    j[AdventureInfoDataKey::END_TIME] = m_nEndTimestamp;
    j[AdventureInfoDataKey::ADS_START_COOLDOWN] = m_nAdsCoolStartTimestamp;
    j[AdventureInfoDataKey::ADS_END_COOLDOWN] = m_nAdsCoolEndTimestamp;
    j[AdventureInfoDataKey::RESET_TIME] = m_nResetTimestamp;
    j[AdventureInfoDataKey::COUNT] = m_nCount;
    j[AdventureInfoDataKey::LIST] = std::move(list);
    return j;
}

// Streams the same record as GetJsonData without building a tree; a key added to one has to be
// added to the other and to InitWithJson.
void AdventureInfo::WriteJson(engine::JsonWriter& w) const {
    w.BeginObject();
    w.Key(AdventureInfoDataKey::ID).Int(m_nId);
    w.Key(AdventureInfoDataKey::START_TIME).Int(m_nStartTimestamp);
    w.Key(AdventureInfoDataKey::END_TIME).Int(m_nEndTimestamp);
    w.Key(AdventureInfoDataKey::ADS_START_COOLDOWN).Int(m_nAdsCoolStartTimestamp);
    w.Key(AdventureInfoDataKey::ADS_END_COOLDOWN).Int(m_nAdsCoolEndTimestamp);
    w.Key(AdventureInfoDataKey::RESET_TIME).Int(m_nResetTimestamp);
    w.Key(AdventureInfoDataKey::COUNT).Int(m_nCount);
    w.Key(AdventureInfoDataKey::LIST).BeginArray();
    for (const auto& [nIndex, info] : m_mapListInfo) info.WriteJson(w);
    w.EndArray();
    w.EndObject();
}

void AdventureInfo::SetCurId(int nId) {
    if (nId == m_nId) return;
    m_nId = nId;
    // Handlers already see the new id, but run before the model is marked changed.
    StatusUpdateEvent.Invoke(*this, EventData{});
    SetDirty();
}

void AdventureInfo::SetTimestamp(int64_t& field, DateTime t, AdventureEvent& ev) {
    // Converted first, so the check for an unchanged value compares stored seconds, not
    // date-times.
    SetTimestamp(field, VyUtils::DateTime2Timestamp(t), ev);
}

// Shared by the setters of all five moments; the caller pairs the field with its event. An equal
// value returns early, with no event and no mark.
void AdventureInfo::SetTimestamp(int64_t& field, int64_t s, AdventureEvent& ev) {
    if (s == field) return;
    field = s;
    ev.Invoke(*this, EventData{});
    SetDirty();
}

DateTime AdventureInfo::GetStatusStartTime() const { return VyUtils::Timestamp2DateTime(m_nStartTimestamp); }
// Start and end share one event, so setting both can raise it twice, and at the first call a
// handler still sees the old value of the other.
void AdventureInfo::SetStatusStartTime(DateTime t) { SetTimestamp(m_nStartTimestamp, t, StatusTimeUpdateEvent); }
DateTime AdventureInfo::GetStatusEndTime() const { return VyUtils::Timestamp2DateTime(m_nEndTimestamp); }
void AdventureInfo::SetStatusEndTime(DateTime t) { SetTimestamp(m_nEndTimestamp, t, StatusTimeUpdateEvent); }
DateTime AdventureInfo::GetAdsCoolDownStartTime() const { return VyUtils::Timestamp2DateTime(m_nAdsCoolStartTimestamp); }
void AdventureInfo::SetAdsCoolDownStartTime(DateTime t) {
    // The cooldown's start and end share an event too, separate from that of the adventure's own
    // times.
    SetTimestamp(m_nAdsCoolStartTimestamp, t, AdsCoolDownTimeUpdateEvent);
}
DateTime AdventureInfo::GetAdsCoolDownEndTime() const { return VyUtils::Timestamp2DateTime(m_nAdsCoolEndTimestamp); }
void AdventureInfo::SetAdsCoolDownEndTime(DateTime t) {
    SetTimestamp(m_nAdsCoolEndTimestamp, t, AdsCoolDownTimeUpdateEvent);
}
DateTime AdventureInfo::GetResetTime() const { return VyUtils::Timestamp2DateTime(m_nResetTimestamp); }
void AdventureInfo::SetResetTime(DateTime t) { SetTimestamp(m_nResetTimestamp, t, ListResetTimeUpdateEvent); }

void AdventureInfo::SetCount(int nCount) {
    // Raises no event, even when the number differs.
    m_nCount = nCount;
    SetDirty();
}

void AdventureInfo::ResetList(int nCount, const AdventureTable& cfg) {
    // InitListWithConfig writes only indices 0 to nCount - 1; without the clear, rolling 3 offers
    // over 5 would leave the old ones at 3 and 4. The current id is not reset, so a value set
    // earlier now refers to the new list.
    m_mapListInfo.clear();
    InitListWithConfig(nCount, cfg);
}

void AdventureInfo::ResetList(const std::vector<AdventureType>& lstType, const AdventureTable& cfg) {
    m_mapListInfo.clear();
    int nIndex = 0;
    // A quality without a row still takes an index, with an empty offer, so index i always matches
    // lstType[i].
    for (AdventureType eType : lstType) m_mapListInfo[nIndex++] = CreateRewardInfoWithType(eType, cfg);
    SetDirty();
    ListUpdateEvent.Invoke(*this, EventData{});
}

void AdventureInfo::InitListWithConfig(int nCount, const AdventureTable& cfg) {
    long long nTotal = 0;
    // Negative weights count as 0 here and in the walk below; the two must agree or the draw would
    // not fit the sum.
    for (const auto& [eType, row] : cfg) nTotal += row.weight > 0 ? row.weight : 0;
    // Summed in 64 bits and capped because Random is given an int bound.
    if (nTotal > INT_MAX) nTotal = INT_MAX;
    // An empty table adds no offers, but the mark and the event below still follow.
    for (int k = 0; k < nCount && !cfg.empty(); ++k) {
        // Weights 50, 30 and 20 give r from 0 to 99. For r = 65 the first row does not match and
        // leaves 15, which is below 30, so the second is chosen. Draws are independent, so a
        // quality can appear more than once.
        long long r = VyUtils::Random(0, (int)nTotal);
        const AdventureCfg* chosen = nullptr;
        for (const auto& [eType, row] : cfg) {
            long long w = row.weight > 0 ? row.weight : 0;
            if (r < w) {
                chosen = &row;
                break;
            }
            r -= w;
        }
        // Weights that are all zero (a table fault) still give an offer.
        if (!chosen) chosen = &cfg.First()->second;
        m_mapListInfo[k] = CreateRewardInfoWithType(chosen->type, cfg);
    }
    SetDirty();
    ListUpdateEvent.Invoke(*this, EventData{});
}

AdventureRewardInfo AdventureInfo::CreateRewardInfoWithType(AdventureType eType, const AdventureTable& cfg) {
    AdventureRewardInfo info;
    const AdventureCfg* row = cfg.Find(eType);
    if (!row) return info;
    info.id = row->id;
    // With no candidates the main reward keeps id 0 and amount 0.
    if (!row->bonus.empty()) {
        const AdventureRewardType& main = row->bonus[VyUtils::Random(0, (int)row->bonus.size())];
        info.mainRewardId = main.id;
        info.mainRewardCount = RandomAmount(main.min, main.max);
    }
    // Candidates are distinct entries, not distinct ids. Two with the same id share one slot with
    // the last amount, so subReward can be shorter than otherAmount.
    for (const AdventureRewardType& sub : GetConfigSubReward(row->otherBonus, row->otherAmount))
        info.SetSubReward(sub.id, RandomAmount(sub.min, sub.max));
    return info;
}

std::vector<AdventureRewardType> AdventureInfo::GetConfigSubReward(const std::vector<AdventureRewardType>& lst,
                                                                   int nCount) {
    // Draws without replacement from a copy, leaving the table row intact. Asking for more than
    // the list holds returns all of it in drawn order; 0 or less returns nothing.
    std::vector<AdventureRewardType> remaining = lst;
    std::vector<AdventureRewardType> taken;
    for (int i = 0; i < nCount && !remaining.empty(); ++i) {
        int nIndex = VyUtils::Random(0, (int)remaining.size());
        taken.push_back(remaining[nIndex]);
        remaining.erase(remaining.begin() + nIndex);
    }
    return taken;
}

}  // namespace core
