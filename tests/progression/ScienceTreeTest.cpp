// The science tree: leaf values, highest levels, building from the table or a
// save, upgrades with their talent-point payment, talent-point operations and
// the bonus lookup per link, effect type and parameter.
#include <gtest/gtest.h>

#include "ProgressionFixture.h"

using namespace progression_test;
using core::SkillPointType;
using progression::ScienceLeaf;

namespace {

class ScienceTreeTest : public ProgressionTest {
protected:
    // Levels of leaves by id, set on the built tree.
    void SetLevels(std::initializer_list<std::pair<int, int>> levels) {
        for (auto [id, lv] : levels) Leaf(id)->SetLevel(lv);
    }
    ScienceLeaf* Leaf(int id) {
        ScienceLeaf* leaf = m_pTree->GetLeaf(id / 100, id % 100 - 1);
        EXPECT_NE(leaf, nullptr) << id;
        return leaf;
    }
};

}  // namespace

TEST_F(ScienceTreeTest, LeafValueAndHighestLevel) {
    m_pTree->InitScienceTree();
    ScienceLeaf* leaf = Leaf(101);  // prop 50, upgrade 25
    float expect3 = 50 / 1000.0f;
    expect3 += 25 / 1000.0f;
    expect3 += 25 / 1000.0f;
    EXPECT_FLOAT_EQ(leaf->GetValueByLevel(0), 0.0f);
    EXPECT_FLOAT_EQ(leaf->GetValueByLevel(-1), 0.0f);
    EXPECT_FLOAT_EQ(leaf->GetValueByLevel(1), 0.05f);
    EXPECT_EQ(leaf->GetValueByLevel(3), expect3);
    leaf->SetLevel(3);
    EXPECT_EQ(leaf->GetValue(), expect3);

    // Five cost entries cap a row whose own highest level is 10; a row of 3 keeps 3.
    EXPECT_EQ(progression::ScienceTree::GetMaxLevel(101), 5);
    EXPECT_EQ(progression::ScienceTree::GetMaxLevel(102), 3);
    EXPECT_EQ(progression::ScienceTree::GetMaxLevel(999), 0);
}

TEST_F(ScienceTreeTest, FirstStartFillsTheRecordFromTheTable) {
    core::Progression().InitScienceTree();  // the start step goes through the core's seam
    core::ScienceTreeInfo& info = User().GetScienceTree();
    EXPECT_EQ(info.GetLinkCount(), 3);
    ASSERT_NE(info.GetLink(1), nullptr);
    EXPECT_EQ(info.GetLink(1)->size(), 3u);
    for (int link = 1; link <= 3; ++link) {
        ASSERT_NE(info.GetSkillInfo(link), nullptr) << link;
        EXPECT_EQ(info.GetSkillInfo(link)->GetCount(), 0);
    }
    EXPECT_TRUE(core::ModelInfoBase::Dirty());

    // Operate states: the first leaf of each link can be unlocked, the next waits.
    EXPECT_EQ(Leaf(101)->GetCanOperateType(), 1);
    EXPECT_EQ(Leaf(102)->GetCanOperateType(), 0);
    EXPECT_EQ(Leaf(201)->GetCanOperateType(), 1);
    Leaf(101)->SetLevel(1);
    EXPECT_EQ(Leaf(101)->GetCanOperateType(), 2);
    EXPECT_EQ(Leaf(102)->GetCanOperateType(), 1);
    Leaf(101)->SetLevel(5);
    EXPECT_EQ(Leaf(101)->GetCanOperateType(), 3);
    EXPECT_TRUE(Leaf(101)->IsMaxLevel());

    EXPECT_EQ(m_pTree->GetLeaf(1, 3), nullptr);
    EXPECT_EQ(m_pTree->GetLeaf(1, -1), nullptr);
    EXPECT_EQ(m_pTree->GetLeaf(4, 0), nullptr);
    EXPECT_EQ(m_pTree->GetPrevLeafInfo(*Leaf(101)->GetLeafInfo()), nullptr);
    EXPECT_EQ(m_pTree->GetPrevLeafInfo(*Leaf(102)->GetLeafInfo()), Leaf(101)->GetLeafInfo());
}

TEST_F(ScienceTreeTest, SavedTreeIsKeptAndNotRefilled) {
    // The save knows two leaves of link 1 (one whose row is gone) and none of
    // the newer rows; links 2 and 3 are missing, link 1 has no point record.
    auto j = engine::json::Parse(R"({"leaf":{"1":[{"id":101,"lv":2},{"id":150,"lv":4}]},"skill":{}})");
    ASSERT_TRUE(j);
    User().GetScienceTree().InitWithJson(*j);
    m_pTree->InitScienceTree();

    core::ScienceTreeInfo& info = User().GetScienceTree();
    EXPECT_EQ(info.GetLinkCount(), 1);
    ASSERT_EQ(info.GetLink(1)->size(), 2u);  // the new rows 102 and 103 are not added
    EXPECT_EQ(m_pTree->GetLeaf(1, 0)->GetLevel(), 2);
    ScienceLeaf* orphan = m_pTree->GetLeaf(1, 1);
    ASSERT_NE(orphan, nullptr);
    EXPECT_EQ(orphan->GetLevel(), 4);   // kept for the save
    EXPECT_EQ(orphan->GetValue(), 0.0f);  // but worth nothing
    EXPECT_FALSE(m_pTree->TryUpgrade(orphan));
    ASSERT_NE(info.GetSkillInfo(1), nullptr);  // a point record is made for the link

    EXPECT_FLOAT_EQ(m_pTree->GetValue(1, SkillPointType::TrackCoinAdd, 12), 0.075f);
    EXPECT_EQ(m_pTree->GetValue(2, SkillPointType::RebuildCost, 0), 0.0f);
    EXPECT_TRUE(Logs().Contains(" error: GetValue"));

    // The save keeps the orphan leaf and its level.
    engine::Json out = info.GetJsonData();
    EXPECT_EQ(out["leaf"]["1"][1]["id"], 150);
    EXPECT_EQ(out["leaf"]["1"][1]["lv"], 4);
}

TEST_F(ScienceTreeTest, GetValueAddsMatchingUnlockedLeavesOfOneLink) {
    m_pTree->InitScienceTree();
    SetLevels({{101, 1}, {102, 2}, {201, 3}, {202, 1}, {301, 1}, {302, 2}});
    struct Case {
        int link;
        SkillPointType type;
        int para;
        float expect;
    } cases[] = {
        {1, SkillPointType::TrackCoinAdd, 12, 0.05f},         // 103 is locked
        {1, SkillPointType::TrackCoinAdd, -1, 0.11f},         // the all-tracks leaf only when -1 is asked
        {1, SkillPointType::TrackCoinAdd, 11, 0.0f},          // another track
        {2, SkillPointType::RebuildCost, 0, 0.05f},
        {2, SkillPointType::IdleCoinAdd, 0, 0.04f},
        {2, SkillPointType::TrackCoinAdd, 12, 0.0f},          // the type lives on link 1
        {3, SkillPointType::AutomobileAdd, 0, 1.0f},
        {3, SkillPointType::WorkerEffectAdd, 2, 0.15f},
        {3, SkillPointType::WorkerEffectAdd, 1, 0.0f},
        {3, SkillPointType::WorkerCooldown, 0, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(m_pTree->GetValue(c.link, c.type, c.para), c.expect, 1e-6)
            << c.link << " " << (int)c.type << " " << c.para;
        EXPECT_NEAR(core::Progression().ScienceValue(c.link, (int)c.type, c.para), c.expect, 1e-6);
    }
    EXPECT_FALSE(Logs().Contains(" error: GetValue"));

    // Several matching leaves add up, and an unlock counts at once.
    Leaf(103)->SetLevel(1);
    EXPECT_NEAR(m_pTree->GetValue(1, SkillPointType::TrackCoinAdd, 12), 0.07f, 1e-6);

    EXPECT_EQ(m_pTree->GetValue(4, SkillPointType::TrackCoinAdd, 12), 0.0f);
    EXPECT_EQ(Logs().Count(" error: GetValue"), 1u);
}

TEST_F(ScienceTreeTest, UpgradePaysTheCostOfTheCurrentLevel) {
    m_pTree->InitScienceTree();
    int nChanged = 0;
    m_pTree->eventOnTreeInfoChanged.Subscribe([&] { ++nChanged; });
    ScienceLeaf* leaf = Leaf(101);

    // One point fewer than the unlock cost (1): message 10015, nothing changes.
    EXPECT_FALSE(m_pTree->TryUpgrade(leaf));
    ASSERT_EQ(m_lstMsgBoxes.size(), 1u);
    EXPECT_EQ(m_lstMsgBoxes[0].first, 0);
    EXPECT_FLOAT_EQ(m_lstMsgBoxes[0].second, 1.0f);
    EXPECT_EQ(leaf->GetLevel(), 0);
    EXPECT_EQ(nChanged, 0);

    // Exactly the cost: unlocked, no points left.
    m_pTree->SetTalentPoint(1, 1);
    core::ModelInfoBase::ClearDirty();
    EXPECT_TRUE(m_pTree->TryUpgrade(leaf));
    EXPECT_EQ(leaf->GetLevel(), 1);
    EXPECT_EQ(m_pTree->GetTalentPoint(1), 0);
    EXPECT_FLOAT_EQ(m_pTree->GetValue(1, SkillPointType::TrackCoinAdd, 12), 0.05f);
    EXPECT_EQ(m_pTree->GetCurSelectedLeaf(), leaf);
    EXPECT_EQ(nChanged, 1);
    EXPECT_EQ(m_nBeltLayouts, 1);
    EXPECT_TRUE(core::ModelInfoBase::Dirty());
    ASSERT_FALSE(m_lstMoney.empty());
    EXPECT_EQ(m_lstMoney.back().value, 0.0);
    EXPECT_EQ(m_lstMoney.back().kind, (int)core::eCostType::talent_point);
    EXPECT_EQ(m_lstMoney.back().sub, 1);
    EXPECT_EQ(User().GetScienceTree().GetJsonData()["leaf"]["1"][0]["lv"], 1);

    // Level 1 -> 2 costs the entry "1" (2 points); the upgrade ignores the
    // leaf before it (the screen offers only the allowed states).
    m_pTree->SetTalentPoint(1, 10);
    EXPECT_TRUE(m_pTree->TryUpgrade(leaf));
    EXPECT_EQ(m_pTree->GetTalentPoint(1), 8);
    EXPECT_TRUE(m_pTree->TryUpgrade(Leaf(103)));  // its previous leaf 102 is locked
    EXPECT_EQ(m_pTree->GetTalentPoint(1), 7);

    // At the highest level: refused even with points to spare.
    leaf->SetLevel(5);
    EXPECT_FALSE(m_pTree->TryUpgrade(leaf));
    EXPECT_TRUE(Logs().Contains("error:nCurLevel >= nMaxLevel"));
    EXPECT_EQ(leaf->GetLevel(), 5);
    EXPECT_EQ(m_pTree->GetTalentPoint(1), 7);

    EXPECT_FALSE(m_pTree->TryUpgrade(nullptr));
    EXPECT_TRUE(Logs().Contains("error: m_CurSelectedLeaf == null"));
    EXPECT_EQ(m_pTree->GetCurSelectedLeaf(), nullptr);
}

TEST_F(ScienceTreeTest, TalentPointOperations) {
    m_pTree->InitScienceTree();
    m_pTree->SetTalentPoint(2, 20);
    EXPECT_TRUE(m_lstMoney.empty());  // the plain setter raises nothing

    m_pTree->ChangeTalentPoint(2, -30);
    EXPECT_EQ(m_pTree->GetTalentPoint(2), 0);
    EXPECT_TRUE(Logs().Contains("illegal value: less than zero"));
    ASSERT_EQ(m_lstMoney.size(), 1u);
    EXPECT_EQ(m_lstMoney[0].sub, 2);

    m_pTree->ChangeTalentPoint(2, 7);
    EXPECT_EQ(m_pTree->GetSkillPoint(2), 7);

    m_lstMoney.clear();
    m_pTree->IncTalentPoint(2, 5, true);
    m_pTree->IncTalentPoint(2, 3, false);
    EXPECT_EQ(m_pTree->GetTalentPoint(2), 15);
    EXPECT_EQ(m_pTree->GetTalentBuyCount(2), 5);
    m_pTree->IncTalentPoint(2, -1, true);
    EXPECT_TRUE(Logs().Contains("illegal value"));
    EXPECT_EQ(m_pTree->GetTalentPoint(2), 15);

    m_pTree->DecTalentPoint(2, 16);
    EXPECT_TRUE(Logs().Contains("error : nCurNum < nValue"));
    EXPECT_EQ(m_pTree->GetTalentPoint(2), 15);
    m_pTree->DecTalentPoint(2, -2);
    EXPECT_EQ(m_pTree->GetTalentPoint(2), 15);
    m_pTree->DecTalentPoint(2, 15);
    EXPECT_EQ(m_pTree->GetTalentPoint(2), 0);
    EXPECT_TRUE(m_lstMoney.empty());  // Inc and Dec raise no money event

    m_pTree->SetSkillPoint(3, 4);
    ASSERT_EQ(m_lstMoney.size(), 1u);
    EXPECT_EQ(m_lstMoney[0].value, 4.0);
    EXPECT_EQ(m_lstMoney[0].sub, 3);

    // The saved record carries the counts.
    engine::Json out = User().GetScienceTree().GetJsonData();
    EXPECT_EQ(out["skill"]["2"]["buy"], 5);
    EXPECT_EQ(out["skill"]["3"]["count"], 4);
}

TEST_F(ScienceTreeTest, HooksAreClearedWhenTheTreeGoes) {
    // The core reaches the tree and the items while they exist...
    core::Progression().InitScienceTree();
    EXPECT_EQ(User().GetScienceTree().GetLinkCount(), 3);
    m_pItems->AddItem(kOfflineX2, 1);
    m_pItems->UseItem(kOfflineX2);
    EXPECT_FLOAT_EQ(core::Progression().OfflineCpsPromote(), 2.0f);
    engine::GameObject::DestroyImmediate(m_pTree->gameObject());
    m_pTree = nullptr;
    m_pItems = nullptr;
    m_pAccount = nullptr;
    // ...and afterwards gets what it gets without them.
    EXPECT_EQ(core::Progression().ScienceValue(1, (int)SkillPointType::TrackCoinAdd, 12), 0.0f);
    EXPECT_EQ(core::Progression().OfflineCpsPromote(), 0.0f);
    core::Models::GetInstance()->InitWithJson(engine::Json::object());
    core::Progression().InitScienceTree();
    EXPECT_EQ(User().GetScienceTree().GetLinkCount(), 0) << "no tree is there to fill the record";
}
