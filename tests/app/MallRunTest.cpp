// The cash shop through the binary, pressing only what a player sees: the
// top bar's cash counter opens the shop, a drag brings the boosts into view,
// a boost is bought for cash through the confirm box, and a cash recharge,
// which this device cannot sell, grants nothing and says so; the item bag's
// shop button opens the shop at its items.
#include <gtest/gtest.h>

#include <string>

#include "app/progression/GameFixture.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "harness/GameRun.h"
#include "harness/Harness.h"
#include "world/WorldFixtures.h"

namespace {

using testing_support::GameRun;
using testing_support::GameRunResult;

constexpr int64_t kT = 1767225600;
constexpr int kCash = 500;
constexpr int kBoostPrice = 60;  // item 30108: one Night Shift (170101)

// Whether a text the player can read says exactly this, at a path holding `where`.
bool Reads(const engine::Json& report, const std::string& where, const std::string& text) {
    if (!report.contains("texts")) return false;
    for (const auto& t : report["texts"])
        if (t["text"] == text && t["path"].get<std::string>().find(where) != std::string::npos) return true;
    return false;
}

using testing_support::ReportButton;

GameRunResult RunShop(GameRun& game, const std::string& input, double seconds, const std::string& shot = "") {
    // The default save with cash.
    auto text = engine::Files::ReadAll(std::string(LOOPLINE_ASSET_DIR) + "/Config/config_default.json");
    engine::Json save = engine::json::Parse(*text).value();
    save["user"]["cash"] = kCash;
    testing_support::MarkTutorialsDone(save);  // a returning player: no tutorial takes the screen
    EXPECT_TRUE(world_test::WriteSave(game.DataDir(), save));
    return game.Run({.seconds = seconds, .startTime = kT, .seed = 1, .script = input, .screenshot = shot});
}

}  // namespace

TEST(MallRunTest, ABoostIsBoughtForCashAndARechargeGrantsNothingHere) {
    GameRun a, b, c, d;
    GameRunResult first = RunShop(a, "", 1.5);
    ASSERT_EQ(first.status, 0);
    // The top bar's shop entry: its cash counter (the bar's own cash button
    // where no counter covers it).
    std::string cashButton = ReportButton(first.report, "Counters/BtnCash");
    if (cashButton.empty()) cashButton = ReportButton(first.report, "TopBar/BtnCash");
    ASSERT_FALSE(cashButton.empty()) << "the top bar's shop entry";

    // The shop opens at its cash recharges; a drag down shows the boosts.
    std::string input = "1.0 press " + cashButton + "\n2.0 drag 540 1100 540 300 1.5\n";
    GameRunResult open = RunShop(b, input, 4.5);
    ASSERT_EQ(open.status, 0);
    std::string buy = ReportButton(open.report, "Item_30108/BtnBuy");
    ASSERT_FALSE(buy.empty()) << "the boost's buy button is in view";
    input += "4.5 press " + buy + "\n";
    GameRunResult confirm = RunShop(c, input, 5.5);
    ASSERT_EQ(confirm.status, 0);
    std::string yes = ReportButton(confirm.report, "UI_Shop_Confirm/Container/Panel/BtnConfirm");
    ASSERT_FALSE(yes.empty()) << "the confirm box asks";
    EXPECT_EQ(confirm.report["cash"], kCash) << "nothing is paid before the confirmation";

    // Confirmed: paid, granted (the reward panel shows it), recorded. Then the
    // panel is closed, the shop closed and opened again at its recharges, and
    // a recharge is pressed.
    input += "5.5 press " + yes + "\n";
    GameRunResult bought = RunShop(d, input, 6.5);
    ASSERT_EQ(bought.status, 0);
    EXPECT_EQ(bought.report["cash"], kCash - kBoostPrice);
    EXPECT_EQ(bought.report["mall"]["items"]["30108"], 1);
    EXPECT_EQ(bought.report["mall"]["trades"]["110101"]["items"]["170101"], 1) << "one Night Shift bought with cash";
    std::string ok = ReportButton(bought.report, "UI_CommonReward_Main/Container/BtnClose");
    EXPECT_TRUE(Reads(bought.report, "UI_ShoppinMall_Main/Container/GroupTop/Cash", std::to_string(kCash - kBoostPrice)))
        << "the shop shows the cash left";
    ASSERT_FALSE(ok.empty()) << "the reward panel shows the boost";

    GameRun e, f;
    input += "6.5 press " + ok + "\n7.0 press UI(Activity)/Container/UI_ShoppinMall_Main/Container/GroupTop/BtnClose\n" +
             "7.5 press " + cashButton + "\n";
    GameRunResult again = RunShop(e, input, 9.0);
    ASSERT_EQ(again.status, 0);
    std::string recharge = ReportButton(again.report, "Item_20101/BtnRecharge");
    ASSERT_FALSE(recharge.empty()) << "the first cash recharge is in view";
    EXPECT_TRUE(Reads(again.report, "Item_20101/BtnRecharge/PricePlate", "Not available")) << "its price label says so";
    input += "9.0 press " + recharge + "\n";
    GameRunResult refused = RunShop(f, input, 10.0, f.File("shot.png"));
    ASSERT_EQ(refused.status, 0);
    EXPECT_EQ(refused.report["cash"], kCash - kBoostPrice) << "the recharge grants nothing";
    EXPECT_FALSE(refused.report["mall"]["items"].contains("20101"));
    const engine::Json& store = refused.report["store"];
    EXPECT_EQ(store["bridge"], "unavailable");
    EXPECT_EQ(store["available"], false);
    EXPECT_TRUE(store["pending"].empty());
    EXPECT_EQ(store["refusals"], 1);
    EXPECT_EQ(store["last_refusal"], "Purchases with real money are not available on this device.");
    EXPECT_TRUE(Reads(refused.report, "", "Purchases with real money are not available on this device."))
        << "the press shows the not-available text";
}

// From the bag to the shop as a player goes: the bottom bar's bag button,
// then the bag's shop button; the shop shows its items (the bag is gone) and
// the picture of it is drawn.
TEST(MallRunTest, TheItemBagsShopButtonOpensTheShopAtItsItems) {
    auto run = [](GameRun& game, const std::string& script, double seconds, const std::string& shot = "") {
        EXPECT_TRUE(progression_test::WriteSave(game.DataDir(), progression_test::MakeSave({.level = 10})));
        return game.Run({.seconds = seconds, .startTime = kT, .seed = 1, .script = script, .screenshot = shot});
    };
    GameRun a, b, c;
    GameRunResult first = run(a, "", 1.5);
    ASSERT_EQ(first.status, 0);
    std::string bag = ReportButton(first.report, "BottomBar/BtnBag");
    ASSERT_FALSE(bag.empty()) << "the bag's button";
    std::string script = "1.5 press " + bag + "\n";
    GameRunResult opened = run(b, script, 2.5);
    ASSERT_EQ(opened.status, 0);
    std::string toShop = ReportButton(opened.report, "/BtnOpenShop");
    ASSERT_FALSE(toShop.empty()) << "the bag's shop button";
    EXPECT_TRUE(ReportButton(opened.report, "Item_30101/BtnBuy").empty()) << "no shop yet";
    script += "2.5 press " + toShop + "\n";
    GameRunResult shop = run(c, script, 4.0, c.File("bag_shop.png"));
    ASSERT_EQ(shop.status, 0);
    EXPECT_FALSE(ReportButton(shop.report, "Item_30101/BtnBuy").empty()) << "the items are in view";
    EXPECT_FALSE(ReportButton(shop.report, "UI_ShoppinMall_Main/Container/GroupTop/BtnClose").empty());
    EXPECT_TRUE(ReportButton(shop.report, "/BtnOpenShop").empty()) << "the bag closed";
    EXPECT_GT(engine::Files::ReadAll(c.File("bag_shop.png")).value_or("").size(), 1000u);
}
