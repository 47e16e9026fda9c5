// Scripted runs of the game binary as a player's checks use them: a fixed
// seed repeats a run exactly, the report lists the buttons a tap would reach,
// and `T press PATH` taps one of them (or ends the run when it is not there).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Json.h"
#include "harness/GameRun.h"
#include "world/WorldFixtures.h"

namespace {

constexpr long long kT = 1767225600;

using testing_support::GameRun;
using testing_support::GameRunResult;

const engine::Json* FindButton(const engine::Json& report, const std::string& needle) {
    if (!report.contains("buttons")) return nullptr;
    for (const auto& b : report["buttons"])
        if (b["path"].get<std::string>().find(needle) != std::string::npos) return &b;
    return nullptr;
}

}  // namespace

TEST(ScriptedRunTest, TheSameSeedRepeatsARunAndAnotherSeedDiffers) {
    GameRun a, b, c;
    GameRunResult ra = a.Run({.seconds = 3, .startTime = kT, .seed = 7});
    GameRunResult rb = b.Run({.seconds = 3, .startTime = kT, .seed = 7});
    GameRunResult rc = c.Run({.seconds = 3, .startTime = kT, .seed = 8});
    ASSERT_EQ(ra.status, 0) << ra.err;
    ASSERT_EQ(rb.status, 0) << rb.err;
    ASSERT_EQ(rc.status, 0) << rc.err;
    EXPECT_EQ(engine::json::Dump(ra.report), engine::json::Dump(rb.report));
    // The save file id holds a random draw: another seed gives another id.
    EXPECT_NE(ra.report["save_file_id"], rc.report["save_file_id"]);

    const std::vector<std::vector<std::string>> badSeeds = {
        {"--seed", "-1"}, {"--seed", "x"}, {"--seed"}, {"--seed", "99999999999999999999999"}};
    for (const auto& bad : badSeeds) {
        GameRunResult r = a.Run({.seconds = 1, .extra = bad});
        EXPECT_EQ(r.status, 2) << r.command;
    }
}

TEST(ScriptedRunTest, APressTapsAVisibleButtonByItsPath) {
    world_test::LoadTables();
    GameRun game;
    ASSERT_TRUE(world_test::WriteSave(game.DataDir(), world_test::FixtureSave(100.0, 0)));
    GameRunResult first = game.Run({.seconds = 2, .startTime = kT});
    ASSERT_EQ(first.status, 0) << first.err;
    double coinsBefore = first.report["planets"][0]["coins"].get<double>();

    // Two hours later the offline-profit window is up, and its buttons are listed
    // with their centres in canvas pixels.
    GameRunResult look = game.Run({.seconds = 2, .startTime = kT + 7200});
    ASSERT_EQ(look.status, 0) << look.err;
    ASSERT_EQ(look.report["offline_window"], true);
    const engine::Json* ok = FindButton(look.report, "UI_OfflineProfit_Main/Container/Panel/BtnClose");
    ASSERT_NE(ok, nullptr) << engine::json::DumpPretty(look.report["buttons"]);
    for (const auto& b : look.report["buttons"]) {
        EXPECT_GE(b["x"].get<double>(), 0);
        EXPECT_LE(b["x"].get<double>(), 1080);
        EXPECT_GE(b["y"].get<double>(), 0);
        EXPECT_LE(b["y"].get<double>(), 1920);
    }
    const std::string okPath = (*ok)["path"];

    // The same start again: press that button by its path; the offer is paid.
    GameRun again;
    ASSERT_TRUE(world_test::WriteSave(again.DataDir(), world_test::FixtureSave(100.0, 0)));
    ASSERT_EQ(again.Run({.seconds = 2, .startTime = kT}).status, 0);
    GameRunResult pressed = again.Run({.seconds = 4, .startTime = kT + 7200, .script = "1.5 press " + okPath + "\n"});
    ASSERT_EQ(pressed.status, 0) << pressed.err;
    EXPECT_EQ(pressed.report["offline_window"], false) << "the press closed the window";
    EXPECT_GT(pressed.report["planets"][0]["coins"].get<double>(), coinsBefore);
    EXPECT_EQ(FindButton(pressed.report, "UI_OfflineProfit_Main"), nullptr) << "the window's buttons are gone with it";
}

TEST(ScriptedRunTest, APressOfAButtonThatIsNotVisibleEndsTheRunWithItsLine) {
    GameRun game;
    GameRunResult r =
        game.Run({.seconds = 3, .script = "# nothing is on screen by that name\n0.5 press UIRoot/No Such/btnNothing\n"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("UIRoot/No Such/btnNothing"), std::string::npos) << r.err;
    EXPECT_TRUE(engine::Files::Exists(game.DataFile("vy.d0"))) << "the run still ends through the quit save";

    GameRunResult bad = game.Run({.seconds = 3, .input = game.WriteInput("0.5 tap 1 1\n1.0 press   \n", "bad.txt")});
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("line 2"), std::string::npos) << bad.err;
}

// `--renderer` takes auto, gpu or software and nothing else; the report says
// which path shows the window. Without a GPU (SDL's dummy display here) gpu
// and auto show it by the CPU; a headless run has no window to show.
TEST(ScriptedRunTest, TheRendererOptionChoosesHowTheWindowIsShown) {
    GameRun game;
    struct Case {
        bool headless;
        const char* value;
        const char* shown;
    } cases[] = {{true, "software", "none"}, {false, "software", "software"}, {false, "gpu", "software"},
                 {false, "auto", "software"}};
    for (const Case& c : cases) {
        GameRunResult r = game.Run({.headless = c.headless, .seconds = 0.3, .extra = {"--renderer", c.value}});
        ASSERT_EQ(r.status, 0) << r.command << "\n" << r.err;
        EXPECT_EQ(r.report["renderer"], c.shown) << r.command;
    }
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--renderer", "opengl"}, {"--renderer", "GPU"}, {"--renderer"}}) {
        GameRunResult r = game.Run({.seconds = 1, .extra = bad});
        EXPECT_EQ(r.status, 2) << r.command;
    }
}
