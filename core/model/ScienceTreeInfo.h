#pragma once
// Saved science tree: per link the levels of its leaves, in leaf order, and
// the link's talent-point record. Saved under the user key "science".
#include <list>
#include <utility>

#include "core/config/CfgDict.h"
#include "core/config/TalentCfg.h"
#include "core/model/ModelInfoBase.h"
#include "engine/Event.h"

namespace core {

struct ScienceTreeInfoDataKey {
    static constexpr const char* LEAF = "leaf";
    static constexpr const char* SKILL = "skill";
};

struct ScienceTreeLeafInfoDataKey {
    static constexpr const char* ID = "id";
    static constexpr const char* LV = "lv";
};

struct ScienceTreeSkillInfoDataKey {
    static constexpr const char* ID = "id";
    static constexpr const char* COUNT = "count";
    static constexpr const char* BUY = "buy";
};

// One leaf (talent) of a link: its id and level, 0 while locked.
class ScienceTreeLeafInfo : public ModelInfoBase {
public:
    struct EventData {};
    using LeafEvent = engine::Event<ScienceTreeLeafInfo&, const EventData&>;

    ScienceTreeLeafInfo() = default;
    ScienceTreeLeafInfo(int nId, int nLevel) : m_nId(nId), m_nLevel(nLevel) {}

    bool InitWithJson(const engine::Json& data) override;
    engine::Json GetJsonData() const override;
    void WriteJson(engine::JsonWriter& w) const override;

    int GetId() const { return m_nId; }
    int GetLevel() const { return m_nLevel; }
    // Stores a new level, raises LockUpdateEvent and marks the model changed;
    // nothing when the level is unchanged.
    void SetLevel(int nLevel);
    bool IsLocked() const { return m_nLevel <= 0; }

    LeafEvent LockUpdateEvent;

private:
    int m_nId = 0;
    int m_nLevel = 0;
};

// The talent points of one link: available and bought.
class ScienceTreeSkillInfo : public ModelInfoBase {
public:
    struct EventData {};
    using SkillEvent = engine::Event<ScienceTreeSkillInfo&, const EventData&>;

    ScienceTreeSkillInfo() = default;
    ScienceTreeSkillInfo(int nId, int nCount, int nBuyCount) : m_nId(nId), m_nCount(nCount), m_nBuyCount(nBuyCount) {}

    bool InitWithJson(const engine::Json& data) override;
    engine::Json GetJsonData() const override;
    void WriteJson(engine::JsonWriter& w) const override;

    int GetId() const { return m_nId; }
    int GetCount() const { return m_nCount; }
    int GetBuyCount() const { return m_nBuyCount; }
    // Both store, raise their event and mark the model changed only when the
    // value differs.
    void SetCount(int nCount);
    void SetBuyCount(int nBuyCount);

    SkillEvent CountUpdateEvent;
    SkillEvent BuyUpdateEvent;

private:
    int m_nId = 0;
    int m_nCount = 0;
    int m_nBuyCount = 0;
};

class ScienceTreeInfo : public ModelInfoBase {
public:
    using LeafList = std::list<ScienceTreeLeafInfo>;
    // Link number -> leaves in leaf order; links in insertion order. List
    // nodes keep their addresses, so leaf and skill references stay valid.
    using LeafMap = std::list<std::pair<int, LeafList>>;
    using SkillMap = std::list<std::pair<int, ScienceTreeSkillInfo>>;

    struct EventData {
        ScienceTreeSkillInfo* skill = nullptr;  // the record that was added
    };
    using TreeEvent = engine::Event<ScienceTreeInfo&, const EventData&>;

    bool InitWithJson(const engine::Json& data) override;
    engine::Json GetJsonData() const override;
    void WriteJson(engine::JsonWriter& w) const override;

    // Fills the leaves from the talent table: every row, in table order,
    // appended (level 0) to the list of its link. Marks the model changed.
    void InitWithConfig(const CfgDict<int, TalentCfg>& talent);

    // The leaves of a link, or nullptr.
    LeafList* GetLink(int nLink);
    const LeafList* GetLink(int nLink) const;
    // Number of links that have leaves.
    int GetLinkCount() const;
    // The leaf right before / after the given one in its link; nullptr for
    // the first / last leaf or a leaf that is not in the tree.
    ScienceTreeLeafInfo* GetPrevLeaf(const ScienceTreeLeafInfo& leaf);
    ScienceTreeLeafInfo* GetNextLeaf(const ScienceTreeLeafInfo& leaf);

    // The talent-point record of a link, or nullptr.
    ScienceTreeSkillInfo* GetSkillInfo(int nLink);
    const ScienceTreeSkillInfo* GetSkillInfo(int nLink) const;
    // Adds the record under its id: false (nothing added) when the id already
    // has one; otherwise stores it, raises AddSkillEvent, marks the model changed.
    bool AddSkillInfo(const ScienceTreeSkillInfo& info);

    LeafMap& GetLeafs() { return m_mapLeafs; }
    const LeafMap& GetLeafs() const { return m_mapLeafs; }
    SkillMap& GetSkills() { return m_mapSkill; }
    const SkillMap& GetSkills() const { return m_mapSkill; }

    TreeEvent AddSkillEvent;

private:
    LeafList& LinkOrCreate(int nLink);

    LeafMap m_mapLeafs;
    SkillMap m_mapSkill;
};

}  // namespace core
