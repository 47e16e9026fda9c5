// The purchase flow with game currency: the path a click takes by the item's
// kind and currency, the balance check, payment before the grant, sold-out
// refusals and packs opened through their contents.
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "engine/Log.h"

using namespace shop_test;

namespace {

constexpr int kItemRow = 30108;   // cash 60: one offline-income item (170101)
constexpr int kSkill2 = 50105;    // cash 10 or 2,000,000 coins of planet 2: one talent point of link 2
constexpr int kBoostCrate = 210101;  // a pack of 3 x 140101 and 3 x 160101

core::MallItemCfg Item(int id, core::MallCfgViewType type, std::vector<std::pair<int, int>> cost,
                       std::vector<core::MallRewardCfg> reward, int count = -1,
                       core::MallItemState sellOut = core::MallItemState::Normal) {
    core::MallItemCfg c;
    c.id = id;
    c.type = type;
    c.cost = std::move(cost);
    c.reward = std::move(reward);
    c.count = count;
    c.sellOutStatus = sellOut;
    c.title = "31760";
    return c;
}

}  // namespace

TEST_F(ShopFixture, ItemRowConfirmsThenPaysGrantsAndRecordsInThatCurrency) {
    Mc().ClickBuy(nullptr, kItemRow, ID_DEFINE::CASH);
    ASSERT_EQ(m_lstOpened.size(), 1u);
    EXPECT_EQ(Last().window, "confirm");
    EXPECT_EQ(Last().costId, ID_DEFINE::CASH);
    EXPECT_EQ(Cash(), 100) << "nothing is taken before the confirmation";
    Last().step();
    EXPECT_EQ(Cash(), 40);
    EXPECT_EQ(Owned(170101), 1);
    EXPECT_EQ(Mall().GetItemInfo(kItemRow).GetBuyCount(), 1);
    EXPECT_EQ(Mall().GetTotalCount(ID_DEFINE::CASH, 170101), 1);
    ASSERT_EQ(m_links.m_lstShown.size(), 1u) << "the bought package shows in the reward panel";
    EXPECT_EQ(m_links.m_lstShown[0], (progression::ItemAmountList{{170101, 1.0}}));
}

TEST_F(ShopFixture, ShortOrUnpayableCurrenciesRefuseWithoutTakingOrGranting) {
    struct Case {
        const char* name;
        int item, cost;
        std::string message;     // "" when no message shows
        std::string log;         // a line the refusal logs
        int check;               // CheckItemEnough of the price
    };
    User().SetCash(5);
    SetCoins(2, 1999999.0);
    const std::vector<Case> cases = {
        {"cash short", kSkill2, ID_DEFINE::CASH, "Not enough cash!", "", -1},
        {"coins short", kSkill2, ID_DEFINE::COINS_2, "Not enough coins!", "", -1},
        {"no price in it", kSkill2, ID_DEFINE::COINS_1, "", "Buy Item = Cost Id Error:120101", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_lstMessages.clear();
        engine::LogCapture log;
        Mc().ClickBuyItem(c.item, c.cost, [] { ADD_FAILURE() << "granted"; });
        EXPECT_EQ(m_lstMessages, c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
        if (!c.message.empty()) EXPECT_EQ(m_lstMessageSeconds.back(), 1.0f);
        if (!c.log.empty()) EXPECT_TRUE(log.ContainsSubstring(c.log));
        EXPECT_EQ(Cash(), 5);
        EXPECT_EQ(Coins(2), 1999999.0);
        EXPECT_EQ(Mall().GetItemInfo(c.item).GetBuyCount(), 0);
    }
    // Only cash and planet coins can pay: talent points and real money cannot.
    EXPECT_EQ(Mc().CheckItemEnough(ID_DEFINE::SKILL_POINT_1, 1, true), 0);
    EXPECT_EQ(Mc().CheckItemEnough(ID_DEFINE::RMB, 1, true), 0);
    EXPECT_EQ(Mc().CheckItemEnough(ID_DEFINE::CASH, 5, false), 1) << "a balance equal to the price is enough";
}

TEST_F(ShopFixture, CoinPurchaseNeedsNoConfirmationAndItsPriceGrowsInSinglePrecision) {
    // The planet comes from the currency's item row: 120201 pays with planet 2.
    const double first = 2000000.0;
    const double second = 2000000.0 * (double)1.4f;  // 2799999.952316284
    SetCoins(2, first + second);
    SetCoins(1, 5.0e9);
    Mc().ClickBuy(nullptr, kSkill2, ID_DEFINE::COINS_2);
    EXPECT_TRUE(m_lstOpened.empty()) << "coin purchases are not confirmed";
    EXPECT_DOUBLE_EQ(Coins(2), second);
    EXPECT_EQ(Points(2), 1);
    Mc().ClickBuy(nullptr, kSkill2, ID_DEFINE::COINS_2);
    EXPECT_EQ(Coins(2), 0.0) << "coins equal to the price are enough and end at 0";
    EXPECT_EQ(Points(2), 2);
    EXPECT_EQ(Coins(1), 5.0e9) << "other planets pay nothing";
    // The cash price of the same item never grows.
    Mc().ClickBuy(nullptr, kSkill2, ID_DEFINE::CASH);
    ASSERT_EQ(m_lstOpened.size(), 1u);
    Last().step();
    EXPECT_EQ(Cash(), 90);
    EXPECT_EQ(Points(2), 3);
}

TEST_F(ShopFixture, SoldOutIsRefusedOnlyForAHiddenItemAtItsLimit) {
    AddItem(Item(9101, core::MallCfgViewType::Normal, {{ID_DEFINE::CASH, 10}}, {{170101, 1}}, 1, core::MallItemState::Hide));
    AddItem(Item(9102, core::MallCfgViewType::Normal, {{ID_DEFINE::CASH, 10}}, {{170101, 1}}, 1, core::MallItemState::Normal));
    for (int id : {9101, 9102}) {
        Mc().ClickBuy(nullptr, id, ID_DEFINE::CASH);
        Last().step();
    }
    m_lstOpened.clear();
    engine::LogCapture log;
    Mc().ClickBuy(nullptr, 9101, ID_DEFINE::CASH);
    EXPECT_TRUE(m_lstOpened.empty());
    EXPECT_TRUE(log.ContainsSubstring("ClickBuy ##  BuyCount >= itemCfg.Count:1"));
    Mc().ClickBuy(nullptr, 9102, ID_DEFINE::CASH);
    ASSERT_EQ(m_lstOpened.size(), 1u) << "a limited item shown as Normal once sold out goes on";
    Last().step();
    EXPECT_EQ(Mall().GetItemInfo(9102).GetBuyCount(), 2);
    EXPECT_EQ(Cash(), 70);
}

TEST_F(ShopFixture, CoinPurchasesPayAndGrantAtEveryBalanceTheCountersCanShow) {
    // Item 50101: five talent points of link 1 for planet 1's coins; the price
    // grows by 1.4 (single precision) per point bought, so it has fractions
    // finer than a large balance can hold.
    constexpr int kFivePoints = 50101;
    // First the balance and price a player met: 21,891.2 coins out of 1e12.
    const std::vector<double> balances = {
        1.0e12, 1.0e6, 3.3e9, 2.6e14, 4.2e15, 1.0e17, 7.7e19, 1.0e24, 5.5e33, 1.0e100, 1.0e200,
        1.0e307, 1.7e308, std::nextafter(DBL_MAX, 0.0), DBL_MAX};
    for (double balance : balances) {
        {
            SCOPED_TRACE(testing::Message() << "balance " << balance);
            double price = 0;
            for (const auto& [id, p] : Mall().GetItemInfo(kFivePoints).GetPrice())
                if (id == ID_DEFINE::COINS_1) price = p;
            ASSERT_GT(price, 0.0);
            ASSERT_LE(price, balance);
            if (balance == 1.0e12) {
                EXPECT_NEAR(price, 21891.2, 0.01);
            }
            SetCoins(1, balance);
            const int points = Points(1);
            const int bought = Mall().GetItemInfo(kFivePoints).GetBuyCount();
            engine::LogCapture log;
            Mc().ClickBuy(nullptr, kFivePoints, ID_DEFINE::COINS_1);
            EXPECT_FALSE(log.ContainsSubstring("payment failed"));
            EXPECT_EQ(Coins(1), balance - price);
            EXPECT_EQ(Points(1), points + 5);
            EXPECT_EQ(Mall().GetItemInfo(kFivePoints).GetBuyCount(), bought + 1);
        }
    }
    // A balance just short of the price takes nothing and grants nothing.
    double price = 0;
    for (const auto& [id, p] : Mall().GetItemInfo(kFivePoints).GetPrice())
        if (id == ID_DEFINE::COINS_1) price = p;
    const double shortBalance = std::nextafter(price, 0.0);
    SetCoins(1, shortBalance);
    const int points = Points(1);
    Mc().ClickBuy(nullptr, kFivePoints, ID_DEFINE::COINS_1);
    EXPECT_EQ(Coins(1), shortBalance);
    EXPECT_EQ(Points(1), points);
    EXPECT_EQ(m_lstMessages.back(), "Not enough coins!");
}

TEST_F(ShopFixture, APaymentThatDoesNotGoThroughGrantsNothing) {
    SetCoins(2, 5.0e6);
    // Without the item system no money can be taken.
    engine::GameObject::DestroyImmediate(progression::ItemSystem::GetInstance()->gameObject());
    ASSERT_EQ(progression::ItemSystem::GetInstance(), nullptr);
    engine::LogCapture log;
    Mc().ClickBuy(nullptr, kSkill2, ID_DEFINE::COINS_2);
    EXPECT_TRUE(log.ContainsSubstring("Buy Item = payment failed:120201"));
    EXPECT_EQ(Coins(2), 5.0e6);
    EXPECT_EQ(Points(2), 0);
    EXPECT_EQ(Mall().GetItemInfo(kSkill2).GetBuyCount(), 0) << "an unpaid purchase is not recorded";
    EXPECT_EQ(Mall().GetTotalCount(ID_DEFINE::COINS_2, 130201), 0);
}

TEST_F(ShopFixture, AGameCurrencyPackOpensItsPopupInItsOwnCurrencyAndGrantsItsContents) {
    // A pack sold for cash (no store point) holding a pack: the row names no
    // currency, so it pays in the pack's own.
    AddItem(Item(9201, core::MallCfgViewType::NeedOpen, {{ID_DEFINE::CASH, 50}}, {{kBoostCrate, 1}, {ID_DEFINE::CASH, 5}}));
    Mc().ClickBuy(nullptr, 9201, -1);
    ASSERT_EQ(m_lstOpened.size(), 1u);
    EXPECT_EQ(Last().window, "popup");
    EXPECT_EQ(Last().costId, ID_DEFINE::CASH);
    Last().step();
    EXPECT_EQ(Cash(), 100 - 50 + 5);
    EXPECT_EQ(Owned(140101), 3);
    EXPECT_EQ(Owned(160101), 3);
    EXPECT_EQ(Owned(kBoostCrate), 0) << "a pack is opened, never owned";
    const core::MallTradeInfo* trade = Mall().GetTradeInfo(ID_DEFINE::CASH);
    ASSERT_NE(trade, nullptr);
    EXPECT_EQ(trade->GetProducts(), (std::vector<std::pair<int, int>>{{140101, 3}, {160101, 3}, {ID_DEFINE::CASH, 5}}));
    ASSERT_EQ(m_links.m_lstShown.size(), 1u);
    EXPECT_EQ(m_links.m_lstShown[0], (progression::ItemAmountList{{kBoostCrate, 1.0}, {ID_DEFINE::CASH, 5.0}}))
        << "the panel shows the pack unopened";
}

TEST_F(ShopFixture, OrderIdsAreTheMillisecondsAndANumberInUpperCaseHex) {
    std::string id = MallController::CreateOrderId();
    size_t dash = id.find('-');
    ASSERT_NE(dash, std::string::npos);
    EXPECT_EQ(std::stoll(id.substr(0, dash), nullptr, 16), engine::WallClock::NowUnixMs());
    long n = std::stol(id.substr(dash + 1), nullptr, 16);
    EXPECT_GE(n, 10000);
    EXPECT_LT(n, 99999);
    for (char ch : id) EXPECT_FALSE(ch >= 'a' && ch <= 'f') << id;
}
