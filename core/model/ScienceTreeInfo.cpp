/*
 * Loads, saves, builds and searches the science tree, which is kept as two lists keyed by link
 * number: the leaves of a link and its talent-point record. The tree starts either from the talent
 * table, with leaves at level 0, or from a save, where levels and points are brought into range
 * and repeated leaves are dropped. Setters and AddSkillInfo store first, then raise their event,
 * then mark the model changed, so a handler sees the new value. GetJsonData and WriteJson produce
 * the same members and must be changed together.
 */
#include "core/model/ScienceTreeInfo.h"
#include "core/model/SaveValue.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/config/CfgUtil.h"
#include "core/config/Configures.h"
#include "engine/Log.h"

namespace core {

namespace {
// Highest level of a leaf: its row's maximum, bounded by the cost table. A
// leaf the tables do not know keeps any level (it is worth nothing).
int LeafMaxLevel(int id) {
    // A row maximum of 10 with 8 cost entries gives 8. The outer max keeps a negative row maximum
    // from putting the upper bound below the lower bound of 0; an empty cost table also gives 0,
    // so known leaves then load at level 0.
    const TalentCfg* row = Configures::talent.Find(id);
    if (!row) return save::kIntMax;
    return std::max(0, std::min(row->maxLevel, (int)Configures::sys.talentCommon.size()));
}
}  // namespace

// ---- ScienceTreeLeafInfo ----

bool ScienceTreeLeafInfo::InitWithJson(const engine::Json& data) {
    // The id has to be read before the level, because the level's upper bound is looked up by it.
    save::ReadInt(data, ScienceTreeLeafInfoDataKey::ID, m_nId);
    save::ReadInt(data, ScienceTreeLeafInfoDataKey::LV, m_nLevel, 0, LeafMaxLevel(m_nId));
    return true;
}

engine::Json ScienceTreeLeafInfo::GetJsonData() const {
    engine::Json j = engine::Json::object();
    j[ScienceTreeLeafInfoDataKey::ID] = m_nId;
    j[ScienceTreeLeafInfoDataKey::LV] = m_nLevel;
    return j;
}

void ScienceTreeLeafInfo::WriteJson(engine::JsonWriter& w) const {
    w.BeginObject();
    w.Key(ScienceTreeLeafInfoDataKey::ID).Int(m_nId);
    w.Key(ScienceTreeLeafInfoDataKey::LV).Int(m_nLevel);
    w.EndObject();
}

void ScienceTreeLeafInfo::SetLevel(int nLevel) {
    // Setting the same level again must stay silent, or handlers would run and the save would be
    // marked changed for nothing.
    if (nLevel == m_nLevel) return;
    m_nLevel = nLevel;
    LockUpdateEvent.Invoke(*this, EventData{});
    SetDirty();
}

// ---- ScienceTreeSkillInfo ----

bool ScienceTreeSkillInfo::InitWithJson(const engine::Json& data) {
    save::ReadInt(data, ScienceTreeSkillInfoDataKey::ID, m_nId);
    // Talent points and bought points are never negative.
    save::ReadInt(data, ScienceTreeSkillInfoDataKey::COUNT, m_nCount, 0, save::kIntMax);
    save::ReadInt(data, ScienceTreeSkillInfoDataKey::BUY, m_nBuyCount, 0, save::kIntMax);
    return true;
}

engine::Json ScienceTreeSkillInfo::GetJsonData() const {
    engine::Json j = engine::Json::object();
    j[ScienceTreeSkillInfoDataKey::ID] = m_nId;
    j[ScienceTreeSkillInfoDataKey::COUNT] = m_nCount;
    j[ScienceTreeSkillInfoDataKey::BUY] = m_nBuyCount;
    return j;
}

void ScienceTreeSkillInfo::WriteJson(engine::JsonWriter& w) const {
    w.BeginObject();
    w.Key(ScienceTreeSkillInfoDataKey::ID).Int(m_nId);
    w.Key(ScienceTreeSkillInfoDataKey::COUNT).Int(m_nCount);
    w.Key(ScienceTreeSkillInfoDataKey::BUY).Int(m_nBuyCount);
    w.EndObject();
}

void ScienceTreeSkillInfo::SetCount(int nCount) {
    if (nCount == m_nCount) return;
    m_nCount = nCount;
    CountUpdateEvent.Invoke(*this, EventData{});
    SetDirty();
}

void ScienceTreeSkillInfo::SetBuyCount(int nBuyCount) {
    if (nBuyCount == m_nBuyCount) return;
    m_nBuyCount = nBuyCount;
    BuyUpdateEvent.Invoke(*this, EventData{});
    SetDirty();
}

// ---- ScienceTreeInfo ----

bool ScienceTreeInfo::InitWithJson(const engine::Json& data) {
    // A value that is not an object is accepted as an empty tree and leaves the lists as they are.
    // Leaves are appended to what the lists already hold, and the copy counts below cover this
    // document only, so loading expects a tree that has no leaves yet.
    if (!data.is_object()) return true;
    if (const engine::Json* leaf = engine::json::Find(data, ScienceTreeInfoDataKey::LEAF); leaf && leaf->is_object()) {
        // One record per leaf: every copy would add the leaf's bonus again.
        // The first keeps its place and level; the others go, one warning
        // for each repeated leaf.
        std::unordered_map<int, int> copies;
        std::vector<int> repeated;
        for (auto it = leaf->begin(); it != leaf->end(); ++it) {
            int nLink = 0;
            if (!cfg::ParseIntKey(it.key(), nLink) || !it.value().is_array()) continue;
            // The link is created before its elements are read, so an empty array still leaves a
            // link with no leaves; GetLinkCount does not count such a link.
            LeafList& list = LinkOrCreate(nLink);
            for (const engine::Json& element : it.value()) {
                // The counts run across the whole document, so a leaf saved under link 1 and again
                // under link 2 stays only in the link that is read first.
                ScienceTreeLeafInfo info;
                info.InitWithJson(element);
                // (Records without an id name no leaf and add nothing.)
                if (info.GetId() > 0 && ++copies[info.GetId()] > 1) {
                    // Noting the id at its second copy only gives one warning per leaf: a leaf
                    // saved three times is listed once.
                    if (copies[info.GetId()] == 2) repeated.push_back(info.GetId());
                    continue;
                }
                list.push_back(std::move(info));
            }
        }
        // The warnings wait until the walk is over, because only then do the counts hold the
        // totals they print.
        for (int id : repeated)
            engine::Log::Warning("Save repaired: science leaf " + std::to_string(id) + " saved " +
                                 std::to_string(copies[id]) + " times, the first kept");
    }
    if (const engine::Json* skill = engine::json::Find(data, ScienceTreeInfoDataKey::SKILL);
        skill && skill->is_object()) {
        for (auto it = skill->begin(); it != skill->end(); ++it) {
            int nLink = 0;
            if (!cfg::ParseIntKey(it.key(), nLink)) continue;
            ScienceTreeSkillInfo info;
            info.InitWithJson(it.value());
            // The object key decides the link, not the id inside the record. A link that already
            // has a record is overwritten in its node, so pointers to that record stay valid.
            if (ScienceTreeSkillInfo* existing = GetSkillInfo(nLink)) {
                *existing = std::move(info);
            } else {
                m_mapSkill.emplace_back(nLink, std::move(info));
            }
        }
    }
    return true;
}

engine::Json ScienceTreeInfo::GetJsonData() const {
    engine::Json leafs = engine::Json::object();
    for (const auto& [nLink, list] : m_mapLeafs) {
        engine::Json arr = engine::Json::array();
        for (const ScienceTreeLeafInfo& leaf : list) arr.push_back(leaf.GetJsonData());
        // Assigning by key means that a link listed twice ends up with its last list; WriteByLink
        // below reproduces this for the streamed form.
        leafs[std::to_string(nLink)] = std::move(arr);
    }
    engine::Json skills = engine::Json::object();
    for (const auto& [nLink, info] : m_mapSkill) skills[std::to_string(nLink)] = info.GetJsonData();
    engine::Json j = engine::Json::object();
    j[ScienceTreeInfoDataKey::LEAF] = std::move(leafs);
    j[ScienceTreeInfoDataKey::SKILL] = std::move(skills);
    return j;
}

namespace {
// Writes a list keyed by link number as an object, as the document does: a
// link listed twice (the lists can be edited from outside) keeps its first
// place and takes its last entry.
template <class List, class WriteValue>
void WriteByLink(engine::JsonWriter& w, const List& list, WriteValue writeValue) {
    // For the entries (1, A), (2, B), (1, C) this writes 1 with C, then 2 with B. The streaming
    // writer cannot replace a key already written, so the last entry has to be found before the
    // key goes out.
    w.BeginObject();
    for (auto it = list.begin(); it != list.end(); ++it) {
        bool seen = false;
        // Looks only at the entries before this one; a match means the link was already written at
        // its first place.
        for (auto e = list.begin(); e != it && !seen; ++e) seen = e->first == it->first;
        if (seen) continue;
        auto last = it;
        for (auto e = std::next(it); e != list.end(); ++e)
            if (e->first == it->first) last = e;
        w.Key(std::to_string(it->first));
        writeValue(last->second);
    }
    w.EndObject();
}
}  // namespace

void ScienceTreeInfo::WriteJson(engine::JsonWriter& w) const {
    w.BeginObject();
    w.Key(ScienceTreeInfoDataKey::LEAF);
    WriteByLink(w, m_mapLeafs, [&w](const LeafList& leaves) {
        w.BeginArray();
        for (const ScienceTreeLeafInfo& leaf : leaves) leaf.WriteJson(w);
        w.EndArray();
    });
    w.Key(ScienceTreeInfoDataKey::SKILL);
    WriteByLink(w, m_mapSkill, [&w](const ScienceTreeSkillInfo& skill) { skill.WriteJson(w); });
    w.EndObject();
}

ScienceTreeInfo::LeafList& ScienceTreeInfo::LinkOrCreate(int nLink) {
    if (LeafList* list = GetLink(nLink)) return *list;
    m_mapLeafs.emplace_back(nLink, LeafList{});
    // The reference outlives later insertions because the map is a std::list; in a vector the next
    // new link could invalidate it.
    return m_mapLeafs.back().second;
}

void ScienceTreeInfo::InitWithConfig(const CfgDict<int, TalentCfg>& talent) {
    // Destroys the old leaves, so pointers and references to them end here; the talent-point
    // records are kept. Rows with ids 1, 2, 3 and types 1, 2, 1 give link 1 the leaves 1 and 3,
    // and link 2 the leaf 2.
    m_mapLeafs.clear();
    for (const auto& [nId, row] : talent) LinkOrCreate(row.type).emplace_back(row.id, 0);
    SetDirty();
}

ScienceTreeInfo::LeafList* ScienceTreeInfo::GetLink(int nLink) {
    for (auto& [n, list] : m_mapLeafs)
        if (n == nLink) return &list;
    return nullptr;
}

const ScienceTreeInfo::LeafList* ScienceTreeInfo::GetLink(int nLink) const {
    for (const auto& [n, list] : m_mapLeafs)
        if (n == nLink) return &list;
    return nullptr;
}

int ScienceTreeInfo::GetLinkCount() const {
    int n = 0;
    for (const auto& [nLink, list] : m_mapLeafs)
        if (!list.empty()) ++n;
    return n;
}

ScienceTreeLeafInfo* ScienceTreeInfo::GetPrevLeaf(const ScienceTreeLeafInfo& leaf) {
    for (auto& [nLink, list] : m_mapLeafs) {
        // Starts again at null for each link, so the first leaf of a link does not get the last
        // leaf of the link before it.
        ScienceTreeLeafInfo* prev = nullptr;
        for (ScienceTreeLeafInfo& cur : list) {
            // Leaves are matched by address, not by id: the argument must be the leaf held in the
            // tree, and a copy of it yields nullptr.
            if (&cur == &leaf) return prev;
            prev = &cur;
        }
    }
    return nullptr;
}

ScienceTreeLeafInfo* ScienceTreeInfo::GetNextLeaf(const ScienceTreeLeafInfo& leaf) {
    for (auto& [nLink, list] : m_mapLeafs) {
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (&*it != &leaf) continue;
            auto next = std::next(it);
            return next == list.end() ? nullptr : &*next;
        }
    }
    return nullptr;
}

ScienceTreeSkillInfo* ScienceTreeInfo::GetSkillInfo(int nLink) {
    for (auto& [n, info] : m_mapSkill)
        if (n == nLink) return &info;
    return nullptr;
}

const ScienceTreeSkillInfo* ScienceTreeInfo::GetSkillInfo(int nLink) const {
    for (const auto& [n, info] : m_mapSkill)
        if (n == nLink) return &info;
    return nullptr;
}

bool ScienceTreeInfo::AddSkillInfo(const ScienceTreeSkillInfo& info) {
    // Here the record's own id is the link number, unlike loading, where the object key is.
    if (GetSkillInfo(info.GetId())) return false;
    m_mapSkill.emplace_back(info.GetId(), info);
    EventData ev;
    // Handlers get the stored copy, not the caller's argument, so changes they make reach the
    // tree.
    ev.skill = &m_mapSkill.back().second;
    AddSkillEvent.Invoke(*this, ev);
    SetDirty();
    return true;
}

}  // namespace core
