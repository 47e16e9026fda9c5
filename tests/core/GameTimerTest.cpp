// Firing rules of the per-frame scheduler.
#include <gtest/gtest.h>

#include <vector>

#include "core/services/GameTimer.h"
#include "engine/Log.h"

using core::GameTimer;

namespace {

// Runs frames of `dt` until `seconds` have passed; returns the frame times
// (accumulated) at which the recorder saw a firing.
struct Recorder {
    std::vector<double> m_lstTimes;
    std::vector<float> m_lstArgs;
    double m_dNow = 0.0;
    // The returned function holds a pointer to this recorder, so the recorder must stay at the
    // same address for as long as a timer may still call it.
    std::function<void(float)> Callback() {
        return [this](float f) {
            m_lstTimes.push_back(m_dNow);
            m_lstArgs.push_back(f);
        };
    }
    void Run(GameTimer& t, double dt, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the tick, so a firing is stamped with the end of its frame; a
            // timer due at once in the first 0.016 s frame records 0.016, not 0.
            m_dNow += dt;
            t.Tick(dt);
        }
    }
};

// The delay runs alongside the interval instead of being added to it: with interval 8 and delay 1
// the first firing comes at 8 s, not at 1 s or 9 s. In 25 s that makes three firings.
TEST(GameTimerTest, IntervalCountsFromSchedulingDelayIncluded) {
    GameTimer t;
    Recorder r;
    int id = t.Schedule(r.Callback(), 8.0f, 1.0f, 2147483647);
    EXPECT_EQ(id, 1);
    r.Run(t, 0.1, 250);  // 25 s
    ASSERT_EQ(r.m_lstTimes.size(), 3u);
    // The tolerance is far below the 0.1 s frame, so a firing that slips by one frame through
    // rounding of the summed 0.1 steps fails here.
    EXPECT_NEAR(r.m_lstTimes[0], 8.0, 1e-9);
    EXPECT_NEAR(r.m_lstTimes[1], 16.0, 1e-9);
    EXPECT_NEAR(r.m_lstTimes[2], 24.0, 1e-9);
    // The callback receives the interval it was scheduled with, not the frame time.
    for (float a : r.m_lstArgs) EXPECT_EQ(a, 8.0f);
    EXPECT_EQ(t.GetLoopedCount(id), 3);
}

TEST(GameTimerTest, DelayLongerThanIntervalThenCatchUp) {
    GameTimer t;
    Recorder r;
    t.Schedule(r.Callback(), 1.0f, 2.5f, 10);
    // Multiples of 0.25 are exact in binary, which lets the recorded times be compared for
    // equality below.
    r.Run(t, 0.25, 16);  // 4 s
    // First firing at 2.5 s; floor(2.5) = 2 firings owed, so one more on the
    // next frame; then at 3 s and 4 s.
    EXPECT_EQ(r.m_lstTimes, (std::vector<double>{2.5, 2.75, 3.0, 4.0}));
}

TEST(GameTimerTest, OneShotFiresOnceAndIsRemovedAfterTheNextPass) {
    GameTimer t;
    Recorder r;
    t.ScheduleOnce(r.Callback(), 1.5f);
    r.Run(t, 0.5, 2);
    EXPECT_TRUE(r.m_lstTimes.empty());
    r.Run(t, 0.5, 1);
    ASSERT_EQ(r.m_lstTimes.size(), 1u);
    EXPECT_EQ(r.m_lstArgs[0], 0.0f);
    // A finished timer is marked in the pass that fires it and dropped in the following one, so
    // its loop count can still be read for one frame. After that the id is unknown and the count
    // reads 0.
    EXPECT_EQ(t.TimerCount(), 1u);  // stopped, still answers
    EXPECT_EQ(t.GetLoopedCount(1), 1);
    r.Run(t, 0.5, 1);
    EXPECT_EQ(t.TimerCount(), 0u);
    EXPECT_EQ(t.GetLoopedCount(1), 0);
    r.Run(t, 0.5, 10);
    EXPECT_EQ(r.m_lstTimes.size(), 1u);
}

TEST(GameTimerTest, ZeroIntervalFiresEveryFrame) {
    GameTimer t;
    Recorder r;
    t.Schedule(r.Callback(), 0.0f, 0.0f, 3);
    r.Run(t, 0.016, 6);
    EXPECT_EQ(r.m_lstTimes.size(), 3u);
    EXPECT_NEAR(r.m_lstTimes[0], 0.016, 1e-12);
    EXPECT_NEAR(r.m_lstTimes[2], 0.048, 1e-12);
}

// A single 3.5 s frame owes floor(3.5) = 3 firings at interval 1, but a pass pays out one per
// timer. They come at 3.5, 3.6 and 3.7 s, and then the normal rhythm returns with 4.0 and 5.0 s.
TEST(GameTimerTest, LongFirstFrameCatchesUpOneFiringPerFrame) {
    GameTimer t;
    Recorder r;
    int id = t.Schedule(r.Callback(), 1.0f, 0.0f, 5);
    // Tick is called directly here, so the recorder's clock is set by hand to stay in step with
    // the timer.
    r.m_dNow = 3.5;
    t.Tick(3.5);
    EXPECT_EQ(t.GetLoopedCount(id), 1);
    r.Run(t, 0.1, 1);
    r.Run(t, 0.1, 1);
    EXPECT_EQ(t.GetLoopedCount(id), 3);
    r.Run(t, 0.1, 2);  // 3.9 s
    EXPECT_EQ(t.GetLoopedCount(id), 3);
    r.Run(t, 0.1, 1);  // 4.0 s
    EXPECT_EQ(t.GetLoopedCount(id), 4);
    r.Run(t, 0.1, 10);  // 5.0 s
    EXPECT_EQ(t.GetLoopedCount(id), 5);
    EXPECT_NEAR(r.m_lstTimes.back(), 5.0, 1e-9);
    r.Run(t, 0.1, 30);
    EXPECT_EQ(r.m_lstTimes.size(), 5u);
    EXPECT_EQ(t.TimerCount(), 0u);
}

TEST(GameTimerTest, RepeatCountZeroActsAsOne) {
    GameTimer t;
    Recorder r;
    t.Schedule(r.Callback(), 0.5f, 0.0f, 0);
    // Five seconds would hold ten firings at this interval, so a count of zero taken as endless
    // would show.
    r.Run(t, 0.25, 20);
    EXPECT_EQ(r.m_lstTimes.size(), 1u);
}

TEST(GameTimerTest, NodesAddedDuringAPassRunFromTheNextPass) {
    GameTimer t;
    std::vector<std::string> fired;
    t.Schedule(
        [&](float) {
            fired.push_back("outer");
            // The inner callback refers to the test's own list, not to the outer closure, so it
            // stays valid after the outer timer is gone.
            t.Schedule([&](float) { fired.push_back("inner"); }, 0.0f, 0.0f, 1);
        },
        0.0f, 0.0f, 1);
    t.Tick(0.1);
    EXPECT_EQ(fired, (std::vector<std::string>{"outer"}));
    t.Tick(0.1);
    EXPECT_EQ(fired, (std::vector<std::string>{"outer", "inner"}));
}

TEST(GameTimerTest, IdsGrowAfterRemovalAndControlsWork) {
    GameTimer t;
    Recorder r;
    EXPECT_EQ(t.Schedule(r.Callback(), 0.0f, 0.0f, 1), 1);
    t.Tick(0.1);
    // The first tick fires the timer and this one removes it; the next id is still 2, because ids
    // are not handed out again.
    t.Tick(0.1);
    EXPECT_EQ(t.TimerCount(), 0u);
    int id = t.Schedule(r.Callback(), 1.0f, 0.0f, 100);
    EXPECT_EQ(id, 2);

    t.Pause(id);
    // Two seconds pass while paused. Had they counted, two firings would be owed and the loop
    // count after Resume would be wrong.
    r.Run(t, 0.5, 4);
    EXPECT_EQ(t.GetLoopedCount(id), 0);  // paused time does not count
    t.Resume(id);
    r.Run(t, 0.5, 2);
    EXPECT_EQ(t.GetLoopedCount(id), 1);

    t.PauseAll();
    r.Run(t, 0.5, 4);
    EXPECT_EQ(t.GetLoopedCount(id), 1);
    t.ResumeAll();
    t.StopAll();
    // Stopped timers leave the list during a pass, so one more tick is needed before the count is
    // checked.
    t.Tick(0.5);
    EXPECT_EQ(t.TimerCount(), 0u);
    t.Pause(99);
    t.Resume(99);
    EXPECT_EQ(t.GetLoopedCount(99), 0);

    engine::Log::SetConsoleEnabled(false);
    engine::LogCapture log;
    // Ids start at 1, which leaves 0 free to report that nothing was scheduled.
    EXPECT_EQ(t.Schedule(nullptr, 1.0f, 0.0f, 1), 0);
    EXPECT_TRUE(log.Contains("GameTimer.Schedule: callback missing"));
}

TEST(GameTimerTest, NoDriftOverALongSession) {
    GameTimer t;
    int count = 0;
    t.Schedule([&](float) { ++count; }, 1.0f, 1.0f, 2147483647);
    // Ten hours of 60 frames per second.
    for (int i = 0; i < 36000 * 60; ++i) t.Tick(1.0 / 60.0);
    // The last firing is due on the very last tick. As 1/60 has no exact binary form, a plain
    // running sum that ends slightly below 36000 would lose it.
    EXPECT_EQ(count, 36000);
}

TEST(GameTimerTest, SharedInstanceLivesForTheProcess) {
    EXPECT_NE(GameTimer::GetInstance(), nullptr);
    EXPECT_EQ(GameTimer::GetInstance(), GameTimer::GetInstance());
}

}  // namespace
