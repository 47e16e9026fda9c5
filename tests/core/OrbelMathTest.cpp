// Money and duration texts, degree routines, random bounds and day routines.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "core/config/Configures.h"
#include "core/services/OrbelMath.h"
#include "engine/Files.h"
#include "engine/Log.h"

using core::OrbelMath;

namespace {

// Index i stands for a factor of 1000^(i+1). After the first four come two-letter suffixes, 26 to
// a leading letter: index 99 is 95 places after "aa", and 95 = 3 * 26 + 17 gives "dr". An index
// past the end returns an empty text.
TEST(OrbelMathTest, SuffixTable) {
    EXPECT_EQ(OrbelMath::GetSuffix(0), "k");
    EXPECT_EQ(OrbelMath::GetSuffix(3), "t");
    EXPECT_EQ(OrbelMath::GetSuffix(4), "aa");
    EXPECT_EQ(OrbelMath::GetSuffix(29), "az");
    EXPECT_EQ(OrbelMath::GetSuffix(30), "ba");
    EXPECT_EQ(OrbelMath::GetSuffix(99), "dr");
    EXPECT_EQ(OrbelMath::GetSuffix(100), "");
}

TEST(OrbelMathTest, MoneyTexts) {
    struct Case {
        double m_dValue;
        const char* m_szPlain;
        const char* m_szShort;
    };
    // The plain form rounds to whole units below one million, then picks the unit that leaves four
    // to six digits and cuts the rest: 1234567 becomes 1,234k. The short form keeps three digits,
    // so 15678000000 reads 15.6b, cut and not rounded to 15.7. With the suffixes ending at 1e300,
    // the short form turns to scientific notation at 1e303, while the plain form can still write
    // 1,000dr there and changes at 1e306.
    const Case cases[] = {
        {0, "0", "0"},
        {0.4, "0", "0"},
        {0.5, "1", "1"},
        {999, "999", "999"},
        {1499.5, "1,500", "1,500"},
        {999999, "999,999", "999,999"},
        {1000000, "1,000k", "1.00m"},
        {1234567, "1,234k", "1.23m"},
        {15678000000.0, "15,678m", "15.6b"},
        {152345000000000.0, "152,345b", "152t"},
        {999000000000000.0, "999,000b", "999t"},
        {1e15, "1,000t", "1.00aa"},
        {1e18, "1,000aa", "1.00ab"},
        {-1234567, "-1,234k", "-1,234k"},  // the short form only shows values from one million
        {-12, "-12", "-12"},
        // A quotient that rounds up to the next unit or digit count.
        {999996000.0, "999,996k", "1.00b"},
        {99996000.0, "99,996k", "100m"},
        {9996000.0, "9,996k", "10.0m"},
        {999999999999.0, "999,999m", "1.00t"},
        {1e300, "1,000dq", "1.00dr"},
        {1e303, "1,000dr", "1.00e+303"},
        {1e306, "1.00e+306", "1.00e+306"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OrbelMath::FormatMoneyToString(c.m_dValue), c.m_szPlain) << c.m_dValue;
        // Without the short flag the result has to match FormatMoneyToString, so both are held to
        // the same column.
        EXPECT_EQ(OrbelMath::GetFormatMoney(c.m_dValue, false), c.m_szPlain) << c.m_dValue;
        EXPECT_EQ(OrbelMath::GetFormatMoney(c.m_dValue, true), c.m_szShort) << c.m_dValue;
    }
    // Nothing fails on values outside the balance.
    EXPECT_EQ(OrbelMath::GetFormatMoney(std::nan(""), true), "0");
    // For infinities the wording is left open; the calls just have to return some text.
    EXPECT_FALSE(OrbelMath::GetFormatMoney(INFINITY, true).empty());
    EXPECT_FALSE(OrbelMath::FormatMoneyToString(-INFINITY).empty());
}

// Duration texts take their unit letters from the language table, so the fixture writes a small
// table with D, H, M and S and loads it. The expected texts then do not depend on the shipped
// wording.
class FormatTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        // The process id keeps test processes running at the same time out of each other's
        // directory.
        m_path = std::filesystem::temp_directory_path() / ("loopline_time_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_path / "info");
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Init reads it.
        std::ofstream(m_path / "info/en.json") << R"({"10102":"D","10100":"H","10101":"M","10099":"S"})";
        // The old path has to be saved before it is replaced, and the new one set before Init,
        // which loads from it.
        m_strOld = engine::Files::AssetPath();
        engine::Files::SetAssetPath(m_path.string());
        core::Configures::SetSettingLanguageProvider(nullptr);
        core::Configures::SetLanguage("English");
        core::Configures::Init();
    }
    void TearDown() override {
        engine::Files::SetAssetPath(m_strOld);
        std::filesystem::remove_all(m_path);
    }
    std::filesystem::path m_path;
    std::string m_strOld;
};

// With seconds, the leading unit is unpadded and all smaller ones follow with two digits. Without
// them, zero seconds are dropped below an hour, and from an hour on seconds are not shown: 3725 =
// 1 h 2 min 5 s gives 1H02M. Between 24 and 25 hours the short form stays in hours, so 87000 =
// 86400 + 600 gives 24H10M, while 90000 gives 1D01H00M. Zero and negative input give a bare 0.
TEST_F(FormatTimeTest, DurationTexts) {
    struct Case {
        int m_nSeconds;
        const char* m_szNoSec;
        const char* m_szWithSec;
    };
    const Case cases[] = {
        {0, "0", "0"},
        {-5, "0", "0"},
        {7, "7S", "7S"},
        {45, "45S", "45S"},
        {60, "1M", "1M00S"},
        {90, "1M30S", "1M30S"},
        {600, "10M", "10M00S"},
        {3599, "59M59S", "59M59S"},
        {3600, "1H", "1H00M00S"},
        {3725, "1H02M", "1H02M05S"},
        {7200, "2H", "2H00M00S"},
        {86399, "23H59M", "23H59M59S"},
        {86400, "1D", "1D00H00M00S"},
        {87000, "24H10M", "1D00H10M00S"},
        {89999, "24H59M", "1D00H59M59S"},
        {90000, "1D01H00M", "1D01H00M00S"},
        {90060, "1D01H01M", "1D01H01M00S"},
        {172800, "2D", "2D00H00M00S"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OrbelMath::FormatTime(c.m_nSeconds, false), c.m_szNoSec) << c.m_nSeconds;
        EXPECT_EQ(OrbelMath::FormatTime(c.m_nSeconds, true), c.m_szWithSec) << c.m_nSeconds;
    }
}

TEST(OrbelMathTest, DegreeRoutines) {
    EXPECT_FLOAT_EQ(OrbelMath::Cos(0), 1.0f);
    EXPECT_NE(OrbelMath::Cos(90), 0.0f);  // the factor is 0.017453, not pi / 180
    // 90 * 0.017453 = 1.57077 falls about 0.000026 short of a quarter turn, so the cosine is off
    // by that much.
    EXPECT_NEAR(OrbelMath::Cos(90), 0.0f, 1e-4f);
    EXPECT_NEAR(OrbelMath::Sin(30), 0.5f, 1e-4f);
    EXPECT_NEAR(OrbelMath::Tan(45), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(OrbelMath::Angle2Radian(100), 1.7453f);
    EXPECT_FLOAT_EQ(OrbelMath::Radian2Angel(1.7453f), 100.0f);
    struct Case {
        float m_fX, m_fY, m_fAngle;
    };
    // Angles run anticlockwise from the positive x axis and stay in 0 to 360 instead of going
    // negative. The zero vector has no direction and gives 270, the same as straight down.
    const Case cases[] = {{0, 1, 90},   {0, -1, 270},  {0, 0, 270},    {1, 0, 0},     {-1, 0, 180},
                          {1, 1, 45},   {-1, 1, 135},  {-1, -1, 225},  {1, -1, 315}};
    for (const Case& c : cases) EXPECT_NEAR(OrbelMath::Dir2Angle(c.m_fX, c.m_fY), c.m_fAngle, 0.01f) << c.m_fX << "," << c.m_fY;
    // The two results fit a motion that covers 10 in time 2 and ends at rest: 2 * 10 / 2 = 10 for
    // the starting speed and -2 * 10 / 2² = -5 for the acceleration.
    EXPECT_FLOAT_EQ(OrbelMath::GetV0(10, 2), 10.0f);
    EXPECT_FLOAT_EQ(OrbelMath::GetA(10, 2), -5.0f);
}

TEST(OrbelMathTest, RandomBounds) {
    for (int i = 0; i < 50; ++i) {
        // The upper bound is exclusive for integers, so 0 to 1 leaves just 0. Equal bounds return
        // that bound instead of failing on an empty range.
        EXPECT_EQ(OrbelMath::GetRandomIndex(0, 1), 0);
        EXPECT_EQ(OrbelMath::GetRandomIndex(3, 3), 3);
        int r = OrbelMath::GetRandomIndex(-2, 3);
        EXPECT_GE(r, -2);
        EXPECT_LT(r, 3);
        float f = OrbelMath::GetRandomValue(1.5f, 2.5f);
        EXPECT_GE(f, 1.5f);
        EXPECT_LE(f, 2.5f);
    }
    // The extremes of the bit source reach the ends of each range.
    OrbelMath::SetRandomSource([] { return 0u; });
    EXPECT_EQ(OrbelMath::GetRandomIndex(4, 9), 4);
    EXPECT_FLOAT_EQ(OrbelMath::GetRandomValue(1.5f, 2.5f), 1.5f);
    OrbelMath::SetRandomSource([] { return 0xFFFFFFFFu; });
    EXPECT_EQ(OrbelMath::GetRandomIndex(4, 9), 8);
    // With integer arguments GetRandomValue also excludes the upper bound, while the float version
    // below reaches it.
    EXPECT_EQ(OrbelMath::GetRandomValue(4, 9), 8);
    EXPECT_FLOAT_EQ(OrbelMath::GetRandomValue(1.5f, 2.5f), 2.5f);
    // This range spans 4294967295 values, more than a signed 32-bit difference can hold, so the
    // width has to be computed in a wider or unsigned type.
    EXPECT_EQ(OrbelMath::GetRandomIndex(INT32_MIN, INT32_MAX), INT32_MAX - 1);
    // The source is shared by all callers; left in place, it would feed constant bits to later
    // tests.
    OrbelMath::SetRandomSource(nullptr);
}

TEST(OrbelMathTest, EvenNumbersAndDays) {
    // In C++ -3 % 2 is -1, so a parity check that compares the remainder with 1 would call -3
    // even.
    EXPECT_FALSE(OrbelMath::IsEvenNumber(-3));
    EXPECT_TRUE(OrbelMath::IsEvenNumber(-4));
    EXPECT_TRUE(OrbelMath::IsEvenNumber(0));
    EXPECT_FALSE(OrbelMath::IsEvenNumber(7));

    core::DateTime t = core::DateTime::FromParts(2026, 3, 5, 13, 45, 30, 250);
    core::DateTime zero = OrbelMath::GetZeroTimeOfDay(t);
    // Hours, minutes and seconds are cleared but the 250 ms stay, so the result differs from
    // Date().
    EXPECT_EQ(zero, core::DateTime::FromParts(2026, 3, 5, 0, 0, 0, 250));
    EXPECT_EQ(OrbelMath::GenerateTimeByHourMinSec(t.Date(), 8, 30, 0), core::DateTime::FromParts(2026, 3, 5, 8, 30));
    // Fractions carry into the smaller units: 22.5 hours is 22:30 and 1.5 seconds is 1 s 500 ms.
    EXPECT_EQ(OrbelMath::GenerateTimeByHourMinSec(t.Date(), 22.5, 0, 1.5), core::DateTime::FromParts(2026, 3, 5, 22, 30, 1, 500));
}

}  // namespace
