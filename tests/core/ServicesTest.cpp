// The Unix-seconds clock, the local date and time value and the message centre.
#include <gtest/gtest.h>

#include <utility>

#include <memory>
#include <string>
#include <vector>

#include "core/services/DateTime.h"
#include "core/services/NotificationCenter.h"
#include "core/services/SystemTime.h"
#include "engine/Clock.h"

namespace {

// Replaces the process-wide wall clock for the length of a block. The end of a scope clears the
// clock instead of putting back an earlier one, so scopes must not be nested. The time is given in
// milliseconds and the UTC offset in seconds.
class FakeClockScope {
public:
    explicit FakeClockScope(int64_t ms, int64_t offset = 0) : m_pClock(std::make_shared<engine::FakeWallClock>(ms, offset)) {
        engine::WallClock::Set(m_pClock);
    }
    ~FakeClockScope() { engine::WallClock::Set(nullptr); }
    engine::FakeWallClock& Clock() { return *m_pClock; }

private:
    // Shared with the wall clock, so a test can move the time after the clock is installed.
    std::shared_ptr<engine::FakeWallClock> m_pClock;
};

TEST(SystemTimeTest, UnixSecondsFromTheWallClock) {
    core::SystemTime* st = core::SystemTime::GetInstance();
    ASSERT_EQ(st, core::SystemTime::GetInstance());
    {
        FakeClockScope c(1999);
        // Part seconds are cut off: 1999 ms is still second 1.
        EXPECT_EQ(st->GetTimestamp(), 1);
        c.Clock().SetNowMs(2000);
        EXPECT_EQ(st->GetTimestamp(), 2);
        // Rounded to whole milliseconds (ties to even) before the seconds are
        // taken: 1.9995 s already reads 2, 1.9994 s still 1.
        const std::pair<int64_t, int64_t> rounding[] = {
            {1999500, 2}, {1999499, 1}, {1999400, 1}, {999500, 1}, {998500, 0}, {2000000, 2}, {0, 0}};
        // Traced: 1999500 us is 1999.5 ms, a tie that goes to the even 2000 and reads 2 s. 1999499
        // us rounds to 1999 ms and reads 1 s, and 998500 us goes to the even 998 and reads 0.
        for (const auto& [us, seconds] : rounding) {
            c.Clock().SetNowUs(us);
            EXPECT_EQ(st->GetTimestamp(), seconds) << us << " us";
        }
        // UTC whatever the time zone.
        c.Clock().SetUtcOffsetSeconds(9 * 3600);
        // The nine-hour offset must leave the timestamp alone and move just the local date and
        // time. The extra 123 ms show that both are cut to whole seconds.
        c.Clock().SetNowMs(1767225600123LL);
        EXPECT_EQ(st->GetTimestamp(), 1767225600LL);
        // Local date and time of that moment: 2026-01-01 09:00 in UTC+9.
        EXPECT_EQ(st->GetDateTime(), core::DateTime::FromParts(2026, 1, 1, 9, 0, 0));
    }
    // A base counts on from the real time since start-up.
    core::SystemTime::SetRealtimeProvider([] { return 2.7; });
    // The full 2.7 s since start-up are added to the base, 1000 + 2.7 cut to 1002. Time counted
    // from this call would give 1000, as the provider returns a constant.
    st->SetSystemTime(1000);
    EXPECT_EQ(st->GetTimestamp(), 1002);
    st->SetSystemTime(-5);  // clamps to 0: back to the device clock
    {
        FakeClockScope c(5000);
        EXPECT_EQ(st->GetTimestamp(), 5);
    }
    core::SystemTime::SetRealtimeProvider(nullptr);
}

TEST(DateTimeTest, CalendarArithmetic) {
    using core::DateTime;
    // The last millisecond of a leap day: adding one more has to carry through each field up to
    // the month.
    DateTime t = DateTime::FromParts(2024, 2, 29, 23, 59, 59, 999);
    engine::LocalDateTime l = t.ToLocal();
    EXPECT_EQ(l.m_nYear, 2024);
    EXPECT_EQ(l.m_nMonth, 2);
    EXPECT_EQ(l.m_nDay, 29);
    EXPECT_EQ(l.m_nMillisecond, 999);
    // Days of the week count from Sunday as 0.
    EXPECT_EQ(l.m_nDayOfWeek, 4);  // a Thursday
    DateTime next = t.AddMilliseconds(1);
    EXPECT_EQ(next, DateTime::FromParts(2024, 3, 1));
    EXPECT_EQ((next - t).TotalMilliseconds(), 1);
    EXPECT_EQ(DateTime::FromParts(1970, 1, 1).LocalMs(), 0);
    EXPECT_EQ(DateTime::FromParts(1970, 1, 1).DayOfWeek(), 4);
    EXPECT_EQ(DateTime::MinValue().Year(), 1);
    EXPECT_EQ(DateTime::MinValue().Month(), 1);
    EXPECT_EQ(DateTime::MinValue().Day(), 1);
    // Noon on this day is a negative count of milliseconds from 1970. Cutting to the day must
    // round down, since rounding toward zero would land on 1 January 1970.
    EXPECT_EQ(DateTime::FromParts(1969, 12, 31, 12).Date(), DateTime::FromParts(1969, 12, 31));
    // 0.0015 s is 1.5 ms and is rounded to 2 ms, not cut to 1.
    EXPECT_EQ(t.AddSeconds(0.0015), t.AddMilliseconds(2));
    EXPECT_DOUBLE_EQ((DateTime::FromParts(2026, 1, 2) - DateTime::FromParts(2026, 1, 1)).TotalSeconds(), 86400.0);
    EXPECT_EQ(DateTime::FromLocal(t.ToLocal()), t);
}

// The value holds local time, so the offset is applied on the way in and taken off on the way out.
// The fake clock must stay installed for both conversions, or they would use different offsets.
TEST(DateTimeTest, UnixConversionFollowsTheTimeZone) {
    FakeClockScope c(0, -5 * 3600);
    core::DateTime local = core::DateTime::FromUnixSeconds(1767225600LL);  // 2026-01-01 00:00 UTC
    EXPECT_EQ(local, core::DateTime::FromParts(2025, 12, 31, 19, 0, 0));
    EXPECT_EQ(local.ToUnixSeconds(), 1767225600LL);
}

TEST(NotificationCenterTest, MessagesReachSubscribersInOrder) {
    using NC = core::NotificationCenter;
    // The instance pointer is set while a centre object lives and is null before and after, so
    // callers have to allow for null.
    EXPECT_EQ(NC::GetInstance(), nullptr);
    {
        NC center;
        ASSERT_EQ(NC::GetInstance(), &center);
        // Nobody listens yet: dropped without error.
        center.ShowMsgBox("lost", NC::eCallBackEventType::none, 1.0f);
        center.ShowDebugInfo("lost");

        // Both subscribers write to one list, which also checks the order across the two events.
        // The exact comparison proves that the earlier messages were not kept and delivered late.
        std::vector<std::string> seen;
        center.eventOnMsgBox.Subscribe([&](const std::string& s, NC::eCallBackEventType e, float f) {
            seen.push_back(s + ":" + std::to_string((int)e) + ":" + std::to_string((int)f));
        });
        center.eventOnDebugInfo.Subscribe([&](const std::string& s) { seen.push_back("dbg " + s); });
        center.ShowMsgBox("first", NC::eCallBackEventType::none, 1.0f);
        center.ShowMsgBox("second", NC::eCallBackEventType::begin_energy_unlocking, 2.0f);
        center.ShowDebugInfo("trace");
        EXPECT_EQ(seen, (std::vector<std::string>{"first:0:1", "second:1:2", "dbg trace"}));
    }
    EXPECT_EQ(NC::GetInstance(), nullptr);
}

}  // namespace
