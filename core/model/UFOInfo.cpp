#include "core/model/UFOInfo.h"
#include "core/model/SaveValue.h"

#include <algorithm>
#include <string>

#include "core/config/Configures.h"
#include "engine/Log.h"

namespace core {

// ---- UFORewardInfo ----

std::shared_ptr<UFORewardInfo> UFORewardInfo::Create(int trackId, int id, UFOType type, int count, int param) {
    auto info = std::make_shared<UFORewardInfo>();
    info->trackId = trackId;
    info->id = id;
    info->type = type;
    info->count = count;
    info->param = param;
    return info;
}

bool UFORewardInfo::InitWithJson(const engine::Json& data) {
    save::ReadInt(data, UFORewardDataKey::ID, id);
    int nType = 0;
    // Types the rules do not know stay queued untouched, so keep the number.
    if (save::ReadInt(data, UFORewardDataKey::TYPE, nType)) type = static_cast<UFOType>(nType);
    save::ReadInt(data, UFORewardDataKey::COUNT, count);
    save::ReadInt(data, UFORewardDataKey::PARAM, param);
    save::ReadInt(data, UFORewardDataKey::TRACK_ID, trackId);
    return true;
}

engine::Json UFORewardInfo::GetJsonData() const {
    engine::Json j = engine::Json::object();
    j[UFORewardDataKey::ID] = id;
    j[UFORewardDataKey::TYPE] = (int)type;
    j[UFORewardDataKey::COUNT] = count;
    j[UFORewardDataKey::PARAM] = param;
    j[UFORewardDataKey::TRACK_ID] = trackId;
    return j;
}

void UFORewardInfo::WriteJson(engine::JsonWriter& w) const {
    w.BeginObject();
    w.Key(UFORewardDataKey::ID).Int(id);
    w.Key(UFORewardDataKey::TYPE).Int((int)type);
    w.Key(UFORewardDataKey::COUNT).Int(count);
    w.Key(UFORewardDataKey::PARAM).Int(param);
    w.Key(UFORewardDataKey::TRACK_ID).Int(trackId);
    w.EndObject();
}

// ---- UFOInfo ----

namespace {
// Claimed rewards are applied within a second of the claim (a vehicle reward
// when its track is current again), so a player's queue holds a few at most;
// a longer one is an edited save and is cut to this length.
constexpr size_t kMaxQueuedRewards = 20;

// The most a claimed reward of this kind can hold: the largest amount of the
// offers that give it (same type, and the same item for item rewards), or
// of any offer when none does. 0 without a table.
int MostTheTableGives(const UFORewardInfo& r) {
    int most = 0, mostOfAny = 0;
    for (const auto& [id, row] : Configures::ufo) {
        if (row.bonus.empty()) continue;
        const UFORewardCfg& b = row.bonus.front();
        mostOfAny = std::max(mostOfAny, b.num);
        const bool item = row.type != UFOType::FreeAutomobile;
        if (row.type == r.type && (!item || b.rewardId == r.id)) most = std::max(most, b.num);
    }
    return std::max(1, most > 0 ? most : mostOfAny);
}
}  // namespace

bool UFOInfo::InitWithJson(const engine::Json& data) {
    if (const engine::Json* rewards = engine::json::Find(data, UFODataKey::REWARD); rewards && rewards->is_array()) {
        if (rewards->size() > kMaxQueuedRewards)
            engine::Log::Warning("Save repaired: ufo.reward holds " + std::to_string(rewards->size()) +
                                 " rewards, the first " + std::to_string(kMaxQueuedRewards) + " kept");
        for (const engine::Json& element : *rewards) {
            if (m_lstRewards.size() >= kMaxQueuedRewards) break;
            auto info = std::make_shared<UFORewardInfo>();
            info->InitWithJson(element);
            // A count is never more than an offer gives (each unit becomes an
            // item or a box when it is applied).
            if (!Configures::ufo.empty())
                info->count = save::Clamp("ufo.reward[" + std::to_string(m_lstRewards.size()) + "].count", info->count,
                                          1, MostTheTableGives(*info));
            m_lstRewards.push_back(std::move(info));
        }
    }
    save::ReadInt(data, UFODataKey::COUNT, m_nCount, 0, save::kIntMax);
    return true;
}

engine::Json UFOInfo::GetJsonData() const {
    engine::Json arr = engine::Json::array();
    for (const auto& info : m_lstRewards) arr.push_back(info->GetJsonData());
    engine::Json j = engine::Json::object();
    j[UFODataKey::REWARD] = std::move(arr);
    j[UFODataKey::COUNT] = m_nCount;
    return j;
}

void UFOInfo::WriteJson(engine::JsonWriter& w) const {
    w.BeginObject();
    w.Key(UFODataKey::REWARD).BeginArray();
    for (const auto& info : m_lstRewards)
        if (info) info->WriteJson(w);
    w.EndArray();
    w.Key(UFODataKey::COUNT).Int(m_nCount);
    w.EndObject();
}

void UFOInfo::SetCurUFOCfgId(int cfgId) {
    if (cfgId == m_nCurCfgId) return;
    m_nCurCfgId = cfgId;
    ActivateUpdateEvent.Invoke(*this, EventData{});
    SetDirty();
}

void UFOInfo::AddReward(std::shared_ptr<UFORewardInfo> info) {
    if (!info) return;
    m_lstRewards.push_back(std::move(info));
    SetDirty();
    RewardUpdateEvent.Invoke(*this, EventData{true});
}

bool UFOInfo::RemoveReward(const UFORewardInfo* info) {
    auto it = std::find_if(m_lstRewards.begin(), m_lstRewards.end(),
                           [info](const std::shared_ptr<UFORewardInfo>& p) { return p.get() == info; });
    if (!info || it == m_lstRewards.end()) return false;
    // Keep the reward alive until the handlers have run.
    std::shared_ptr<UFORewardInfo> removed = *it;
    m_lstRewards.erase(it);
    SetDirty();
    RewardUpdateEvent.Invoke(*this, EventData{false});
    return true;
}

void UFOInfo::AddCount(int i) {
    m_nCount += i;
    m_nCurGameCount += i;
    AddCountEvent.Invoke(*this, EventData{});
    SetDirty();
}

}  // namespace core
