// Two runs of the game binary on one data folder: a run that quits at T and a
// run started two hours later, which offers the two hours' gain of track 11;
// collecting that offer then pays exactly the offered coins.
#include <gtest/gtest.h>

#include "field/MoneyTrigger.h"

#include <cstdlib>

#include "core/config/Configures.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "harness/Harness.h"
#include "world/MapManager.h"
#include "world/OfflineManager.h"
#include "world/Planet.h"
#include "world/WorldFixtures.h"

using namespace world_test;

namespace {

constexpr int64_t kT = 1767225600;

std::optional<engine::Json> RunGame(const std::string& dir, int64_t start, const std::string& report,
                                    const std::string& extra = "") {
    std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") + LOOPLINE_BINARY +
                      " --headless --seconds 2 --start-time " + std::to_string(start) + " --data-dir " + dir +
                      " --report " + report + " " + extra + " > /dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) return std::nullopt;
    auto text = engine::Files::ReadAll(report);
    if (!text) return std::nullopt;
    return engine::json::Parse(*text);
}

const engine::Json* TrackRow(const engine::Json& report, int id) {
    for (const auto& t : report["tracks"])
        if (t["id"] == id) return &t;
    return nullptr;
}

}  // namespace

TEST(OfflineRunTest, TwoHoursAwayAreOfferedAndCollectedExactly) {
    LoadTables();
    testing_support::TempDir dir;
    ASSERT_TRUE(WriteSave(dir.Path(), FixtureSave(100.0, 0)));

    auto first = RunGame(dir.Path(), kT, dir.File("r1.json"));
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ((*first)["current_track"], 11);
    EXPECT_EQ((*first)["offline_window"], false);
    ASSERT_NE(TrackRow(*first, 11), nullptr);
    double coinsAfterFirst = (*first)["planets"][0]["coins"].get<double>();

    auto second = RunGame(dir.Path(), kT + 7200, dir.File("r2.json"));
    ASSERT_TRUE(second.has_value());
    const engine::Json& r = *second;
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
    opt.m_strDataDir = dir.Path();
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
    testing_support::TempDir dir;
    ASSERT_TRUE(WriteSave(dir.Path(), FixtureSave(100.0, 0)));
    auto first = RunGame(dir.Path(), kT, dir.File("r1.json"));
    ASSERT_TRUE(first.has_value());
    double coinsBefore = (*first)["planets"][0]["coins"].get<double>();

    // The window's OK button (the plain collection) sits 400 px below the
    // centre of the canvas; it shows after 1 s and pays shortly after the tap.
    engine::Files::WriteAllAtomic(dir.File("in.txt"), "1.5 tap 540 560\n");
    auto second = RunGame(dir.Path(), kT + 7200, dir.File("r2.json"),
                          "--seconds 4 --input " + dir.File("in.txt"));
    ASSERT_TRUE(second.has_value());
    const engine::Json& r = *second;
    // What was on offer: the two hours' gain (the report's offer is spent).
    double gain = Cps11() * core::Configures::sys.offlineCommon_offlineRate * r["offline_seconds"].get<double>();
    ASSERT_GT(gain, 0);
    EXPECT_EQ(r["offline_window"], false) << "the tap closed the window";
    // The vehicles running on the loop pay their laps meanwhile.
    double laps = r["field"]["lap_coins"].get<double>();
    EXPECT_NEAR(r["planets"][0]["coins"].get<double>(), coinsBefore + gain + laps, 1e-6 * gain);
    EXPECT_NEAR((*TrackRow(r, 11))["gain_to_collect"].get<double>(), 0.0, 1e-9);
}
