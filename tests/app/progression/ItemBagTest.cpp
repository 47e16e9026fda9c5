// The item bag in the running main scene: one row per item id with idle
// instances, one per id with a running boost, the for-ever mark, using items
// from their rows; the ad-removal item, which ends when its time ends; and
// the shop button, which opens the cash shop at its items.
#include <gtest/gtest.h>

#include "core/services/OrbelMath.h"
#include "monetization/AdsController.h"
#include "GameFixture.h"
#include "progression/ItemSystem.h"
#include "progression/PreItemCounter.h"
#include "progression/UIItemBagMain.h"

namespace progression_test {
namespace {

using progression::UIItemBagMain;
constexpr int kCoin30m = 140101;      // x2 coins, 30 minutes
constexpr int kCoinForever = 190101;  // x2 coins, permanent
constexpr int kNoAds = 180101;        // no interstitials

class ItemBagTest : public GameTest {
protected:
    UIItemBagMain& Bag() { return *UIItemBagMain::GetInstance(); }
    std::shared_ptr<core::ItemInfo> Working(int id, int64_t secondsLeft) {
        auto item = std::make_shared<core::ItemInfo>(id);
        item->m_eState = core::ItemStaus::Working;
        item->m_nStartTime = core::DateTime::Now();
        item->m_nEndTime = core::DateTime::Now().AddSeconds(secondsLeft);
        User().AddItem(item);
        return item;
    }
    std::string Text(const engine::ObjectRef<engine::Text>& t) { return t.Get() ? t.Get()->GetText() : ""; }
    bool NoneWorkingShown() { return Bag()._txtNoneWokdingDesc.Get()->gameObject()->ActiveInHierarchy(); }
};

}  // namespace

TEST_F(ItemBagTest, IdleInstancesShareOneRowAndOnlyTheFirstRunningInstanceOfAnIdGetsARow) {
    Boot({.level = 10, .idleItems = {kCoin30m, kCoin30m, kCoin30m}});
    auto first = Working(kCoin30m, 600);
    Working(kCoin30m, 1200);
    ASSERT_TRUE(Tap("BottomBar/BtnBag"));
    ASSERT_EQ(Bag().IdleRows().size(), 1u);
    EXPECT_EQ(Text(Bag().IdleRows()[0].Get()->_txtNumber), "x3");
    ASSERT_EQ(Bag().WorkingRows().size(), 1u);
    EXPECT_EQ(Bag().WorkingRows()[0].Get()->GetItemInfo(), first);
    EXPECT_EQ(Bag().WorkingRows()[0].Get()->GetDurationText(),
              core::OrbelMath::FormatTime((int)(first->GetEndTime() - core::DateTime::Now()).TotalSeconds(), false));
    EXPECT_FALSE(NoneWorkingShown());
}

TEST_F(ItemBagTest, UsingFromTheRowsMovesItemsBetweenTheListsAndPermanentBoostsShowTheMark) {
    Boot({.level = 10, .idleItems = {kCoin30m, kCoinForever}});
    ASSERT_TRUE(Tap("BottomBar/BtnBag"));
    EXPECT_TRUE(NoneWorkingShown());
    EXPECT_EQ(Bag().IdleRows().size(), 2u);

    ASSERT_TRUE(Tap("Item_" + std::to_string(kCoin30m) + "/BtnUse"));
    EXPECT_FALSE(NoneWorkingShown()) << "the first use of a timed item";
    EXPECT_EQ(Bag().IdleRows().size(), 1u) << "the last idle instance of the id leaves its row";
    ASSERT_EQ(Bag().WorkingRows().size(), 1u);
    EXPECT_FALSE(Bag().WorkingRows()[0].Get()->IsForeverShown());
    EXPECT_FLOAT_EQ(Track()->GetShortTermCoinPromote(), 1.0f) << "the income takes it at its next step";
    H().StepSeconds(1.1);
    EXPECT_FLOAT_EQ(Track()->GetShortTermCoinPromote(), 2.0f);

    ASSERT_TRUE(Tap("Item_" + std::to_string(kCoinForever) + "/BtnUse"));
    ASSERT_EQ(Bag().WorkingRows().size(), 2u);
    // Running rows follow the item id.
    auto* forever = Bag().WorkingRows()[1].Get();
    EXPECT_EQ(forever->GetItemInfo()->GetId(), kCoinForever);
    EXPECT_TRUE(forever->IsForeverShown());
    EXPECT_EQ(forever->GetDurationText(), "");

    // Exactly 2000 days left still shows its time; one second more is for ever.
    forever->GetItemInfo()->m_nEndTime = core::DateTime::Now().AddSeconds((int64_t)172800000);
    forever->UpdateTxtDuration();
    EXPECT_FALSE(forever->IsForeverShown());
    EXPECT_NE(forever->GetDurationText(), "");
    forever->GetItemInfo()->m_nEndTime = core::DateTime::Now().AddSeconds((int64_t)172800001);
    forever->UpdateTxtDuration();
    EXPECT_TRUE(forever->IsForeverShown());

    // A boost that ends leaves the list at the item step.
    H().Clock().AdvanceSeconds(1800);
    H().StepSeconds(1.1);
    ASSERT_EQ(Bag().WorkingRows().size(), 1u);
    EXPECT_EQ(Bag().WorkingRows()[0].Get()->GetItemInfo()->GetId(), kCoinForever);
}

// The ad-removal item stops counting the moment its time is up, before the
// item step removes it, and not only once the scene is loaded again.
TEST_F(ItemBagTest, TheAdRemovalItemEndsWhenItsTimeEnds) {
    Boot({.level = 10});
    auto& ads = monetization::AdsController::Instance();
    EXPECT_FALSE(ads.HasInterstitialItem());
    auto noAds = Working(kNoAds, 60);
    progression::ItemSystem::GetInstance()->GetItemList();
    EXPECT_TRUE(ads.HasInterstitialItem());
    H().Clock().AdvanceSeconds(61);
    EXPECT_FALSE(ads.HasInterstitialItem()) << "ended, though still in the list";
    H().StepSeconds(1.1);
    EXPECT_TRUE(User().GetItems().empty());
    EXPECT_FALSE(ads.HasInterstitialItem());
    // An owned, unused one counts.
    progression::ItemSystem::GetInstance()->AddItem(kNoAds, 1);
    EXPECT_TRUE(ads.HasInterstitialItem());
}

// The bag's shop button closes the bag and opens the shop scrolled to its
// items, whose buy buttons are then in reach.
TEST_F(ItemBagTest, TheShopButtonOpensTheShopAtItsItems) {
    Boot({.level = 10});
    ASSERT_TRUE(Tap("BottomBar/BtnBag"));
    ASSERT_TRUE(Tap("/BtnOpenShop"));
    auto* shop = monetization::UIShopMallMain::GetInstance();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->IsOpened());
    EXPECT_FALSE(Bag().m_bVisible);
    H().StepSeconds(0.6);  // the short scroll to the group
    EXPECT_EQ(ShopGroupInView(), 301);
    EXPECT_FALSE(FindButton("Item_30101/BtnBuy").empty()) << "the first item of the group is in reach";
    EXPECT_TRUE(FindButton("BtnOpenShop").empty()) << "the bag is gone";
}

}  // namespace progression_test
