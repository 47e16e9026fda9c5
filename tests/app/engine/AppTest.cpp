// The executable end to end: options, report, screenshot, input scripts.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Json.h"
#include "game/InputScript.h"
#include "harness/GameRun.h"

using testing_support::GameRun;
using testing_support::GameRunResult;
using testing_support::ReportTo;

TEST(AppTest, HeadlessRunReportsTheMainScene) {
    GameRun game;
    GameRunResult r = game.Run({.seconds = 5, .report = ReportTo::Stdout});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_TRUE(r.hasReport) << r.out;
    EXPECT_EQ(r.report["scene"], "MainScene");
    EXPECT_EQ(r.report["frames"], 300);
}

TEST(AppTest, ScreenshotIsAPortraitPng) {
    GameRun game;
    std::string png = game.File("f.png");
    ASSERT_EQ(game.Run({.seconds = 1, .screenshot = png, .report = ReportTo::None}).status, 0);
    auto bytes = engine::Files::ReadAll(png);
    ASSERT_TRUE(bytes);
    ASSERT_GT(bytes->size(), 24u);
    EXPECT_EQ(bytes->substr(1, 3), "PNG");
    auto be32 = [&](size_t o) {
        auto u = [&](size_t i) { return (uint32_t)(unsigned char)(*bytes)[i]; };
        return (u(o) << 24) | (u(o + 1) << 16) | (u(o + 2) << 8) | u(o + 3);
    };
    EXPECT_EQ(be32(16), 1080u);
    EXPECT_EQ(be32(20), 1920u);
}

TEST(AppTest, BadOptionsAndBadFoldersExitCleanly) {
    GameRun game;
    EXPECT_EQ(game.RunArgs({"--bogus"}).status, 2);
    EXPECT_EQ(game.RunArgs({"--seconds"}).status, 2);
    EXPECT_EQ(game.RunArgs({"--headless", "--seconds", "abc"}).status, 2);
    EXPECT_EQ(game.Run({.seconds = 1, .assets = game.File("none"), .report = ReportTo::None}).status, 1);
    engine::Files::WriteAllAtomic(game.File("plainfile"), "x");
    EXPECT_EQ(game.Run({.seconds = 1, .dataDir = game.File("plainfile"), .report = ReportTo::None}).status, 1);
}

// Hostile scripts and options end the run with a clear error and the status
// the README gives: 2 for options, 1 for input, folders and a lost save. An
// empty option value is never taken for its default (an empty --data-dir
// would be the player's real save folder).
TEST(AppTest, HostileScriptsAndOptionsEndWithTheirStatusAndAClearError) {
    std::string drags;  // 20,000 lines of day-long drags: each line within its limits, far too many in all
    for (int i = 0; i < 20000; ++i) drags += "0 drag 1 1 1000 1000 86400\n";
    struct Case {
        const char* name;
        std::vector<std::string> args;  // after --headless --seconds 1
        std::string script;             // written and passed as --input when not empty
        std::function<void(GameRun&)> prepare;
        int status;
        const char* error;  // part of standard error
    };
    const Case cases[] = {
        {"NUL inside a number", {}, std::string("1\0 tap 1 1\n", 11), nullptr, 1, "line 1: "},
        {"NUL after a command", {}, std::string("0 tap 1 1\n1 quit\0\n", 18), nullptr, 1, "line 2: "},
        {"too many events in all", {}, drags, nullptr, 1, "line 139: the script holds more than 500000 input events"},
        {"--seconds empty", {"--seconds", ""}, "", nullptr, 2, "--seconds needs a value"},
        {"--seconds with a trailing unit", {"--seconds", "5s"}, "", nullptr, 2, "--seconds needs a number"},
        {"--start-time empty (1970)", {"--start-time", ""}, "", nullptr, 2, "--start-time needs a value"},
        {"--data-dir empty", {"--data-dir", ""}, "", nullptr, 2, "--data-dir needs a folder"},
        {"--report empty", {"--report", ""}, "", nullptr, 2, "--report needs a file"},
        {"--input a folder", {}, "", [](GameRun& g) { std::filesystem::create_directories(g.File("in")); }, 1,
         "it is a folder"},
        {"--input missing", {}, "", nullptr, 1, "no such file"},
        {"the last save failed",
         {},
         "",
         [](GameRun& g) { std::filesystem::create_directories(g.DataFile("vy.d0")); },
         1,
         "the game could not be saved: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRun game;
        if (c.prepare) c.prepare(game);
        std::vector<std::string> args = {"--headless", "--seconds", "1", "--data-dir", game.DataDir()};
        if (!c.script.empty()) args.insert(args.end(), {"--input", game.WriteInput(c.script)});
        if (std::string(c.name).rfind("--input", 0) == 0) args.insert(args.end(), {"--input", game.File("in")});
        args.insert(args.end(), c.args.begin(), c.args.end());
        GameRunResult r = game.RunArgs(args, 60);
        EXPECT_TRUE(r.exited) << "signal " << r.signal;
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    }
}

// Without a readable default save a first run cannot build a model: it says
// the asset folder is incomplete, exits 1 and writes nothing, and a later run
// with the folder restored starts from the default save.
TEST(AppTest, IncompleteAssetFolderExitsOneAndWritesNothing) {
    namespace fs = std::filesystem;
    GameRun game;
    const std::string assets = game.File("assets"), data = game.File("data-first-run");
    fs::create_directories(assets);
    fs::copy(LOOPLINE_ASSET_DIR "/Config", assets + "/Config", fs::copy_options::recursive);
    fs::copy(LOOPLINE_ASSET_DIR "/info", assets + "/info", fs::copy_options::recursive);
    const std::string def = assets + "/Config/config_default.json";
    const std::string good = engine::Files::ReadAll(def).value();
    auto written = [&] {
        std::error_code ec;
        return fs::exists(data, ec) && !fs::is_empty(data, ec);
    };
    // The broken start-ups log what they could not read, at error level.
    const testing_support::GameRunOptions run = {
        .seconds = 2, .dataDir = data, .assets = assets, .report = ReportTo::None, .allowErrorLines = true};

    fs::remove(def);
    EXPECT_EQ(game.Run(run).status, 1);
    EXPECT_FALSE(written());
    // Present but unreadable (nested far too deep): the model fails to build.
    ASSERT_TRUE(engine::Files::WriteAllAtomic(def, "{\"user\":" + std::string(5000, '[') + std::string(5000, ']') + "}"));
    fs::create_directories(data);
    EXPECT_EQ(game.Run(run).status, 1);
    EXPECT_FALSE(engine::Files::Exists(data + "/vy.d0"));
    EXPECT_FALSE(engine::Files::Exists(data + "/vy.d1"));

    ASSERT_TRUE(engine::Files::WriteAllAtomic(def, good));
    testing_support::GameRunOptions reported = run;
    reported.report = ReportTo::Stdout;
    reported.allowErrorLines = false;
    GameRunResult r = game.Run(reported);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_TRUE(r.hasReport) << r.out;
    EXPECT_EQ(r.report["model_source"], "default");
    EXPECT_TRUE(engine::Files::Exists(data + "/vy.d0"));
}

TEST(AppTest, InputScriptWithABadLineExitsNonZero) {
    GameRun game;
    GameRunResult r =
        game.Run({.seconds = 1, .script = "# comment\n0.5 tap 10 10\n1.0 jump 3 4\n", .report = ReportTo::None});
    EXPECT_TRUE(r.exited) << "signal " << r.signal;
    EXPECT_NE(r.status, 0);
    const std::string text = r.out + r.err;
    EXPECT_NE(text.find("line 3"), std::string::npos) << text;
}

TEST(InputScriptTest, ParsesEveryEventAndRejectsBadLines) {
    std::string err;
    auto s = game::InputScript::Parse(
        "0 tap 1 2\n0.5 down 3 4\n0.6 move 5 6\n0.7 up 5 6\n1 drag 0 0 100 100 0.5\n2 key back\n3 pause\n4 resume\n5 quit\n",
        err);
    ASSERT_TRUE(s) << err;
    EXPECT_GT(s->Events().size(), 10u);
    for (size_t i = 1; i < s->Events().size(); ++i) EXPECT_LE(s->Events()[i - 1].m_dTime, s->Events()[i].m_dTime);
    struct Case {
        const char* text;
        const char* expect;
    };
    for (Case c : {Case{"x tap 1 2", "line 1"}, Case{"1 tap 1", "line 1"}, Case{"\n\n1 tap 2000 1", "line 3"},
                   Case{"1 key front", "line 1"}, Case{"1 drag 0 0 1 1 -2", "line 1"}, Case{"-1 quit", "line 1"},
                   Case{"1 quit now", "line 1"}, Case{"1", "line 1"}}) {
        err.clear();
        EXPECT_FALSE(game::InputScript::Parse(c.text, err)) << c.text;
        EXPECT_NE(err.find(c.expect), std::string::npos) << c.text << " -> " << err;
    }
}

// A pinch is two fingers on a level line; its events count towards the
// script's total like a drag's.
TEST(InputScriptTest, APinchSpreadsTwoFingersFromTheFirstToTheSecondDistanceAndLifts) {
    std::string err;
    auto s = game::InputScript::Parse("1 pinch 540 900 200 600 0.5\n", err);
    ASSERT_TRUE(s) << err;
    using Kind = game::InputScript::Event::Kind;
    int downs = 0, ups = 0;
    float firstX = 0, lastSpread = 0;
    for (const auto& e : s->Events()) {
        if (e.m_eKind == Kind::TouchDown && ++downs == 1) firstX = e.m_vPos.x;
        if (e.m_eKind == Kind::TouchUp) ++ups;
        if (e.m_eKind == Kind::TouchMove && e.m_nFinger == 2) lastSpread = (e.m_vPos.x - 540) * 2;
    }
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 2);
    EXPECT_FLOAT_EQ(firstX, 440);
    EXPECT_FLOAT_EQ(lastSpread, 600);
    for (const char* bad : {"1 pinch 540 900 200", "1 pinch 100 900 400 100", "1 pinch 540 900 200 600 -1"}) {
        err.clear();
        EXPECT_FALSE(game::InputScript::Parse(bad, err)) << bad;
        EXPECT_EQ(err.rfind("line 1", 0), 0u) << err;
    }
    std::string pinches;  // day-long pinches: each within its limits, too many events in all
    for (int i = 0; i < 80; ++i) pinches += "0 pinch 540 900 200 600 86400\n";
    err.clear();
    EXPECT_FALSE(game::InputScript::Parse(pinches, err));
    EXPECT_NE(err.find("the script holds more than 500000 input events"), std::string::npos) << err;
}

// Times and durations are bounded by a day, so no line can exhaust memory or
// overflow the frame arithmetic; a long drag is sampled at bounded points; an
// unknown event is echoed only as a short prefix.
TEST(InputScriptTest, HugeTimesAndDurationsAreRefusedWithTheirLine) {
    std::string err;
    for (const char* text : {"# ok\n1.0 drag 1 2 3 4 1e6\n", "0 tap 1 1\n3.7e7 tap 1 1\n", "1e300 quit\n"}) {
        err.clear();
        EXPECT_FALSE(game::InputScript::Parse(text, err)) << text;
        EXPECT_EQ(err.rfind("line 2", 0) == 0 || err.rfind("line 1", 0) == 0, true) << err;
    }
    EXPECT_FALSE(game::InputScript::Parse("# ok\n1.0 drag 1 2 3 4 1e6\n", err));
    EXPECT_EQ(err.rfind("line 2: ", 0), 0u) << err;

    auto day = game::InputScript::Parse("86400 quit\n0 drag 1 2 3 4 86399\n", err);
    ASSERT_TRUE(day) << err;
    EXPECT_LE(day->Events().size(), 3700u) << "a day-long drag is sampled, not expanded frame by frame";
    EXPECT_DOUBLE_EQ(day->Events().back().m_dTime, 86400.0);

    EXPECT_FALSE(game::InputScript::Parse("1 " + std::string(5000, 'x') + "\n", err));
    EXPECT_LT(err.size(), 80u) << err;
    EXPECT_NE(err.find("xxx..."), std::string::npos) << err;
}
