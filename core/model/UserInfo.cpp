#include "core/model/UserInfo.h"
#include "core/model/SaveValue.h"

#include "core/config/CfgUtil.h"
#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/Log.h"

namespace core {

namespace {
int ClampToInt(int64_t v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return (int)v;
}

// The kind number of a "reward" member: its decimal name, or the kind's
// enumeration name as older builds wrote it.
bool RewardKindFromName(const std::string& name, int& kind, bool& byNumber) {
    if (cfg::ParseIntKey(name, kind)) {
        byNumber = true;
        return true;
    }
    byNumber = false;
    if (name == "Item") {
        kind = (int)RewardType::Item;
        return true;
    }
    if (name == "Automobile") {
        kind = (int)RewardType::Automobile;
        return true;
    }
    return false;
}
}  // namespace

bool UserInfo::InitWithJson(const engine::Json& data) {
    if (!data.is_object()) return true;
    using K = UserInfoDataKey;
    for (auto it = data.begin(); it != data.end(); ++it) {
        const std::string& key = it.key();
        const engine::Json& v = it.value();
        if (key == K::CASH) {
            save::AsInt(v, key, m_nCash, 0, save::kIntMax);
        } else if (key == K::CUR_PLANET) {
            save::AsInt(v, key, m_nCurPlanetId, 0, save::kIntMax);
        } else if (key == K::CUR_TRACK) {
            save::AsInt(v, key, m_nCurTrackId, 0, save::kIntMax);
        } else if (key == K::CARD) {
            if (!v.is_array()) continue;
            for (const engine::Json& e : v) {
                auto card = std::make_shared<CardInfo>();
                card->InitWithJson(e);
                m_lstCards.push_back(card);
            }
        } else if (key == K::PLANETS) {
            if (!v.is_array()) continue;
            for (const engine::Json& e : v) {
                auto planet = std::make_shared<PlanetInfo>();
                planet->InitWithJson(e);
                m_lstPlanets.push_back(planet);
            }
        } else if (key == K::ITEMS) {
            if (!v.is_array()) continue;
            for (const engine::Json& e : v) {
                auto item = std::make_shared<ItemInfo>();
                item->InitWithJson(e);
                m_lstItems.push_back(item);
            }
        } else if (key == K::TASK) {
            if (!v.is_array()) continue;
            for (const engine::Json& e : v) {
                auto task = std::make_shared<TaskInfo>();
                task->InitWithJson(e);
                m_task.Set(task->GetId(), task);
            }
        } else if (key == K::REWARD) {
            if (!v.is_object()) continue;
            // Members named by the kind's number win over the old names.
            std::vector<int> byNumber;
            for (auto r = v.begin(); r != v.end(); ++r) {
                int kind = 0, count = 0;
                bool numeric = false;
                if (!RewardKindFromName(r.key(), kind, numeric) || !save::AsInt(r.value(), key, count, 0, save::kIntMax)) continue;
                if (numeric) {
                    m_reward.Set(kind, count);
                    byNumber.push_back(kind);
                } else if (std::find(byNumber.begin(), byNumber.end(), kind) == byNumber.end() &&
                           !m_reward.Contains(kind)) {
                    m_reward.Set(kind, count);
                }
            }
        } else if (key == K::SCIENCE_TREE) {
            m_science.InitWithJson(v);
        } else if (key == K::ADVENTURE) {
            m_adventure.InitWithJson(v);
        } else if (key == K::UFO) {
            m_ufo.InitWithJson(v);
        } else if (key == K::GUIDE) {
            m_guide.InitWithJson(v);
        } else if (key == K::TRIGGER_TIPS) {
            m_triggerTips.InitWithJson(v);
        } else if (key == K::MALL) {
            m_mall.InitWithJson(v);
        }
    }
    return true;
}

engine::Json UserInfo::GetJsonData() const {
    using K = UserInfoDataKey;
    engine::Json j = engine::Json::object();
    j[K::CASH] = m_nCash;
    j[K::CUR_PLANET] = m_nCurPlanetId;
    j[K::CUR_TRACK] = m_nCurTrackId;
    j[K::SCIENCE_TREE] = m_science.GetJsonData();
    j[K::ADVENTURE] = m_adventure.GetJsonData();
    engine::Json planets = engine::Json::array();
    for (const PlanetPtr& p : m_lstPlanets)
        if (p) planets.push_back(p->GetJsonData());
    j[K::PLANETS] = std::move(planets);
    engine::Json cards = engine::Json::array();
    for (const CardPtr& c : m_lstCards)
        if (c) cards.push_back(c->GetJsonData());
    j[K::CARD] = std::move(cards);
    engine::Json items = engine::Json::array();
    for (const ItemPtr& i : m_lstItems)
        if (i) items.push_back(i->GetJsonData());
    j[K::ITEMS] = std::move(items);
    // Written under the kind's number, the name the reader takes.
    engine::Json reward = engine::Json::object();
    for (const auto& [kind, count] : m_reward) reward[std::to_string(kind)] = count;
    j[K::REWARD] = std::move(reward);
    engine::Json tasks = engine::Json::array();
    for (const auto& [id, task] : m_task)
        if (task) tasks.push_back(task->GetJsonData());
    j[K::TASK] = std::move(tasks);
    j[K::UFO] = m_ufo.GetJsonData();
    j[K::GUIDE] = m_guide.GetJsonData();
    j[K::TRIGGER_TIPS] = m_triggerTips.GetJsonData();
    j[K::MALL] = m_mall.GetJsonData();
    return j;
}

void UserInfo::WriteJson(engine::JsonWriter& w) const {
    using K = UserInfoDataKey;
    w.BeginObject();
    w.Key(K::CASH).Int(m_nCash);
    w.Key(K::CUR_PLANET).Int(m_nCurPlanetId);
    w.Key(K::CUR_TRACK).Int(m_nCurTrackId);
    w.Key(K::SCIENCE_TREE);
    m_science.WriteJson(w);
    w.Key(K::ADVENTURE);
    m_adventure.WriteJson(w);
    w.Key(K::PLANETS).BeginArray();
    for (const PlanetPtr& p : m_lstPlanets)
        if (p) p->WriteJson(w);
    w.EndArray();
    w.Key(K::CARD).BeginArray();
    for (const CardPtr& c : m_lstCards)
        if (c) c->WriteJson(w);
    w.EndArray();
    w.Key(K::ITEMS).BeginArray();
    for (const ItemPtr& i : m_lstItems)
        if (i) i->WriteJson(w);
    w.EndArray();
    // The map's kinds are distinct, so their names are too.
    w.Key(K::REWARD).BeginObject();
    for (const auto& [kind, count] : m_reward) w.Key(std::to_string(kind)).Int(count);
    w.EndObject();
    w.Key(K::TASK).BeginArray();
    for (const auto& [id, task] : m_task)
        if (task) task->WriteJson(w);
    w.EndArray();
    w.Key(K::UFO);
    m_ufo.WriteJson(w);
    w.Key(K::GUIDE);
    m_guide.WriteJson(w);
    w.Key(K::TRIGGER_TIPS);
    m_triggerTips.WriteJson(w);
    w.Key(K::MALL);
    m_mall.WriteJson(w);
    w.EndObject();
}

void UserInfo::SetCash(int nCash) {
    engine::Log::Info("==========Cash New Val: " + std::to_string(nCash));
    if (nCash == m_nCash) return;
    int old = m_nCash;
    m_nCash = std::max(nCash, 0);
    EventData e;
    e.cashOffset = ClampToInt((int64_t)nCash - (int64_t)old);
    CashUpdateEvent.Invoke(*this, e);
    SetDirty();
}

void UserInfo::SetCurPlanetId(int nId) {
    if (nId == m_nCurPlanetId) return;
    m_nCurPlanetId = nId;
    PlanetIdUpdateEvent.Invoke(*this, EventData{});
    SetDirty();
}

void UserInfo::SetCurTrackId(int nId) {
    if (nId == m_nCurTrackId) return;
    m_nCurTrackId = nId;
    TrackIdUpdateEvent.Invoke(*this, EventData{});
    SetDirty();
}

PlanetInfo* UserInfo::GetBigMapWithIndex(int n) const {
    if (n <= 0 || (size_t)n > m_lstPlanets.size()) return nullptr;
    return m_lstPlanets[(size_t)n - 1].get();
}

void UserInfo::AddItem(const ItemPtr& item) {
    if (!item) return;
    m_lstItems.push_back(item);
    EventData e;
    e.itemInfo = item;
    ItemUpdateEvent.Invoke(*this, e);
    SetDirty();
}

bool UserInfo::RemoveItem(const ItemPtr& item) {
    auto it = std::find(m_lstItems.begin(), m_lstItems.end(), item);
    if (!item || it == m_lstItems.end()) return false;
    ItemPtr keep = *it;
    m_lstItems.erase(it);
    EventData e;
    e.itemInfo = keep;
    ItemUpdateEvent.Invoke(*this, e);
    SetDirty();
    return true;
}

TaskInfo& UserInfo::GetTask(int nId) {
    if (TaskPtr* t = m_task.Find(nId)) {
        if (*t) return **t;
    }
    auto task = std::make_shared<TaskInfo>(nId);
    m_task.Set(nId, task);
    SetDirty();
    return *task;
}

}  // namespace core
