// The inverse projections of PUW 1992 and PL-2000: the round trip through the forward
// routines, the zone from the leading digit of y, and the plane points each refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "geodesy/field_conversion.h"
#include "geodesy/pl2000.h"
#include "geodesy/plane_position.h"
#include "geodesy/puw1992.h"
#include "tests/case_name.h"

namespace geodesy {
namespace {

// Round trip: B, L -> x, y -> B, L -> x, y; the second plane point must be the first
// within 0.01 mm (far less in fact), in every zone and in PUW 1992, up to the edges.
TEST(PlaneRoundTrip, Puw1992WithinAHundredthOfAMillimetre) {
    std::mt19937 random(92);
    std::uniform_real_distribution<long double> latitude(45.0L * 3600, 60.0L * 3600);
    std::uniform_real_distribution<long double> longitude(10.0L * 3600, 30.0L * 3600);
    long double largest = 0.0L;
    for (int i = 0; i < 20000; ++i) {
        const Puw1992Point there = GeodeticToPuw1992(latitude(random), longitude(random));
        const PlaneToGeodeticResult back = Puw1992ToGeodetic(there.x, there.y);
        ASSERT_EQ(back.refusal, PlaneRefusal::None) << there.x << " " << there.y;
        const Puw1992Point again = GeodeticToPuw1992(back.position.B, back.position.L);
        largest = std::fmax(largest, std::hypot(again.x - there.x, again.y - there.y));
    }
    std::cout << "[ round    ] PUW 1992 largest |difference|: " << largest << " m\n";
    EXPECT_LE(largest, 1e-5L);
}

TEST(PlaneRoundTrip, Pl2000WithinAHundredthOfAMillimetreInItsZone) {
    std::mt19937 random(2000);
    std::uniform_real_distribution<long double> latitude(48.5L * 3600, 56.0L * 3600);
    std::uniform_real_distribution<long double> longitude(13.5L * 3600, 25.5L * 3600);
    long double largest = 0.0L;
    for (int i = 0; i < 20000; ++i) {
        const auto there = GeodeticToPl2000(latitude(random), longitude(random));
        ASSERT_TRUE(there.has_value());
        const PlaneToGeodeticResult back = Pl2000ToGeodetic(there->plane.x, there->plane.y);
        ASSERT_EQ(back.refusal, PlaneRefusal::None) << there->plane.x << " " << there->plane.y;
        const auto again = GeodeticToPl2000(back.position.B, back.position.L);
        ASSERT_TRUE(again.has_value());
        ASSERT_EQ(again->zone, there->zone);
        largest = std::fmax(largest, std::hypot(again->plane.x - there->plane.x,
                                                again->plane.y - there->plane.y));
    }
    std::cout << "[ round    ] PL-2000 largest |difference|: " << largest << " m\n";
    EXPECT_LE(largest, 1e-5L);
}

struct ZoneCase {
    const char* name;
    long double y;  // metres
    int zone;
};

class ZoneOfEasting : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(ZoneOfEasting, IsTheLeadingDigit) {
    EXPECT_EQ(Pl2000ZoneOfEasting(GetParam().y), GetParam().zone);
}

INSTANTIATE_TEST_SUITE_P(
    Eastings, ZoneOfEasting,
    ::testing::Values(ZoneCase{"Zone5Start", 5000000.0L, 5}, ZoneCase{"Zone5", 5512345.678L, 5},
                      ZoneCase{"Zone6", 6499999.999L, 6}, ZoneCase{"Zone7", 7500000.0L, 7},
                      ZoneCase{"Zone8End", 8999999.999L, 8}, ZoneCase{"Zone4", 4999999.999L, 0},
                      ZoneCase{"Zone9", 9000000.0L, 0},
                      ZoneCase{"SixDigits", 500000.0L, 0}, ZoneCase{"Negative", -6500000.0L, 0},
                      ZoneCase{"NotANumber", std::numeric_limits<long double>::quiet_NaN(), 0}),
    test_names::ByName());

struct RefusalCase {
    const char* name;
    PlaneSystem system;
    long double x, y;  // metres
    PlaneRefusal refusal;
};

class PlaneRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(PlaneRefusals, GiveTheirReason) {
    const RefusalCase& c = GetParam();
    const PlaneToGeodeticResult result = PlaneToGeodetic(c.system, c.x, c.y);
    EXPECT_EQ(result.refusal, c.refusal);
    if (c.refusal != PlaneRefusal::None) {
        EXPECT_EQ(result.position.B, 0.0L);
        EXPECT_EQ(result.position.L, 0.0L);
    }
}

constexpr long double kHuge = std::numeric_limits<long double>::max();
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Points, PlaneRefusals,
    ::testing::Values(
        // Warsaw in both systems: converted.
        RefusalCase{"Pl2000Warsaw", PlaneSystem::Pl2000, 5789000.0L, 7500000.0L,
                    PlaneRefusal::None},
        RefusalCase{"Puw1992Warsaw", PlaneSystem::Puw1992, 487000.0L, 638000.0L,
                    PlaneRefusal::None},
        // A PUW 1992 pair read as PL-2000: y names no zone.
        RefusalCase{"Pl2000GivenPuw1992", PlaneSystem::Pl2000, 487000.0L, 638000.0L,
                    PlaneRefusal::NoZone},
        RefusalCase{"Pl2000Zone9", PlaneSystem::Pl2000, 5789000.0L, 9500000.0L,
                    PlaneRefusal::NoZone},
        // A PL-2000 pair read as PUW 1992: far outside.
        RefusalCase{"Puw1992GivenPl2000", PlaneSystem::Puw1992, 5789000.0L, 7500000.0L,
                    PlaneRefusal::OutsideDomain},
        // North of 56 deg in zone 7, and 300 km east of zone 6's meridian.
        RefusalCase{"Pl2000North", PlaneSystem::Pl2000, 6300000.0L, 7500000.0L,
                    PlaneRefusal::OutsideDomain},
        RefusalCase{"Pl2000FarFromMeridian", PlaneSystem::Pl2000, 5789000.0L, 6800000.0L,
                    PlaneRefusal::OutsideDomain},
        RefusalCase{"Puw1992South", PlaneSystem::Puw1992, -600000.0L, 500000.0L,
                    PlaneRefusal::OutsideDomain},
        RefusalCase{"Puw1992Huge", PlaneSystem::Puw1992, kHuge, kHuge,
                    PlaneRefusal::OutsideDomain},
        RefusalCase{"Pl2000HugeX", PlaneSystem::Pl2000, kHuge, 7500000.0L,
                    PlaneRefusal::OutsideDomain},
        RefusalCase{"Puw1992NotANumber", PlaneSystem::Puw1992, kNaN, 500000.0L,
                    PlaneRefusal::OutsideDomain},
        RefusalCase{"Pl2000NotANumber", PlaneSystem::Pl2000, kNaN, 7500000.0L,
                    PlaneRefusal::OutsideDomain}),
    test_names::ByName());

TEST(PlaneFields, AreReadAsNumbersXFirst) {
    const PlaneToGeodeticResult read =
        PlaneFieldsToGeodetic(PlaneSystem::Puw1992, "487000.000", "638000.000");
    const PlaneToGeodeticResult given = Puw1992ToGeodetic(487000.0L, 638000.0L);
    ASSERT_EQ(read.refusal, PlaneRefusal::None);
    EXPECT_EQ(read.position.B, given.position.B);
    EXPECT_EQ(read.position.L, given.position.L);
    EXPECT_THROW(PlaneFieldsToGeodetic(PlaneSystem::Pl2000, "5789000,5", "7500000"),
                 ConversionError);
    EXPECT_THROW(PlaneFieldsToGeodetic(PlaneSystem::Pl2000, "5789000", ""), ConversionError);
}

// On the central meridian the longitude is the meridian's; B there is the latitude whose
// meridian arc is x / m0 (PROJ's cct -I tmerc of zone 7 at x = 5789000: 52.234585565464 deg).
TEST(PlaneCentralMeridian, GivesTheMeridianExactly) {
    const PlaneToGeodeticResult zone7 = Pl2000ToGeodetic(5789000.0L, 7500000.0L);
    ASSERT_EQ(zone7.refusal, PlaneRefusal::None);
    EXPECT_EQ(zone7.position.L, 21.0L * 3600.0L);
    EXPECT_NEAR(zone7.position.B, 52.234585565464L * 3600.0L, 1e-8L * 3600.0L);
    const PlaneToGeodeticResult puw = Puw1992ToGeodetic(0.0L, 500000.0L);
    ASSERT_EQ(puw.refusal, PlaneRefusal::None);
    EXPECT_EQ(puw.position.L, 19.0L * 3600.0L);
}

}  // namespace
}  // namespace geodesy
