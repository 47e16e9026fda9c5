/*
 * Wraps the player's saved talent record in leaf objects that join each saved level with its
 * config row. InitScienceTree has to run first: until then there are no leaves and point counts
 * read as 0. After that TryUpgrade turns points into levels, and GetValue sums the values the
 * leaves have cached. Leaves and handlers hold raw pointers into the record, which stays alive
 * through m_pUser until Unbind. Points can be written with or without the money event, depending
 * on the method chosen.
 */
#include "progression/ScienceTree.h"

#include <cstdint>
#include <string>

#include "core/config/Configures.h"
#include "core/model/Models.h"
#include "core/services/AudioManager.h"
#include "core/services/IdDefine.h"
#include "core/services/MoneyCounter.h"
#include "core/services/NotificationCenter.h"
#include "core/ui/UIManager.h"
#include "engine/Log.h"
#include "progression/ProgressionLinks.h"

namespace progression {

namespace {
// Not enough talent points for an upgrade.
constexpr int kTextNotEnoughTalentPoints = 10015;
}  // namespace

// ---- ScienceLeaf ----

void ScienceLeaf::SetLeafInfo(core::ScienceTreeLeafInfo* info, core::ScienceTreeInfo* tree) {
    // The old row is dropped before the lookup, so a leaf bound to an id without a row cannot keep
    // the previous one's numbers. The cached value is not refreshed here; call CalculateValue
    // after binding.
    m_modelLeafInfo = info;
    m_pTreeInfo = tree;
    _Cfg.reset();
    if (!info) return;
    if (const core::TalentCfg* row = core::Configures::talent.Find(info->GetId()))
        _Cfg = *row;
    else
        engine::Log::Error("talent cfg not found: " + std::to_string(info->GetId()));
}

int ScienceLeaf::GetId() const { return m_modelLeafInfo ? m_modelLeafInfo->GetId() : 0; }

int ScienceLeaf::GetLevel() const { return m_modelLeafInfo ? m_modelLeafInfo->GetLevel() : 0; }

// Levels must be changed through here and not on the record directly, or GetValue keeps returning
// the value of the old level.
void ScienceLeaf::SetLevel(int nLevel) {
    if (m_modelLeafInfo) m_modelLeafInfo->SetLevel(nLevel);
    CalculateValue();
}

// The table holds thousandths: `prop` is the value at level 1 and `upgrade` is added for each
// further level. With prop 50 and upgrade 10, level 3 gives 0.05 + 0.01 + 0.01 = 0.07. The level
// is not capped, so a preview beyond the highest level still yields a number.
float ScienceLeaf::GetValueByLevel(int nLevel) const {
    if (nLevel <= 0 || !_Cfg) return 0.0f;
    float fValue = (float)_Cfg->prop / 1000.0f;
    const float fStep = (float)_Cfg->upgrade / 1000.0f;
    for (int i = 1; i < nLevel; ++i) fValue += fStep;
    return fValue;
}

void ScienceLeaf::CalculateValue() { m_fValue = GetValueByLevel(GetLevel()); }

// The first leaf of a link has no predecessor and so counts as free to unlock. An unbound leaf
// also answers false.
bool ScienceLeaf::IsPrevLeafLocked() const {
    if (!m_modelLeafInfo || !m_pTreeInfo) return false;
    const core::ScienceTreeLeafInfo* prev = m_pTreeInfo->GetPrevLeaf(*m_modelLeafInfo);
    return prev && prev->GetLevel() <= 0;
}

bool ScienceLeaf::IsMaxLevel() const { return GetLevel() >= ScienceTree::GetMaxLevel(GetId()); }

// The predecessor matters only while the leaf is at level 0. With a highest level of 5, level 4
// gives can_upgrade and level 5 gives max_level, whatever the leaf before it is.
int ScienceLeaf::GetCanOperateType() const {
    int nLevel = GetLevel();
    if (nLevel <= 0) {
        // A leaf whose row is gone can never be unlocked.
        if (ScienceTree::GetMaxLevel(GetId()) <= 0) return (int)eLeafOperateType::max_level;
        return IsPrevLeafLocked() ? (int)eLeafOperateType::locked : (int)eLeafOperateType::can_unlock;
    }
    return nLevel < ScienceTree::GetMaxLevel(GetId()) ? (int)eLeafOperateType::can_upgrade
                                                       : (int)eLeafOperateType::max_level;
}

// The table is keyed by the current level: a leaf at level 2 reads entry 2, the price of reaching
// level 3. Read the cost before raising the level.
int ScienceLeaf::GetUpgradeCost() const {
    const auto& costs = core::Configures::sys.talentCommon;
    auto it = costs.find(GetLevel());
    return it == costs.end() ? 0 : it->second;
}

// The fallback 0 may equal a real effect type, so callers check GetCfg first, as GetValue does.
core::SkillPointType ScienceLeaf::GetFuncType() const {
    return _Cfg ? _Cfg->skillType : static_cast<core::SkillPointType>(0);
}

int ScienceLeaf::GetParam() const { return _Cfg ? _Cfg->para : 0; }

// ---- ScienceTree ----

void ScienceTree::Awake() {
    SingletonBehaviour::Awake();
}

void ScienceTree::OnDestroy() {
    Unbind();
    SingletonBehaviour::OnDestroy();
}

// The handlers come off while m_pUser still holds the record, because the skill pointers lead into
// it. Releasing the user first could leave them dangling. Leaf pointers obtained earlier are
// invalid after this call.
void ScienceTree::Unbind() {
    for (auto& [skill, handler] : m_lstCountHandlers) skill->CountUpdateEvent.Unsubscribe(handler);
    m_lstCountHandlers.clear();
    m_dicLeaf.clear();
    m_CurSelectedLeaf = nullptr;
    m_modelScienceTree = nullptr;
    m_pUser.reset();
}

void ScienceTree::InitScienceTree() {
    // Clearing first makes a repeated run rebuild the tree for the current user without doubling
    // the handlers.
    Unbind();
    m_pUser = core::Models::GetInstance()->GetUserInfo();
    if (!m_pUser) {
        engine::Log::Error("InitScienceTree: no user info");
        return;
    }
    m_modelScienceTree = &m_pUser->GetScienceTree();

    // A record without links is a first start: the talent table supplies the leaves and each link
    // starts with zero points and zero bought. With three links the numbers are 1, 2 and 3.
    if (m_modelScienceTree->GetLinkCount() <= 0) {
        m_modelScienceTree->InitWithConfig(core::Configures::talent);
        int nLinkCount = m_modelScienceTree->GetLinkCount();
        for (int nLink = START_INDEX; nLink < START_INDEX + nLinkCount; ++nLink)
            m_modelScienceTree->AddSkillInfo(core::ScienceTreeSkillInfo(nLink, 0, 0));
    }

    // Every link of the record, whatever its number; a link that has leaves
    // but lost its talent-point record gets an empty one.
    for (auto& [nLink, lstInfo] : m_modelScienceTree->GetLeafs()) {
        // A link without leaves gets no entry in m_dicLeaf, so GetValue reports it as an error and
        // returns 0.
        if (lstInfo.empty()) continue;
        if (!m_modelScienceTree->GetSkillInfo(nLink))
            m_modelScienceTree->AddSkillInfo(core::ScienceTreeSkillInfo(nLink, 0, 0));
        core::ScienceTreeSkillInfo* skill = m_modelScienceTree->GetSkillInfo(nLink);
        int handler = skill->CountUpdateEvent.Subscribe(
            [this](core::ScienceTreeSkillInfo& s, const core::ScienceTreeSkillInfo::EventData& e) {
                OnSkillCountUpdate(s, e);
            });
        // The pointer is kept beside its handler id so that Unbind can find the same event again.
        // The skill record must stay at its address until then.
        m_lstCountHandlers.emplace_back(skill, handler);

        LeafList lstLeaf;
        for (core::ScienceTreeLeafInfo& info : lstInfo) {
            // Each leaf is allocated on its own, so pointers given out by GetLeaf do not depend on
            // where the vectors keep their elements. They do end with the next Unbind.
            auto leaf = std::make_unique<ScienceLeaf>();
            leaf->SetLeafInfo(&info, m_modelScienceTree);
            leaf->SetLinkIndex(nLink);
            leaf->CalculateValue();
            lstLeaf.push_back(std::move(leaf));
        }
        m_dicLeaf.emplace_back(nLink, std::move(lstLeaf));
    }
}

// Locked leaves need no test because their cached value is 0. Two matching leaves worth 0.07 and
// 0.05 give 0.12; a known link without a match gives 0 silently, while an unknown link also logs
// an error.
float ScienceTree::GetValue(int nLinkType, core::SkillPointType eFunType, int nPara) const {
    for (const auto& [nLink, lstLeaf] : m_dicLeaf) {
        if (nLink != nLinkType) continue;
        float fValue = 0.0f;
        for (const auto& leaf : lstLeaf)
            if (leaf->GetCfg() && leaf->GetFuncType() == eFunType && leaf->GetParam() == nPara)
                fValue += leaf->GetValue();
        return fValue;
    }
    engine::Log::Error(" error: GetValue");
    return 0.0f;
}

// Each cost entry pays for one step, so the number of entries bounds the level: a row allowing 20
// with 10 entries stops at 10. An id without a row gives 0, which makes TryUpgrade refuse it.
int ScienceTree::GetMaxLevel(int nId) {
    const core::TalentCfg* row = core::Configures::talent.Find(nId);
    if (!row) return 0;
    int nTableMax = (int)core::Configures::sys.talentCommon.size();
    return row->maxLevel < nTableMax ? row->maxLevel : nTableMax;
}

// The leaf becomes the selected one even when the upgrade is refused. Only level and points are
// checked here; the state of the preceding leaf comes from GetCanOperateType.
bool ScienceTree::TryUpgrade(ScienceLeaf* leaf) {
    m_CurSelectedLeaf = leaf;
    if (!leaf) {
        engine::Log::Error("error: m_CurSelectedLeaf == null");
        return false;
    }
    int nCurLevel = leaf->GetLevel();
    int nMaxLevel = GetMaxLevel(leaf->GetId());
    if (nCurLevel >= nMaxLevel) {
        engine::Log::Error("error:nCurLevel >= nMaxLevel");
        return false;
    }
    int nLink = leaf->GetLinkIndex();
    int nPoints = GetTalentPoint(nLink);
    int nCost = leaf->GetUpgradeCost();
    if (nPoints < nCost) {
        if (core::NotificationCenter* nc = core::NotificationCenter::GetInstance())
            nc->ShowMsgBox(core::Configures::GetInfo(kTextNotEnoughTalentPoints),
                           core::NotificationCenter::eCallBackEventType::none, 1.0f);
        return false;
    }
    // Payment comes before the level: 12 points at a cost of 5 leave 7. Listeners of the money
    // event therefore still see the old level, while eventOnTreeInfoChanged fires once both are
    // updated.
    SetSkillPoint(nLink, nPoints - nCost);
    leaf->SetLevel(nCurLevel + 1);
    core::AudioManager::Play(core::AudioManager::eSe_New::TianFuXueXi);
    eventOnTreeInfoChanged.Invoke();
    // The belt is laid out last so that it works with the leaf's new value.
    Links().ReArrangeStartBelt();
    return true;
}

// The first argument is the link's number, matched against the stored key; the second is a
// zero-based position within that link. Either one out of range gives null.
ScienceLeaf* ScienceTree::GetLeaf(int nLinkIndex, int nLeafIndex) const {
    for (const auto& [nLink, lstLeaf] : m_dicLeaf) {
        if (nLink != nLinkIndex) continue;
        if (nLeafIndex < 0 || nLeafIndex >= (int)lstLeaf.size()) return nullptr;
        return lstLeaf[nLeafIndex].get();
    }
    return nullptr;
}

core::ScienceTreeLeafInfo* ScienceTree::GetPrevLeafInfo(const core::ScienceTreeLeafInfo& info) const {
    return m_modelScienceTree ? m_modelScienceTree->GetPrevLeaf(info) : nullptr;
}

core::ScienceTreeSkillInfo* ScienceTree::GetSkillInfo(int nLink) const {
    return m_modelScienceTree ? m_modelScienceTree->GetSkillInfo(nLink) : nullptr;
}

void ScienceTree::TriggerMoneyChanged(int nLink, int nCount) const {
    // The window manager's money event, as for cash and coins.
    Links().MoneyChanged((double)nCount, (int)core::eCostType::talent_point, nLink);
}

int ScienceTree::GetTalentPoint(int nLink) const {
    core::ScienceTreeSkillInfo* skill = GetSkillInfo(nLink);
    return skill ? skill->GetCount() : 0;
}

void ScienceTree::SetTalentPoint(int nLink, int nValue) {
    core::ScienceTreeSkillInfo* skill = GetSkillInfo(nLink);
    if (!skill) {
        engine::Log::Error("talent point record not found: " + std::to_string(nLink));
        return;
    }
    skill->SetCount(nValue);
}

// The record is checked first so that no money event goes out for a link that has none. The count
// is read back after storing, so the event carries what the record really holds.
void ScienceTree::SetSkillPoint(int nLink, int nValue) {
    if (!GetSkillInfo(nLink)) {
        engine::Log::Error("talent point record not found: " + std::to_string(nLink));
        return;
    }
    SetTalentPoint(nLink, nValue);
    TriggerMoneyChanged(nLink, GetTalentPoint(nLink));
}

// A deduction larger than the balance is logged and empties it: 3 points with a delta of -5 become
// 0. The result goes through SetSkillPoint, so the interface hears of it.
void ScienceTree::ChangeTalentPoint(int nLink, int nDelta) {
    // In 64 bits, so a large reward cannot wrap the count round.
    long long nNew = (long long)GetTalentPoint(nLink) + nDelta;
    if (nNew < 0) {
        engine::Log::Error("illegal value: less than zero");
        nNew = 0;
    }
    if (nNew > INT32_MAX) nNew = INT32_MAX;
    SetSkillPoint(nLink, (int)nNew);
}

// Unlike ChangeTalentPoint this raises no money event, so a caller that wants the display
// refreshed must see to it. The total stops at the largest 32-bit value, and bAddBuyCount also
// counts the points as bought.
void ScienceTree::IncTalentPoint(int nLink, int nValue, bool bAddBuyCount) {
    if (nValue < 0) {
        engine::Log::Error("illegal value");
        return;
    }
    long long nNew = (long long)GetTalentPoint(nLink) + nValue;
    SetTalentPoint(nLink, nNew > INT32_MAX ? INT32_MAX : (int)nNew);
    if (bAddBuyCount) IncTalentBuyCount(nLink, nValue);
}

// Too large a deduction is refused and not cut down: taking 5 from 3 leaves 3. No money event is
// raised here either.
void ScienceTree::DecTalentPoint(int nLink, int nValue) {
    if (nValue < 0) {
        engine::Log::Error("illegal value");
        return;
    }
    int nCurNum = GetTalentPoint(nLink);
    if (nCurNum < nValue) {
        engine::Log::Error("error : nCurNum < nValue");
        return;
    }
    SetTalentPoint(nLink, nCurNum - nValue);
}

int ScienceTree::GetTalentBuyCount(int nLink) const {
    core::ScienceTreeSkillInfo* skill = GetSkillInfo(nLink);
    return skill ? skill->GetBuyCount() : 0;
}

void ScienceTree::SetTalentBuyCount(int nLink, int nValue) {
    core::ScienceTreeSkillInfo* skill = GetSkillInfo(nLink);
    if (!skill) {
        engine::Log::Error("talent point record not found: " + std::to_string(nLink));
        return;
    }
    skill->SetBuyCount(nValue);
}

// The count is held between 0 and the largest 32-bit value without a log entry, so a negative step
// can lower it but not below 0.
void ScienceTree::IncTalentBuyCount(int nLink, int nValue) {
    long long nNew = (long long)GetTalentBuyCount(nLink) + nValue;
    SetTalentBuyCount(nLink, nNew > INT32_MAX ? INT32_MAX : (nNew < 0 ? 0 : (int)nNew));
}

}  // namespace progression
