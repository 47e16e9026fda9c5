// The income rules of one track on plain objects: coins per second over the
// multipliers, idle gain over time, the offline segments of an absence, the
// advertising window, and bad data or clocks that must never pay nonsense.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "core/seams/ProgressionSeam.h"
#include "core/config/Configures.h"
#include "core/model/TrackInfo.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "world/Boosts.h"
#include "world/District.h"
#include "world/WorldFixtures.h"

using core::DateTime;
using world::District;
using namespace world_test;

namespace {

// The science tree as the income rules see it: no bonus unless a test sets one.
struct FakeScience : core::ProgressionSeam {
    // Left empty, it makes ScienceValue return 0, so a test that sets nothing sees no bonus.
    std::function<float(int, int, int)> value;
    float ScienceValue(int l, int t, int p) override { return value ? value(l, t, p) : 0.0f; }
};
// The seam is handed the address of this object, so it is a static that outlives every fixture.
FakeScience& Science() {
    static FakeScience s;
    return s;
}
// Drops the previous bonus before installing, so the offline cases can also call this between rows
// to start clean.
void ResetScience() {
    Science().value = nullptr;
    engine::Seam<core::ProgressionSeam>::Install(&Science());
}
void RemoveScience() {
    Science().value = nullptr;
    engine::Seam<core::ProgressionSeam>::Remove(&Science());
}

constexpr int64_t kStartMs = 1767225600000LL;  // 2026-01-01 00:00 UTC

// Two running 1101 vehicles give the base rate Cps11, 2 * 4/6 = 1.333 coins per second. The idle
// 1102 on lot 2 must add nothing to it, which each expectation built on Cps11 checks along the
// way.
class IncomeTest : public ::testing::Test {
public:
    std::shared_ptr<engine::FakeWallClock> clock = std::make_shared<engine::FakeWallClock>(kStartMs, 0);
    std::shared_ptr<core::TrackInfo> row = std::make_shared<core::TrackInfo>(11);
    District track;
    engine::LogCapture logs;

    void SetUp() override {
        LoadTables();
        // The fake clock goes in before anything asks for Now(), so every time in a test derives
        // from kStartMs and moves only when the test moves it.
        engine::WallClock::Set(clock);
        ResetScience();
        // The item list belongs to the Models singleton and outlives the fixture; items left by
        // another test would change the rates here.
        Items().clear();
        row->SetLockState(false);
        row->AddAutomobile(std::make_shared<core::AutomobileInfo>(1101, 0, core::AutomobileStatus::Running),
                           core::AddAutomobileSrcType::Factory_Common);
        row->AddAutomobile(std::make_shared<core::AutomobileInfo>(1101, 1, core::AutomobileStatus::Running),
                           core::AddAutomobileSrcType::Factory_Common);
        row->AddAutomobile(std::make_shared<core::AutomobileInfo>(1102, 2, core::AutomobileStatus::Idle),
                           core::AddAutomobileSrcType::Factory_Common);
        track.SetId(11);
        track.SetModelTrackInfo(row);
    }
    void TearDown() override {
        Items().clear();
        RemoveScience();
        engine::WallClock::Set(nullptr);
    }
    DateTime Now() const { return DateTime::Now(); }
    // Counts from the fake clock's present moment, not from kStartMs: after AdvanceSeconds(10),
    // At(60) lies 70 s after the start. Tests therefore take their end times before moving the
    // clock.
    DateTime At(int64_t seconds) const { return Now().AddSeconds(seconds); }
    // Replaces any earlier bonus with one that answers a single link, type and para. The values
    // are captured by copy because the function is called after this method has returned. The
    // member hides the free function of the same name, hence the leading :: below.
    void Science(int link, int type, int para, float value) {
        ::Science().value = [=](int l, int t, int p) {
            return (l == link && t == type && p == para) ? value : 0.0f;
        };
    }
    void OpenAdsWindow(int64_t fromSec, int64_t toSec) {
        row->SetAdsStartTime(At(fromSec));
        row->SetAdsEndTime(At(toSec));
    }
};

// The tolerance scales with the expected value, about 9.6e-6 for 9600; the added 1e-12 keeps it
// above zero when 0 is expected. As a macro it reports the caller's line and still accepts a
// trailing message.
#define ExpectRel(actual, expected) EXPECT_NEAR((actual), (expected), std::abs((double)(expected)) * 1e-9 + 1e-12)

}  // namespace

TEST_F(IncomeTest, CoinsPerSecondOverTheMultipliers) {
    struct Case {
        const char* name;
        int rebuild;
        std::vector<int> items;
        bool ads;
        float science;
        // Multiplies the base rate. For "everything" it is 4 * 1.5 * 2 * 2 * 2 = 48, so 1.333
        // becomes 64 coins per second.
        double factor;
    };
    const std::vector<Case> cases = {
        {"no boost", 0, {}, false, 0.0f, 1.0},
        {"one prestige (multiple 1)", 1, {}, false, 0.0f, 2.0},
        {"two prestiges (multiple 3)", 2, {}, false, 0.0f, 4.0},
        {"coin item", 0, {kCoinItem}, false, 0.0f, 2.0},
        {"two coin items multiply their sum", 0, {kCoinItem, kCoinItem2}, false, 0.0f, 4.0},
        {"speed item", 0, {kSpeedItem}, false, 0.0f, 2.0},
        {"speed items add up", 0, {kSpeedItem, kSpeedItem2}, false, 0.0f, 4.0},
        {"ad window", 0, {}, true, 0.0f, 2.0},
        {"science track bonus", 0, {}, false, 0.5f, 1.5},
        {"everything", 2, {kCoinItem, kSpeedItem}, true, 0.5f, 4.0 * 1.5 * 2.0 * 2.0 * 2.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one track and one item list, so the boosts of the row before have to go
        // first.
        Items().clear();
        row->SetRebuild(c.rebuild);
        // A start stamp of 0 is enough to mean no window: the "ad window" row leaves its end 600 s
        // ahead, yet the science row after it expects 1.5 and not 3.
        row->SetAdsStartTime(core::VyUtils::Timestamp2DateTime(0));
        if (c.ads) OpenAdsWindow(-10, 600);
        for (int id : c.items) AddWorkingItem(id, At(600));
        // The bonus is stored under para -1 here and under the track id 11 in
        // OfflineGainOverSegments; the track has to find it under either.
        Science(1, world::SkillPointType::TrackCoinAdd, -1, c.science);
        double cps = track.CalculateDPS(Now());
        // The base rate must stay at Cps11 in every row, since the boosts belong to the returned
        // value alone.
        ExpectRel(track.GetBaseCps(), Cps11());
        ExpectRel(cps, Cps11() * c.factor);
    }
}

TEST_F(IncomeTest, BoostsCountUpToAndIncludingTheirEndMoment) {
    AddWorkingItem(kCoinItem, At(60));
    OpenAdsWindow(-10, 60);
    // CalculateDPS takes the moment as an argument, so the clock can stay put. At second 60 both
    // boosts still count, 2 * 2 = 4; one second later neither does.
    ExpectRel(track.CalculateDPS(At(60)), Cps11() * 4);
    ExpectRel(track.CalculateDPS(At(61)), Cps11());
    Items().back()->m_eState = core::ItemStaus::Idle;  // an item in the bag counts nothing
    // Now() is second 0 again, so the item's end still lies ahead and its state alone rules it
    // out. The ad window leaves the factor 2.
    ExpectRel(track.CalculateDPS(Now()), Cps11() * 2);
}

TEST_F(IncomeTest, AdministratorCountsOnlyOnScreenWhileCasting) {
    auto worker = std::make_shared<core::WorkerInfo>();
    worker->m_nId = 101;  // speed skill, prop 50: x1.5
    worker->m_bIsUsing = true;
    worker->m_eStatus = core::WorkStatus::Casting;
    worker->SetStatusEndTime(At(60));
    row->GetWorkers().push_back(worker);
    AddWorkingItem(kSpeedItem, At(600));
    ExpectRel(track.CalculateDPS(Now()), Cps11() * 2.0) << "offline: no administrator";
    // The worker is unchanged from the check above; what differs is that the track is now on
    // screen.
    track.DoOnLine(false, 0, 1);
    // A product of the two speed factors would give 3.0, so 3.5 proves the sum.
    ExpectRel(track.CalculateDPS(Now()), Cps11() * 3.5) << "speed factors add: 2 + 1.5";
    // The skill ended at second 60 while the speed item runs to 600, which leaves 2.0.
    ExpectRel(track.CalculateDPS(At(61)), Cps11() * 2.0) << "skill over";
    // The skill's end time is still ahead at Now(), so this shows that the status by itself stops
    // the bonus.
    worker->m_eStatus = core::WorkStatus::Colddown;
    ExpectRel(track.CalculateDPS(Now()), Cps11() * 2.0);
}

TEST_F(IncomeTest, IdleGainOverTimeAndABackwardClock) {
    const double rate = core::Configures::sys.offlineCommon_offlineRate;
    // Sets where the first paid interval begins; each CalculateCoinGain then pays from the last
    // stamp to now.
    track.SetLastCalculateTime(Now());
    clock->AdvanceSeconds(10);
    track.CalculateCoinGain();
    ExpectRel(track.GetCurGainToCollect(), Cps11() * rate * 10);
    clock->AdvanceSeconds(2.5);
    track.CalculateCoinGain();
    // The gain adds up over calls and keeps fractions of a second: 10 + 2.5 = 12.5 s.
    ExpectRel(track.GetCurGainToCollect(), Cps11() * rate * 12.5);
    EXPECT_DOUBLE_EQ(row->GetTmpIncome(), track.GetCurGainToCollect()) << "written through to the save";

    double before = track.GetCurGainToCollect();
    clock->AdvanceSeconds(-3600);  // the clock is set back an hour
    track.CalculateCoinGain();
    EXPECT_DOUBLE_EQ(track.GetCurGainToCollect(), before);
    // One second is paid at once, so the call made with the clock set back must have moved the
    // stamp there too. Otherwise the track would earn nothing until the lost hour had passed
    // again.
    clock->AdvanceSeconds(1);
    track.CalculateCoinGain();
    ExpectRel(track.GetCurGainToCollect(), before + Cps11() * rate * 1) << "pays again from the new now";
}

TEST_F(IncomeTest, OfflineGainOverSegments) {
    const double rate = core::Configures::sys.offlineCommon_offlineRate;
    const double base = Cps11();
    struct Case {
        const char* name;
        // Runs when the absence begins, so t.At(1800) means 1800 s into it and a negative value
        // means before it.
        std::function<void(IncomeTest&)> arrange;
        double expected;
    };
    // Each expected value sums factor * seconds over the stretches between boost ends. For the
    // coin item that is 2 * 1800 + 5400 = 9000 instead of 7200. The offline item doubles the
    // offline rate rather than the coins per second.
    const std::vector<Case> cases = {
        {"no boost", [](IncomeTest&) {}, base * rate * 7200},
        {"coin item ending after 30 min",
         [](IncomeTest& t) { AddWorkingItem(kCoinItem, t.At(1800)); },
         base * rate * (2 * 1800 + 5400)},
        {"coin item that ended before the absence",
         [](IncomeTest& t) { AddWorkingItem(kCoinItem, t.At(-60)); }, base * rate * 7200},
        {"ad window ending after 1 h", [](IncomeTest& t) { t.OpenAdsWindow(-100, 3600); },
         base * rate * (2 * 3600 + 3600)},
        {"ad window that ended before the absence", [](IncomeTest& t) { t.OpenAdsWindow(-100, -10); },
         base * rate * 7200},
        {"science track bonus",
         [](IncomeTest& t) { t.Science(1, world::SkillPointType::TrackCoinAdd, 11, 0.5f); }, base * 1.5 * rate * 7200},
        {"offline item ending after 1 h",
         [](IncomeTest& t) { AddWorkingItem(kOfflineItem, t.At(3600)); },
         base * (rate * 2 * 3600 + rate * 3600)},
        {"coin item and ad window overlapping",
         [](IncomeTest& t) {
             // Both boosts run for 1800 s at factor 4, the window alone for another 1800 s at 2,
             // then 3600 s at 1: 14400 in all, twice the plain gain.
             AddWorkingItem(kCoinItem, t.At(1800));
             t.OpenAdsWindow(-5, 3600);
         },
         base * rate * (4 * 1800 + 2 * 1800 + 3600)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts back the 7200 s that the previous row advanced.
        clock->SetNowMs(kStartMs);
        Items().clear();
        ResetScience();
        row->SetAdsStartTime(core::VyUtils::Timestamp2DateTime(0));
        row->SetAdsEndTime(core::VyUtils::Timestamp2DateTime(0));
        DateTime start = Now();
        // The online stamp has to be set, since a track with stamp 0 earns nothing for an absence.
        track.SetLastTime(start);
        // Has to come after the resets, which would wipe its boosts, and before the clock moves,
        // because At() counts from now.
        c.arrange(*this);
        clock->AdvanceSeconds(7200);
        std::string desc;
        ExpectRel(track.CalculateOfflineGain(start, desc), c.expected);
        EXPECT_NE(desc.find("track 11"), std::string::npos);
    }
}

// The resume step settles all tracks inside one item-moment scope: each
// track's gain, trace and boost lines must be exactly those computed without
// it, and nothing may be remembered once the scope ends.
TEST_F(IncomeTest, ItemMomentScopeGivesTheSameGainsAndForgetsAtItsEnd) {
    // Same id but a single vehicle and no ad window, so a result remembered for one track and
    // given to the other would show.
    auto otherRow = std::make_shared<core::TrackInfo>(11);
    otherRow->SetLockState(false);
    otherRow->AddAutomobile(std::make_shared<core::AutomobileInfo>(1101, 0, core::AutomobileStatus::Running),
                            core::AddAutomobileSrcType::Factory_Common);
    District other;
    other.SetId(11);
    other.SetModelTrackInfo(otherRow);
    DateTime start = Now();
    // The ends at 1800, 2400, 3000 and 3600 s cut the absence at different moments, and the item
    // that ended at -60 must not count.
    AddWorkingItem(kCoinItem, At(1800));
    AddWorkingItem(kSpeedItem, At(2400));
    AddWorkingItem(kCoinItem2, At(-60));
    auto offlineItem = AddWorkingItem(kOfflineItem, At(3600));
    OpenAdsWindow(-5, 3000);  // only the first track has an ad window
    track.SetLastTime(start);
    other.SetLastTime(start);
    clock->AdvanceSeconds(7200);

    struct Result {
        double gain;
        std::string desc;
        std::vector<std::pair<float, double>> lines;
    };
    auto settle = [&](District& d) {
        Result r;
        r.gain = d.CalculateOfflineGain(start, r.desc);
        // The boost lines are read after the gain because the calculation above is the one they
        // describe.
        for (const auto& l : d.GetPromoteBuffDetail()) r.lines.push_back({l.fPromote, l.dLeftTime});
        return r;
    };
    // The reference results are taken before a scope exists.
    const Result plainFirst = settle(track), plainOther = settle(other);
    ASSERT_GT(plainFirst.gain, plainOther.gain) << "the ad window pays the first track more";
    {
        world::Boosts::ItemMomentScope scope;
        // The second round settles again with whatever the scope has remembered from the first.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            const Result first = settle(track), second = settle(other);
            // Compared exactly, without ExpectRel: the scope may not change even the last bit.
            EXPECT_EQ(first.gain, plainFirst.gain);
            EXPECT_EQ(second.gain, plainOther.gain);
            EXPECT_EQ(first.desc, plainFirst.desc);
            EXPECT_EQ(second.desc, plainOther.desc);
            EXPECT_EQ(first.lines, plainFirst.lines);
            EXPECT_EQ(second.lines, plainOther.lines);
        }
    }
    Items().erase(std::find(Items().begin(), Items().end(), offlineItem));
    // A fresh scope over the changed list: had the earlier one left anything behind, the gain
    // would equal plainFirst.
    world::Boosts::ItemMomentScope later;
    std::string desc;
    EXPECT_LT(track.CalculateOfflineGain(start, desc), plainFirst.gain) << "the removed offline item no longer pays";
}

TEST_F(IncomeTest, OfflineGainIsZeroWithoutStampOrWithTheClockSetBack) {
    std::string desc;
    DateTime start = Now();
    // A track unlocked during play has no online stamp until the next pause.
    auto later = std::make_shared<core::TrackInfo>(11);
    later->AddAutomobile(std::make_shared<core::AutomobileInfo>(1101, 0, core::AutomobileStatus::Running),
                         core::AddAutomobileSrcType::Factory_Common);
    District unlockedLater;
    unlockedLater.SetId(11);
    unlockedLater.SetModelTrackInfo(later);
    // This row was never given SetLockState(false), so the unlock happens here, as it would during
    // play.
    unlockedLater.DoUnlock();
    clock->AdvanceSeconds(600);
    EXPECT_EQ(later->GetLastOnlineTimestamp(), 0);
    EXPECT_EQ(unlockedLater.CalculateOfflineGain(start, desc), 0.0) << "online stamp 0: earns nothing";
    track.SetLastTime(start);
    // The clock stood 600 s after the start, so it is now 600 s before it. The stamp is valid
    // here, which leaves the negative span as the reason for 0.
    clock->AdvanceSeconds(-1200);  // now is before the start
    EXPECT_EQ(track.CalculateOfflineGain(start, desc), 0.0);
}

TEST_F(IncomeTest, ZeroLapTimeOrBrokenDataPaysNothingAndLogs) {
    core::AutomobileCfg broken;
    broken.id = 1199;
    broken.profit = 50;
    broken.speed = 0;
    // The table is shared by the whole test process and the row stays in it, so the id must be one
    // that no other test relies on.
    core::Configures::automobile.Add(1199, broken);
    row->GetAutomobiles().clear();
    row->AddAutomobile(std::make_shared<core::AutomobileInfo>(1199, 0, core::AutomobileStatus::Running),
                       core::AddAutomobileSrcType::Factory_Common);
    // A profit of 50 over a lap time of 0 would be infinite; the rate has to come out as 0 with a
    // log line.
    double cps = track.CalculateDPS(Now());
    EXPECT_EQ(cps, 0.0);
    EXPECT_TRUE(logs.ContainsSubstring("speed 0"));
    track.SetLastCalculateTime(Now());
    clock->AdvanceSeconds(5);
    track.CalculateCoinGain();
    EXPECT_EQ(track.GetCurGainToCollect(), 0.0);

    // NaN is stored as 0, and the infinite increment below leaves that 0 alone. Either would
    // otherwise spoil every later sum.
    track.SetCurGainToCollect(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(track.GetCurGainToCollect(), 0.0);
    track.IncCurGainToCollect(std::numeric_limits<double>::infinity());
    EXPECT_EQ(track.GetCurGainToCollect(), 0.0);
    // Taking 5 from 0 stops at 0 and is logged.
    track.DecCurGainToCollect(5);
    EXPECT_EQ(track.GetCurGainToCollect(), 0.0);
    EXPECT_TRUE(logs.Contains("m_dCurGainToCollect < 0"));
}

TEST_F(IncomeTest, GainToCollectIsTakenAtMostOnce) {
    track.SetCurGainToCollect(100);
    EXPECT_EQ(track.CollectProfoit(30), 30);
    // Asking for more than is left pays the rest, 100 - 30 = 70.
    EXPECT_EQ(track.CollectProfoit(500), 70);
    // -1 asks for everything, which is 0 by now; below, the same call takes the full 40.
    EXPECT_EQ(track.CollectProfoit(-1), 0);
    track.SetCurGainToCollect(40);
    EXPECT_EQ(track.CollectProfoit(-1), 40);
    EXPECT_EQ(row->GetTmpIncome(), 0);
}

TEST_F(IncomeTest, AdWindowOpensStacksAndCapsThenExpires) {
    const int e = world::Boosts::AdsEffectTime();
    const int m = world::Boosts::AdsTimeMax();
    ASSERT_EQ(e, 1800);
    ASSERT_EQ(m, 14400);
    track.ProcessAdsPromote();
    int64_t t0 = engine::WallClock::NowUnixSeconds();
    EXPECT_EQ(row->GetAdsEndTimeStamp() - t0, e);
    track.ProcessAdsPromote();
    EXPECT_EQ(row->GetAdsEndTimeStamp() - t0, 2 * e);
    // Twelve calls in all would add up to 12 * 1800 = 21600 s, so the cap of 14400 is reached.
    for (int i = 0; i < 10; ++i) track.ProcessAdsPromote();
    EXPECT_EQ(row->GetAdsEndTimeStamp() - t0, m) << "never beyond now + max";
    EXPECT_TRUE(track.HasAdsEffect());
    // One second past the end, because the end moment itself still counts.
    clock->AdvanceSeconds((double)m + 1);
    track.AdsLoop();
    EXPECT_FALSE(track.HasAdsEffect());
    ExpectRel(track.CalculateDPS(Now()), Cps11());
    track.ProcessAdsPromote();  // a new window starts from now
    EXPECT_EQ(row->GetAdsEndTimeStamp() - engine::WallClock::NowUnixSeconds(), e);
}

TEST_F(IncomeTest, DiscountOfACastingAdministrator) {
    EXPECT_FALSE(track.HasDiscount());
    // A discount administrator with "prop" 20 takes 20 % off.
    const core::WorkerCfg* discount = nullptr;
    // Takes the first discount row of the table, so the test is not tied to an id.
    for (const auto& [id, cfg] : core::Configures::worker)
        if (cfg.effectType == core::WorkerType::Discount) {
            discount = &cfg;
            break;
        }
    ASSERT_NE(discount, nullptr);
    auto worker = std::make_shared<core::WorkerInfo>();
    worker->m_nId = discount->id;
    worker->m_bIsUsing = true;
    worker->m_eStatus = core::WorkStatus::Casting;
    row->GetWorkers().push_back(worker);
    // The track was never put on screen, yet the discount holds, unlike the speed skill of an
    // administrator. A value of 20 gives 0.2.
    EXPECT_FLOAT_EQ(track.GetDiscount(), discount->effectVal / 100.0f);
    EXPECT_TRUE(track.HasDiscount());
}

TEST_F(IncomeTest, ATrackEarnsNothingForTheTimeItWasLocked) {
    auto lockedRow = std::make_shared<core::TrackInfo>(11);
    lockedRow->AddAutomobile(std::make_shared<core::AutomobileInfo>(1101, 0, core::AutomobileStatus::Running),
                             core::AddAutomobileSrcType::Factory_Common);
    District later;
    later.SetId(11);
    later.SetModelTrackInfo(lockedRow);
    later.SetLastCalculateTime(Now());  // the resume step restarts every track's idle clock
    clock->AdvanceSeconds(3600);
    later.MainLoop();
    EXPECT_EQ(later.GetCurGainToCollect(), 0.0);
    later.DoUnlock();
    // One vehicle for one second earns 4/6 * rate. If the locked hour were paid after the unlock,
    // the sum would be 3601 times that.
    clock->AdvanceSeconds(1);
    later.MainLoop();
    ExpectRel(later.GetCurGainToCollect(), (4.0 / 6.0) * core::Configures::sys.offlineCommon_offlineRate * 1);
}
