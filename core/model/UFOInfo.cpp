#include "core/model/UFOInfo.h"
#include "core/model/SaveValue.h"

#include <algorithm>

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

bool UFOInfo::InitWithJson(const engine::Json& data) {
    if (const engine::Json* rewards = engine::json::Find(data, UFODataKey::REWARD); rewards && rewards->is_array()) {
        for (const engine::Json& element : *rewards) {
            auto info = std::make_shared<UFORewardInfo>();
            info->InitWithJson(element);
            m_lstRewards.push_back(std::move(info));
        }
    }
    save::ReadInt(data, UFODataKey::COUNT, m_nCount);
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
