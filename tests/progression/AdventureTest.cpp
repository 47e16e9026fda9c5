// The adventure rules without their window: rolls, start and end on the
// clock, the time cut and its cooldown, the re-roll by hand, collecting once,
// and a run that ends while the game is away.
#include <map>
#include <set>

#include "core/model/VyUtils.h"
#include "progression/AdventureRules.h"
#include "progression/BonusFixture.h"

namespace progression_test {

using progression::AdventureRules;
using A = core::AdventureType;

namespace {
std::vector<int> Types(const core::AdventureInfo& info) {
    std::vector<int> out;
    for (const auto& [k, offer] : info.GetListInfo()) out.push_back((int)AdventureRules::GetCfgById(offer.id)->type);
    return out;
}
}  // namespace

// A new player gets one offer per "firstColor" quality, in order; after a
// first finished adventure three weighted offers, in proportion to the
// weights (a quality of weight 0 never comes).
TEST_F(BonusTest, TheFirstListFollowsTheFirstQualitiesThenRollsAreWeighted) {
    core::AdventureInfo& info = User().GetAdventure();
    AdventureRules rules(info);
    EXPECT_TRUE(rules.EnsureList());
    EXPECT_EQ(Types(info), (std::vector<int>{4, 1, 2}));
    EXPECT_FALSE(rules.EnsureList()) << "a list is rolled only when empty";

    core::VyUtils::SeedRandom(7);
    info.SetCount(1);
    std::map<int, int> seen;
    const int rolls = 4000;
    for (int i = 0; i < rolls; ++i) {
        rules.DoRefresh();
        ASSERT_EQ(info.GetListInfo().size(), 3u);
        for (int t : Types(info)) ++seen[t];
    }
    EXPECT_EQ(seen.count(4), 0u);
    for (auto [type, weight] : std::map<int, int>{{1, 60}, {2, 30}, {3, 10}})
        EXPECT_NEAR(seen[type] / (3.0 * rolls), weight / 100.0, 0.015) << "quality " << type;
}

// Amounts lie in [min, max]; "otherAmount" equal to the candidates takes
// each candidate once.
TEST_F(BonusTest, RolledAmountsStayInTheirRangesAndExtrasAreDistinct) {
    core::AdventureInfo& info = User().GetAdventure();
    std::set<int> normal;
    for (int i = 0; i < 300; ++i) {
        core::AdventureRewardInfo n = info.CreateRewardInfoWithType(A::Normal, core::Configures::adventure);
        normal.insert(n.mainRewardCount);
        core::AdventureRewardInfo s = info.CreateRewardInfoWithType(A::Superior, core::Configures::adventure);
        EXPECT_EQ(s.mainRewardCount, 5);
        EXPECT_EQ(s.subReward.size(), 2u) << "both candidates, once each";
    }
    EXPECT_EQ(*normal.begin(), 10);
    EXPECT_EQ(*normal.rbegin(), 20);
}

// An adventure runs on the clock: done at its end with no window and no
// tick; its completion counts once, at the collection, which pays the main
// reward with the extras (an extra of the main reward's id adds to it),
// rolls a new list without touching the re-roll time and counts task 103.
TEST_F(BonusTest, AnAdventureEndsOnTheClockAndIsCollectedOnce) {
    core::AdventureInfo& info = User().GetAdventure();
    AdventureRules rules(info);
    rules.EnsureList();
    info.SetCount(1);
    // Offer 1 of a Superior roll: main 5 cash, extras 3 cash and a speed item.
    info.GetListInfo()[1] = info.CreateRewardInfoWithType(A::Superior, core::Configures::adventure);
    ASSERT_TRUE(rules.BeginAdventure(1));
    EXPECT_FALSE(rules.BeginAdventure(0)) << "one at a time";
    EXPECT_EQ(info.m_nEndTimestamp, Now() + 3600);
    EXPECT_EQ(rules.GetState(), AdventureRules::State::Running);
    EXPECT_TRUE(rules.BeginCollect().empty()) << "nothing before its end";

    At(3600);
    EXPECT_EQ(rules.GetState(), AdventureRules::State::Finished);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(rules.CheckCompleted());
    EXPECT_EQ(info.GetCount(), 1) << "completion is not counted per check";
    const int64_t reset = info.m_nResetTimestamp;
    const int cash = User().GetCash();
    auto paid = rules.BeginCollect();
    EXPECT_EQ(paid[0], (std::pair<int, int>{core::ID_DEFINE::CASH, 8}));
    EXPECT_EQ(User().GetCash(), cash + 8);
    EXPECT_EQ(CountItems(kSpeedX2, core::ItemStaus::Idle), 1);
    EXPECT_EQ(info.GetCount(), 2);
    EXPECT_EQ(info.GetCurId(), -1);
    EXPECT_EQ(info.GetListInfo().size(), 3u);
    EXPECT_EQ(info.m_nResetTimestamp, reset);
    EXPECT_EQ(progression::TaskManager::GetTask(103).GetCount(), 1);
    EXPECT_TRUE(rules.BeginCollect().empty()) << "never twice";
}

// A rewarded ad cuts the time and starts the cooldown, during which the cut
// is refused; a cut past the end finishes the adventure and ends the cooldown.
TEST_F(BonusTest, TheAdCutHasACooldownAndCanFinishTheAdventure) {
    core::AdventureInfo& info = User().GetAdventure();
    AdventureRules rules(info);
    rules.EnsureList();
    ASSERT_TRUE(rules.BeginAdventure(1));  // Normal: 1800 s
    ASSERT_TRUE(rules.CanWatchAds());
    At(100);
    rules.DoReduceTimeByWatchAds();
    EXPECT_EQ(rules.SecondsLeft(), 1800 - 900 - 100);
    EXPECT_EQ(rules.AdsCooldownLeft(), 600);
    EXPECT_FALSE(rules.CanWatchAds());
    At(700);
    ASSERT_TRUE(rules.CanWatchAds());
    rules.DoReduceTimeByWatchAds();
    EXPECT_EQ(rules.GetState(), AdventureRules::State::Finished);
    EXPECT_EQ(rules.AdsCooldownLeft(), 0) << "the completion ends the cooldown";
    EXPECT_FALSE(rules.CanWatchAds());
}

// The re-roll by hand is refused until "resetCooldown" has passed.
TEST_F(BonusTest, TheRerollByHandWaitsForItsCooldown) {
    AdventureRules rules(User().GetAdventure());
    rules.EnsureList();
    EXPECT_TRUE(rules.RefreshByHand());
    At(1799);
    EXPECT_FALSE(rules.RefreshByHand());
    At(1800);
    EXPECT_TRUE(rules.RefreshByHand());
}

// Begun before the game closes and read back from the save after its end:
// the adventure is done and pays.
TEST_F(BonusTest, AnAdventureBegunBeforeARestartIsCollectedAfterIt) {
    core::AdventureInfo& info = User().GetAdventure();
    AdventureRules(info).EnsureList();
    ASSERT_TRUE(AdventureRules(info).BeginAdventure(0));  // Fresh: 300 s, 10 cash
    core::AdventureInfo reread;
    ASSERT_TRUE(reread.InitWithJson(info.GetJsonData()));
    At(1000);
    AdventureRules rules(reread);
    EXPECT_EQ(rules.GetState(), AdventureRules::State::Finished);
    const int cash = User().GetCash();
    EXPECT_FALSE(rules.BeginCollect().empty());
    EXPECT_EQ(User().GetCash(), cash + 10);
    EXPECT_EQ(CountItems(kCoinX2, core::ItemStaus::Idle), 1);
}

}  // namespace progression_test
