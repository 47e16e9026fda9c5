// The vehicle shop's price list, purchases, the recommended purchase and the
// level raise, on the shipped ladder of track 11 (a level L > 1 needs track
// level L + 2; locks keyed 8, 13, 18, ...).
#include <cmath>
#include <string>

#include "engine/UI.h"
#include "field/UICPosButtonsContainer.h"
#include "field/UIShopPopups.h"
#include "field/UIVuvArIruMain.h"
#include "shop/ShopFixture.h"

namespace shop_test {

using Status = field::VuvArIru::eVuvArIruAutomobileStatus;

namespace {
// One letter per row: L locked, R reached (needLv or lock), c coins, $ cash, A ad.
std::string Codes(const std::vector<field::VuvArIru::sVuvArIruAutomobileInfo>& list, size_t n) {
    std::string s;
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        const auto& r = list[i];
        if (r.eStatus == Status::locked) s += 'L';
        else if (r.eStatus == Status::track_reach_level) s += 'R';
        else s += r.eCostType == core::eCostType::cash ? '$' : r.eCostType == core::eCostType::ads ? 'A' : 'c';
    }
    return s;
}
}  // namespace

class ShopModelTest : public ShopFixture {};

TEST_F(ShopModelTest, StatusesCashRowsAndHighestCoinLevelOverTrackLevelAndLocks) {
    struct Case {
        int level;
        int completedBelow;  // locks with a smaller key are completed
        const char* codes;   // rows 1..14
        int maxCoin;
    };
    const Case cases[] = {
        {1, 0, "cLLLLLLLLLLLLL", 1},   // only level 1, never a cash row
        {3, 0, "cRRLLLLLLLLLLL", 1},   // levels 2 and 3 reached; level 2 needs track level 4
        {4, 0, "c$RRLLLLLLLLLL", 1},   // one cash row: coins up to level 1
        {6, 0, "cc$$RRLLLLLLLL", 2},
        {12, 0, "cccccc$$RRRRLL", 6},  // lock 8 unfinished: 9 and 10 are behind it
        {12, 9, "cccccccc$$RRLL", 8},  // lock 8 done: the needLv rule alone
    };
    for (const Case& c : cases) {
        SetLevel(c.level);
        CompleteLocksBelow(c.completedBelow);
        Shop()->UpdateCarMallInfo();
        EXPECT_EQ(Codes(Shop()->GetInfoList(), 14), c.codes) << "track level " << c.level;
        EXPECT_EQ(Shop()->GetMaxCoinBuyLevel(), c.maxCoin) << "track level " << c.level;
    }
}

TEST_F(ShopModelTest, EachPurchaseRaisesThePriceByPriceAddInDoublePrecision) {
    const core::AutomobileCfg* cfg = core::Configures::automobile.Find(1101);
    ASSERT_NE(cfg, nullptr);
    Info().SetAutomobileBuyCountWithId(1101, 3);
    Shop()->UpdateCarMallInfo();
    double expect = cfg->price;
    for (int i = 0; i < 3; ++i) expect *= (1.0 + cfg->priceAdd);
    EXPECT_EQ(Shop()->GetInfoList()[0].dPrice, expect);
    EXPECT_EQ(Shop()->GetInfoList()[0].szOffInfo, "") << "no discount, no label";
}

// Prices take the same time for any purchase count: a count only a crafted
// save holds takes the power at once, and the largest count a save may keep
// still gives a finite price (one more purchase too).
TEST_F(ShopModelTest, PricesOfAnyCountAreComputedAtOnceAndStayFinite) {
    core::AutomobileCfg cfg;
    cfg.price = 100;
    cfg.priceAdd = 0.1;
    EXPECT_EQ(cfg.PriceAfterPurchases(0), 100.0);
    EXPECT_EQ(cfg.PriceAfterPurchases(-3), 100.0);
    EXPECT_EQ(cfg.PriceAfterPurchases(3), 100.0 * 1.1 * 1.1 * 1.1);
    EXPECT_NEAR(cfg.PriceAfterPurchases(1000), 100.0 * std::pow(1.1, 1000), 100.0 * std::pow(1.1, 1000) * 1e-12);
    const int bound = cfg.MaxFiniteBuyCount();
    EXPECT_GT(bound, 7000);
    EXPECT_LT(bound, 7500);
    EXPECT_TRUE(std::isfinite(cfg.PriceAfterPurchases(bound)));
    EXPECT_TRUE(std::isfinite(cfg.PriceAfterPurchases(bound + 1)));
    EXPECT_FALSE(std::isfinite(cfg.PriceAfterPurchases(bound + 100)));
    cfg.priceAdd = 0;  // no growth: any count is finite, and one more still counts
    EXPECT_EQ(cfg.MaxFiniteBuyCount(), std::numeric_limits<int>::max() - 1);
    EXPECT_EQ(cfg.PriceAfterPurchases(std::numeric_limits<int>::max()), 100.0);
}

TEST_F(ShopModelTest, CoinPurchasePaysExactlyAfterPlacingAndRefusesWhatItCannotPay) {
    auto row = Shop()->GetInfoList()[0];
    SetCoins(row.dPrice);  // exactly the price
    ASSERT_TRUE(Shop()->DoBuy(row, false));
    EXPECT_EQ(Coins(), 0.0);
    EXPECT_EQ(Info().GetAutomobileBuyCountWithId(1101), 1);
    ASSERT_EQ(Info().GetAutomobiles().size(), 1u);
    // Made as a box; the field's view shows the box at once, which makes the record idle.
    EXPECT_EQ(Info().GetAutomobiles().front()->GetStatus(), core::AutomobileStatus::Idle);
    EXPECT_EQ(Track()->GetViewCount(), 1u);

    auto next = Shop()->GetInfoList()[0];
    EXPECT_FALSE(Shop()->DoBuy(next, false)) << "coins short";
    EXPECT_TRUE(h->Logs().ContainsSubstring("msg 10012"));
    EXPECT_EQ(Info().GetAutomobiles().size(), 1u);

    // Every lot taken: the money test answers first, then the lot test.
    for (int lot = 1; lot < 4; ++lot) Shop()->AddNewAutomobile(1101, core::AddAutomobileSrcType::Drop, lot);
    SetCoins(1e6);
    h->Logs().Clear();
    next = Shop()->GetInfoList()[0];
    EXPECT_FALSE(Shop()->DoBuy(next, false));
    EXPECT_TRUE(h->Logs().ContainsSubstring("msg 11003"));
    EXPECT_EQ(Coins(), 1e6) << "nothing paid";
}

TEST_F(ShopModelTest, CashRowCostsCashAndCountsThePurchase) {
    SetLevel(6);
    Shop()->UpdateCarMallInfo();
    auto row = Shop()->GetInfoList()[3];  // level 4: cash
    ASSERT_EQ(row.eCostType, core::eCostType::cash);
    SetCash(row.cfg->cashCost - 1);
    EXPECT_FALSE(Shop()->DoBuy(row, false));
    EXPECT_TRUE(h->Logs().ContainsSubstring("msg 10033"));
    SetCash(row.cfg->cashCost);
    double coins = Coins();
    ASSERT_TRUE(Shop()->DoBuy(row, false));
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Info().GetAutomobileBuyCountWithId(1104), 1);
}

TEST_F(ShopModelTest, RecommendButtonBuysOnlyWhatTheShopSellsForCoinsElseOpensTheShop) {
    auto* cpos = Window<field::UICPosButtonsContainer>(core::eUIId::cpos_container);
    auto* shopWnd = Window<field::UIVuvArIruMain>(core::eUIId::vuvariru_main);
    ASSERT_NE(cpos, nullptr);
    ASSERT_NE(shopWnd, nullptr);
    SetCoins(1e9);

    // Track level 12 with lock 8 unfinished: level 8 (recommended) is a cash row.
    SetLevel(12);
    Shop()->DoSmartRecommend(1);
    ASSERT_EQ(Shop()->GetCurSelecetedLevel(), 8);
    size_t before = Info().GetAutomobiles().size();
    double coins = Coins();
    cpos->OnClickButton_RecommendBuy();
    EXPECT_EQ(Info().GetAutomobiles().size(), before) << "a cash row is not bought for coins";
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(shopWnd->IsVisible()) << "the shop opens at that row instead";
    shopWnd->CloseVuvArIruMain();

    // With the lock done, level 8 is the highest coin row: bought idle, no box,
    // counted, paid, and no level-raise popup.
    CompleteLocksBelow(9);
    Shop()->DoSmartRecommend(1);
    Shop()->m_fnRandom01 = [] { return 0.0f; };
    Shop()->UpdateCarMallInfo();
    double price = Shop()->GetInfoList()[7].dPrice;
    cpos->OnClickButton_RecommendBuy();
    ASSERT_EQ(Info().GetAutomobiles().size(), before + 1);
    EXPECT_EQ(Info().GetAutomobiles().back()->GetId(), 1108);
    EXPECT_EQ(Info().GetAutomobiles().back()->GetStatus(), core::AutomobileStatus::Idle);
    EXPECT_DOUBLE_EQ(Coins(), coins - price);
    EXPECT_FALSE(Window<field::UIRandomLevelUpMain>(core::eUIId::random_level_up_main)->IsVisible());
}

// Rows not for sale yet show what they wait for (the silhouette of the needLv
// vehicle, and its number once the track reached the row) on their grey buy
// button, never over the name, titles and bars; the row's own level stays
// under its picture.
TEST_F(ShopModelTest, RowsNotForSaleShowTheirConditionOnTheBuyButtonClearOfTheBars) {
    auto* shopWnd = Window<field::UIVuvArIruMain>(core::eUIId::vuvariru_main);
    ASSERT_NE(shopWnd, nullptr);
    // Track level 12, lock 8 unfinished: rows 9..12 reached, 13 and 14 locked.
    SetLevel(12);
    shopWnd->OpenVuvArIruMain(-1);
    h->Step(2);
    auto inside = [](const engine::Rect& a, const engine::Rect& b) {
        return a.x >= b.x - 0.5f && a.y >= b.y - 0.5f && a.x + a.w <= b.x + b.w + 0.5f && a.y + a.h <= b.y + b.h + 0.5f;
    };
    auto apart = [](const engine::Rect& a, const engine::Rect& b) {
        return a.x + a.w <= b.x + 0.5f || b.x + b.w <= a.x + 0.5f || a.y + a.h <= b.y + 0.5f || b.y + b.h <= a.y + 0.5f;
    };
    auto rectOf = [](engine::GameObject* g) {
        return g ? g->GetComponent<engine::RectTransform>()->ScreenRect() : engine::Rect{};
    };
    int checked = 0;
    for (int level = 1; level <= 14; ++level) {
        field::UIVehicleCounter* row = shopWnd->GetVehicleCounterByLevel(level);
        ASSERT_NE(row, nullptr) << level;
        engine::GameObject* go = row->gameObject();
        engine::GameObject* group = go->FindDeep("UnlockLevelAvatar");
        ASSERT_NE(group, nullptr);
        const auto& info = Shop()->GetInfoList()[(size_t)level - 1];
        EXPECT_EQ(go->Find("Level")->GetComponent<engine::Text>()->m_strText, "Lv " + std::to_string(level));
        if (info.eStatus == Status::unlocked) {
            EXPECT_FALSE(group->ActiveSelf()) << "row " << level;
            continue;
        }
        ++checked;
        ASSERT_TRUE(group->ActiveSelf()) << "row " << level;
        engine::Rect g = rectOf(group);
        EXPECT_TRUE(inside(g, rectOf(go->Find("VehicleCounterBuy")))) << "row " << level << ": on the buy button";
        for (const char* other : {"Name", "TitleGain", "TitleSpeed", "BarGainBack", "BarSpeedBack", "Level", "Avatar"})
            EXPECT_TRUE(apart(g, rectOf(go->Find(other)))) << "row " << level << ": clear of " << other;
        std::string need = group->Find("NeedLevel")->GetComponent<engine::Text>()->m_strText;
        EXPECT_EQ(need, info.eStatus == Status::track_reach_level && info.cfg ? "Lv " + std::to_string(info.cfg->needLv)
                                                                              : "")
            << "row " << level;
    }
    EXPECT_EQ(checked, 6);
}

TEST_F(ShopModelTest, LevelRaiseNeverPassesALockAndACancelledRaiseChargesNothing) {
    Shop()->m_fnRandom01 = [] { return 0.0f; };
    auto* popup = Window<field::UIRandomLevelUpMain>(core::eUIId::random_level_up_main);
    ASSERT_NE(popup, nullptr);
    SetCoins(1e12);

    // Track level 12, lock 8 unfinished: highest coin level 6; buying level 6
    // (gap 0, +1) would lead to 7, below the lock: offered.
    SetLevel(12);
    Shop()->UpdateCarMallInfo();
    auto row6 = Shop()->GetInfoList()[5];
    ASSERT_TRUE(Shop()->DoBuy(row6, false));
    ASSERT_TRUE(popup->IsVisible());
    // The vehicle is merged away while the popup is open: the raise is cancelled.
    auto bought = Shop()->m_automobileinfoRandomFreeLevelUp;
    Info().RemoveAutomobile(bought);
    SetCash(100);
    popup->OnClickButton_UseCash();
    EXPECT_EQ(Cash(), 100) << "nothing charged";
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_EQ(bought->GetId(), 1106);

    // Buying level 5 (gap 1, +1 -> 6) is fine; with a row that adds 2 from
    // level 7, the raise would reach 9, behind lock 8: not offered.
    Shop()->m_dtLastFreeUpgradeTime = core::DateTime::MinValue();
    Shop()->m_automobileinfoRandomFreeLevelUp = std::make_shared<core::AutomobileInfo>(1107, 9, core::AutomobileStatus::Idle);
    Info().AddAutomobile(Shop()->m_automobileinfoRandomFreeLevelUp, core::AddAutomobileSrcType::Drop);
    // Highest coin level 6, L = 7: gap -1 has no row; force a known row instead.
    core::FreeUpgradeCfg two;
    two.minusLevel = 0;
    two.addLevel = 2;
    two.rate = 100;
    Shop()->m_FreeUpgradeCfg = two;
    Shop()->m_bHasFreeUpgradeCfg = true;
    EXPECT_FALSE(Shop()->IsFreeLevelUpStillValid());
    EXPECT_EQ(Shop()->DoFreeUpgradeAutomobileInfo(), 0);
    EXPECT_EQ(Shop()->m_automobileinfoRandomFreeLevelUp->GetId(), 1107);
    two.addLevel = 1;
    Shop()->m_FreeUpgradeCfg = two;
    EXPECT_EQ(Shop()->DoFreeUpgradeAutomobileInfo(), 1108) << "up to the lock's key is allowed";
}

TEST_F(ShopModelTest, FreeVehicleLevelStaysBelowAnUnfinishedLock) {
    // Track level 12: its row offers freeLevel 9, behind lock 8.
    SetLevel(12);
    EXPECT_EQ(Shop()->CalculateFreeLevel(), 8);
    CompleteLocksBelow(9);
    EXPECT_EQ(Shop()->CalculateFreeLevel(), 9);
}

}  // namespace shop_test
