// The offline window's watch-ad button in a run of the game binary: two hours
// away, a press of the button collects the ad multiple of the offline gain
// after the desktop ad's 1.25 s, the report counts the view at point 101, and
// once the point's day cap is reached the button of the next offer is off.
#include <gtest/gtest.h>

#include "core/config/Configures.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "harness/GameRun.h"
#include "world/WorldFixtures.h"

namespace {

constexpr long long kT = 1767225600;
constexpr const char* kWatchAds = "UI(Activity)/Container/UI_OfflineProfit_Main/Container/Panel/BtnWatchAds";

using testing_support::GameRun;
using testing_support::GameRunResult;

GameRunResult RunGame(GameRun& game, testing_support::GameRunOptions opt) {
    opt.seed = 13;
    return game.Run(opt);
}

const engine::Json* Point(const engine::Json& report, int id) {
    for (const auto& p : report["ads"]["points"])
        if (p["id"] == id) return &p;
    return nullptr;
}

bool HasButton(const engine::Json& report, const std::string& path) {
    for (const auto& b : report["buttons"])
        if (b["path"] == path) return true;
    return false;
}

// The fixture save of running vehicles, one run at T, and a day count of 19
// views of point 101 (which allows 20 a day) for the day of T + 7200.
void Prepare(GameRun& game, double& coinsAfterFirst) {
    ASSERT_TRUE(world_test::WriteSave(game.DataDir(), world_test::FixtureSave(100.0, 0)));
    GameRunResult first = RunGame(game, {.seconds = 2, .startTime = kT});
    ASSERT_EQ(first.status, 0) << first.err;
    coinsAfterFirst = first.report["planets"][0]["coins"].get<double>();
    auto text = engine::Files::ReadAll(game.DataFile("prefs.json"));
    engine::Json prefs = engine::Json::object();
    if (text)
        if (auto doc = engine::json::Parse(*text)) prefs = *doc;
    prefs["ads_day_101"] = (kT + 7200) / 86400;
    prefs["ads_count101"] = 19;
    ASSERT_TRUE(engine::Files::WriteAllAtomic(game.DataFile("prefs.json"), engine::json::DumpPretty(prefs)));
}

GameRunResult RunLater(GameRun& game, const std::string& input, double seconds) {
    return RunGame(game, {.seconds = seconds, .startTime = kT + 7200, .input = game.WriteInput(input, "in.txt")});
}

}  // namespace

TEST(AdsRunTest, TheOfflineWatchAdButtonPaysTheAdMultipleAfterTheDesktopAdAndTheDayCapRefusesTheNextOffer) {
    world_test::LoadTables();
    const std::string press = std::string("1.5 press ") + kWatchAds + "\n";
    const double multiple = core::Configures::sys.offlineCommon_adsAdd + 1.0;  // no science bonus in the fixture

    // Just before the ad's 1.25 s nothing is rewarded; just after, the view is counted.
    GameRun a, b, c;
    double coinsA = 0, coinsB = 0, coinsC = 0;
    Prepare(a, coinsA);
    Prepare(b, coinsB);
    Prepare(c, coinsC);
    GameRunResult before = RunLater(a, press, 2.7);
    ASSERT_EQ(before.status, 0) << before.err;
    ASSERT_NE(Point(before.report, 101), nullptr);
    EXPECT_EQ((*Point(before.report, 101))["views_run"], 0);
    EXPECT_EQ(before.report["offline_window"], true);
    GameRunResult after = RunLater(b, press, 2.8);
    ASSERT_EQ(after.status, 0) << after.err;
    EXPECT_EQ((*Point(after.report, 101))["views_run"], 1);
    EXPECT_EQ((*Point(after.report, 101))["views_today"], 20);

    // The whole run: the collection pays the offer times the ad multiple; then
    // the game is left for five minutes; the next offer's watch-ad button is
    // off (the day cap is reached) and a tap on it pays nothing.
    GameRunResult look = RunLater(c, "", 1.4);
    ASSERT_EQ(look.status, 0) << look.err;
    ASSERT_EQ(look.report["offline_window"], true);
    const engine::Json* btn = nullptr;
    for (const auto& bt : look.report["buttons"])
        if (bt["path"] == kWatchAds) btn = &bt;
    ASSERT_NE(btn, nullptr) << engine::json::DumpPretty(look.report["buttons"]);
    EXPECT_EQ((*Point(look.report, 101))["enabled"], true);
    const double offered = look.report["offline_gain"].get<double>();
    ASSERT_GT(offered, 0);
    // The look run's own quit save is not the start of the next run: start c again.
    GameRun d;
    double coinsD = 0;
    Prepare(d, coinsD);
    std::string tap = "315 tap " + std::to_string((*btn)["x"].get<double>()) + " " +
                      std::to_string((*btn)["y"].get<double>()) + "\n";
    GameRunResult whole = RunLater(d, press + "6 pause\n312 resume\n" + tap, 320);
    ASSERT_EQ(whole.status, 0) << whole.err;
    const engine::Json& r = whole.report;
    const engine::Json* p101 = Point(r, 101);
    ASSERT_NE(p101, nullptr);
    EXPECT_EQ((*p101)["views_run"], 1);
    EXPECT_EQ((*p101)["views_today"], 20);
    EXPECT_EQ((*p101)["enabled"], false);
    EXPECT_EQ(r["offline_window"], true) << "the second offer is up";
    EXPECT_FALSE(HasButton(r, kWatchAds)) << "its watch-ad button is off";
    // The vehicles running on the loop pay their laps meanwhile (when the field runs).
    double laps = r.contains("field") && r["field"].contains("lap_coins") ? r["field"]["lap_coins"].get<double>() : 0.0;
    EXPECT_NEAR(r["planets"][0]["coins"].get<double>(), coinsD + offered * multiple + laps, 1e-6 * offered);
}

TEST(AdsRunTest, TheBoostWindowFromTheBottomBarDoublesTheCurrentTracksCoinsPerSecond) {
    world_test::LoadTables();
    GameRun game;
    engine::Json save = world_test::FixtureSave(100.0, 0);
    save["user"]["planets"][0]["track"][0]["lv"] = 4;  // the boost button opens at level 4 of track 11
    ASSERT_TRUE(world_test::WriteSave(game.DataDir(), save));
    const std::string bar = "UI(Activity)/Container/UI_Bottom/Container/BottomBar/BtnAdsBoost";
    const std::string watch = "UI(Activity)/Container/UI_Ads_Main/Container/Panel/BtnWatchAds";
    GameRunResult r =
        RunGame(game, {.seconds = 4.5, .startTime = kT, .script = "1.2 press " + bar + "\n1.5 press " + watch + "\n"});
    ASSERT_EQ(r.status, 0) << r.err;
    const engine::Json* t11 = nullptr;
    for (const auto& t : r.report["tracks"])
        if (t["id"] == 11) t11 = &t;
    ASSERT_NE(t11, nullptr);
    const core::AdsCfg* row = core::Configures::ads.Find(160101);
    ASSERT_NE(row, nullptr);
    // No science in the fixture: the multiplier is "effect" + 1.
    EXPECT_NEAR((*t11)["cps"].get<double>(), world_test::Cps11() * (row->effect + 1), 1e-9);
    ASSERT_NE(Point(r.report, 102), nullptr);
    EXPECT_EQ((*Point(r.report, 102))["views_run"], 1);
    EXPECT_EQ(r.report["offline_window"], false);
    bool open = false;
    for (int id : r.report["visible_windows"]) open |= id == 107;
    EXPECT_TRUE(open) << "the boost window stays open on its new time";
}
