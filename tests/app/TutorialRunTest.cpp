// The first-play tutorial through the binary, as a new player meets it: on a
// fresh data folder with --seed 1, the input follows the spotlight - each
// action is read from the report of a run that stopped there (where the
// hole is, where the finger moves) - until the tutorial has ended. Then one
// run plays the whole input, the guide record is {"101": -1}, a second run
// from the same folder starts no first-play tutorial, and a screenshot taken
// during a step shows the dimmed screen with its hole and the finger.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "harness/GameRun.h"
#include "harness/Screenshot.h"

namespace {

using testing_support::GameRun;
using testing_support::GameRunResult;

constexpr int64_t kStart = 1767225600;

GameRunResult Play(const std::vector<std::string>& lines, double seconds, const std::string& shot = "") {
    GameRun game;
    std::string script;
    for (const std::string& l : lines) script += l + "\n";
    return game.Run({.seconds = seconds, .startTime = kStart, .seed = 1, .script = script, .screenshot = shot});
}

bool Visible(const engine::Json& report, int id) {
    for (const auto& w : report["visible_windows"])
        if (w.get<int>() == id) return true;
    return false;
}

std::string Fmt(const char* f, double a, double b = 0, double c = 0, double d = 0, double e = 0) {
    char buf[160];
    std::snprintf(buf, sizeof buf, f, a, b, c, d, e);
    return buf;
}

int FirstPlayStep(const engine::Json& guide) {
    const engine::Json& run = guide["running"];
    return run.is_object() && run["id"] == 101 ? run["step"].get<int>() : -1;
}

// Reads where the spotlight is after the input so far and adds what a
// player does there; false once the tutorial has ended.
struct Follower {
    std::vector<std::string> lines;
    double t = 1.0;
    int steps = 0;

    bool Advance(const engine::Json& r) {
        const engine::Json& g = r["guide"];
        if (g["record"].value("101", 0) == -1) return false;
        int step = FirstPlayStep(g);
        const engine::Json& f = g["finger"];
        if (Visible(r, 117)) {  // the level-up panel: a tap anywhere once it lets go
            lines.push_back(Fmt("%.2f tap 540 300", t + 1));
            t += 2;
        } else if (Visible(r, 127)) {  // a dialog bubble: a tap reads on
            lines.push_back(Fmt("%.2f tap 540 1200", t));
            t += 1.2;
        } else if (step == 1 || step == 2) {  // the recommend-buy button in the hole
            const engine::Json& L = g["legal"];
            lines.push_back(Fmt("%.2f tap %.0f %.0f", t, (L["left"].get<double>() + L["right"].get<double>()) / 2,
                                (L["top"].get<double>() + L["bottom"].get<double>()) / 2));
            t += 1;
        } else if (step == 8 || step == 10) {  // a lot in the hole
            lines.push_back(Fmt("%.2f tap %.0f %.0f", t, g["hole"]["x"].get<double>(), g["hole"]["y"].get<double>()));
            t += 1;
        } else if ((step == 4 || step == 6 || step == 11 || step == 12) && f.contains("from")) {
            // The finger's slide, as a drag.
            lines.push_back(Fmt("%.2f drag %.0f %.0f %.0f %.0f 0.5", t, f["from"]["x"].get<double>(),
                                f["from"]["y"].get<double>(), f["to"]["x"].get<double>(), f["to"]["y"].get<double>()));
            t += 1.5;
        } else {
            t += 1;  // waiting (the vehicle runs, a window animates)
        }
        ++steps;
        return true;
    }
};

TEST(TutorialRunTest, FirstPlayFollowedFromAFreshSaveToItsEnd) {
    Follower follow;
    GameRunResult r;
    bool ended = false;
    for (int i = 0; i < 60 && !ended; ++i) {
        r = Play(follow.lines, follow.t + 0.5);
        ASSERT_EQ(r.status, 0) << r.err;
        ASSERT_TRUE(r.report.contains("guide")) << "the report tells the guide";
        ended = !follow.Advance(r.report);
    }
    ASSERT_TRUE(ended) << "the tutorial ends; last guide state " << r.report["guide"].dump();

    // One run with the whole input completes it; the record is as the game writes it.
    GameRun game;
    std::string script;
    for (const std::string& l : follow.lines) script += l + "\n";
    GameRunResult whole = game.Run({.seconds = follow.t + 1, .startTime = kStart, .seed = 1, .script = script});
    ASSERT_EQ(whole.status, 0) << whole.err;
    EXPECT_EQ(whole.report["guide"]["record"], engine::Json::object({{"101", -1}}));
    EXPECT_EQ(FirstPlayStep(whole.report["guide"]), -1);
    EXPECT_FALSE(whole.report["guide"]["mask"].get<bool>());
    // What it taught: a level-3 vehicle running on the loop.
    bool level3Running = false;
    for (const auto& lot : whole.report["field"]["lots"])
        level3Running = level3Running || (lot["vehicle"] == 1103 && lot["status"] == "running_on_airline");
    EXPECT_TRUE(level3Running) << whole.report["field"].dump();

    // The same folder again: no first-play tutorial, nothing dims the screen.
    GameRunResult again = game.Run({.seconds = 3, .startTime = kStart + 120, .seed = 1});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.report["guide"]["record"]["101"], -1);
    EXPECT_EQ(FirstPlayStep(again.report["guide"]), -1);
    EXPECT_FALSE(again.report["guide"]["mask"].get<bool>());
    EXPECT_FALSE(again.report["buttons"].empty()) << "the field's buttons are reachable";
}

TEST(TutorialRunTest, AScreenshotDuringAStepShowsTheDimmedScreenItsHoleAndTheFinger) {
    // The first purchase: the recommend-buy button in the hole, the finger on it.
    GameRun game;
    GameRunResult r = game.Run({.seconds = 2, .startTime = kStart, .seed = 1, .screenshot = game.File("step1.png")});
    ASSERT_EQ(r.status, 0) << r.err;
    const engine::Json& g = r.report["guide"];
    ASSERT_EQ(FirstPlayStep(g), 1) << g.dump();
    ASSERT_TRUE(g["mask"].get<bool>());
    EXPECT_TRUE(r.report["buttons"].empty()) << "the mask takes every touch";
    float hx = g["hole"]["x"].get<float>(), hy = g["hole"]["y"].get<float>(), hr = g["hole"]["radius"].get<float>();
    ASSERT_GT(hr, 50);
    testing_support::Screenshot shot(game.File("step1.png"));
    ASSERT_TRUE(shot.Ok());
    // The same pavement inside and outside the hole: dimmed outside.
    GameRun plain;
    ASSERT_TRUE(plain.WriteReturningPlayerSave());
    GameRunResult p = plain.Run({.seconds = 2, .startTime = kStart, .seed = 1, .screenshot = plain.File("plain.png")});
    ASSERT_EQ(p.status, 0) << p.err;
    testing_support::Screenshot undimmed(plain.File("plain.png"));
    ASSERT_TRUE(undimmed.Ok());
    engine::Rect far{470, 800, 140, 140};  // the field's centre, far from the button
    EXPECT_LT(shot.Brightness(far), 0.5 * undimmed.Brightness(far)) << "dimmed outside the hole";
    engine::Rect inside{hx - hr * 0.6f, hy + hr * 0.55f, hr * 1.2f, 20};  // the pavement above the button
    EXPECT_NEAR(shot.Brightness(inside), undimmed.Brightness(inside), 12) << "lit inside the hole";
    // The finger: its glove's orange cuff lies below and right of the point.
    float fx = g["finger"]["x"].get<float>(), fy = g["finger"]["y"].get<float>();
    EXPECT_TRUE(g["finger"]["visible"].get<bool>());
    EXPECT_NEAR(fx, hx, 2);
    EXPECT_NEAR(fy, hy, 2);
    EXPECT_GT(shot.CountNear({fx, fy - 150, 160, 160}, 0xFF8A2A, 40), 40) << "the finger is drawn at the hole";
}

}  // namespace
