// Two runs of the game binary on one data folder: a run that quits at T and a
// run started two hours later, which offers the two hours' gain of track 11;
// collecting that offer then pays exactly the offered coins.
#include <gtest/gtest.h>

#include "field/MoneyTrigger.h"

#include "core/config/Configures.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "harness/GameRun.h"
#include "harness/Harness.h"
#include "world/MapManager.h"
#include "world/OfflineManager.h"
#include "world/Planet.h"
#include "world/WorldFixtures.h"

using namespace world_test;

namespace {

constexpr int64_t kT = 1767225600;

using testing_support::GameRun;
using testing_support::GameRunResult;

const engine::Json* TrackRow(const engine::Json& report, int id) {
    for (const auto& t : report["tracks"])
        if (t["id"] == id) return &t;
    return nullptr;
}

}  // namespace

TEST(OfflineRunTest, TwoHoursAwayAreOfferedAndCollectedExactly) {
    LoadTables();
    GameRun game;
    ASSERT_TRUE(WriteSave(game.DataDir(), FixtureSave(100.0, 0)));

    GameRunResult firstRun = game.Run({.seconds = 2, .startTime = kT});
    ASSERT_EQ(firstRun.status, 0) << firstRun.err;
    ASSERT_TRUE(firstRun.hasReport);
    engine::Json& first = firstRun.report;
    EXPECT_EQ(first["current_track"], 11);
    EXPECT_EQ(first["offline_window"], false);
    ASSERT_NE(TrackRow(first, 11), nullptr);
    double coinsAfterFirst = first["planets"][0]["coins"].get<double>();

    GameRunResult second = game.Run({.seconds = 2, .startTime = kT + 7200});
    ASSERT_EQ(second.status, 0) << second.err;
    ASSERT_TRUE(second.hasReport);
    const engine::Json& r = second.report;
    EXPECT_EQ(r["offline_window"], true);
    double seconds = r["offline_seconds"].get<double>();
    double gain = r["offline_gain"].get<double>();
    // The first run quit about two seconds after T; the second started at T + 7200.
    EXPECT_GT(seconds, 7195);
    EXPECT_LE(seconds, 7200);
    double expected = Cps11() * core::Configures::sys.offlineCommon_offlineRate * seconds;
    EXPECT_NEAR(gain, expected, expected * 1e-9);
    EXPECT_NEAR((*TrackRow(r, 11))["gain_to_collect"].get<double>(), gain, 1e-9);
    // Nothing paid before collecting but the laps run meanwhile.
    EXPECT_DOUBLE_EQ(r["planets"][0]["coins"].get<double>(), coinsAfterFirst + r["field"]["lap_coins"].get<double>());

    // Third start on the same folder, at the moment the second run left: the
    // window offers the same gain; collecting it pays exactly that.
    testing_support::HarnessOptions opt;
    opt.m_strDataDir = game.DataDir();
    opt.m_nStartUnixMs = (kT + 7200 + 2) * 1000;
    testing_support::Harness h(opt);
    ASSERT_TRUE(h.Boot("MainScene"));
    h.Step(1);
    auto* om = world::OfflineManager::GetInstance();
    auto* map = world::MapManager::GetInstance();
    ASSERT_TRUE(om && map && om->IsOfferShowing());
    double offered = om->GetOfflineGain();
    EXPECT_NEAR(offered, gain, Cps11() * core::Configures::sys.offlineCommon_offlineRate * 1.1);
    double coins = map->GetCurPlanet()->GetCoin();
    double laps = field::MoneyTrigger::GetInstance()->GetLapCoins();
    om->OnClickButton_Close();
    h.StepSeconds(2);
    laps = field::MoneyTrigger::GetInstance()->GetLapCoins() - laps;
    EXPECT_DOUBLE_EQ(map->GetCurPlanet()->GetCoin(), coins + offered + laps);
}

TEST(OfflineRunTest, TheOfflineProfitWindowCollectsWhenItsButtonIsTapped) {
    LoadTables();
    GameRun game;
    ASSERT_TRUE(WriteSave(game.DataDir(), FixtureSave(100.0, 0)));
    GameRunResult first = game.Run({.seconds = 2, .startTime = kT});
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_TRUE(first.hasReport);
    double coinsBefore = first.report["planets"][0]["coins"].get<double>();

    // The window's OK button (the plain collection) sits 400 px below the
    // centre of the canvas; it shows after 1 s and pays shortly after the tap.
    GameRunResult second = game.Run({.seconds = 4, .startTime = kT + 7200, .script = "1.5 tap 540 560\n"});
    ASSERT_EQ(second.status, 0) << second.err;
    ASSERT_TRUE(second.hasReport);
    const engine::Json& r = second.report;
    // What was on offer: the two hours' gain (the report's offer is spent).
    double gain = Cps11() * core::Configures::sys.offlineCommon_offlineRate * r["offline_seconds"].get<double>();
    ASSERT_GT(gain, 0);
    EXPECT_EQ(r["offline_window"], false) << "the tap closed the window";
    // The vehicles running on the loop pay their laps meanwhile.
    double laps = r["field"]["lap_coins"].get<double>();
    EXPECT_NEAR(r["planets"][0]["coins"].get<double>(), coinsBefore + gain + laps, 1e-6 * gain);
    EXPECT_NEAR((*TrackRow(r, 11))["gain_to_collect"].get<double>(), 0.0, 1e-9);
}
