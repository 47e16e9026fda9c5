#pragma once
// Money and duration texts, degree trigonometry, two kinematic formulas,
// random routines and day routines.
#include <cstdint>
#include <functional>
#include <string>

#include "core/services/DateTime.h"

namespace core {

class OrbelMath {
public:
    static constexpr float DEGREE_FACTOR = 0.017453f;
    static constexpr int SUFFIX_COUNT = 100;

    // The unit suffix of 1000^(index + 1): "k", "m", "b", "t", "aa" ... "dr".
    static const std::string& GetSuffix(int index);

    // Short form ("1.23m") when isDot and nValue >= 1000000, else the plain
    // form ("1,234k"). Comma groups and a full stop whatever the locale.
    static std::string GetFormatMoney(double nValue, bool isDot);
    // The plain form: the value rounded to a whole number, cut to its first two
    // groups of digits and the suffix of the rest ("15,678m").
    static std::string FormatMoneyToString(double nValue);

    // "1 H 02 M" style texts with the unit words of texts 10102 (days), 10100
    // (hours), 10101 (minutes) and 10099 (seconds).
    static std::string FormatTime(int nSeconds, bool bShowSec);

    static float Angle2Radian(float fAngle) { return fAngle * DEGREE_FACTOR; }
    static float Radian2Angel(float fRadian) { return fRadian / DEGREE_FACTOR; }
    static float Cos(float fAngle);
    static float Sin(float fAngle);
    static float Tan(float fAngle);
    // Angle of a direction in degrees, in [0, 360).
    static float Dir2Angle(float fDirX, float fDirY);
    // Start speed and deceleration of a move that comes to rest after s in t.
    static float GetV0(float s, float t) { return 2.0f * s / t; }
    static float GetA(float s, float t) { return -2.0f * s / (t * t); }

    // Uniform integer in [nStartIndex, EndIndex); nStartIndex when the range is empty.
    static int GetRandomIndex(int nStartIndex, int EndIndex);
    // Uniform float in [fMin, fMax], both ends included.
    static float GetRandomValue(float fMin, float fMax);
    // Uniform integer in [nMin, nMax); nMin when the range is empty.
    static int GetRandomValue(int nMin, int nMax);
    // The source of 32 random bits behind the random routines; nullptr
    // restores the default generator (seeded once per process).
    static void SetRandomSource(std::function<uint32_t()> source);

    static bool IsEvenNumber(int num) { return num % 2 == 0; }

    // dtTime minus its hours, minutes and seconds (the milliseconds stay).
    static DateTime GetZeroTimeOfDay(DateTime dtTime);
    static DateTime GenerateTimeByHourMinSec(DateTime dtZeroTime, double dHour, double dMin, double dSec);
};

}  // namespace core
