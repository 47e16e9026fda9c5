#pragma once
// The science tree: three links of leaves (talents). Talent points of a link
// unlock its leaves and raise their levels; every unlocked leaf adds its value
// to one effect type, which the game rules ask for at the moment of use
// (GetValue). The levels and points live in the player's ScienceTreeInfo.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/config/TalentCfg.h"
#include "core/model/ScienceTreeInfo.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace core {
class UserInfo;
}

namespace progression {

class ScienceTree;

// Operate state of a leaf, as the screens read it.
enum class eLeafOperateType : int {
    locked = 0,       // locked, and the leaf before it is still locked
    can_unlock = 1,   // locked, the leaf before it (if any) is unlocked
    can_upgrade = 2,  // unlocked, below its highest level
    max_level = 3,    // at its highest level
};

class ScienceLeaf {
public:
    // Binds the saved record and the talent row of its id (none when the
    // table has no such row: such a leaf is worth nothing and cannot grow).
    void SetLeafInfo(core::ScienceTreeLeafInfo* info, core::ScienceTreeInfo* tree);

    int GetId() const;
    int GetLevel() const;
    // Stores the saved level and recomputes the value.
    void SetLevel(int nLevel);
    float GetValue() const { return m_fValue; }
    float GetValueByLevel(int nLevel) const;
    void CalculateValue();
    bool GetLocked() const { return GetLevel() <= 0; }
    bool IsLocked() const { return GetLocked(); }
    bool IsPrevLeafLocked() const;
    bool IsMaxLevel() const;
    int GetCanOperateType() const;
    // Talent points that take the leaf from its level to the next (0 when the
    // cost table has no entry for the level).
    int GetUpgradeCost() const;
    core::SkillPointType GetFuncType() const;
    int GetParam() const;
    int GetLinkIndex() const { return m_nLinkIndex; }
    void SetLinkIndex(int nLink) { m_nLinkIndex = nLink; }
    const core::TalentCfg* GetCfg() const { return _Cfg ? &*_Cfg : nullptr; }
    core::ScienceTreeLeafInfo* GetLeafInfo() const { return m_modelLeafInfo; }

    core::ScienceTreeLeafInfo* m_modelLeafInfo = nullptr;
    float m_fValue = 0.0f;
    int m_nLinkIndex = 0;
    std::optional<core::TalentCfg> _Cfg;

private:
    core::ScienceTreeInfo* m_pTreeInfo = nullptr;
};

class ScienceTree : public engine::SingletonBehaviour<ScienceTree> {
public:
    static constexpr int START_INDEX = 1;
    using delegateOnTreeInfoChanged = engine::Event<>;
    using LeafList = std::vector<std::unique_ptr<ScienceLeaf>>;
    using LeafLinks = std::vector<std::pair<int, LeafList>>;  // link -> leaves, in link order

    static ScienceTree* s_Instance() { return GetInstance(); }

    // Fills the core's science entries (start step and bonus lookups).
    void Awake() override;
    void OnDestroy() override;

    // Binds the player's record, fills it from the talent table on a first
    // start and builds the leaves. Run once in the start step.
    void InitScienceTree();

    // Summed value of the unlocked leaves of a link with this effect type
    // and parameter (a fraction: 0.05 is 5 %).
    float GetValue(int nLinkType, core::SkillPointType eFunType, int nPara) const;
    bool TryUpgrade(ScienceLeaf* leaf);
    // The smaller of the cost table's size and the row's own highest level.
    static int GetMaxLevel(int nId);

    ScienceLeaf* GetLeaf(int nLinkIndex, int nLeafIndex) const;
    const LeafLinks& GetLeafLinks() const { return m_dicLeaf; }
    core::ScienceTreeLeafInfo* GetPrevLeafInfo(const core::ScienceTreeLeafInfo& info) const;
    ScienceLeaf* GetCurSelectedLeaf() const { return m_CurSelectedLeaf; }

    // Talent points of a link.
    int GetTalentPoint(int nLink) const;
    int GetSkillPoint(int nLink) const { return GetTalentPoint(nLink); }
    void SetTalentPoint(int nLink, int nValue);
    // Sets the count and raises the money-changed event.
    void SetSkillPoint(int nLink, int nValue);
    // Rewards and payments: current + delta, never below 0.
    void ChangeTalentPoint(int nLink, int nDelta);
    void IncTalentPoint(int nLink, int nValue, bool bAddBuyCount);
    void DecTalentPoint(int nLink, int nValue);
    int GetTalentBuyCount(int nLink) const;
    void SetTalentBuyCount(int nLink, int nValue);
    void IncTalentBuyCount(int nLink, int nValue);
    core::ScienceTreeSkillInfo* GetSkillInfo(int nLink) const;

    core::ScienceTreeInfo* GetModel() const { return m_modelScienceTree; }

    delegateOnTreeInfoChanged eventOnTreeInfoChanged;

private:
    void OnSkillCountUpdate(core::ScienceTreeSkillInfo&, const core::ScienceTreeSkillInfo::EventData&) {}
    void TriggerMoneyChanged(int nLink, int nCount) const;
    void Unbind();

    std::shared_ptr<core::UserInfo> m_pUser;  // keeps the bound record alive
    core::ScienceTreeInfo* m_modelScienceTree = nullptr;
    LeafLinks m_dicLeaf;
    ScienceLeaf* m_CurSelectedLeaf = nullptr;
    std::vector<std::pair<core::ScienceTreeSkillInfo*, int>> m_lstCountHandlers;
};

}  // namespace progression
