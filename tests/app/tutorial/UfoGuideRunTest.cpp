// The UFO guide in runs of the game binary, as a returning player meets it
// on the first track: the offer comes, the guide stops the UFO and lights it,
// and however long the player reads its dialog the offer stays until the
// guide is followed - a tap on the UFO opens it, a tap on the lit claim
// button pays it without an ad and ends the guide.
#include <gtest/gtest.h>

#include <string>

#include "core/config/Configures.h"
#include "engine/Json.h"
#include "harness/GameRun.h"
#include "harness/Harness.h"
#include "world/WorldFixtures.h"

namespace {

using testing_support::GameRun;
using testing_support::GameRunResult;

constexpr long long kT = 1700000100;

// A returning player's save with track 11 at level 8 and the UFO guide not yet met.
engine::Json UfoGuideSave() {
    world_test::LoadTables();
    auto text = engine::Files::ReadAll(std::string(LOOPLINE_ASSET_DIR) + "/Config/config_default.json");
    engine::Json save = engine::json::Parse(*text).value();
    testing_support::MarkTutorialsDone(save);
    save["user"]["guide"].erase("601");
    save["user"]["planets"][0]["track"][0]["lv"] = 8;
    return save;
}

int RunningGuide(const engine::Json& report) {
    const engine::Json& run = report["guide"]["running"];
    return run.is_object() ? run["id"].get<int>() : 0;
}

bool Visible(const engine::Json& report, int id) {
    for (const auto& w : report["visible_windows"])
        if (w.get<int>() == id) return true;
    return false;
}

std::string Centre(const engine::Json& legal) {
    return std::to_string((int)((legal["left"].get<double>() + legal["right"].get<double>()) / 2)) + " " +
           std::to_string((int)((legal["top"].get<double>() + legal["bottom"].get<double>()) / 2));
}

GameRunResult Play(GameRun& game, double seconds, const std::string& script = "") {
    return game.Run({.seconds = seconds, .startTime = kT, .seed = 1, .script = script});
}

TEST(UfoGuideRunTest, TheHeldOfferNeverRunsOutAndTheGuideLeadsToItsClaim) {
    const engine::Json save = UfoGuideSave();
    // Long past the stay time and its grace, nobody having touched anything.
    GameRunResult held;
    {
        GameRun game;
        ASSERT_TRUE(world_test::WriteSave(game.DataDir(), save));
        held = Play(game, 175);
    }
    ASSERT_EQ(held.status, 0) << held.err;
    EXPECT_EQ(held.err.find("UFO left unseen"), std::string::npos) << "a held offer does not run out";
    EXPECT_EQ(held.report["ufo"]["state"], "Waitting") << held.report["ufo"].dump();
    EXPECT_TRUE(held.report["ufo"]["held"].get<bool>());
    ASSERT_EQ(RunningGuide(held.report), 601) << held.report["guide"].dump();
    EXPECT_TRUE(held.report["guide"]["mask"].get<bool>());
    ASSERT_TRUE(Visible(held.report, 127)) << "its line of dialog waits to be read";

    // The player reads the line, taps the lit UFO, then the lit claim button.
    GameRun game;
    ASSERT_TRUE(world_test::WriteSave(game.DataDir(), save));
    std::string script = "175 tap 540 1200\n";
    GameRunResult atUfo = Play(game, 177, script);
    ASSERT_EQ(atUfo.status, 0) << atUfo.err;
    ASSERT_EQ(RunningGuide(atUfo.report), 601) << atUfo.report["guide"].dump();
    ASSERT_FALSE(Visible(atUfo.report, 127));
    script += "177 tap " + Centre(atUfo.report["guide"]["legal"]) + "\n";

    GameRun game2;
    ASSERT_TRUE(world_test::WriteSave(game2.DataDir(), save));
    GameRunResult atPanel = Play(game2, 179, script);
    ASSERT_EQ(atPanel.status, 0) << atPanel.err;
    ASSERT_TRUE(Visible(atPanel.report, 118)) << "the tap on the UFO opened its offer";
    ASSERT_EQ(RunningGuide(atPanel.report), 601) << atPanel.report["guide"].dump();
    script += "179 tap " + Centre(atPanel.report["guide"]["legal"]) + "\n";

    GameRun game3;
    ASSERT_TRUE(world_test::WriteSave(game3.DataDir(), save));
    GameRunResult claimed = Play(game3, 181, script);
    ASSERT_EQ(claimed.status, 0) << claimed.err;
    EXPECT_EQ(claimed.report["guide"]["record"]["601"], -1) << claimed.report["guide"].dump();
    EXPECT_FALSE(Visible(claimed.report, 118));
    EXPECT_FALSE(claimed.report["guide"]["mask"].get<bool>());
    EXPECT_EQ(claimed.report["ufo"]["count"], 1) << claimed.report["ufo"].dump();
    EXPECT_FALSE(claimed.report["ufo"]["held"].get<bool>());
    EXPECT_FALSE(claimed.report["ufo"]["queued"].empty() && claimed.report["ufo"]["applied"] == 0)
        << "the claim paid: its reward is queued or applied";
    EXPECT_EQ(claimed.err.find("UFO left unseen"), std::string::npos);
}

}  // namespace
