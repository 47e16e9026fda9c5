// The UFO bonus, the daily tasks and the adventures in runs of the game
// binary, pressing only what a player sees: a UFO arrives at the unlock level
// within its interval and a claim through the desktop ad pays its reward; a
// UFO nobody taps leaves and the next one comes on schedule; merges raise the
// merge task and its collect button pays; an adventure begun in one run is
// collected in a run started after its end.
#include <gtest/gtest.h>

#include "core/config/Configures.h"
#include "core/services/IdDefine.h"
#include "engine/Json.h"
#include "harness/GameRun.h"
#include "harness/Harness.h"
#include "world/WorldFixtures.h"

namespace {

constexpr long long kT = 1767225600;  // 2026-01-01 00:00:00 UTC
constexpr const char* kUfoButton = "UI(Activity)/Container/UI_Top/Container/TopBar/BtnUfo";
constexpr const char* kUfoWatchAds = "UI(Activity)/Container/UI_UFO_Main/Container/Panel/BtnWatchAds";
constexpr const char* kTaskButton = "UI(Activity)/Container/UI_Bottom/Container/BottomBar/BtnTask";
constexpr const char* kMergeCollect =
    "UI(Activity)/Container/UI_Task_Main/Container/ScrollView/Viewport/Content/Task101/BtnCollect";
constexpr const char* kBigMapButton = "UI(Activity)/Container/UI_Bottom/Container/BottomBar/BtnBigMap";
constexpr const char* kAdventureButton = "UI(Activity)/Container/UI_BigMap_Main/Container/GroupBottom/BtnAdventure";
constexpr const char* kBeginFirst =
    "UI(Activity)/Container/UI_Adventure_Main/Container/Panel/SubpanelList/Card0/AdventureCounterBegin";
constexpr const char* kCollectAdventure =
    "UI(Activity)/Container/UI_Adventure_Main/Container/Panel/SubpanelAdventuring/RunningCard/BtnCollect";
constexpr const char* kOfflineClose = "UI(Activity)/Container/UI_OfflineProfit_Main/Container/Panel/BtnClose";
constexpr const char* kMergeAdsCollect =
    "UI(Activity)/Container/UI_Task_Main/Container/ScrollView/Viewport/Content/Task101/BtnAdsCollect";

using testing_support::GameRun;
using testing_support::GameRunResult;

// Track 11 at the UFO's unlock level: two vehicles running, two pairs idle;
// a returning player's guide record, so no tutorial takes the screen.
engine::Json UnlockLevelSave() {
    engine::Json save = world_test::FixtureSave(100.0, 0);
    auto& t11 = save["user"]["planets"][0]["track"][0];
    t11["lv"] = core::Configures::sys.ufoUnlockLv;
    using world_test::Vehicle;
    t11["automobile"] = engine::Json::array({Vehicle(1106, 0, 2), Vehicle(1105, 1, 2), Vehicle(1104, 2, 1),
                                             Vehicle(1104, 3, 1), Vehicle(1103, 4, 1), Vehicle(1103, 5, 1)});
    testing_support::MarkTutorialsDone(save);
    return save;
}

GameRunResult Play(const engine::Json& save, double seconds, const std::string& script = "") {
    GameRun game;
    EXPECT_TRUE(world_test::WriteSave(game.DataDir(), save));
    return game.Run({.seconds = seconds, .startTime = kT, .seed = 5, .script = script});
}

double Coins(const engine::Json& report) { return report["planets"][0]["coins"].get<double>(); }

double Cps11(const engine::Json& report) {
    for (const auto& t : report["tracks"])
        if (t["id"] == 11) return t["cps"].get<double>();
    return 0;
}

bool HasButton(const engine::Json& report, const std::string& path) {
    for (const auto& b : report["buttons"])
        if (b["path"] == path) return true;
    return false;
}

const engine::Json* Task(const engine::Json& report, int id) {
    for (const auto& t : report["tasks"])
        if (t["id"] == id) return &t;
    return nullptr;
}

}  // namespace

TEST(BonusRunTest, AUfoArrivesWithinItsIntervalAndAClaimThroughTheDesktopAdPaysItsReward) {
    world_test::LoadTables();
    const auto& sys = core::Configures::sys;
    const double at = sys.ufoFirstInterval + 1.2;
    GameRunResult seen = Play(UnlockLevelSave(), at);
    ASSERT_EQ(seen.status, 0) << seen.err;
    const engine::Json& ufo = seen.report["ufo"];
    ASSERT_EQ(ufo["state"], "Waitting") << engine::json::DumpPretty(ufo);
    EXPECT_LE(ufo["offer_made_at"].get<long long>() - kT, sys.ufoFirstInterval + 1);
    EXPECT_EQ(ufo["view"]["on_screen"], true);
    EXPECT_TRUE(HasButton(seen.report, kUfoButton)) << "the top bar's UFO button shows while the offer waits";
    const int offer = ufo["offer"].get<int>();
    const core::UFOCfg* row = core::Configures::ufo.Find(offer);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->type, sys.ufoFirstType.at(0)) << "a new player's first offer";
    const core::ItemCfg* item = core::Configures::item.Find(row->bonus.at(0).rewardId);
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->type, 5) << "the shipped first offer pays instant coins";

    // The top bar's UFO button opens the offer, the popup's ad button claims
    // it; the desktop ad answers after 1.25 s and the reveal takes 6 s.
    const std::string claim = std::to_string(at) + " press " + kUfoButton + "\n" + std::to_string(at + 1) + " press " +
                              kUfoWatchAds + "\n";
    const double end = at + 1 + 1.25 + 6 + 3;
    GameRunResult claimed = Play(UnlockLevelSave(), end, claim);
    GameRunResult untouched = Play(UnlockLevelSave(), end);
    ASSERT_EQ(claimed.status, 0) << claimed.err;
    ASSERT_EQ(untouched.status, 0) << untouched.err;
    const engine::Json& u = claimed.report["ufo"];
    EXPECT_EQ(u["state"], "Empty");
    EXPECT_EQ(u["count"], 1);
    EXPECT_TRUE(u["queued"].empty());
    EXPECT_EQ(u["applied"], 1);
    EXPECT_FALSE(HasButton(claimed.report, kUfoButton));
    for (const auto& p : claimed.report["ads"]["points"]) {
        if (p["id"] == 105) {
            EXPECT_EQ(p["views_run"], 1);
        }
    }
    // The instant coins: "para" seconds of the track's income, on top of what
    // the same run without the claim earned.
    const double cps = Cps11(claimed.report);
    ASSERT_GT(cps, 0);
    EXPECT_NEAR(Coins(claimed.report) - Coins(untouched.report), cps * item->para, 1e-6 * cps * item->para);
    EXPECT_EQ((*Task(claimed.report, 102))["count"], 1) << "the watched ad counts for its daily task";
}

TEST(BonusRunTest, AnUntappedUfoLeavesAfterItsStayAndTheNextOneComesOnSchedule) {
    world_test::LoadTables();
    const auto& sys = core::Configures::sys;
    const double gone = sys.ufoFirstInterval + sys.ufoStayTime + 15;
    GameRunResult first = Play(UnlockLevelSave(), gone);
    ASSERT_EQ(first.status, 0) << first.err;
    const engine::Json& f = first.report["ufo"];
    ASSERT_EQ(f["state"], "Empty") << engine::json::DumpPretty(f);
    EXPECT_EQ(f["count"], 1);
    EXPECT_TRUE(f["queued"].empty());
    const long long ended = f["last_end"].get<long long>();
    EXPECT_GT(ended - kT, sys.ufoFirstInterval + sys.ufoStayTime) << "it stayed its time";
    EXPECT_EQ(f["view"]["on_screen"], false);

    GameRunResult next = Play(UnlockLevelSave(), (double)(ended - kT) + sys.ufoUpdateInterval + 2);
    ASSERT_EQ(next.status, 0) << next.err;
    const engine::Json& n = next.report["ufo"];
    ASSERT_EQ(n["state"], "Waitting") << engine::json::DumpPretty(n);
    EXPECT_EQ(n["offer_made_at"].get<long long>(), ended + sys.ufoUpdateInterval);
    EXPECT_EQ(core::Configures::ufo.Find(n["offer"].get<int>())->type, sys.ufoFirstType.at(1));
}

TEST(BonusRunTest, MergesRaiseTheMergeTaskAndItsCollectButtonPays) {
    world_test::LoadTables();
    const core::TaskCfg* merge = core::Configures::task.Find(101);
    ASSERT_NE(merge, nullptr);
    ASSERT_EQ(merge->bonus.at(0).first, core::ID_DEFINE::CASH);
    engine::Json save = UnlockLevelSave();
    engine::Json task = engine::Json::object();
    task["id"] = 101;
    task["count"] = merge->args - 2;
    task["days"] = kT / 86400;
    task["status"] = 1;
    save["user"]["task"] = engine::Json::array({task});
    // Two merges of the idle pairs (lots 2 and 3, lots 4 and 5), then the
    // bottom bar's task button and the merge task's collect button.
    GameRunResult look = Play(save, 1.5);
    ASSERT_EQ(look.status, 0) << look.err;
    auto lot = [&](int index) {
        for (const auto& l : look.report["field"]["lots"])
            if (l["index"] == index) return std::to_string(l["x"].get<int>()) + " " + std::to_string(l["y"].get<int>());
        return std::string("0 0");
    };
    const std::string script = "2 drag " + lot(4) + " " + lot(5) + "\n4 drag " + lot(2) + " " + lot(3) + "\n7 press " +
                               kTaskButton + "\n8 press " + kMergeCollect + "\n";
    GameRunResult before = Play(save, 6.5, script);
    ASSERT_EQ(before.status, 0) << before.err;
    EXPECT_EQ((*Task(before.report, 101))["count"], merge->args);
    EXPECT_EQ((*Task(before.report, 101))["status"], "collectable");
    GameRunResult after = Play(save, 9, script);
    ASSERT_EQ(after.status, 0) << after.err;
    EXPECT_EQ((*Task(after.report, 101))["status"], "received");
    EXPECT_EQ(after.report["cash"].get<int>(), before.report["cash"].get<int>() + merge->bonus.at(0).second);

    // Collected through the desktop ad instead: twice the reward, and the ad
    // counts one watched ad for its own task.
    std::string withAd = script;
    withAd.replace(withAd.find(kMergeCollect), std::string(kMergeCollect).size(), kMergeAdsCollect);
    GameRunResult doubled = Play(save, 11, withAd);
    ASSERT_EQ(doubled.status, 0) << doubled.err;
    EXPECT_EQ((*Task(doubled.report, 101))["status"], "received");
    EXPECT_EQ(doubled.report["cash"].get<int>(), before.report["cash"].get<int>() + 2 * merge->bonus.at(0).second);
    EXPECT_EQ((*Task(doubled.report, 102))["count"], 1);
}

TEST(BonusRunTest, AnAdventureBegunInOneRunIsCollectedInARunStartedAfterItsEndAndPaysItsItems) {
    world_test::LoadTables();
    GameRun game;
    ASSERT_TRUE(world_test::WriteSave(game.DataDir(), UnlockLevelSave()));
    // The big map's adventure button opens the window; the first list's first
    // card is begun.
    const std::string open = std::string("1.5 press ") + kBigMapButton + "\n2.5 press " + kAdventureButton + "\n";
    GameRunResult first = game.Run({.seconds = 4, .startTime = kT, .seed = 5, .script = open + "3.2 press " + kBeginFirst + "\n"});
    ASSERT_EQ(first.status, 0) << first.err;
    const engine::Json& a = first.report["adventure"];
    ASSERT_EQ(a["state"], "running") << engine::json::DumpPretty(a);
    const engine::Json offer = a["offers"][a["index"].get<int>()];
    const long long end = a["end"].get<long long>();
    EXPECT_EQ(end - kT, 3 + offer["time"].get<long long>());
    const int cashBefore = first.report["cash"].get<int>();

    // Started after the end (the window was closed all the while), past the
    // offline window (closed first): the running card offers its collection
    // at once.
    const std::string reopen = std::string("2.5 press ") + kOfflineClose + "\n3.5 press " + kBigMapButton +
                               "\n4.5 press " + kAdventureButton + "\n";
    GameRunResult later = game.Run({.seconds = 7, .startTime = end + 30, .seed = 5,
                                    .script = reopen + "5.5 press " + kCollectAdventure + "\n"});
    ASSERT_EQ(later.status, 0) << later.err;
    const engine::Json& b = later.report["adventure"];
    EXPECT_EQ(b["state"], "idle") << engine::json::DumpPretty(b);
    EXPECT_EQ(b["count"], 1);
    EXPECT_EQ(b["offers"].size(), 3u) << "a new weighted list";
    // Its items: the main reward and every extra, granted.
    engine::Json expected = engine::Json::array({engine::Json::array({offer["main_id"], offer["main_count"]})});
    for (const auto& sub : offer["sub"]) expected.push_back(sub);
    EXPECT_EQ(b["last_rewards"], expected);
    int cash = 0;
    for (const auto& r : expected)
        if (r[0] == core::ID_DEFINE::CASH) cash += r[1].get<int>();
    EXPECT_GT(cash, 0);
    EXPECT_EQ(later.report["cash"].get<int>(), cashBefore + cash);
    EXPECT_EQ((*Task(later.report, 103))["count"], 1) << "a finished adventure counts for its daily task";
}
