/*
 * Turns numbers into money and duration texts, and holds the shared angle, random and day
 * arithmetic. A money text takes one of two paths: a short decimal form from a million up when
 * asked for, otherwise the rounded digits cut into groups of three. Both paths take their suffix
 * from one table and fall back to a scientific text past its end. The random routines all draw
 * from one bit source behind a mutex.
 */
#include "core/services/OrbelMath.h"

#include "engine/Random.h"

#include <charconv>
#include <cmath>
#include <mutex>
#include <random>
#include <vector>

#include "core/config/Configures.h"

namespace core {

namespace {

// Built on first use: four single letters, then letter pairs until the table is full. Index 4 is
// "aa" and index 30 is "ba".
const std::vector<std::string>& SuffixTable() {
    static const std::vector<std::string> s_lstSuffix = [] {
        std::vector<std::string> t = {"k", "m", "b", "t"};
        for (char a = 'a'; a <= 'd'; ++a)
            for (char b = 'a'; b <= 'z'; ++b) {
                if ((int)t.size() == OrbelMath::SUFFIX_COUNT) return t;
                t.push_back(std::string{a, b});
            }
        return t;
    }();
    return s_lstSuffix;
}

// Beyond the suffix table: a scientific text, so nothing fails.
std::string Scientific(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof(buf), v, std::chars_format::scientific, 2);
    return std::string(buf, r.ptr);
}

std::string Fixed2(double v) {
    // The largest double has 309 digits before the point, so sign, point and two decimals still
    // fit.
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof(buf), v, std::chars_format::fixed, 2);
    return std::string(buf, r.ptr);
}

// Decimal digits of |v| rounded to a whole number (halves away from zero).
// Large values keep 15 significant digits, the rest are zeros.
std::string WholeDigits(double v) {
    double a = std::fabs(v);
    // Below this bound the rounded value fits a long long. Above it the 15 digits are padded with
    // zeros: 1.5e16 has exponent 16, needs 17 digits and gets two zeros.
    if (a < 1e15) return std::to_string((long long)std::llround(a));
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof(buf), a, std::chars_format::scientific, 14);
    std::string s(buf, r.ptr);  // d.dddddddddddddde+XX
    size_t e = s.find('e');
    int exp = std::stoi(s.substr(e + 1));
    std::string digits;
    for (size_t i = 0; i < e; ++i)
        if (s[i] != '.') digits += s[i];
    if ((int)digits.size() < exp + 1) digits.append((size_t)(exp + 1 - (int)digits.size()), '0');
    return digits;
}

std::mutex& RandomMutex() {
    static std::mutex s_mutex;
    return s_mutex;
}
std::function<uint32_t()>& RandomSource() {
    static std::function<uint32_t()> s_source;
    return s_source;
}
uint32_t NextBits() {
    // The lock is held while a custom source runs, and the mutex is not recursive, so a source
    // must not call the random routines or SetRandomSource itself.
    std::lock_guard<std::mutex> lock(RandomMutex());
    if (RandomSource()) return RandomSource()();
    return engine::Random::NextU32();
}

std::string TwoDigits(int n) {
    if (n < 0 || n > 99) return std::to_string(n);
    const char digits[2] = {(char)('0' + n / 10), (char)('0' + n % 10)};
    return std::string(digits, 2);
}

}  // namespace

const std::string& OrbelMath::GetSuffix(int index) {
    static const std::string s_empty;
    const auto& t = SuffixTable();
    return index >= 0 && index < (int)t.size() ? t[(size_t)index] : s_empty;
}

std::string OrbelMath::FormatMoneyToString(double nValue) {
    if (std::isnan(nValue)) return "0";
    if (std::isinf(nValue)) return Scientific(nValue);
    std::string digits = WholeDigits(nValue);
    // Also catches values such as -0.4, which would otherwise read "-0".
    if (digits == "0") return "0";
    // 1999999 has 7 digits, so 3 groups with a first group of 1 digit. The text is "1,999k":
    // digits after the second group are dropped, not rounded.
    size_t groups = (digits.size() + 2) / 3;
    size_t firstLen = digits.size() - (groups - 1) * 3;
    std::string text;
    if (nValue < 0) text += '-';
    text.append(digits, 0, firstLen);
    if (groups < 3) {
        for (size_t i = firstLen; i < digits.size(); i += 3) {
            text += ',';
            text.append(digits, i, 3);
        }
        return text;
    }
    int suffix = (int)groups - 3;
    // From 1e306 on there are 103 groups, which gives index 100, one past the table.
    if (suffix >= SUFFIX_COUNT) return Scientific(nValue);
    text += ',';
    text.append(digits, firstLen, 3);
    text += GetSuffix(suffix);
    return text;
}

std::string OrbelMath::GetFormatMoney(double nValue, bool isDot) {
    // Written as a negated comparison so that NaN takes the plain path too. Negative values also
    // go there: -5000000 reads "-5,000k".
    if (!isDot || !(nValue >= 1000000.0)) return FormatMoneyToString(nValue);
    if (std::isinf(nValue)) return Scientific(nValue);
    // n is the power of 1000 held in `unit`, so the suffix index is n - 1; 2 stands for "m".
    int n = 2;
    double unit = 1000000.0;
    while (nValue / (unit * 1000.0) >= 1.0) {
        unit *= 1000.0;
        ++n;
        if (n > SUFFIX_COUNT) return Scientific(nValue);
    }
    double a = nValue / unit;
    std::string text = Fixed2(a);
    // The cut is chosen on the rounded quotient: 999.996 rounds to 1000.00 and
    // belongs to the next unit ("1.00b"), 99.996 reads "100", 9.996 "10.0".
    double rounded = std::strtod(text.c_str(), nullptr);
    if (rounded >= 1000.0) {
        if (n + 1 > SUFFIX_COUNT) return Scientific(nValue);
        unit *= 1000.0;
        ++n;
        a = nValue / unit;
        text = Fixed2(a);
        rounded = std::strtod(text.c_str(), nullptr);
    }
    // Cutting the text keeps three digits without rounding again: "123.99" reads "123" and "12.39"
    // reads "12.3".
    if (rounded >= 100.0)
        text = text.substr(0, 3);
    else if (rounded >= 10.0)
        text = text.substr(0, 4);
    return text + GetSuffix(n - 1);
}

std::string OrbelMath::FormatTime(int nSeconds, bool bShowSec) {
    if (nSeconds <= 0) return "0";
    const std::string D = Configures::GetInfo(10102);
    const std::string H = Configures::GetInfo(10100);
    const std::string M = Configures::GetInfo(10101);
    const std::string S = Configures::GetInfo(10099);
    const int days = nSeconds / 86400;
    const int hours = nSeconds / 3600 % 24;
    const int minutes = nSeconds / 60 % 60;
    const int seconds = nSeconds % 60;

    std::string text;
    if (days > 0) {
        text = std::to_string(days) + D + TwoDigits(hours) + H + TwoDigits(minutes) + M;
        if (bShowSec) text += TwoDigits(seconds) + S;
    } else if (hours > 0) {
        text = std::to_string(hours) + H + TwoDigits(minutes) + M;
        if (bShowSec) text += TwoDigits(seconds) + S;
    } else if (minutes > 0) {
        text = std::to_string(minutes) + M + TwoDigits(seconds) + S;
    } else {
        text = std::to_string(seconds) + S;
    }
    // The steps below only shorten or replace the text for callers that want no seconds. Under an
    // hour the seconds still show unless they are zero: 90 keeps 1 minute 30 seconds, while 300
    // becomes 5 minutes.
    if (bShowSec) return text;

    // The first hour after a full day is written in hours: 86460 reads 24 hours 01 minutes.
    // Exactly 86400 is overwritten by the whole-day case at the end and reads 1 day.
    if (nSeconds >= 86400 && nSeconds <= 89999) {
        text = std::to_string(nSeconds / 3600) + H + TwoDigits(minutes) + M;
    } else {
        if (nSeconds < 3600 && nSeconds % 60 == 0) text = std::to_string(nSeconds / 60) + M;
        if (nSeconds <= 86399 && nSeconds % 3600 == 0) text = std::to_string(nSeconds / 3600) + H;
    }
    if (nSeconds >= 86400 && nSeconds % 86400 == 0) text = std::to_string(nSeconds / 86400) + D;
    return text;
}

float OrbelMath::Cos(float fAngle) { return std::cos(fAngle * DEGREE_FACTOR); }
float OrbelMath::Sin(float fAngle) { return std::sin(fAngle * DEGREE_FACTOR); }
float OrbelMath::Tan(float fAngle) { return std::tan(fAngle * DEGREE_FACTOR); }

float OrbelMath::Dir2Angle(float x, float y) {
    // The axes are settled first, since x = 0 would divide by zero; (0, 0) gives 270. Elsewhere
    // the acute angle is mirrored into its quadrant, so (-1, 1) gives about 180 - 45 = 135.
    if (x == 0.0f) return y > 0.0f ? 90.0f : 270.0f;
    if (y == 0.0f) return x > 0.0f ? 0.0f : 180.0f;
    float a = std::fabs(std::atan(y / x)) / DEGREE_FACTOR;
    if (x > 0.0f && y > 0.0f) return a;
    if (x < 0.0f && y > 0.0f) return 180.0f - a;
    if (x < 0.0f && y < 0.0f) return 180.0f + a;
    return 360.0f - a;
}

int OrbelMath::GetRandomIndex(int nStartIndex, int EndIndex) {
    if (EndIndex <= nStartIndex) return nStartIndex;
    // 64-bit arithmetic holds even the full span of int. The product shifted by 32 stays below the
    // range: bits 0x80000000 with range 10 give 5.
    uint64_t range = (uint64_t)((int64_t)EndIndex - (int64_t)nStartIndex);
    return (int)((int64_t)nStartIndex + (int64_t)(((uint64_t)NextBits() * range) >> 32));
}

int OrbelMath::GetRandomValue(int nMin, int nMax) { return GetRandomIndex(nMin, nMax); }

// Reversed bounds work as well: the interpolation then runs downwards and the clamp sorts the two
// ends.
float OrbelMath::GetRandomValue(float fMin, float fMax) {
    double u = (double)NextBits() / 4294967295.0;  // [0, 1], both ends
    float v = (float)((double)fMin + u * ((double)fMax - (double)fMin));
    // Keep the float inside the bounds whatever the rounding.
    float lo = fMin < fMax ? fMin : fMax, hi = fMin < fMax ? fMax : fMin;
    return v < lo ? lo : (v > hi ? hi : v);
}

void OrbelMath::SetRandomSource(std::function<uint32_t()> source) {
    std::lock_guard<std::mutex> lock(RandomMutex());
    RandomSource() = std::move(source);
}

DateTime OrbelMath::GetZeroTimeOfDay(DateTime dt) {
    return dt.AddSeconds(-(int64_t)(dt.Hour() * 3600 + dt.Minute() * 60 + dt.Second()));
}

DateTime OrbelMath::GenerateTimeByHourMinSec(DateTime dtZeroTime, double dHour, double dMin, double dSec) {
    // Each part is rounded to whole milliseconds by itself, so fractions count: 1.5 hours add
    // 5400000.
    return dtZeroTime.AddMilliseconds(std::llround(dHour * 3600000.0))
        .AddMilliseconds(std::llround(dMin * 60000.0))
        .AddMilliseconds(std::llround(dSec * 1000.0));
}

}  // namespace core
