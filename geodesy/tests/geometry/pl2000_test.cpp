// PL-2000 on its own: the zone of a point on and next to each boundary, the bounds of the
// area, and each zone's central meridian (the false easting exactly, the scale 0.999923).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geodesy/pl2000.h"
#include "tests/case_name.h"

namespace geodesy {
namespace {

constexpr long double kSecond = 1.0L;           // seconds of arc
constexpr long double kTiny = 1e-6L;            // seconds of arc
long double Degrees(long double degrees) { return degrees * 3600.0L; }

struct ZoneCase {
    const char* name;
    long double L;  // seconds of arc
    int zone;
};

// EPSG:2176 is west of 16 30' (not on it), EPSG:2177 and 2178 lie between their meridians
// (both ends held, 19 30' by the first, EPSG:2177), EPSG:2179 east of 22 30' (not on it).
const ZoneCase kZoneCases[] = {
    {"WestEdge", Degrees(13.5L), 5},
    {"Meridian15", Degrees(15.0L), 5},
    {"JustWestOf16_30", Degrees(16.5L) - kTiny, 5},
    {"On16_30", Degrees(16.5L), 6},
    {"JustEastOf16_30", Degrees(16.5L) + kTiny, 6},
    {"Meridian18", Degrees(18.0L), 6},
    {"JustWestOf19_30", Degrees(19.5L) - kTiny, 6},
    {"On19_30", Degrees(19.5L), 6},
    {"JustEastOf19_30", Degrees(19.5L) + kTiny, 7},
    {"Meridian21", Degrees(21.0L), 7},
    {"JustWestOf22_30", Degrees(22.5L) - kTiny, 7},
    {"On22_30", Degrees(22.5L), 7},
    {"JustEastOf22_30", Degrees(22.5L) + kTiny, 8},
    {"Meridian24", Degrees(24.0L), 8},
    {"EastEdge", Degrees(25.5L), 8},
};

class Pl2000Zones : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(Pl2000Zones, EachMeridianGoesToTheZoneWhoseAreaHoldsIt) {
    EXPECT_EQ(Pl2000Zone(GetParam().L), GetParam().zone);
    const auto point = GeodeticToPl2000(Degrees(52.0L), GetParam().L);
    ASSERT_TRUE(point.has_value());
    EXPECT_EQ(point->zone, GetParam().zone);
    // Within the zone's 3 deg strip: the easting within 1.5 deg (about 103 km at 52 N) of
    // the meridian's false easting.
    const long double falseEasting = GetParam().zone * 1000000.0L + 500000.0L;
    EXPECT_LE(std::fabs(point->plane.y - falseEasting), 104000.0L);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, Pl2000Zones, ::testing::ValuesIn(kZoneCases),
                         test_names::ByName());

struct AreaCase {
    const char* name;
    long double B, L;  // seconds of arc
    bool inside;
};

const AreaCase kAreaCases[] = {
    {"SouthBound", Degrees(48.5L), Degrees(19.0L), true},
    {"NorthBound", Degrees(56.0L), Degrees(19.0L), true},
    {"WestBound", Degrees(52.0L), Degrees(13.5L), true},
    {"EastBound", Degrees(52.0L), Degrees(25.5L), true},
    {"SouthOfIt", Degrees(48.5L) - kSecond / 10, Degrees(19.0L), false},
    {"NorthOfIt", Degrees(56.0L) + kSecond / 10, Degrees(19.0L), false},
    {"WestOfIt", Degrees(52.0L), Degrees(13.5L) - kSecond / 10, false},
    {"EastOfIt", Degrees(52.0L), Degrees(25.5L) + kSecond / 10, false},
    {"Equator", 0.0L, Degrees(19.0L), false},
    {"NotANumber", std::numeric_limits<long double>::quiet_NaN(), Degrees(19.0L), false},
};

class Pl2000Area : public ::testing::TestWithParam<AreaCase> {};

TEST_P(Pl2000Area, BoundsAreInsideAndBeyondThemNothingIsComputed) {
    EXPECT_EQ(InPl2000Area(GetParam().B, GetParam().L), GetParam().inside);
    EXPECT_EQ(GeodeticToPl2000(GetParam().B, GetParam().L).has_value(), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(Bounds, Pl2000Area, ::testing::ValuesIn(kAreaCases),
                         test_names::ByName());

// On a central meridian: y is the false easting exactly, gamma 0, m the zone's scale; x is
// 0.999923 of the meridian arc (the arcs integrated independently to 40 digits on GRS80,
// as in the PUW 1992 tests).
TEST(Pl2000, CentralMeridiansCarryTheScaledMeridianArc) {
    struct ArcCase {
        long double latitudeDeg;
        long double meridianArcM;
    };
    const ArcCase arcs[] = {{49.0L, 5429627.632129386513L}, {52.0L, 5763343.549886531228L},
                            {54.5L, 6041570.854683867061L}};
    for (int zone = 5; zone <= 8; ++zone) {
        for (const ArcCase& arc : arcs) {
            SCOPED_TRACE(::testing::Message() << zone << " " << static_cast<double>(arc.latitudeDeg));
            const auto p = GeodeticToPl2000(Degrees(arc.latitudeDeg), Degrees(3.0L * zone));
            ASSERT_TRUE(p.has_value());
            EXPECT_EQ(p->zone, zone);
            EXPECT_EQ(p->plane.y, zone * 1000000.0L + 500000.0L);
            EXPECT_EQ(p->plane.gamma, 0.0L);
            EXPECT_NEAR(p->plane.m, 0.999923L, 1e-12L);
            EXPECT_NEAR(p->plane.x, 0.999923L * arc.meridianArcM, 1e-6L);
        }
    }
}

}  // namespace
}  // namespace geodesy
