// The big map and prestige as a player's scripted run uses them: on a save
// with enough coins, only visible buttons are pressed (the bottom bar's map
// button, a locked tile, the confirmation, a tile's enter button, the
// prestige overview, a track row and the prestige button).
#include <gtest/gtest.h>

#include <string>

#include "core/config/Configures.h"
#include "engine/Json.h"
#include "harness/GameRun.h"
#include "harness/Harness.h"
#include "world/WorldFixtures.h"

namespace {

constexpr long long kT = 1767225600;
const std::string kTiles = "UI(Activity)/Container/UI_BigMap_Main/Container/PageView/Viewport/Content/Planet1/Tracks/";
const std::string kMapButton = "UI(Activity)/Container/UI_Bottom/Container/BottomBar/BtnBigMap";

const engine::Json* TrackOf(const engine::Json& report, int id) {
    for (const auto& t : report["tracks"])
        if (t["id"] == id) return &t;
    return nullptr;
}

}  // namespace

TEST(BigMapRunTest, UnlockEnterAndPrestigeThroughVisibleButtons) {
    world_test::LoadTables();
    const double coins = 1e12;
    engine::Json save = world_test::FixtureSave(coins, 0);
    auto& t11 = save["user"]["planets"][0]["track"][0];
    t11["lv"] = 10;  // the bottom bar shows the map from level 3
    auto& t12 = save["user"]["planets"][0]["track"][1];
    t12["lock"] = true;
    t12["automobile"] = engine::Json::array();
    testing_support::MarkTutorialsDone(save);  // a returning player: no tutorial on the way
    testing_support::GameRun game;
    ASSERT_TRUE(world_test::WriteSave(game.DataDir(), save));

    // The map, the locked tile of track 12, the confirmation: paid, opened, entered.
    testing_support::GameRunResult unlock = game.Run({.seconds = 6, .startTime = kT, .seed = 3,
                                                      .script = "2.5 press " + kMapButton + "\n" +
                                                                "3.0 press " + kTiles + "Track12/MainContent/BtnLock\n" +
                                                                "3.5 press UI(Activity)/Container/UI_Common_Confirm/"
                                                                "Container/Panel/ObjUnlockPlanet/BtnUnlock\n"});
    ASSERT_EQ(unlock.status, 0) << unlock.err;
    EXPECT_EQ(unlock.report["current_track"], 12);
    const double unlockCost = core::Configures::track.Find(12)->unlockCost;
    EXPECT_DOUBLE_EQ(unlock.report["planets"][0]["coins"].get<double>(), coins - unlockCost);
    EXPECT_EQ(unlock.report["planets"][0]["unlocked"], true);
    EXPECT_EQ(unlock.report["planets"][1]["unlocked"], false);
    ASSERT_NE(TrackOf(unlock.report, 12), nullptr) << "track 12 is listed as open";
    EXPECT_EQ((*TrackOf(unlock.report, 11))["prestige"], 0);

    // Back to track 11 by its enter button (its idle gain is offered and
    // taken with the window's OK), then its prestige from the overview; the
    // run ends right after it, before the next drop box lands.
    const std::string script = "2.5 press " + kMapButton + "\n" +
                               "3.0 press " + kTiles + "Track11/MainContent/BtnLock\n" +
                               "3.3 press " + kTiles + "Track11/BtnEnter\n" +
                               "7.5 press UI(Activity)/Container/UI_OfflineProfit_Main/Container/Panel/BtnClose\n" +
                               "8.0 press " + kMapButton + "\n" +
                               "8.5 press UI(Activity)/Container/UI_BigMap_Main/Container/GroupBottom/BtnZengshou\n" +
                               "9.3 press UI(Activity)/Container/UI_TrackManage_Main/Container/ScrollView/Viewport/"
                               "Content/Track11/BtnRebuild\n" +
                               "9.8 press UI(Activity)/Container/UI_Prestige/Container/Panel/GroupNotMaxLevel/"
                               "BtnDoPrestige\n";
    testing_support::GameRunResult prestige = game.Run({.seconds = 10, .startTime = kT + 6, .seed = 3, .script = script});
    ASSERT_EQ(prestige.status, 0) << prestige.err;
    EXPECT_EQ(prestige.report["current_track"], 11);
    const engine::Json* row = TrackOf(prestige.report, 11);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ((*row)["prestige"], 1);
    EXPECT_EQ((*row)["vehicles"], 0);
    EXPECT_EQ((*row)["level"], 1);
    const auto& step1 = core::Configures::track.Find(11)->rebuild.at(1);
    EXPECT_FLOAT_EQ((*row)["coin_multiplier"].get<float>(), 1.0f + (float)step1.multiple);
    for (int id : {106, 111, 112})
        for (const auto& w : prestige.report["visible_windows"]) EXPECT_NE(w, id) << "window " << id << " closed";
    EXPECT_TRUE(prestige.report["placeholders"].empty()) << engine::json::Dump(prestige.report["placeholders"]);
}
