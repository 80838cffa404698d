// Degrees, minutes, seconds <-> seconds of arc.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "geodesy/angles.h"
#include "geodesy/arithmetic_error.h"
#include "geodesy/field_conversion.h"
#include "geodesy/number_format.h"

namespace geodesy {
namespace {

TEST(DmsToArcSeconds, EachPartKeepsItsSign) {
    struct Case {
        std::int32_t degrees, minutes;
        long double seconds, expected;
    };
    const Case cases[] = {
        {51, 32, 19.85593L, 185520.0L + 19.85593L},
        {-5, 30, 0.0L, -16200.0L},  // -4.5 degrees, not -5.5
        {5, -30, 0.0L, 16200.0L},
        {0, 0, -1.5L, -1.5L},
        {-5, -30, -1.5L, -19801.5L},
        {596523, 0, 0.0L, 2147482800.0L},
        {0, 35791394, 0.0L, 2147483640.0L},
        {-596523, -13, 0.0L, -2147483580.0L},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DmsToArcSeconds(c.degrees, c.minutes, c.seconds), c.expected)
            << c.degrees << " " << c.minutes << " " << static_cast<double>(c.seconds);
    }
}

// A bracket wrapped in 32 bits would land on some other, plausible angle.
TEST(DmsToArcSeconds, BracketOverflowRaisesArithmeticError) {
    struct Case {
        std::int32_t degrees, minutes;
    };
    const Case cases[] = {
        {596524, 0},      // degrees * 3600
        {0, 35791395},    // minutes * 60
        {596523, 59},     // the sum
        {-596523, -59},
        {INT32_MIN, 0},
        {INT32_MAX, INT32_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(DmsToArcSeconds(c.degrees, c.minutes, 0.0L), ArithmeticError)
            << c.degrees << " " << c.minutes;
    }
}

TEST(DmsToArcSeconds, NotFiniteSecondsRaiseArithmeticError) {
    EXPECT_THROW(DmsToArcSeconds(51, 0, std::numeric_limits<long double>::quiet_NaN()), ArithmeticError);
    EXPECT_THROW(DmsToArcSeconds(51, 0, std::numeric_limits<long double>::infinity()), ArithmeticError);
}

TEST(ArcSecondsToDms, TruncatesTowardZero) {
    struct Case {
        long double arcSeconds;
        std::int32_t degrees, minutes;
        long double seconds;
    };
    const Case cases[] = {
        {-16200.0L, -4, -30, 0.0L},
        {-0.5L, 0, 0, -0.5L},
        {3599.75L, 0, 59, 59.75L},
        {-3599.75L, 0, -59, -59.75L},
        {7200.0L, 2, 0, 0.0L},
        {2147483647.0L * 3600.0L + 3599.5L, INT32_MAX, 59, 59.5L},
        {-2147483648.0L * 3600.0L - 3599.5L, INT32_MIN, -59, -59.5L},
    };
    for (const Case& c : cases) {
        const Dms dms = ArcSecondsToDms(c.arcSeconds);
        EXPECT_EQ(dms.degrees, c.degrees) << static_cast<double>(c.arcSeconds);
        EXPECT_EQ(dms.minutes, c.minutes) << static_cast<double>(c.arcSeconds);
        EXPECT_EQ(dms.seconds, c.seconds) << static_cast<double>(c.arcSeconds);
    }
}

TEST(ArcSecondsToDms, OutsideThirtyTwoBitDegreesRaisesArithmeticError) {
    for (long double bad : {2147483648.0L * 3600.0L, -2147483649.0L * 3600.0L, 1e4000L,
                            std::numeric_limits<long double>::quiet_NaN(),
                            std::numeric_limits<long double>::infinity(),
                            -std::numeric_limits<long double>::infinity()}) {
        EXPECT_THROW(ArcSecondsToDms(bad), ArithmeticError) << static_cast<double>(bad);
    }
}

TEST(ArcSecondsToDms, GivesBackTheListAngle) {
    const Dms dms = ArcSecondsToDms(DmsToArcSeconds(51, 32, 19.85593L));
    EXPECT_EQ(dms.degrees, 51);
    EXPECT_EQ(dms.minutes, 32);
    EXPECT_NEAR(static_cast<double>(dms.seconds), 19.85593, 1e-9);
    EXPECT_EQ(static_cast<long double>(dms.degrees) * 3600.0L + dms.minutes * 60.0L + dms.seconds,
              DmsToArcSeconds(51, 32, 19.85593L));
}

// Angles over Poland as a list writes them (six decimals of a second): read, carried in
// seconds of arc, split again and written, they come back character for character.
TEST(ArcSecondsToDms, RoundTripOfListAnglesOverPoland) {
    std::mt19937 random(1989u);
    for (int i = 0; i < 20000; ++i) {
        const std::int32_t degrees = 13 + static_cast<std::int32_t>(random() % 43);  // 13..55
        const std::int32_t minutes = static_cast<std::int32_t>(random() % 60);
        const long double secondsField = FieldToReal(std::to_string(random() % 60) + "." +
                                                     std::to_string(1000000 + random() % 1000000).substr(1));
        const std::string written = FormatFixed(secondsField, 9, 6);
        const Dms dms = ArcSecondsToDms(DmsToArcSeconds(degrees, minutes, secondsField));
        ASSERT_EQ(dms.degrees, degrees);
        ASSERT_EQ(dms.minutes, minutes);
        ASSERT_EQ(FormatFixed(dms.seconds, 9, 6), written);
        // Half a unit in the last place of the arc-second sum below 2^18 s: 2^-47 s.
        ASSERT_LE(std::fabs(dms.seconds - secondsField), 0x1p-47L);
    }
}

// Half a millionth of a second short of a whole minute: the seconds write as 60 and the
// minutes stay.
TEST(ArcSecondsToDms, NoCarryWhenSecondsRoundUpTo60) {
    const Dms dms = ArcSecondsToDms(51.0L * 3600.0L + 32.0L * 60.0L + 59.9999996L);
    EXPECT_EQ(dms.degrees, 51);
    EXPECT_EQ(dms.minutes, 32);
    EXPECT_EQ(FormatFixed(dms.seconds, 9, 6), "60.000000");
}

}  // namespace
}  // namespace geodesy
