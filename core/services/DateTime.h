#pragma once
// A local date and time: whole milliseconds of local wall time counted from
// 1970-01-01 00:00:00.000 (as if the local clock were UTC). Arithmetic is
// exact integer arithmetic; conversions to and from Unix time go through the
// device's time zone at that moment.
#include <cmath>
#include <cstdint>

#include "core/services/GameClock.h"
#include "engine/Clock.h"

namespace core {

// A span of time in whole milliseconds.
struct TimeSpan {
    int64_t m_nMs = 0;

    static constexpr TimeSpan FromMilliseconds(int64_t ms) { return TimeSpan{ms}; }
    static constexpr TimeSpan FromSeconds(int64_t s) { return TimeSpan{s * 1000}; }
    static TimeSpan FromSeconds(double s) { return TimeSpan{(int64_t)std::llround(s * 1000.0)}; }

    constexpr int64_t TotalMilliseconds() const { return m_nMs; }
    constexpr double TotalSeconds() const { return (double)m_nMs / 1000.0; }
    // Whole seconds, the remainder dropped (toward zero).
    constexpr int64_t WholeSeconds() const { return m_nMs / 1000; }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan{m_nMs + o.m_nMs}; }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan{m_nMs - o.m_nMs}; }
    constexpr TimeSpan operator-() const { return TimeSpan{-m_nMs}; }
    constexpr auto operator<=>(const TimeSpan&) const = default;
};

class DateTime {
public:
    constexpr DateTime() = default;
    static constexpr DateTime FromLocalMs(int64_t localMs) { return DateTime(localMs); }
    // 0001-01-01 00:00:00, the smallest date.
    static constexpr DateTime MinValue() { return DateTime(-62135596800000LL); }

    static constexpr DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                        int millisecond = 0) {
        int64_t days = DaysFromCivil(year, month, day);
        return DateTime((((days * 24 + hour) * 60 + minute) * 60 + second) * 1000 + millisecond);
    }
    static constexpr DateTime FromLocal(const engine::LocalDateTime& l) {
        return FromParts(l.m_nYear, l.m_nMonth, l.m_nDay, l.m_nHour, l.m_nMinute, l.m_nSecond, l.m_nMillisecond);
    }
    // The local date and time of a Unix moment in the device's time zone.
    static DateTime FromUnixMs(int64_t unixMs) { return FromLocal(engine::WallClock::ToLocal(unixMs)); }
    static DateTime FromUnixSeconds(int64_t unixSeconds) { return FromUnixMs(unixSeconds * 1000); }
    // The local date and time now on the game's clock (the device's, never
    // earlier than a moment already lived through: GameClock).
    static DateTime Now() { return FromUnixMs(GameClock::NowUnixMs()); }

    // Back to Unix time through the device's time zone.
    int64_t ToUnixMs() const { return engine::WallClock::FromLocal(ToLocal()); }
    // Unix seconds, the remainder dropped toward negative infinity.
    int64_t ToUnixSeconds() const { return FloorDiv(ToUnixMs(), 1000); }

    constexpr engine::LocalDateTime ToLocal() const {
        engine::LocalDateTime l;
        int64_t days = FloorDiv(m_nMs, 86400000LL);
        int64_t msOfDay = m_nMs - days * 86400000LL;
        CivilFromDays(days, l.m_nYear, l.m_nMonth, l.m_nDay);
        l.m_nHour = (int)(msOfDay / 3600000);
        l.m_nMinute = (int)(msOfDay / 60000 % 60);
        l.m_nSecond = (int)(msOfDay / 1000 % 60);
        l.m_nMillisecond = (int)(msOfDay % 1000);
        l.m_nDayOfWeek = (int)((days % 7 + 11) % 7);  // 1970-01-01 was a Thursday
        return l;
    }

    constexpr int64_t LocalMs() const { return m_nMs; }
    constexpr int Year() const { return ToLocal().m_nYear; }
    constexpr int Month() const { return ToLocal().m_nMonth; }
    constexpr int Day() const { return ToLocal().m_nDay; }
    constexpr int Hour() const { return ToLocal().m_nHour; }
    constexpr int Minute() const { return ToLocal().m_nMinute; }
    constexpr int Second() const { return ToLocal().m_nSecond; }
    constexpr int Millisecond() const { return ToLocal().m_nMillisecond; }
    constexpr int DayOfWeek() const { return ToLocal().m_nDayOfWeek; }  // 0 = Sunday
    // Midnight of the same day.
    constexpr DateTime Date() const { return DateTime(FloorDiv(m_nMs, 86400000LL) * 86400000LL); }

    constexpr DateTime AddMilliseconds(int64_t ms) const { return DateTime(m_nMs + ms); }
    constexpr DateTime AddSeconds(int64_t s) const { return DateTime(m_nMs + s * 1000); }
    // Fractional seconds are rounded to the nearest millisecond.
    DateTime AddSeconds(double s) const { return DateTime(m_nMs + (int64_t)std::llround(s * 1000.0)); }
    constexpr DateTime AddMinutes(int64_t m) const { return DateTime(m_nMs + m * 60000); }
    constexpr DateTime AddHours(int64_t h) const { return DateTime(m_nMs + h * 3600000); }
    constexpr DateTime AddDays(int64_t d) const { return DateTime(m_nMs + d * 86400000LL); }

    constexpr DateTime operator+(TimeSpan t) const { return DateTime(m_nMs + t.m_nMs); }
    constexpr DateTime operator-(TimeSpan t) const { return DateTime(m_nMs - t.m_nMs); }
    constexpr TimeSpan operator-(DateTime o) const { return TimeSpan{m_nMs - o.m_nMs}; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    constexpr explicit DateTime(int64_t ms) : m_nMs(ms) {}

    static constexpr int64_t FloorDiv(int64_t a, int64_t b) {
        int64_t q = a / b;
        return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
    }
    // Days since 1970-01-01 of a proleptic Gregorian date.
    static constexpr int64_t DaysFromCivil(int64_t y, int m, int d) {
        y -= m <= 2;
        const int64_t era = (y >= 0 ? y : y - 399) / 400;
        const int64_t yoe = y - era * 400;
        const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
        const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        return era * 146097 + doe - 719468;
    }
    static constexpr void CivilFromDays(int64_t z, int& year, int& month, int& day) {
        z += 719468;
        const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
        const int64_t doe = z - era * 146097;
        const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
        const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
        const int64_t mp = (5 * doy + 2) / 153;
        day = (int)(doy - (153 * mp + 2) / 5 + 1);
        month = (int)(mp < 10 ? mp + 3 : mp - 9);
        year = (int)(yoe + era * 400 + (month <= 2));
    }

    int64_t m_nMs = 0;
};

}  // namespace core
