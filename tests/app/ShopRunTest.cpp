// A new player's first minute through the binary: buy with the recommend
// button and from the shop window (buttons found in the report), merge two
// vehicles and send the result round the loop.
#include <gtest/gtest.h>

#include <filesystem>

#include <string>

#include "engine/Files.h"
#include "engine/Json.h"
#include "harness/GameRun.h"
#include "harness/Screenshot.h"

namespace {

using testing_support::GameRun;
using testing_support::GameRunResult;

// Runs on a returning player's save (every tutorial done): the shop's rules
// without the first-play tutorial.
GameRunResult RunGame(GameRun& game, const std::string& input, double seconds, const std::string& screenshot = "") {
    if (!std::filesystem::exists(game.DataFile("vy.d0"))) game.WriteReturningPlayerSave();
    return game.Run({.seconds = seconds, .startTime = 1767225600, .seed = 1, .input = game.WriteInput(input),
                     .screenshot = screenshot});
}

using testing_support::ReportButton;

std::string Point(const engine::Json& o) {
    return std::to_string(o["x"].get<int>()) + " " + std::to_string(o["y"].get<int>());
}

}  // namespace

TEST(ShopRunTest, RecommendAndShopPurchasesMergeAndRunOnTheLoop) {
    GameRun a, b, c, d;
    // What a player sees first: the field's shop button and the recommend button.
    GameRunResult first = RunGame(a, "", 1.5);
    ASSERT_EQ(first.status, 0);
    std::string recommend = ReportButton(first.report, "RecommendButton/BtnRecommendBuy");
    std::string shopButton = ReportButton(first.report, "Cluster/BtnVehicleShop");
    ASSERT_FALSE(recommend.empty());
    ASSERT_FALSE(shopButton.empty());

    // The shop window lists its buy buttons once it is open.
    std::string buying = "2.0 press " + recommend + "\n3.0 press " + shopButton + "\n";
    GameRunResult open = RunGame(b, buying, 3.5);
    ASSERT_EQ(open.status, 0);
    std::string buy1 = ReportButton(open.report, "Vehicle_1/VehicleCounterBuy");
    std::string close = ReportButton(open.report, "GroupTop/BtnClose");
    ASSERT_FALSE(buy1.empty());
    ASSERT_FALSE(close.empty());
    buying += "4.0 press " + buy1 + "\n5.0 press " + close + "\n";

    // Once the box has opened: two level-1 vehicles stand on their lots.
    GameRunResult bought = RunGame(c, buying, 11);
    ASSERT_EQ(bought.status, 0);
    const engine::Json& shop = bought.report["shop"];
    EXPECT_EQ(shop["bought"], 2) << "the recommended one and the shop's";
    // The second level-1 vehicle costs priceAdd more than the first.
    auto table = engine::json::Parse(*engine::Files::ReadAll(std::string(LOOPLINE_ASSET_DIR) + "/Config/config_automobile.json"));
    ASSERT_TRUE(table.has_value());
    double price = std::stod((*table)["1101"]["price"].get<std::string>());
    double add = (*table)["1101"]["priceAdd"].get<double>();
    EXPECT_DOUBLE_EQ(shop["coins_spent"].get<double>(), price + price * (1.0 + add));
    std::vector<const engine::Json*> idle;
    for (const auto& lot : bought.report["field"]["lots"])
        if (lot["vehicle"] == 1101 && lot["status"] == "idle") idle.push_back(&lot);
    ASSERT_GE(idle.size(), 2u);

    // Merge them, close the level-up panel with a touch, send the level-2
    // vehicle onto the start band and let it run.
    std::string play = buying + "11.5 drag " + Point(*idle[0]) + " " + Point(*idle[1]) + " 0.5\n" +
                       "17.0 tap 540 960\n18.0 drag " + Point(*idle[1]) + " " +
                       Point(bought.report["field"]["belt"]) + " 0.5\n";
    GameRunResult run = RunGame(d, play, 60, d.File("shot.png"));
    ASSERT_EQ(run.status, 0);
    const engine::Json& field = run.report["field"];
    EXPECT_EQ(field["level"], 2) << "the merge raised the track to level 2";
    EXPECT_GE(field["belt"]["running"].get<int>(), 1);
    EXPECT_GT(field["laps_paid"].get<int>(), 0);
    EXPECT_GE(run.report["shop"]["bought"].get<int>(), 2);
    EXPECT_GE(run.report["shop"]["coins_spent"].get<double>(), price * (2.0 + add) - 1e-9);
    bool level2Running = false;
    for (const auto& lot : field["lots"])
        if (lot["vehicle"] == 1102 && lot["status"] == "running_on_airline") level2Running = true;
    EXPECT_TRUE(level2Running);
    // The screenshot shows the HUD: the top bar's buttons and the coin panel
    // with its count and income are drawn over the field.
    testing_support::Screenshot shot(d.File("shot.png"));
    ASSERT_TRUE(shot.Ok());
    for (const auto& b : run.report["buttons"]) {
        float x = b["x"].get<float>(), y = b["y"].get<float>();
        EXPECT_GE(shot.Colours({x - 30, y - 30, 60, 60}), 2) << b["path"];
    }
    EXPECT_GE(shot.Colours({160, 1570, 760, 190}), 3) << "the coin panel";
    // The locks and the shop rows are in the report.
    ASSERT_TRUE(run.report["locks"].is_array());
    EXPECT_EQ(run.report["locks"][0]["level"], 8);
    EXPECT_EQ(run.report["shop"]["rows"][0]["status"], "coins");
}
