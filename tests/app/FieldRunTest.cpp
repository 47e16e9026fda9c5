// A whole first session on the playfield, driven through the real executable:
// the first drop boxes are opened, two level-1 vehicles merge, the level-2
// vehicle goes onto the loop and runs ten minutes; a second run on the same
// folder finds it still running.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/config/Configures.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "harness/GameRun.h"
#include "harness/Screenshot.h"

namespace {

constexpr int64_t kStart = 1767225600;

const engine::Json* LotOf(const engine::Json& report, int vehicle) {
    for (const auto& lot : report["field"]["lots"])
        if (lot["vehicle"].is_number_integer() && lot["vehicle"].get<int>() == vehicle) return &lot;
    return nullptr;
}

}  // namespace

TEST(FieldRunTest, FirstSessionMergesRunsTenMinutesAndKeepsRunningAfterARestart) {
    engine::Log::SetConsoleEnabled(false);
    engine::Files::SetAssetPath(LOOPLINE_ASSET_DIR);
    core::Configures::Init();
    const core::AutomobileCfg* row = core::Configures::automobile.Find(1102);
    ASSERT_NE(row, nullptr);

    testing_support::GameRun game;
    // A player past the first-play tutorial, so the field plays by its own rules.
    ASSERT_TRUE(game.WriteReturningPlayerSave());
    // Lots 0 and 1 (top row) sit at canvas (390, 1090) and (690, 1090); the
    // start band's left straight passes (100, 890). The first box lands on
    // lot 0 at once, the second on lot 1 eight seconds later. The merge
    // reaches level 2: the level-up panel shows and closes on a touch after
    // 3 s; then the vehicle goes onto the loop.
    testing_support::GameRunResult firstRun = game.Run({.seconds = 619,
                                                        .startTime = kStart,
                                                        .seed = 1,
                                                        .script = "3.0 tap 390 1090\n"
                                                                  "11.0 tap 690 1090\n"
                                                                  "12.0 drag 690 1090 390 1090 0.5\n"
                                                                  "17.5 tap 540 960\n"
                                                                  "18.5 drag 390 1090 100 890 0.5\n",
                                                        .screenshot = game.File("shot.png")});
    EXPECT_EQ(firstRun.status, 0) << firstRun.err;
    engine::Json& first = firstRun.report;
    const engine::Json& f = first["field"];
    ASSERT_TRUE(f.is_object());
    const engine::Json* runner = LotOf(first, 1102);
    ASSERT_NE(runner, nullptr) << "one level-2 vehicle";
    EXPECT_EQ((*runner)["status"], "running_on_airline");
    int laps = f["laps_paid"].get<int>();
    EXPECT_NEAR(laps, 600.0 / row->speed, 1.0);
    EXPECT_NEAR(f["lap_coins"].get<double>(), laps * row->profit, 1e-6);
    // The planet's coins rose by the laps' pay (the default save starts with 100).
    EXPECT_NEAR(first["planets"][0]["coins"].get<double>(), 100.0 + f["lap_coins"].get<double>(), 1e-6);
    EXPECT_EQ(f["belt"]["running"], 1);
    // The screenshot shows the field: every lot's square holds a drawn picture
    // (the lot, and a vehicle on the lot that has one), and the loop's band is drawn.
    testing_support::Screenshot shot(game.File("shot.png"));
    ASSERT_TRUE(shot.Ok());
    for (const auto& lot : f["lots"]) {
        float x = lot["x"].get<float>(), y = lot["y"].get<float>();
        EXPECT_GE(shot.Colours({x - 60, y - 60, 120, 120}), 3) << "lot " << lot["index"];
    }
    float bx = f["belt"]["x"].get<float>(), by = f["belt"]["y"].get<float>();
    EXPECT_GE(shot.Colours({bx - 40, by - 200, 80, 400}), 2) << "the loop beside the start band";

    testing_support::GameRunResult secondRun = game.Run({.seconds = 3, .startTime = kStart, .seed = 1});
    EXPECT_EQ(secondRun.status, 0) << secondRun.err;
    engine::Json& second = secondRun.report;
    const engine::Json* again = LotOf(second, 1102);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ((*again)["status"], "running_on_airline") << "still on the loop after a restart";
}
