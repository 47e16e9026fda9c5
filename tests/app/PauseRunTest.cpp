// A paused game stands still and pays its time away once: a run with a pause
// pays what a run without it pays plus the offline gain of the pause, and a
// quit while paused still writes what changed after the pause's save.
#include <gtest/gtest.h>

#include "core/config/Configures.h"
#include "core/model/VyUtils.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "harness/GameRun.h"
#include "harness/Harness.h"
#include "world/MapManager.h"
#include "world/OfflineManager.h"
#include "world/Planet.h"
#include "world/WorldFixtures.h"

namespace {

constexpr int64_t kT = 1767225600;

using testing_support::GameRun;
using testing_support::GameRunResult;

const engine::Json& TrackRow(const engine::Json& report, int id) {
    static const engine::Json none = engine::Json::object();
    for (const auto& t : report["tracks"])
        if (t["id"] == id) return t;
    return none;
}

GameRunResult RunFixture(double seconds, const std::string& script) {
    GameRun game;
    EXPECT_TRUE(world_test::WriteSave(game.DataDir(), world_test::FixtureSave(100.0, kT)));
    return game.Run({.seconds = seconds, .startTime = kT, .seed = 7, .script = script});
}

}  // namespace

TEST(PauseRunTest, ARunWithAPausePaysTheRunWithoutItPlusTheOfflineGainOfThePause) {
    world_test::LoadTables();
    GameRunResult plain = RunFixture(10, "");
    ASSERT_EQ(plain.status, 0) << plain.err;
    GameRunResult paused = RunFixture(310, "5 pause\n305 resume\n");
    ASSERT_EQ(paused.status, 0) << paused.err;
    const engine::Json &a = plain.report, &b = paused.report;

    // Game time stood still for the 300 s the run went on.
    EXPECT_NEAR(b["run_seconds"].get<double>(), 310.0, 0.02);
    EXPECT_NEAR(b["game_seconds"].get<double>(), a["game_seconds"].get<double>(), 1e-9);
    EXPECT_EQ(b["paused"], false);
    // No laps while paused: the same laps and coins as ten seconds of play.
    EXPECT_GT(a["field"]["lap_coins"].get<double>(), 0.0);
    EXPECT_EQ(b["field"]["lap_coins"], a["field"]["lap_coins"]);
    EXPECT_EQ(b["planets"][0]["coins"], a["planets"][0]["coins"]);
    // The 300 s away are paid once, as offline gain of every unlocked track.
    const double rate = core::Configures::sys.offlineCommon_offlineRate;
    EXPECT_EQ(b["offline_window"], true) << "300 s away reach the offline time";
    EXPECT_NEAR(b["offline_seconds"].get<double>(), 300.0, 1e-9);
    // (The last-online moments are whole seconds: less than one second's gain apart.)
    const double perSecond11 = world_test::Cps11() * rate, perSecond12 = world_test::Cps12() * rate;
    EXPECT_NEAR(TrackRow(b, 11)["gain_to_collect"].get<double>() - TrackRow(a, 11)["gain_to_collect"].get<double>(),
                perSecond11 * 300, perSecond11);
    EXPECT_EQ(b["offline_gain"], TrackRow(b, 11)["gain_to_collect"]) << "the window offers the gain to collect";
    EXPECT_NEAR(TrackRow(b, 12)["gain_to_collect"].get<double>() - TrackRow(a, 12)["gain_to_collect"].get<double>(),
                perSecond12 * 300, perSecond12);
}

// Notices handled after the pause's forced save (or anything else changed
// while paused) reach the file at quit, with the moment of the pause kept as
// the tracks' last-online moment, so the next start pays the absence once.
TEST(PauseRunTest, QuitAfterAPauseWritesWhatChangedSinceThePausesSave) {
    world_test::LoadTables();
    testing_support::TempDir dir;
    ASSERT_TRUE(world_test::WriteSave(dir.Path(), world_test::FixtureSave(100.0, kT)));
    {
        testing_support::Harness h(world_test::PlayOn(dir.Path(), kT));
        ASSERT_TRUE(h.Boot("MainScene"));
        h.StepSeconds(2);
        h.Pause();
        const int64_t pausedAt = h.Clock().NowUnixMs() / 1000;
        world::Planet* planet = *world::MapManager::GetInstance()->GetPlanetDic().Find(1);
        planet->SetCoin(planet->GetCoin() + 1234.5);
        const double coins = planet->GetCoin();
        h.StepSeconds(60);
        h.Quit();
        std::optional<engine::Json> file =
            core::VyUtils::LoadJsonFromFile(engine::Files::Join(dir.Path(), "vy.d0"), true);
        ASSERT_TRUE(file.has_value());
        EXPECT_EQ((*file)["user"]["planets"][0]["gold"].get<double>(), coins);
        EXPECT_EQ((*file)["user"]["planets"][0]["track"][0]["online"].get<int64_t>(), pausedAt)
            << "the moment of leaving is the pause, not the quit";
    }
}
