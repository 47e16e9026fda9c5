// "MainScene" creates the science tree and the item system: the start step
// builds the tree from the shipped talent table and the core reaches both
// through its seam.
#include <gtest/gtest.h>

#include "core/seams/ProgressionSeam.h"
#include "engine/Seam.h"
#include "core/config/Configures.h"
#include "core/model/Models.h"
#include "harness/Harness.h"
#include "progression/ItemSystem.h"
#include "progression/ScienceTree.h"

TEST(ProgressionSceneTest, MainSceneBuildsTheTreeFromTheShippedTable) {
    testing_support::Harness h;
    ASSERT_TRUE(h.Boot("MainScene"));
    h.Step(3);
    auto* tree = progression::ScienceTree::GetInstance();
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(progression::ItemSystem::GetInstance(), nullptr);

    auto& info = core::Models::GetInstance()->GetUserInfo()->GetScienceTree();
    int nRows = 0;
    // The last two digits of a row's id are its position in the link counted from 1, while GetLeaf
    // counts from 0: id 308 gives 308 % 100 - 1 = 7.
    for (const auto& [id, row] : core::Configures::talent) {
        ++nRows;
        // Every row is a leaf at its position in its link.
        progression::ScienceLeaf* leaf = tree->GetLeaf(row.type, id % 100 - 1);
        ASSERT_NE(leaf, nullptr) << id;
        EXPECT_EQ(leaf->GetId(), id);
    }
    // An empty table would pass the loop without checking a single leaf.
    EXPECT_GT(nRows, 0);
    EXPECT_EQ(info.GetLinkCount(), 3);
    for (int link = 1; link <= 3; ++link) {
        EXPECT_NE(info.GetSkillInfo(link), nullptr) << link;
        EXPECT_EQ(tree->GetLeaf(link, 0)->GetCanOperateType(), 1) << link;
    }
    ASSERT_TRUE(engine::Seam<core::ProgressionSeam>::Installed());
    auto& seam = core::Progression();
    // Nothing has been upgraded yet, so both effects are zero. A failed lookup could look the
    // same, which is why the log is searched for its error as well.
    EXPECT_EQ(seam.ScienceValue(1, (int)core::SkillPointType::TrackCoinAdd, -1), 0.0f);
    EXPECT_EQ(seam.OfflineCpsPromote(), 0.0f);
    EXPECT_FALSE(h.Logs().Contains(" error: GetValue"));
}

TEST(ProgressionSceneTest, TheGameTickRemovesEndedBoosts) {
    testing_support::Harness h;
    ASSERT_TRUE(h.Boot("MainScene"));
    h.Step(3);
    auto* items = progression::ItemSystem::GetInstance();
    ASSERT_NE(items, nullptr);
    constexpr int kQuarterHourCoinX2 = 140104;  // shipped: type 4, x2, 900 s
    items->AddItem(kQuarterHourCoinX2, 1);
    items->UseItem(kQuarterHourCoinX2);
    // A reference to the user's own list, so the later checks see the removal without fetching it
    // again.
    auto& list = core::Models::GetInstance()->GetUserInfo()->GetItems();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->GetStatus(), core::ItemStaus::Working);

    int nUpdates = 0;
    // Subscribed only after AddItem and UseItem, so the count covers just what the ticks cause.
    items->eventOnItemListUpdate.Subscribe([&] { ++nUpdates; });
    h.StepSeconds(2.5);
    EXPECT_EQ(list.size(), 1u);
    // Moving the clock ends the 900 s boost but leaves it in the list; the steps that follow take
    // it out.
    h.Clock().AdvanceSeconds(900);
    h.StepSeconds(1.5);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(nUpdates, 1);
}
