// A player's run of the game binary on a save with coins, talent points and
// a coin item, pressing only buttons it can see: hire an administrator,
// appoint it and cast its skill; use the coin item from the bag; unlock a
// science leaf from the big map's science button. The report
// shows each boost in force while it runs and gone after.
#include <gtest/gtest.h>

#include <string>

#include "engine/Json.h"
#include "harness/GameRun.h"
#include "app/progression/GameFixture.h"

namespace {

using testing_support::GameRun;
using testing_support::GameRunResult;

constexpr int kCoinItem = 140104;  // x2 coins for 15 minutes
constexpr const char* kUi = "UI(Activity)/Container/";

std::string Press(double t, const std::string& path) { return std::to_string(t) + " press " + kUi + path + "\n"; }

GameRunResult RunGame(GameRun& game, const std::string& script, double seconds) {
    progression_test::SaveSpec spec;
    spec.level = 10;
    spec.coins = 1e6;
    spec.talentPoints = 5;
    spec.idleItems = {kCoinItem};
    EXPECT_TRUE(progression_test::WriteSave(game.DataDir(), progression_test::MakeSave(spec)));
    return game.Run({.seconds = seconds, .startTime = 1767225600, .seed = 3, .input = game.WriteInput(script)});
}

using testing_support::ReportButton;

const engine::Json* Source(const engine::Json& report, const std::string& type) {
    for (const auto& s : report["boosts"]["sources"])
        if (s["type"] == type) return &s;
    return nullptr;
}

// The administrator and the item, pressed through the HUD, the panel and the bag.
std::string AdminAndBagScript() {
    return Press(2, "UI_CPos_Buttons_Container/Container/Cluster/BtnAdmin") +
           Press(3, "UI_Admin_Main/Container/GroupTop/BtnHireAdmin") +
           Press(4, "UI_Admin_Main/Container/GroupNotUsing/ScrollView/Viewport/Content/preAdminCounter/ContainerAll/"
                    "BtnAdminAssign") +
           Press(5, "UI_Admin_Main/Container/GroupTop/BtnClose") +
           Press(6, "UI_CPos_Buttons_Container/Container/Cluster/BtnAdmin/BtnAdminCast") +
           Press(7, "UI_Bottom/Container/BottomBar/BtnBag") +
           Press(8, "UI_ItemBag_Main/Container/GroupScrollView/ScrollView/Viewport/Content/ContentIdle/Item_" +
                        std::to_string(kCoinItem) + "/BtnUse") +
           Press(9, "UI_ItemBag_Main/Container/GroupTop/BtnClose");
}

}  // namespace

TEST(ProgressionRunTest, HireAppointAndCastThenUseACoinItemThroughVisibleButtons) {
    const std::string script = AdminAndBagScript();
    // While the skill (120 s from 6 s) and the item (900 s from 8 s) run.
    GameRun during;
    GameRunResult a = RunGame(during, script, 30);
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(a.report["admins"].size(), 1u);
    const engine::Json& admin = a.report["admins"][0];
    EXPECT_EQ(admin["id"], 102) << "the opening's first administrator: coins x1.5";
    EXPECT_EQ(admin["color"], 1);
    EXPECT_EQ(admin["type"], "CoinAdd");
    EXPECT_EQ(admin["appointed"], true);
    EXPECT_EQ(admin["state"], "Casting");
    EXPECT_EQ(admin["end"], 1767225600 + 6 + 120);
    ASSERT_NE(Source(a.report, "admin_coin"), nullptr);
    EXPECT_DOUBLE_EQ((*Source(a.report, "admin_coin"))["factor"].get<double>(), 1.5);
    ASSERT_NE(Source(a.report, "item_coin"), nullptr);
    EXPECT_DOUBLE_EQ((*Source(a.report, "item_coin"))["factor"].get<double>(), 2.0);
    EXPECT_NEAR((*Source(a.report, "item_coin"))["left"].get<double>(), 900 - 22, 2);
    EXPECT_NEAR(a.report["boosts"]["coin"].get<double>(), 1.5 * 2, 1e-5);
    EXPECT_EQ(a.report["boosts"]["line"][0], "x3.0") << "the boost line shows the short-term coin factor";

    // After the skill: cooling down, its factor gone; the item still runs.
    GameRun later;
    GameRunResult b = RunGame(later, script, 140);
    ASSERT_EQ(b.status, 0) << b.err;
    EXPECT_EQ(b.report["admins"][0]["state"], "Colddown");
    EXPECT_EQ(Source(b.report, "admin_coin"), nullptr);
    EXPECT_NE(Source(b.report, "item_coin"), nullptr);
    EXPECT_NEAR(b.report["boosts"]["coin"].get<double>(), 2, 1e-5);

    // After the item's end: no short-term boost is left.
    GameRun last;
    GameRunResult c = RunGame(last, script, 915);
    ASSERT_EQ(c.status, 0) << c.err;
    EXPECT_EQ(Source(c.report, "item_coin"), nullptr);
    EXPECT_NEAR(c.report["boosts"]["coin"].get<double>(), 1, 1e-5);
    EXPECT_TRUE(c.report["boosts"]["line"].empty());
}

TEST(ProgressionRunTest, UnlockALeafFromTheBigMapsScienceButton) {
    // The science tree opens from the big map: find its button on the open map.
    const std::string openMap = Press(2, "UI_Bottom/Container/BottomBar/BtnBigMap");
    GameRun look;
    GameRunResult map = RunGame(look, openMap, 3);
    ASSERT_EQ(map.status, 0) << map.err;
    std::string science = ReportButton(map.report, "/BtnTalent");
    ASSERT_FALSE(science.empty()) << "the open big map shows its science button";
    std::string script = openMap + "3 press " + science + "\n" +
                         Press(4, "UI_ScienceTree_Main/Container/GroupScrollView/ScrollView/Viewport/Content/"
                                  "ContainerTree/Link1/Leaf1") +
                         Press(5, "UI_ScienceTree_Main/Container/GroupBottom/SubpanelUpgrade/Container/BtnUpgrade");
    GameRun run;
    GameRunResult r = RunGame(run, script, 8);
    ASSERT_EQ(r.status, 0) << r.err;
    // One point of link 1 spent on leaf 101: +5 % coins on every track.
    const engine::Json& link1 = r.report["science"]["links"][0];
    EXPECT_EQ(link1["points"], 4);
    EXPECT_EQ(link1["spent"], 1);
    ASSERT_EQ(r.report["science"]["leaves"].size(), 1u);
    EXPECT_EQ(r.report["science"]["leaves"][0]["id"], 101);
    EXPECT_EQ(r.report["science"]["leaves"][0]["level"], 1);
    EXPECT_NEAR(r.report["science"]["track_coin_multiplier"].get<double>(), 1.05, 1e-6);
    ASSERT_NE(Source(r.report, "science"), nullptr);
    EXPECT_NEAR((*Source(r.report, "science"))["factor"].get<double>(), 1.05, 1e-6);
    EXPECT_NEAR(r.report["boosts"]["coin"].get<double>(), 1.05, 1e-5) << "the coin multiplier in force";
}
