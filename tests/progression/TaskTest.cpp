// Daily tasks: what counts, the cap at the target, collecting (once, or
// twice over with an ad), the red dot, and the new day at 00:00 UTC.
#include "field/Plane.h"
#include "progression/BonusFixture.h"

namespace progression_test {

using core::TaskStatus;

// Below the open level nothing counts on the game's first track; on any
// other track everything counts.
TEST_F(BonusTest, TasksCountFromTheOpenLevelOfTheFirstTrackAndOnEveryOtherTrack) {
    struct Case {
        bool first;
        int level;
        int counted;
    };
    int expected = 0;
    for (Case c : {Case{true, 4, 0}, Case{true, 5, 1}, Case{false, 1, 1}}) {
        m_track.firstOfGame = c.first;
        m_track.level = c.level;
        m_pTasks->TriggerTaskCountAdd(104);
        expected += c.counted;
        EXPECT_EQ(progression::TaskManager::GetTask(104).GetCount(), expected) << "first " << c.first << " level " << c.level;
    }
}

// The one way of counting for each feature: a merge counts task 101, a
// rewarded ad (and only that state) task 102.
TEST_F(BonusTest, MergesAndRewardedAdsCountTheirTasks) {
    field::Plane::eventOnMerged.Invoke();
    EXPECT_EQ(progression::TaskManager::GetTask(101).GetCount(), 1);
    for (auto s : {core::AdState::Open, core::AdState::Close, core::AdState::Rewarded, core::AdState::Fail})
        progression::TaskManager::OnAdsEvent(s);
    EXPECT_EQ(progression::TaskManager::GetTask(102).GetCount(), 1);
}

// Counted to its target a task is collectable and lights the red dot;
// collected it pays once, goes dark and counts no further.
TEST_F(BonusTest, ATaskAtItsTargetIsCollectedOnceAndTheRedDotFollows) {
    EXPECT_FALSE(m_pTasks->AnyCollectable());
    for (int i = 0; i < 5; ++i) m_pTasks->TriggerTaskCountAdd(101);
    core::TaskInfo& task = progression::TaskManager::GetTask(101);
    EXPECT_EQ(task.GetCount(), 3);
    EXPECT_TRUE(m_pTasks->AnyCollectable());
    EXPECT_TRUE(m_progression.AnyTaskCollectable()) << "the bottom bar asks through the core's seam";
    const int cash = User().GetCash();
    auto paid = m_pTasks->Collect(101, false);
    EXPECT_EQ(paid, (progression::TaskManager::Rewards{{core::ID_DEFINE::CASH, 50}}));
    EXPECT_EQ(User().GetCash(), cash + 50);
    EXPECT_EQ(task.GetStatus(), TaskStatus::Received);
    EXPECT_FALSE(m_pTasks->AnyCollectable());
    EXPECT_TRUE(m_pTasks->Collect(101, false).empty()) << "never twice";
    m_pTasks->TriggerTaskCountAdd(101);
    EXPECT_EQ(task.GetCount(), 3);
    EXPECT_EQ(User().GetCash(), cash + 50);
}

// An ad doubles every reward count; a task whose count is above a target
// lowered since is collectable, and the red dot shows it.
TEST_F(BonusTest, AnAdDoublesTheRewardAndALoweredTargetStaysCollectable) {
    for (int i = 0; i < 3; ++i) m_pTasks->TriggerTaskCountAdd(101);
    const int cash = User().GetCash();
    m_pTasks->Collect(101, true);
    EXPECT_EQ(User().GetCash(), cash + 100);

    engine::Json saved = engine::Json::object();
    saved["id"] = 104;
    saved["count"] = 5;
    saved["days"] = Now() / 86400;
    saved["status"] = 1;
    User().GetTask(104).InitWithJson(saved);
    EXPECT_TRUE(progression::TaskManager::IsCollectable(User().GetTask(104), *core::Configures::task.Find(104)));
    EXPECT_TRUE(m_pTasks->AnyCollectable());
    EXPECT_FALSE(m_pTasks->Collect(104, false).empty());
}

// A game running across 00:00 UTC starts the new day at once: counts back to
// 0 and collected tasks open again (the local clock is an hour ahead).
TEST_F(BonusTest, ARunningGameStartsANewDayAtMidnightUtc) {
    At(86400 - 2);
    for (int i = 0; i < 3; ++i) m_pTasks->TriggerTaskCountAdd(101);
    m_pTasks->TriggerTaskCountAdd(104);
    m_pTasks->Collect(101, false);
    StepSeconds(1.2);
    EXPECT_EQ(User().GetTask(104).GetCount(), 1) << "still the same UTC day";
    At(86400);
    StepSeconds(1.2);  // the manager's once-a-second step
    EXPECT_EQ(User().GetTask(104).GetCount(), 0);
    EXPECT_EQ(User().GetTask(101).GetStatus(), TaskStatus::Running);
    EXPECT_EQ(User().GetTask(101).GetCount(), 0);

    // A record saved on the day before starts over when it is read.
    engine::Json saved = engine::Json::object();
    saved["id"] = 102;
    saved["count"] = 2;
    saved["days"] = Now() / 86400 - 1;
    saved["status"] = 2;
    core::TaskInfo reread;
    reread.InitWithJson(saved);
    EXPECT_EQ(reread.GetCount(), 0);
    EXPECT_EQ(reread.GetStatus(), TaskStatus::Running);
}

}  // namespace progression_test
