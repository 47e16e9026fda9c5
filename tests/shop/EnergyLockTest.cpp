// Energy locks of track 11 (keys 8, 13, ...; the first researches 60 s):
// opening in order, one start per lock, time, ad cuts and cash finishes.
#include "core/config/Configures.h"
#include "core/ui/UIMsgBox.h"
#include "engine/UI.h"
#include "field/UIUnlockNewLevel.h"
#include "field/UIVuvArIruMain.h"
#include "shop/ShopFixture.h"

namespace shop_test {

using core::EnergyLockStatus;

class EnergyLockTest : public ShopFixture {
protected:
    const core::ResearchUnlockInfoCfg& Cfg8() {
        const core::ResearchUnlockInfoCfg* c = Research()->GetResearchConfig(1101, 8);
        EXPECT_NE(c, nullptr);
        return *c;
    }
};

TEST_F(EnergyLockTest, LocksOpenInOrderAndGateMergingAndBuying) {
    auto l8 = Lock(8), l13 = Lock(13);
    ASSERT_TRUE(l8 && l13);
    SetLevel(8);
    Research()->MainLoop();
    EXPECT_EQ(l8->GetStaus(), EnergyLockStatus::can_not_operate) << "needs level key + 1";
    SetLevel(14);
    Research()->MainLoop();
    EXPECT_EQ(l8->GetStaus(), EnergyLockStatus::can_operate);
    EXPECT_EQ(l13->GetStaus(), EnergyLockStatus::can_not_operate) << "the previous lock is not completed";
    EXPECT_TRUE(Research()->CheckIfEnergyNotUnlock(9));
    EXPECT_FALSE(Research()->CheckIfEnergyNotUnlock(8)) << "two level-8 vehicles may merge into level 9";
    l8->SetStatus(EnergyLockStatus::completed);
    Research()->MainLoop();
    EXPECT_EQ(l13->GetStaus(), EnergyLockStatus::can_operate);
}

TEST_F(EnergyLockTest, StartPaysOnceAndASecondConfirmationNeitherPaysNorRestarts) {
    auto l8 = Lock(8);
    SetLevel(9);
    Research()->MainLoop();
    double price = field::ResearchManager::GetrealTimeUnlockCoin(Cfg8());
    SetCoins(price - 1);
    Research()->BeginUnlock(l8);
    EXPECT_FALSE(Research()->DoBeginUnlock());
    EXPECT_EQ(l8->GetStaus(), EnergyLockStatus::can_operate);
    SetCoins(price * 3);
    ASSERT_TRUE(Research()->DoBeginUnlock());
    EXPECT_EQ(l8->GetStaus(), EnergyLockStatus::unlocking);
    core::DateTime end = l8->GetUnlockEndTime();
    EXPECT_EQ((end - l8->GetUnlcokStartTime()).WholeSeconds(), Cfg8().time);
    h->Clock().AdvanceSeconds(10);
    EXPECT_FALSE(Research()->DoBeginUnlock()) << "answering the box again";
    EXPECT_DOUBLE_EQ(Coins(), price * 2);
    EXPECT_EQ(l8->GetUnlockEndTime(), end);

    // Through the message window's OK as the player does it.
    core::UIMsgBox* box = core::UIMsgBox::GetInstance();
    ASSERT_NE(box, nullptr);
    Research()->BeginUnlock(l8);
    box->OnClickButton_Ok();
    EXPECT_DOUBLE_EQ(Coins(), price * 2);

    h->Clock().AdvanceSeconds(Cfg8().time);
    Research()->MainLoop();
    EXPECT_EQ(l8->GetStaus(), EnergyLockStatus::can_complete);
    Research()->Complete(l8);
    EXPECT_EQ(l8->GetStaus(), EnergyLockStatus::completed);
}

TEST_F(EnergyLockTest, AdCutsCoolDownAfterTwoAndCashFinishNeverCostsMoreThanTheWhole) {
    auto l8 = Lock(8);
    SetLevel(9);
    Research()->MainLoop();
    SetCoins(1e9);
    Research()->BeginUnlock(l8);
    ASSERT_TRUE(Research()->DoBeginUnlock());
    core::DateTime end = l8->GetUnlockEndTime();
    int effect = core::Configures::sys.researchCommon_effect;
    Research()->WatchAdsToReduceTime(l8);
    EXPECT_EQ(l8->GetUnlockEndTime(), end.AddSeconds((int64_t)-effect));
    EXPECT_EQ(l8->GetWatchAdsUseTims(), 1);
    Research()->WatchAdsToReduceTime(l8);
    EXPECT_TRUE(l8->GetWatchAdsColdDown()) << "the second ad starts the cool-down";
    core::DateTime afterTwo = l8->GetUnlockEndTime();
    Research()->WatchAdsToReduceTime(l8);
    EXPECT_EQ(l8->GetUnlockEndTime(), afterTwo) << "cut nothing while cooling down";
    EXPECT_TRUE(h->Logs().ContainsSubstring("msg 10005"));

    // An end far past the research time (a clock set back): the rest costs at most the whole.
    l8->SetUnlockEndTime(core::DateTime::Now().AddSeconds((int64_t)10 * Cfg8().time));
    double left = 0;
    int cash = 0;
    Research()->CalculateLeftTimeAndRealTimeCashPrice(*l8, left, cash);
    EXPECT_EQ(cash, Cfg8().cash);
    l8->SetUnlockEndTime(core::DateTime::Now().AddSeconds((int64_t)1));
    Research()->CalculateLeftTimeAndRealTimeCashPrice(*l8, left, cash);
    EXPECT_EQ(cash, 1) << "a fraction is raised to 1";

    SetCash(0);
    Research()->UseCashToUnlockImmediately(l8);
    EXPECT_EQ(l8->GetStaus(), EnergyLockStatus::unlocking);
    EXPECT_TRUE(h->Logs().ContainsSubstring("msg 10033"));
    SetCash(5);
    core::DateTime keep = l8->GetUnlockEndTime();
    Research()->UseCashToUnlockImmediately(l8);
    EXPECT_EQ(l8->GetStaus(), EnergyLockStatus::can_complete);
    EXPECT_EQ(Cash(), 4);
    EXPECT_EQ(l8->GetUnlockEndTime(), keep) << "the end time is left as it was";
}

TEST_F(EnergyLockTest, TrackWithoutResearchRowShowsItsLocksUnavailable) {
    // Locks saved for a prestige count the research data does not list.
    auto l8 = Lock(8);
    Info().SetRebuild(99);
    SetLevel(20);
    h->Logs().Clear();
    Research()->MainLoop();
    EXPECT_EQ(l8->GetStaus(), EnergyLockStatus::can_not_operate);
    EXPECT_TRUE(h->Logs().ContainsSubstring("GetConfigDic error"));
    int key = 0;
    EXPECT_FALSE(Research()->CheckIfHasCanOperate(key, false));
    Research()->BeginUnlock(l8);
    EXPECT_FALSE(Research()->DoBeginUnlock());
}

TEST_F(EnergyLockTest, LevelUpPanelShowsTheLevelReachedAlsoAfterASkip) {
    auto* panel = Window<field::UIUnlockNewLevel>(core::eUIId::unlock_new_level);
    ASSERT_NE(panel, nullptr);
    // A box carried the track from 4 to 6 in one step.
    SetLevel(6);
    world::MapManager::GetInstance()->TriggerEvent_TrackLevelUp(Track()->GetId(), 4);
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_EQ(panel->m_nShownLevel, 6);
    int bonus = core::DataManager::GetNewLevelCashBonus(11, 6);
    ASSERT_GT(bonus, 0);
    // Entering the track opened its lots and lanes, so the last layouts
    // count as new: lane, lot and cash badges at -200, 0 and 200.
    ASSERT_EQ(panel->ShownBadgeX().size(), 3u);
    EXPECT_EQ(panel->ShownBadgeX()[0], -200.0f);
    EXPECT_EQ(panel->ShownBadgeX()[2], 200.0f);
    // A touch in the first 3 s does not close it; one after the check does.
    h->Press({540, 960});
    h->Step(2);
    EXPECT_TRUE(panel->IsVisible());
    h->Release({540, 960});
    h->StepSeconds(4);
    h->Press({540, 960});
    h->Step(2);
    h->Release({540, 960});
    EXPECT_FALSE(panel->IsVisible());
}

// While the ad cut cools down, the lock's row shows a grey button in the ad
// button's place; a tap on it says why no ad is offered.
TEST_F(EnergyLockTest, TheCoolingDownAdButtonSaysItIsCoolingDown) {
    auto l8 = Lock(8);
    SetLevel(12);
    CompleteLocksBelow(8);
    Research()->MainLoop();
    SetCoins(1e9);
    Research()->BeginUnlock(l8);
    core::UIMsgBox::GetInstance()->OnClickButton_Ok();  // the start's confirmation
    ASSERT_EQ(l8->GetStaus(), EnergyLockStatus::unlocking);
    Research()->WatchAdsToReduceTime(l8);
    Research()->WatchAdsToReduceTime(l8);
    ASSERT_TRUE(l8->GetWatchAdsColdDown());
    // Two cuts can end this short research: it is given an hour more to run.
    l8->SetUnlockEndTime(core::DateTime::Now().AddSeconds((int64_t)3600));
    l8->SetStatus(EnergyLockStatus::unlocking);
    core::DateTime end = l8->GetUnlockEndTime();
    auto* wnd = Window<field::UIVuvArIruMain>(core::eUIId::vuvariru_main);
    wnd->OpenVuvArIruMain(-1);
    h->StepSeconds(2);
    field::ResearchCounter* row = wnd->GetEnergyLockCounter(l8.get());
    ASSERT_NE(row, nullptr);
    std::vector<engine::GameObject*> rows = wnd->Rows();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == row->gameObject()) wnd->SetScrollPosition((int)i + 1);  // the row in view
    h->StepSeconds(1);
    engine::GameObject* cool = row->_btnWatchAds_ColdDown.Get() ? row->_btnWatchAds_ColdDown->gameObject() : nullptr;
    ASSERT_NE(cool, nullptr);
    const engine::ButtonSpot* spot = nullptr;
    auto spots = engine::EventSystem::ReachableButtons();
    for (const engine::ButtonSpot& b : spots)
        if (b.m_pObject == cool) spot = &b;
    ASSERT_NE(spot, nullptr) << "the grey button is on screen and reachable";
    EXPECT_FALSE(row->_btnWatchAds->gameObject()->ActiveInHierarchy()) << "it stands in for the ad button";
    h->Logs().Clear();
    h->Tap(spot->m_vCentre);
    h->Step(2);
    EXPECT_TRUE(h->Logs().ContainsSubstring("msg 10005"));
    EXPECT_EQ(l8->GetUnlockEndTime(), end) << "and cuts nothing";
}

}  // namespace shop_test
