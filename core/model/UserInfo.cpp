/*
 * Loads, saves and changes the player record, and repairs damaged rows while loading. InitWithJson
 * goes through the saved members in the order found, hands nested records to their own readers,
 * and lets ReadPlanetRows and MergeRunningBoosts mend their lists. Both repairs look things up in
 * the Configures tables, so those must be loaded before the save is read. GetJsonData builds the
 * document as a tree and WriteJson streams the same members, so a new saved member has to be added
 * to both and to the reader. The setters store first, then raise their event, then mark the record
 * changed.
 */
#include "core/model/UserInfo.h"
#include "core/model/SaveValue.h"

#include "core/config/CfgUtil.h"
#include "core/config/Configures.h"
#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_set>

#include "engine/Log.h"

namespace core {

namespace {
// Narrows a 64-bit cash difference without wrapping. For example, a new value of -2147483648 with
// 10 in hand gives -2147483658, which comes back as -2147483648.
int ClampToInt(int64_t v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return (int)v;
}

// The kind number of a "reward" member: its decimal name, or the kind's
// enumeration name as older builds wrote it.
bool RewardKindFromName(const std::string& name, int& kind, bool& byNumber) {
    // The number is tried first: "2" gives kind 2 with byNumber true, while "Automobile" gives the
    // same kind with byNumber false. A number is not checked against RewardType, so a kind the
    // enumeration lacks is still accepted here. A name that matches nothing returns false, and the
    // caller skips the member.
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

// Members missing from the save keep the value the record already has, and a key no branch knows
// is ignored, so it is gone after the next save. The lists are appended to, not cleared, which
// means this has to run on a fresh record. The result is true even when the data is not an object.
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
            // A list saved as another JSON kind is passed over and the remaining members are still
            // read.
            if (!v.is_array()) continue;
            for (const engine::Json& e : v) {
                auto card = std::make_shared<CardInfo>();
                card->InitWithJson(e);
                m_lstCards.push_back(card);
            }
        } else if (key == K::PLANETS) {
            if (!v.is_array()) continue;
            ReadPlanetRows(v);
        } else if (key == K::ITEMS) {
            if (!v.is_array()) continue;
            for (const engine::Json& e : v) {
                auto item = std::make_shared<ItemInfo>();
                item->InitWithJson(e);
                m_lstItems.push_back(item);
            }
            // Runs after the loop because items are compared with each other, so the list has to
            // be complete.
            MergeRunningBoosts();
        } else if (key == K::TASK) {
            if (!v.is_array()) continue;
            // One record per task: the first read stays, so a copy cannot
            // make a collected reward collectable again; a copy of the same
            // day that says collected keeps it collected.
            OrderedMap<int, int> repeated;  // id -> copies, in the order found
            for (const engine::Json& e : v) {
                auto task = std::make_shared<TaskInfo>();
                task->InitWithJson(e);
                // Points into the map at the record kept for this id, so the status change below
                // reaches the stored task and not a copy.
                TaskPtr* first = m_task.Find(task->GetId());
                if (!first || !*first) {
                    m_task.Set(task->GetId(), task);
                    continue;
                }
                const int* seen = repeated.Find(task->GetId());
                // Starts at 2 because the kept record counts too: a task saved three times goes to
                // 2, then 3, and the warning says 3. Apart from a collected status of the same
                // day, what a copy holds is lost with it.
                repeated.Set(task->GetId(), seen ? *seen + 1 : 2);
                if (task->GetStatus() == TaskStatus::Received && task->GetDays() == (*first)->GetDays())
                    (*first)->SetStatus(TaskStatus::Received);
            }
            for (const auto& [id, copies] : repeated)
                engine::Log::Warning("Save repaired: task " + std::to_string(id) + " saved " + std::to_string(copies) +
                                     " times, the first kept");
        } else if (key == K::REWARD) {
            if (!v.is_object()) continue;
            // Members named by the kind's number win over the old names.
            std::vector<int> byNumber;
            for (auto r = v.begin(); r != v.end(); ++r) {
                int kind = 0, count = 0;
                bool numeric = false;
                if (!RewardKindFromName(r.key(), kind, numeric) || !save::AsInt(r.value(), key, count, 0, save::kIntMax)) continue;
                if (numeric) {
                    // Overwrites whatever an old name put there, which makes the result
                    // independent of member order. With "Item": 3 and "1": 5, kind 1 ends as 5
                    // either way: read last, the number replaces the 3; read first, it is listed
                    // in byNumber and the old name is skipped.
                    m_reward.Set(kind, count);
                    byNumber.push_back(kind);
                } else if (std::find(byNumber.begin(), byNumber.end(), kind) == byNumber.end() &&
                           !m_reward.Contains(kind)) {
                    m_reward.Set(kind, count);
                }
            }
        } else if (key == K::SCIENCE_TREE) {
            // From here on the value is passed over without a check of its JSON kind, so each
            // nested reader has to cope with one that is not an object.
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

// The planet rows stand by id (the row of planet p at element p - 1). A row
// of a planet no table knows, or a second row of a planet, would shift the
// planets after it, so each is dropped unread (the first row of a planet
// stays), with one warning for each kind; a row without an id takes the
// planet of its place when no other row names that one. Places no row fills
// stay empty for the repair from the default save. Without tables the rows
// are kept as they stand.
void UserInfo::ReadPlanetRows(const engine::Json& rows) {
    // Gives 0 for a row that is not an object, has no id member or holds an id that does not read
    // as an integer. The code below treats 0 and negative ids alike, as a row without an id.
    auto savedId = [](const engine::Json& e) {
        int id = 0;
        const engine::Json* v = e.is_object() ? engine::json::Find(e, PlanetInfoDataKey::ID) : nullptr;
        return v && engine::json::AsInt(*v, id) ? id : 0;
    };
    if (Configures::planet.empty()) {
        // With no table to check ids against, a row's place alone decides which planet
        // GetBigMapWithIndex finds it under.
        for (const engine::Json& e : rows) {
            auto planet = std::make_shared<PlanetInfo>();
            planet->InitWithJson(e);
            m_lstPlanets.push_back(planet);
        }
        return;
    }
    // Needs its own pass before rows are placed, so that a row without an id cannot take a planet
    // that a later row names. Given a row without an id followed by one with id 1, the first would
    // fit planet 1 by place, but 1 is already named, so it is dropped and the second row fills
    // element 0.
    std::unordered_set<int> named;
    for (const engine::Json& e : rows)
        if (const int id = savedId(e); id > 0) named.insert(id);
    std::vector<int> unknown;
    OrderedMap<int, int> repeated;  // id -> copies, in the order found
    size_t i = 0;
    for (const engine::Json& e : rows) {
        // Counted before any row is skipped, so a dropped row still uses up its place and the ones
        // after it keep theirs.
        const size_t place = i++;
        int id = savedId(e);
        bool taken = false;
        // The bound on place is tested before the cast, so place + 1 cannot overflow an int. For
        // rows with ids 1, none and 3, the middle one stands at place 1 and becomes planet 2,
        // provided the table knows that planet.
        if (id <= 0 && place < (size_t)save::kIntMax && Configures::planet.Find((int)place + 1) &&
            !named.count((int)place + 1)) {
            id = (int)place + 1;
            named.insert(id);
            taken = true;
        }
        // Also keeps the resize below within the ids of the table, so a huge saved id cannot blow
        // up the list. A row that had no id and found no free place shows up as 0 or its negative
        // id in the warning.
        if (id <= 0 || !Configures::planet.Find(id)) {
            unknown.push_back(id);
            continue;
        }
        const size_t at = (size_t)id - 1;
        // Growing fills the new elements with null. If planet 4 is read first, elements 0 to 2 are
        // null until their own rows arrive, and a null element is what marks a planet as not read
        // yet.
        if (m_lstPlanets.size() <= at) m_lstPlanets.resize(at + 1);
        if (m_lstPlanets[at]) {
            const int* seen = repeated.Find(id);
            repeated.Set(id, seen ? *seen + 1 : 2);
            continue;
        }
        auto planet = std::make_shared<PlanetInfo>(id);
        planet->InitWithJson(e);
        if (taken) {
            engine::Log::Warning("Save repaired: planet row " + std::to_string(place) + " has no id, taken as planet " +
                                 std::to_string(id));
            // Rows with a saved id of 0 or below come this way too, and reading such a row can
            // replace the id given to the constructor, so it is set again after the read.
            planet->SetId(id);
        }
        m_lstPlanets[at] = planet;
    }
    if (!unknown.empty()) {
        std::string ids;
        // Lists at most five ids; with seven unknown rows the text ends in ", ..." while the count
        // still says 7.
        for (size_t k = 0; k < unknown.size() && k < 5; ++k) ids += (k ? ", " : "") + std::to_string(unknown[k]);
        if (unknown.size() > 5) ids += ", ...";
        engine::Log::Warning("Save repaired: " + std::to_string(unknown.size()) +
                             " planet rows of planets no table knows dropped (" + ids + ")");
    }
    for (const auto& [id, copies] : repeated)
        engine::Log::Warning("Save repaired: planet " + std::to_string(id) + " saved " + std::to_string(copies) +
                             " times, the first kept");
    if (!unknown.empty() || !repeated.empty()) SetDirty();
}

// Items of the same type and parameter share one running boost; a save that
// holds several running copies would add their bonus up. The first keeps
// running until the latest end among them, the others are dropped, one
// warning for each shared boost.
void UserInfo::MergeRunningBoosts() {
    // Type and parameter come from the item table, so without it nothing can be compared.
    if (Configures::item.empty()) return;
    struct Shared {
        int type, para;
        ItemPtr first;
        int copies;
    };
    std::vector<Shared> boosts;
    std::unordered_set<const ItemInfo*> dropped;
    for (const ItemPtr& item : m_lstItems) {
        if (!item || item->GetStatus() != ItemStaus::Working) continue;
        const ItemCfg* cfg = Configures::item.Find(item->GetId());
        if (!cfg) continue;
        // Matches on type and parameter, not on item id, so two different items with the same
        // effect are merged as well.
        auto b = std::find_if(boosts.begin(), boosts.end(),
                              [&](const Shared& s) { return s.type == cfg->type && s.para == cfg->para; });
        if (b == boosts.end()) {
            boosts.push_back({cfg->type, cfg->para, item, 1});
            continue;
        }
        ++b->copies;
        // Ends of 100, 250 and 180 leave the first item running until 250, with copies at 3.
        if (item->GetEndTime() > b->first->GetEndTime()) b->first->SetEndTime(item->GetEndTime());
        dropped.insert(item.get());
    }
    if (dropped.empty()) return;
    // Removal goes by object, not by id, so idle items with the same id stay in the list. Null
    // entries are left alone too.
    std::erase_if(m_lstItems, [&](const ItemPtr& i) { return i && dropped.count(i.get()); });
    for (const Shared& b : boosts)
        if (b.copies > 1)
            engine::Log::Warning("Save repaired: " + std::to_string(b.copies) + " running boosts of item " +
                                 std::to_string(b.first->GetId()) + " (type " + std::to_string(b.type) + ", para " +
                                 std::to_string(b.para) + ") share one");
    SetDirty();
}

engine::Json UserInfo::GetJsonData() const {
    using K = UserInfoDataKey;
    engine::Json j = engine::Json::object();
    j[K::CASH] = m_nCash;
    j[K::CUR_PLANET] = m_nCurPlanetId;
    j[K::CUR_TRACK] = m_nCurTrackId;
    j[K::SCIENCE_TREE] = m_science.GetJsonData();
    j[K::ADVENTURE] = m_adventure.GetJsonData();
    // Null places are skipped, so a later planet can move forward in the array. ReadPlanetRows
    // goes by the id in the row, not the place, to put it back.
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

// Each Key must be followed by exactly one value, which is why null entries are tested before
// anything is written for them and each nested WriteJson writes one complete value.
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
    // Subtracts in 64 bits because the difference of two ints may not fit in an int. The value is
    // already stored when the event goes out, so handlers that call GetCash see the new amount.
    e.cashOffset = ClampToInt((int64_t)nCash - (int64_t)old);
    CashUpdateEvent.Invoke(*this, e);
    SetDirty();
}

// The id is stored as given, without a look at the planet table. Setting the current id again
// raises no event and leaves the record unmarked; SetCurTrackId works the same way.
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

// Also null for a place inside the list that no row has filled. The list keeps ownership, so the
// pointer is good only while the row stays in it.
PlanetInfo* UserInfo::GetBigMapWithIndex(int n) const {
    if (n <= 0 || (size_t)n > m_lstPlanets.size()) return nullptr;
    return m_lstPlanets[(size_t)n - 1].get();
}

// RemoveItem raises the same event with the same data, so a handler has to look in GetItems to
// tell an added item from a removed one. Adding the same object twice puts it in the list twice.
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
    // Compares pointers, so another object with equal contents is not found. The null test is
    // needed because a null argument could match a null entry.
    if (!item || it == m_lstItems.end()) return false;
    // The argument may be a reference to the list's own element, which erase changes or destroys.
    // This copy keeps the item alive and correct for the handlers.
    ItemPtr keep = *it;
    m_lstItems.erase(it);
    EventData e;
    e.itemInfo = keep;
    ItemUpdateEvent.Invoke(*this, e);
    SetDirty();
    return true;
}

// Asking for an unknown id changes the record, since the new task is stored and will be saved. The
// map shares ownership of the task, so the reference stays good when other tasks are added.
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
