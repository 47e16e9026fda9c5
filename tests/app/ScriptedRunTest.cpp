// Scripted runs of the game binary as a player's checks use them: a fixed
// seed repeats a run exactly, the report lists the buttons a tap would reach,
// and `T press PATH` taps one of them (or ends the run when it is not there).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/Files.h"
#include "engine/Json.h"
#include "harness/Harness.h"
#include "world/WorldFixtures.h"

namespace {

constexpr long long kT = 1767225600;

struct RunResult {
    int status = -1;
    engine::Json report;
    std::string err;
};

RunResult RunGame(const std::string& dir, const std::string& args) {
    std::string errFile = dir + "/stderr.txt";
    std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") + LOOPLINE_BINARY +
                      " --headless --data-dir " + dir + " --report " + dir + "/report.json " + args + " >/dev/null 2>" +
                      errFile;
    RunResult r;
    engine::Files::Delete(dir + "/report.json");
    int st = std::system(cmd.c_str());
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    if (auto text = engine::Files::ReadAll(dir + "/report.json"))
        if (auto doc = engine::json::Parse(*text)) r.report = *doc;
    if (auto text = engine::Files::ReadAll(errFile)) r.err = *text;
    return r;
}

const engine::Json* FindButton(const engine::Json& report, const std::string& needle) {
    if (!report.contains("buttons")) return nullptr;
    for (const auto& b : report["buttons"])
        if (b["path"].get<std::string>().find(needle) != std::string::npos) return &b;
    return nullptr;
}

}  // namespace

TEST(ScriptedRunTest, TheSameSeedRepeatsARunAndAnotherSeedDiffers) {
    testing_support::TempDir a, b, c;
    std::string args = "--seconds 3 --start-time " + std::to_string(kT);
    RunResult ra = RunGame(a.Path(), args + " --seed 7");
    RunResult rb = RunGame(b.Path(), args + " --seed 7");
    RunResult rc = RunGame(c.Path(), args + " --seed 8");
    ASSERT_EQ(ra.status, 0) << ra.err;
    ASSERT_EQ(rb.status, 0) << rb.err;
    ASSERT_EQ(rc.status, 0) << rc.err;
    EXPECT_EQ(engine::json::Dump(ra.report), engine::json::Dump(rb.report));
    // The save file id holds a random draw: another seed gives another id.
    EXPECT_NE(ra.report["save_file_id"], rc.report["save_file_id"]);

    for (const char* bad : {"--seed -1", "--seed x", "--seed", "--seed 99999999999999999999999"})
        EXPECT_EQ(RunGame(a.Path(), std::string("--seconds 1 ") + bad).status, 2) << bad;
}

TEST(ScriptedRunTest, APressTapsAVisibleButtonByItsPath) {
    world_test::LoadTables();
    testing_support::TempDir dir;
    ASSERT_TRUE(world_test::WriteSave(dir.Path(), world_test::FixtureSave(100.0, 0)));
    RunResult first = RunGame(dir.Path(), "--seconds 2 --start-time " + std::to_string(kT));
    ASSERT_EQ(first.status, 0) << first.err;
    double coinsBefore = first.report["planets"][0]["coins"].get<double>();

    // Two hours later the offline-profit window is up, and its buttons are listed
    // with their centres in canvas pixels.
    RunResult look = RunGame(dir.Path(), "--seconds 2 --start-time " + std::to_string(kT + 7200));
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
    testing_support::TempDir again;
    ASSERT_TRUE(world_test::WriteSave(again.Path(), world_test::FixtureSave(100.0, 0)));
    ASSERT_EQ(RunGame(again.Path(), "--seconds 2 --start-time " + std::to_string(kT)).status, 0);
    engine::Files::WriteAllAtomic(again.File("in.txt"), "1.5 press " + okPath + "\n");
    RunResult pressed = RunGame(again.Path(), "--seconds 4 --start-time " + std::to_string(kT + 7200) + " --input " +
                                            again.File("in.txt"));
    ASSERT_EQ(pressed.status, 0) << pressed.err;
    EXPECT_EQ(pressed.report["offline_window"], false) << "the press closed the window";
    EXPECT_GT(pressed.report["planets"][0]["coins"].get<double>(), coinsBefore);
    EXPECT_EQ(FindButton(pressed.report, "UI_OfflineProfit_Main"), nullptr) << "the window's buttons are gone with it";
}

TEST(ScriptedRunTest, APressOfAButtonThatIsNotVisibleEndsTheRunWithItsLine) {
    testing_support::TempDir dir;
    engine::Files::WriteAllAtomic(dir.File("in.txt"), "# nothing is on screen by that name\n0.5 press UIRoot/No Such/btnNothing\n");
    RunResult r = RunGame(dir.Path(), "--seconds 3 --input " + dir.File("in.txt"));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("UIRoot/No Such/btnNothing"), std::string::npos) << r.err;
    EXPECT_TRUE(engine::Files::Exists(dir.File("vy.d0"))) << "the run still ends through the quit save";

    engine::Files::WriteAllAtomic(dir.File("bad.txt"), "0.5 tap 1 1\n1.0 press   \n");
    RunResult bad = RunGame(dir.Path(), "--seconds 3 --input " + dir.File("bad.txt"));
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("line 2"), std::string::npos) << bad.err;
}
