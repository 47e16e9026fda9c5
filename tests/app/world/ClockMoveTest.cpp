// A device clock that moves: set back a day and forward again, a phone that
// boots at 1970 and learns the time later, a clock behind that catches up
// while the game runs. Runs of the main scene on one data folder, each
// started at its own clock reading: the day's tasks and ad views restart only
// on a later day, no time away is paid while the clock is behind, a return to
// the real time pays only the real time away, and no timer shows more than
// its own length.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/EnergyLockInfo.h"
#include "core/model/ItemInfo.h"
#include "core/model/Models.h"
#include "core/model/TaskInfo.h"
#include "core/model/TrackInfo.h"
#include "core/model/UFOInfo.h"
#include "core/config/Configures.h"
#include "core/model/UserInfo.h"
#include "core/services/DateTime.h"
#include "core/services/GameClock.h"
#include "core/services/SystemTime.h"
#include "engine/Engine.h"
#include "field/ResearchManager.h"
#include "harness/GameRun.h"
#include "harness/Harness.h"
#include "monetization/AdsController.h"
#include "progression/ItemSystem.h"
#include "tests/app/progression/GameFixture.h"
#include "world/Boosts.h"
#include "world/District.h"
#include "world/MapManager.h"

namespace {

constexpr int64_t kT = 1767268800;  // 2026-01-01 12:00:00 UTC
constexpr int64_t kDay = 86400;
constexpr int kTask = 101;         // merge vehicles, target 30
constexpr int kAdPoint = 101;      // 20 views a day
constexpr int kBoostItem = 140104; // a 900 s boost
constexpr int kLockLevel = 8;      // the first track's first lock: 600 s
constexpr double kRunSeconds = 2;  // each run plays this long, then quits

core::UserInfo& User() { return *core::Models::GetInstance()->GetUserInfo(); }
world::District* Track() { return world::MapManager::GetInstance()->GetCurDistrict(); }

// What a run sees just after its start.
struct Seen {
    double offlineSeconds = 0;  // the gain paid for the time away, in seconds of the track's unboosted rate
    core::TaskStatus task = core::TaskStatus::Running;
    int taskCount = 0;
    int adViewsToday = 0;
    double boostLeft = 0;  // seconds; 0 once ended
    double lockLeft = 0;   // seconds; 0 once done
    int64_t now = 0;       // the game's Unix seconds
    int64_t ufoWaitLeft = 0;  // seconds until the next UFO offer is due (0: none waiting)
    int64_t ufoWait = 0;      // the whole wait
};

// Runs of the main scene on one data folder, each quit after kRunSeconds.
class Session {
public:
    Session() {
        EXPECT_TRUE(progression_test::WriteSave(m_dir.Path(), progression_test::MakeSave({.level = 10, .coins = 1e9})));
    }
    // Starts a run with the device clock at `unix`; what it sees after one frame.
    Seen Start(int64_t unix, double stallSeconds = 0) {
        m_h.reset();
        testing_support::HarnessOptions opt;
        opt.m_strDataDir = m_dir.Path();
        opt.m_nStartUnixMs = unix * 1000;
        opt.m_dStallPauseSeconds = stallSeconds;
        m_h = std::make_unique<testing_support::Harness>(opt);
        EXPECT_TRUE(m_h->Boot("MainScene"));
        m_h->Step(1);
        Seen s = Look();
        s.offlineSeconds = PaidSince(m_dSavedGain);
        return s;
    }
    Seen Look() const {
        Seen s;
        core::TaskInfo& t = User().GetTask(kTask);
        s.task = t.GetStatus();
        s.taskCount = t.GetCount();
        s.adViewsToday = monetization::AdsController::Instance().PeekDayCount(kAdPoint);
        const core::DateTime now = core::DateTime::Now();
        for (const auto& item : User().GetItems())
            if (item && item->GetId() == kBoostItem && item->GetStatus() == core::ItemStaus::Working)
                s.boostLeft = std::max(s.boostLeft, (item->GetEndTime() - now).TotalSeconds());
        if (auto lock = Lock(); lock && lock->GetStaus() == core::EnergyLockStatus::unlocking)
            s.lockLeft = std::max(0.0, (lock->GetUnlockEndTime() - now).TotalSeconds());
        s.now = core::SystemTime::GetInstance()->GetTimestamp();
        const core::UFOInfo& ufo = User().GetUFO();
        if (ufo.GetState() == core::UFOStatus::Empty && ufo.GetLastTimestamp() != 0) {
            const auto& sys = core::Configures::sys;
            s.ufoWait = ufo.GetCurGameCount() != 0 ? sys.ufoUpdateInterval : sys.ufoFirstInterval;
            s.ufoWaitLeft = std::max<int64_t>(0, ufo.GetLastTimestamp() + s.ufoWait - s.now);
        }
        return s;
    }
    // The gain paid since the gain to collect was `before`, in seconds of
    // the track's offline rate without boosts (a second of the 2x boost
    // counts two).
    double PaidSince(double before) const {
        world::District* t = Track();
        const core::DateTime now = core::DateTime::Now();
        const double cps = t->CalculateDPS(now.AddSeconds((int64_t)(30 * kDay)));  // no boost runs then
        t->CalculateDPS(now);
        const double rate = cps * world::Boosts::OfflineRateAt(now);
        return rate > 0 ? (t->GetCurGainToCollect() - before) / rate : 0.0;
    }
    // What the boost had left when the last run quit.
    double BoostLeftAtQuit() const { return m_dBoostAtQuit; }
    // The day's task done and collected, the day's ad views used up, a boost
    // and an energy lock started.
    void UseUpTheDay() {
        core::TaskInfo& t = User().GetTask(kTask);
        t.SetCount(30, 0);
        t.SetStatus(core::TaskStatus::Received);
        for (int i = 0; i < 20; ++i) monetization::AdsController::Instance().IncDaysCount(kAdPoint);
        auto* items = progression::ItemSystem::GetInstance();
        items->AddItem(kBoostItem, 1);
        items->UseItem(kBoostItem);
        auto* research = field::ResearchManager::GetInstance();
        auto lock = Lock();
        ASSERT_NE(lock, nullptr);
        research->BeginUnlock(lock);
        ASSERT_TRUE(research->DoBeginUnlock());
    }
    void Quit() {
        m_h->StepSeconds(kRunSeconds);
        m_dSavedGain = Track()->GetCurGainToCollect();
        m_dBoostAtQuit = Look().boostLeft;
        m_h->Quit();
        m_h->Step(1);
        m_h.reset();
    }
    testing_support::Harness& H() { return *m_h; }

private:
    static std::shared_ptr<core::EnergyLockInfo> Lock() {
        for (const auto& [key, lock] : Track()->GetModelTrackInfo()->GetEnergyLockInfos())
            if (lock && lock->GetLv() == kLockLevel) return lock;
        return nullptr;
    }
    testing_support::TempDir m_dir;
    std::unique_ptr<testing_support::Harness> m_h;
    double m_dSavedGain = 0;
    double m_dBoostAtQuit = 0;
};

struct Expect {
    int64_t start;         // the device clock of this run
    double paidSeconds;    // time away paid (within 1 s)
    bool dayKept;          // the day's task and ad views are still used up
    double boostLeft;      // within 1 s
    double lockLeft;       // within 1 s
};

struct ClockMove {
    const char* name;
    std::vector<Expect> runs;  // after a first run at kT that used up the day
};

// The first run (at kT) quits at kT + 2; a run behind the clock plays from
// the last saved moment on, so each later run starts 2 s (one run) later on
// the game's clock than the saved moment before it.
const ClockMove kMoves[] = {
    {"back a day, then forward to the same day",
     {{kT - kDay, 0, true, 898, 598}, {kT + 60, 56, true, 840, 540}}},
    {"to 1970, then back to the real time",
     {{0, 0, true, 898, 598}, {kT + 3600, 3596, true, 0, 0}}},
    {"behind by an hour twice, then the next day",
     {{kT - 3600, 0, true, 898, 598}, {kT - 1800, 0, true, 896, 596}, {kT + kDay, kDay - 6, false, 0, 0}}},
    {"forward a day (the clock was right)", {{kT + kDay, kDay - 2, false, 0, 0}}},
};

TEST(ClockMoveTest, DailyCountsTimeAwayAndTimersFollowTheLaterClock) {
    for (const ClockMove& move : kMoves) {
        SCOPED_TRACE(move.name);
        Session s;
        s.Start(kT);
        s.UseUpTheDay();
        int64_t lastSaved = kT;
        s.Quit();
        lastSaved += (int64_t)kRunSeconds;
        for (const Expect& e : move.runs) {
            SCOPED_TRACE("run at " + std::to_string(e.start));
            Seen seen = s.Start(e.start);
            EXPECT_GE(seen.now, lastSaved) << "the game's clock never reads before the last saved moment";
            // The 2x boost pays double for the part of the time away it ran.
            const double boosted = std::min(e.paidSeconds, s.BoostLeftAtQuit());
            EXPECT_NEAR(seen.offlineSeconds, e.paidSeconds + boosted, 2.0);
            EXPECT_EQ(seen.task, e.dayKept ? core::TaskStatus::Received : core::TaskStatus::Running);
            EXPECT_EQ(seen.taskCount, e.dayKept ? 30 : 0);
            EXPECT_EQ(seen.adViewsToday, e.dayKept ? 20 : 0);
            EXPECT_FALSE(monetization::AdsController::Instance().IsEnabledNow(kAdPoint) && e.dayKept)
                << "the day's cap still holds";
            EXPECT_NEAR(seen.boostLeft, e.boostLeft, 1.0);
            EXPECT_LE(seen.boostLeft, 900);
            EXPECT_NEAR(seen.lockLeft, e.lockLeft, 1.0);
            EXPECT_LE(seen.lockLeft, 600);
            EXPECT_LE(seen.ufoWaitLeft, seen.ufoWait) << "the next UFO comes no later than its wait";
            lastSaved = std::max(lastSaved, e.start) + (int64_t)kRunSeconds;
            s.Quit();
        }
    }
}

// A phone that booted at 1970 with a new game: the first run's moments are
// on a clock that was never set, so the next run at the real time cannot know
// how long the game was away and pays nothing for it (never 57 years).
TEST(ClockMoveTest, AFirstRunAt1970PaysNoDecadesAtTheRealTime) {
    Session s;
    s.Start(0);
    s.Quit();
    Seen real = s.Start(kT);
    EXPECT_EQ(real.offlineSeconds, 0);
    EXPECT_EQ(real.now, kT);
    // From then on the real time away is paid as usual.
    s.Quit();
    Seen later = s.Start(kT + 600);
    EXPECT_NEAR(later.offlineSeconds, 598, 1.0);
}

// While the game runs the clock is set back a day, then the device learns the
// real time again an hour on: the game's clock runs on from where it was, and
// the jump back to the real time pays only the time the game did not run.
TEST(ClockMoveTest, AClockBehindThatCatchesUpWhileRunningPaysOnlyTheRealTimeAway) {
    Session s;
    s.Start(kT, 30);
    s.UseUpTheDay();
    s.H().StepSeconds(5);
    const int64_t before = core::SystemTime::GetInstance()->GetTimestamp();
    const double gain = Track()->GetCurGainToCollect();
    s.H().Clock().SetNowMs((kT - kDay) * 1000);
    s.H().StepSeconds(10);
    Seen behind = s.Look();
    EXPECT_GE(behind.now, before + 9) << "the game's clock runs on while the device clock is behind";
    EXPECT_LE(behind.now, before + 11);
    EXPECT_TRUE(core::GameClock::IsBehind());
    EXPECT_EQ(behind.task, core::TaskStatus::Received);
    EXPECT_EQ(behind.adViewsToday, 20);
    EXPECT_NEAR(behind.boostLeft, 900 - 15, 1.0);
    EXPECT_NEAR(s.PaidSince(gain), 0.0, 1e-9) << "no time away while behind";

    // The device clock is right again: the frames saw a jump of a day and
    // an hour, which the game settles as time away.
    s.H().Clock().SetNowMs((kT + 3600) * 1000);
    s.H().StepSeconds(1);
    Seen caught = s.Look();
    EXPECT_FALSE(core::GameClock::IsBehind());
    EXPECT_NEAR(caught.now, kT + 3601, 1);
    // The boost (885 s left) pays double for its part of the time away.
    EXPECT_NEAR(s.PaidSince(gain), (3600 - 15) + 885, 3.0) << "only the real time away is paid";
    EXPECT_EQ(caught.task, core::TaskStatus::Received) << "the same day";
    EXPECT_EQ(caught.boostLeft, 0);
    s.Quit();
}

// The game itself, started once with --start-time 0 on a returning player's
// save and then at the real time: the second run offers nothing for the
// 56 years between, and its report shows no gain waiting on any track.
TEST(ClockMoveTest, TheGameStartedAt1970AndThenAtTheRealTimeOffersNoDecades) {
    testing_support::GameRun game;
    ASSERT_TRUE(progression_test::WriteSave(game.DataDir(), progression_test::MakeSave({.level = 10, .coins = 1e6})));
    testing_support::GameRunResult first = game.Run({.seconds = 3, .startTime = 0, .seed = 3});
    ASSERT_EQ(first.status, 0) << first.err;
    testing_support::GameRunResult second = game.Run({.seconds = 3, .startTime = kT, .seed = 3});
    ASSERT_EQ(second.status, 0) << second.err;
    ASSERT_TRUE(second.hasReport);
    const engine::Json& r = second.report;
    EXPECT_EQ(r["offline_window"], false);
    EXPECT_EQ(r["offline_gain"].get<double>(), 0.0);
    for (const auto& t : r["tracks"]) EXPECT_EQ(t["gain_to_collect"].get<double>(), 0.0) << t["id"];
    // The track earns: ten minutes later the time away is offered.
    testing_support::GameRunResult third = game.Run({.seconds = 3, .startTime = kT + 603, .seed = 3});
    ASSERT_EQ(third.status, 0) << third.err;
    EXPECT_EQ(third.report["offline_window"], true);
    EXPECT_NEAR(third.report["offline_seconds"].get<double>(), 600, 1);
}

}  // namespace
