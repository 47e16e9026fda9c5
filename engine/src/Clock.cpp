/*
 * Supplies wall time and converts between Unix milliseconds and calendar fields. The time comes
 * from one replaceable IWallClock held in a process-wide pointer. Conversions work on whole days
 * since 1970 plus a remainder, and local time is the same arithmetic shifted by the offset the
 * clock reports.
 */
#include "engine/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {
std::shared_ptr<IWallClock>& Current() {
    static std::shared_ptr<IWallClock> s = std::make_shared<SystemWallClock>();
    return s;
}

// Days from 1970-01-01 for a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count to the year before, so the year begins in March and a leap day
    // falls at its end.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = (unsigned)(y - era * 400);
    // Day within the March-based year. For 1970-01-01 this is 306, with year 369 of era 4; that
    // gives 584388 + 135080 - 719468 = 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + (int64_t)doe - 719468;
}

LocalDateTime CivilFromMs(int64_t ms) {
    // Rounds down also before 1970, where plain division would round towards zero: -1 ms becomes
    // second -1 with 999 ms, that is 23:59:59.999 on the last day of 1969.
    int64_t secs = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    int msPart = (int)(ms - secs * 1000);
    int64_t days = secs >= 0 ? secs / 86400 : -((-secs + 86399) / 86400);
    int64_t rem = secs - days * 86400;
    int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = (unsigned)(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = (int64_t)yoe + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    LocalDateTime t;
    t.m_nYear = (int)(y + (m <= 2));
    t.m_nMonth = (int)m;
    t.m_nDay = (int)d;
    t.m_nHour = (int)(rem / 3600);
    t.m_nMinute = (int)(rem % 3600 / 60);
    t.m_nSecond = (int)(rem % 60);
    t.m_nMillisecond = msPart;
    // The remainder lies in -6..6, so adding 11 keeps it positive. Day 0 gives 4 and day -1 gives
    // 3, counting from Sunday as 0.
    t.m_nDayOfWeek = (int)(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    return t;
}
}  // namespace

int64_t SystemWallClock::NowUnixMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t SystemWallClock::NowUnixUs() const {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t SystemWallClock::UtcOffsetSeconds(int64_t unixSeconds) const {
    time_t t = (time_t)unixSeconds;
    struct tm local {};
    localtime_r(&t, &local);
    // The offset holds for the given instant, daylight saving included.
    return (int64_t)local.tm_gmtoff;
}

IWallClock& WallClock::Get() { return *Current(); }

// The caller shares ownership, so this clock outlives a later Set; the plain reference from Get
// does not extend its life.
std::shared_ptr<IWallClock> WallClock::Shared() { return Current(); }

void WallClock::Set(std::shared_ptr<IWallClock> clock) {
    // Null brings back the system clock, so Get has an object to refer to.
    Current() = clock ? std::move(clock) : std::make_shared<SystemWallClock>();
}

int64_t WallClock::NowUnixSeconds() {
    int64_t ms = NowUnixMs();
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

LocalDateTime WallClock::ToUtc(int64_t unixMs) { return CivilFromMs(unixMs); }

LocalDateTime WallClock::ToLocal(int64_t unixMs) {
    int64_t s = unixMs >= 0 ? unixMs / 1000 : -((-unixMs + 999) / 1000);
    return CivilFromMs(unixMs + Get().UtcOffsetSeconds(s) * 1000);
}

LocalDateTime WallClock::NowLocal() { return ToLocal(NowUnixMs()); }

int64_t WallClock::FromUtc(const LocalDateTime& t) {
    int64_t days = DaysFromCivil(t.m_nYear, (unsigned)t.m_nMonth, (unsigned)t.m_nDay);
    return ((days * 86400) + t.m_nHour * 3600 + t.m_nMinute * 60 + t.m_nSecond) * 1000 + t.m_nMillisecond;
}

int64_t WallClock::FromLocal(const LocalDateTime& t) {
    int64_t asUtc = FromUtc(t);
    // Two passes settle the offset around a daylight-saving change.
    int64_t guess = asUtc - Get().UtcOffsetSeconds(asUtc / 1000) * 1000;
    return asUtc - Get().UtcOffsetSeconds(guess / 1000) * 1000;
}

}  // namespace engine
