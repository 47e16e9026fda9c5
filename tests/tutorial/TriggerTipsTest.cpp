// The trigger-tip rule engine: every predicate of the condition table over
// small game states, the tip lists and their cycles, limits and spacing,
// group priorities, and what a follow counts and saves.
#include <functional>

#include "core/config/Configures.h"
#include "core/config/TriggerTipsCfg.h"
#include "core/model/TriggerTipsInfo.h"
#include "tests/tutorial/TipsFixture.h"
#include "tutorial/TriggerTipsController.h"

namespace {

using tutorial::TriggerTipsController;
using tutorial_test::FakeWorld;

// Tests reach the rules at two levels: Holds evaluates a bare condition, while AddTip followed by
// Check and ClickFinish runs whole tips with their limits and groups. The controller is a single
// instance, and each test uses tip ids of its own.
class TriggerTipsTest : public tutorial_test::TipsFixture {
protected:
    TriggerTipsController& C() { return TriggerTipsController::Instance(); }
    // Wraps one key and its argument in a condition object and evaluates only that, so limits,
    // spacing and groups play no part. The argument is JSON text: 1 is a number, while \"1\" is a
    // string and fails where a range is wanted.
    bool Holds(const std::string& key, const std::string& arg) {
        engine::Json cond = engine::Json::object();
        cond[key] = J(arg);
        return C().CheckCfgCondition(cond);
    }
    // A tip row of its own (id, limits, condition), added to the table.
    // Group 900 is no shipped tip's: the tests' tips compete only among themselves.
    // Rows live in the table's storage, which moves as rows are added: tests
    // look a row up by its id when they use it.
    static const core::TriggerTipsCfg& Row(int id) { return *core::Configures::triggerTips.Find(id); }
    // For total and perGame, -1 sets no limit and 0 allows no follow at all. The interval is in
    // seconds. Within a group the highest sort wins, and equal highest sorts win together.
    void AddTip(int id, const std::string& condition, int group = 900, int sort = 0,
                                       int total = -1, int perGame = -1, int interval = 0) {
        engine::Json row = engine::Json::object({{"cfgId", id}, {"interval", interval}, {"functionBtn", "BtnTest"},
                                                 {"triggerTimes", total}, {"triggerTimesPerGame", perGame},
                                                 {"sort", sort}, {"group", group}});
        // The condition is stored as parsed JSON, not as text. An empty object makes no demands,
        // so such a tip depends on its limits alone.
        row["condition"] = J(condition);
        core::TriggerTipsCfg cfg;
        cfg.InitWithJson(row);
        core::Configures::triggerTips.Add(id, cfg);
    }
    // Looks the state up through the current user on each call, so it still works after a test has
    // rebuilt the model with InitWithJson.
    core::TriggerTipsStepInfo& State(int id) { return User().GetTriggerTips().GetStep(id); }
};

// One row of the table: set changes a fresh world, key and arg form the condition, and holds is
// the expected answer.
struct Case {
    const char* key;
    const char* arg;
    std::function<void(FakeWorld&)> set;
    bool holds;
};

// Many rows come in pairs on either side of a limit. The range [1, 3] holds at level 3 and fails
// at 4, so its end is included; noActionTimes 5 fails at 5 seconds and holds at 6; a price of 25
// is met by 25 coins and not by 24.
TEST_F(TriggerTipsTest, EveryConditionKindOverGameStates) {
    // Leaves the default world: track 11 open at level 1, track 12 and planet 2 locked, no coins.
    auto none = [](FakeWorld&) {};
    // Empty arguments differ by kind: openLevel wants every entry met, so {} holds, while
    // openLevelOrPrestigeTimes wants one entry met, so {} fails. For [3, 1] a saved level of 3 or
    // one rebuild is enough; level 2 with none is not. With canMerge, 1 asks for a possible merge
    // and 0 for none, and 2 matches neither. A key without a predicate is skipped, so the last row
    // holds.
    const Case cases[] = {
        {"Empty", "1", none, false},
        {"levelRange", "[1, 3]", [](FakeWorld& w) { w.tracks[11].level = 3; }, true},
        {"levelRange", "[1, 3]", [](FakeWorld& w) { w.tracks[11].level = 4; }, false},
        {"levelRange", "[1, 3]", [](FakeWorld& w) { w.curTrack = 0; }, false},
        {"levelRange", "\"1\"", none, false},
        {"needTrack", "[]", none, true},
        {"needTrack", "[11]", none, true},
        {"needTrack", "[11, 12]", none, false},
        {"needTrack", "[99]", none, false},
        {"needPlanet", "[1]", none, true},
        {"needPlanet", "[1, 2]", none, false},
        {"openLevel", "{}", none, true},
        {"openLevel", "{\"11\": 2}", [](FakeWorld& w) { w.tracks[11].level = 2; }, true},
        {"openLevel", "{\"11\": 2, \"12\": 1}", [](FakeWorld& w) { w.tracks[11].level = 1; }, false},
        {"openLevel", "{\"x\": 1}", none, false},
        {"prestigeTimes", "{\"11\": 1}", [](FakeWorld& w) { w.tracks[11].prestige = 1; }, true},
        {"prestigeTimes", "{\"11\": 1}", none, false},
        {"openLevelOrPrestigeTimes", "{}", none, false},
        {"openLevelOrPrestigeTimes", "{\"11\": [3, 1]}", [](FakeWorld& w) { w.saved[11] = {3, 0}; }, true},
        {"openLevelOrPrestigeTimes", "{\"11\": [3, 1]}", [](FakeWorld& w) { w.saved[11] = {1, 1}; }, true},
        {"openLevelOrPrestigeTimes", "{\"11\": [3, 1]}", [](FakeWorld& w) { w.saved[11] = {2, 0}; }, false},
        {"openLevelOrPrestigeTimes", "{\"12\": [1, 1], \"11\": [1, 1]}", none, true},
        {"CheckVideoAds", "0", none, true},
        {"canMerge", "1", [](FakeWorld& w) { w.vehicles = {{1101, 1}, {1102, 1}, {1101, 1}}; }, true},
        {"canMerge", "0", [](FakeWorld& w) { w.vehicles = {{1101, 1}, {1101, 2}}; }, true},
        {"canMerge", "1", [](FakeWorld& w) { w.vehicles = {{1130, 1}, {1130, 1}}; }, false},  // top level
        {"canMerge", "2", none, false},
        {"canPut", "1", [](FakeWorld& w) { w.vehicles = {{1101, 1}}; }, true},
        {"canPut", "1", [](FakeWorld& w) { w.vehicles = {{1101, 1}}; w.beltRoom = false; }, false},
        {"canPut", "0", [](FakeWorld& w) { w.vehicles = {{1101, 2}}; }, true},
        {"noActionTimes", "5", [](FakeWorld& w) { w.noTouch = 6; }, true},
        {"noActionTimes", "5", [](FakeWorld& w) { w.noTouch = 5; }, false},
        {"enoughBuyMoney", "1", [](FakeWorld& w) { w.shop = {{1, 25, 0, 3}}; w.coins[1] = 25; }, true},
        {"enoughBuyMoney", "1", [](FakeWorld& w) { w.shop = {{1, 25, 1, 3}}; w.coins[1] = 24; }, false},
        {"adminNum", "[0, 0]", none, true},
        {"adminNum", "[1, 99]", none, false},
        {"enoughHireMoney", "1", [](FakeWorld& w) { w.coins[1] = 100; }, true},
        {"enoughHireMoney", "1", [](FakeWorld& w) { w.coins[1] = 100; w.admins = false; }, false},
        {"adminCanAssign", "1", [](FakeWorld& w) { w.canAssign = true; }, true},
        {"adminCanAssign", "0", none, true},
        {"workAdminStatus", "[]", none, false},
        {"workAdminStatus", "[1]", none, true},  // none appointed
        {"workAdminStatus", "[1]", [](FakeWorld& w) { w.appointed = 2; }, false},
        {"workAdminStatus", "[2, 3]", [](FakeWorld& w) { w.appointed = 3; }, true},
        {"AdventureStatus", "[0]", none, true},
        {"AdventureStatus", "[0]", [](FakeWorld& w) { w.adventure = 1; }, false},
        {"AdventureStatus", "[1, 2]", [](FakeWorld& w) { w.adventure = 2; }, true},
        {"AdventureAdsCanClick", "1", [](FakeWorld& w) { w.adventureAds = false; }, false},
        {"AdsTime", "[0, 0]", none, true},
        {"AdsTime", "[0, 0]", [](FakeWorld& w) { w.adsLeft = 30; }, false},
        {"enoughPrestigeMoney", "1", [](FakeWorld& w) { w.coins[1] = 1000; }, true},
        {"enoughPrestigeMoney", "1", [](FakeWorld& w) { w.coins[1] = 999; }, false},  // track 13 has no map entry
        {"enoughPrestigeMoney", "1",
         [](FakeWorld& w) { w.coins[1] = 5000; w.tracks[11].prestige = 3; w.tracks[12].prestige = 3; }, false},
        {"currentTrackCanPrestige", "1", [](FakeWorld& w) { w.coins[1] = 1000; }, true},
        {"currentTrackCanPrestige", "1", [](FakeWorld& w) { w.coins[1] = 1000; w.tracks[11].prestige = 3; }, false},
        {"currentTrackCanPrestige", "1",
         [](FakeWorld& w) { w.coins[1] = 1000; w.prestigeWindow = 12; w.tracks[12].nextPrestigeCost = 2000; }, false},
        {"needSkillPoint", "{}", none, true},
        {"needSkillPoint", "{\"130101\": 1}", [](FakeWorld& w) { w.skill[1] = 1; }, true},
        {"needSkillPoint", "{\"130101\": 1}", none, false},
        {"needSkillPoint", "{\"999\": 0}", none, false},  // no such item
        {"enoughSkillPointMoney", "1", [](FakeWorld& w) { w.pack = true; w.packPrice = 50; w.coins[1] = 50; }, true},
        {"enoughSkillPointMoney", "1", [](FakeWorld& w) { w.pack = false; w.coins[1] = 50; }, false},
        {"talentLevel", "{\"101\": 2}", [](FakeWorld& w) { w.talents[{1, 0}] = 2; }, true},
        {"talentLevel", "{\"101\": 2}", [](FakeWorld& w) { w.talents[{1, 0}] = 1; }, false},
        {"talentLevel", "{\"9999\": 0}", none, false},
        {"enoughTrackUnlockMoney", "1", [](FakeWorld& w) { w.coins[1] = 500; }, true},
        {"enoughTrackUnlockMoney", "1", [](FakeWorld& w) { w.coins[1] = 499; }, false},
        {"enoughTrackUnlockMoney", "1",
         [](FakeWorld& w) { w.coins[2] = 1e9; w.tracks[12].unlocked = true; w.tracks[21] = {false, 1, 0, 3, 2, 0, 1}; },
         false},  // the first track of a locked planet stops the walk
        {"enoughPlanetUnlockMoney", "1", [](FakeWorld& w) { w.tracks[12].unlocked = true; w.coins[1] = 5000; }, true},
        {"enoughPlanetUnlockMoney", "1", [](FakeWorld& w) { w.coins[1] = 5000; }, false},  // track 12 still locked
        {"canRemindFactoryBuy", "1", [](FakeWorld& w) { w.shop = {{1, 10, 0, 3}, {2, 0, 2, 3}}; }, true},
        {"canRemindFactoryBuy", "1",
         [](FakeWorld& w) { w.shop = {{1, 10, 0, 3}, {3, 40, 0, 3}}; w.coins[1] = 40; }, true},  // 40 <= 10 * 2^2
        {"canRemindFactoryBuy", "1",
         [](FakeWorld& w) { w.shop = {{1, 10, 0, 3}, {3, 41, 0, 3}}; w.coins[1] = 100; }, false},
        {"canRemindFactoryBuy", "1",
         [](FakeWorld& w) { w.shop = {{1, 10, 0, 3}, {2, 15, 0, 2}}; w.coins[1] = 100; }, false},  // not unlocked
        {"leftRoomNum", "[1, 99]", [](FakeWorld& w) { w.freeLots = 1; }, true},
        {"leftRoomNum", "[1, 99]", none, false},
        {"freeVehicleBonus", "1", [](FakeWorld& w) { w.shop = {{1, 0, 2, 3}}; }, true},
        {"freeVehicleBonus", "1", [](FakeWorld& w) { w.shop = {{1, 0, 0, 3}}; }, false},
        {"researchStatus", "1", [](FakeWorld& w) { w.locks = {{0}, {2}}; }, true},
        {"researchStatus", "1", [](FakeWorld& w) { w.locks = {{0}, {4}}; }, false},
        {"enoughResearchUnlockMoney", "1",
         [](FakeWorld& w) { w.locks = {{1, false, 300, true}}; w.coins[1] = 300; }, true},
        {"enoughResearchUnlockMoney", "1",
         [](FakeWorld& w) { w.locks = {{1, false, 300, true}}; w.coins[1] = 299; }, false},
        {"researchAdsCanClick", "1", [](FakeWorld& w) { w.locks = {{2, false}}; }, true},
        {"researchAdsCanClick", "1", [](FakeWorld& w) { w.locks = {{2, true}}; }, false},
        {"aKeyNoPredicateKnows", "1", none, true},
    };
    for (const Case& c : cases) {
        // Assigns into w instead of making a new object, because the scope points at w itself. The
        // reset keeps one row's changes out of the next.
        w = FakeWorld{};
        c.set(w);
        EXPECT_EQ(Holds(c.key, c.arg), c.holds) << c.key << " " << c.arg;
    }
    // The table holds every predicate, in its fixed order.
    EXPECT_EQ(TriggerTipsController::CONDITION().size(), 32u);
    // The ends are pinned by name. A new predicate changes the count above, and one placed first
    // or last changes these names as well.
    EXPECT_EQ(TriggerTipsController::CONDITION().front().first, "Empty");
    EXPECT_EQ(TriggerTipsController::CONDITION().back().first, "researchAdsCanClick");
}

// Tip 9002 holds, since level 1 lies in [1, 5], and tip 9003 does not, since Empty is false for
// any state here. The list checks below are built from these two.
TEST_F(TriggerTipsTest, TipListsAndACycleInTheData) {
    AddTip(9002, R"({"levelRange": [1, 5]})");
    AddTip(9003, R"({"Empty": 1})");
    EXPECT_TRUE(C().CheckCondition(Row(9002)));
    EXPECT_TRUE(C().CheckCondition_And({}));
    // An empty list makes no demand, so it passes for Or as well as for And, although no tip in it
    // holds.
    EXPECT_TRUE(C().CheckCondition_Or({}));
    EXPECT_FALSE(C().CheckCondition_Or({9003}));
    EXPECT_TRUE(C().CheckCondition_Or({9003, 9002}));
    // Not passes only when none of the listed tips holds; 9002 alone is enough to fail it.
    EXPECT_FALSE(C().CheckCondition_Not({9002}));
    EXPECT_TRUE(C().CheckCondition_Not({9003, 424242}));  // a tip without a row does not hold
    // A and B depend on each other; C on itself. Each is logged once and
    // taken as not holding: no stack overflow, every check answers.
    engine::LogCapture log;
    // Checking 9010 leads to 9011 and back to 9010, which is already being evaluated. That second
    // meeting counts as false, and the false travels back up both And lists.
    AddTip(9010, R"({"_andEvent": [9011]})");
    AddTip(9011, R"({"_andEvent": [9010]})");
    AddTip(9012, R"({"_orEvent": [9012]})");
    // Repeats the checks so that a warning logged on every evaluation, and not just once per tip,
    // would show up in the count.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(C().CheckCondition(Row(9010)));
        EXPECT_FALSE(C().CheckCondition(Row(9012)));
    }
    int cycleLines = 0;
    for (const std::string& line : log.AllTexts())
        if (line.find("depends on itself") != std::string::npos) ++cycleLines;
    // Six checks give two lines, one for 9010 and one for 9012. Tip 9011 gets none because no
    // check here starts from it, so it is not met twice on one path.
    EXPECT_EQ(cycleLines, 2) << "one warning per tip met again on its own path";
    // A diamond (two routes to one tip) is no cycle.
    AddTip(9020, R"({"_andEvent": [9021, 9022]})");
    // Both routes end at 9002, so it is evaluated twice in one check. A tip has to leave the path
    // once its own check returns; if it stayed marked, the second route would be taken for a cycle
    // and 9020 would fail.
    AddTip(9021, R"({"_andEvent": [9002]})");
    AddTip(9022, R"({"_andEvent": [9002]})");
    EXPECT_TRUE(C().CheckCondition(*core::Configures::triggerTips.Find(9020)));
}

// Covers the total limit, the limit per run and the spacing in seconds, each able to block a tip
// whose condition is empty and so holds.
TEST_F(TriggerTipsTest, LimitsSpacingAndReferencedTipsFollowedToTheirLimit) {
    AddTip(9030, "{}", 900, 0, 0, -1);
    AddTip(9031, "{}", 900, 0, -1, 0);
    EXPECT_FALSE(C().CheckCondition(Row(9030))) << "absent triggerTimes allows no follow";
    EXPECT_FALSE(C().CheckCondition(Row(9031)));
    // One follow per run and 60 seconds between follows. The two limits are told apart below: the
    // first blocks in the same run, the second after a reload.
    AddTip(9032, "{}", 900, 0, -1, 1, 60);
    EXPECT_TRUE(C().CheckCondition(Row(9032))) << "never followed: any interval passes";
    AddTip(9033, R"({"_andEvent": [9032]})");
    // ClickFinish counts only for an active tip, and Check is what activates it, so this call has
    // to come first.
    C().Check();
    ASSERT_TRUE(State(9032).GetActivated());
    C().ClickFinish(9032);
    EXPECT_EQ(State(9032).GetCount(), 1);
    EXPECT_EQ(State(9032).GetLastTimestamp(), w.now);
    EXPECT_FALSE(C().CheckCondition(Row(9032))) << "one follow a run";
    EXPECT_FALSE(C().CheckCondition(Row(9033))) << "a referenced tip at its limit does not hold";
    // A new run: the per-run count starts again; the spacing still holds it back.
    engine::Json doc = engine::Json::object();
    // Feeds the saved form of the trigger data into a new model, as a restart would. The last
    // follow time survives and the per-run count does not; the added rows stay, since only the
    // models are rebuilt.
    doc["user"] = engine::Json::object({{"trigger", User().GetTriggerTips().GetJsonData()}});
    core::Models::GetInstance()->InitWithJson(doc);
    // The follow was made at w.now. At 59 seconds the interval of 60 is not over; one second later
    // it is, so exactly 60 passes.
    w.now += 59;
    EXPECT_FALSE(C().CheckCondition(Row(9032)));
    w.now += 1;
    EXPECT_TRUE(C().CheckCondition(Row(9032)));
}

TEST_F(TriggerTipsTest, GroupsActivateTheirBestTipsAndAFollowHandsOn) {
    // Group 7 holds sorts 10, 20 and 20, and group 901 a single tip of sort 1. Priorities are
    // compared inside a group only, so the low sort of 9043 does not hold it back.
    AddTip(9040, "{}", 7, 10);
    AddTip(9041, "{}", 7, 20, -1, 1);
    AddTip(9042, "{}", 7, 20, -1, 1);
    AddTip(9043, "{}", 901, 1);
    C().Check();
    EXPECT_FALSE(State(9040).GetActivated());
    EXPECT_TRUE(State(9041).GetActivated()) << "equal best sorts are both active";
    EXPECT_TRUE(State(9042).GetActivated());
    EXPECT_TRUE(State(9043).GetActivated()) << "alone in its group";
    // This uses up the single follow per run of 9041. Tip 9042 still stands at sort 20, so 9040
    // with its 10 has to keep waiting.
    C().ClickFinish(9041);
    EXPECT_TRUE(State(9042).GetActivated());
    // No Check follows: ClickFinish itself works out the active tips again, which is how 9040
    // takes over within the call.
    C().ClickFinish(9042);
    // The best of the group is done for now: the lower one takes over at once.
    EXPECT_TRUE(State(9040).GetActivated());
    // A stale follow of a tip that is not active counts nothing.
    C().ClickFinish(9042);
    EXPECT_EQ(State(9042).GetCount(), 1);
}

TEST_F(TriggerTipsTest, ChecksCreateNoSavedRecordAndAFollowIsSaved) {
    AddTip(9050, "{}");
    // Starts from a clean mark, so that what Dirty reports below is due to Init and Check alone.
    core::ModelInfoBase::ClearDirty();
    C().Init();
    C().Check();
    // Evaluating gives 9050 an active state in memory, which the follow below needs, yet this must
    // neither mark the model dirty nor add a step to its JSON. Otherwise merely running the checks
    // would cause saves.
    EXPECT_FALSE(core::ModelInfoBase::Dirty());
    EXPECT_TRUE(User().GetTriggerTips().GetJsonData()["step"].empty())
        << "states made by evaluating the tips are not written";
    C().ClickFinish(9050);
    EXPECT_TRUE(core::ModelInfoBase::Dirty()) << "a followed tip reaches the save";
    engine::Json steps = User().GetTriggerTips().GetJsonData()["step"];
    // Only the followed tip is written, although the shipped tips were evaluated as well.
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0]["id"], 9050);
    EXPECT_EQ(steps[0]["count"], 1);
}

}  // namespace
