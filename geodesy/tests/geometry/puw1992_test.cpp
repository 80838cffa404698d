// PUW 1992 on its own: the central meridian, the symmetry about it, the signs either
// side and the growth of the scale, and the failures away from the projection's area.
#include <gtest/gtest.h>

#include "geodesy/arithmetic_error.h"
#include "geodesy/puw1992.h"

namespace geodesy {
namespace {

constexpr long double kM0 = 0.9993L;
constexpr long double kCentralMeridian = 19.0L * 3600.0L;  // seconds of arc

long double Degrees(long double degrees) { return degrees * 3600.0L; }

// On 19 E: x = m0 * (meridian arc from the equator) - 5300000, the arcs integrated
// independently to 40 digits on GRS80.
TEST(Puw1992, CentralMeridianIsTheScaledMeridianArc) {
    struct ArcCase {
        long double latitudeDeg;
        long double meridianArcM;
    };
    const ArcCase cases[] = {
        {45.0L, 4984944.377857996638L},
        {49.0L, 5429627.632129386513L},
        {52.0L, 5763343.549886531228L},
        {54.5L, 6041570.854683867061L},
        {60.0L, 6654072.819367444425L},
    };
    for (const ArcCase& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.latitudeDeg));
        const Puw1992Point p = GeodeticToPuw1992(Degrees(c.latitudeDeg), kCentralMeridian);
        EXPECT_EQ(p.y, 500000.0L);
        EXPECT_EQ(p.gamma, 0.0L);
        EXPECT_NEAR(p.m, kM0, 1e-12L);
        EXPECT_NEAR(p.x, kM0 * c.meridianArcM - 5300000.0L, 1e-6L);
    }
}

TEST(Puw1992, PointsSymmetricAboutTheCentralMeridian) {
    for (const long double latitudeDeg : {45.5L, 50.0L, 52.25L, 59.9L}) {
        for (const long double offsetDeg : {0.001L, 1.0L, 4.5L, 9.0L, 11.0L}) {
            SCOPED_TRACE(::testing::Message() << static_cast<double>(latitudeDeg) << " N, "
                                              << static_cast<double>(offsetDeg) << " deg");
            const Puw1992Point east =
                GeodeticToPuw1992(Degrees(latitudeDeg), kCentralMeridian + Degrees(offsetDeg));
            const Puw1992Point west =
                GeodeticToPuw1992(Degrees(latitudeDeg), kCentralMeridian - Degrees(offsetDeg));
            EXPECT_NEAR(east.x, west.x, 1e-9L);
            EXPECT_NEAR(east.y - 500000.0L, 500000.0L - west.y, 1e-9L);
            EXPECT_NEAR(east.m, west.m, 1e-15L);
            EXPECT_NEAR(east.gamma, -west.gamma, 1e-13L);
            // East: y beyond the false easting, convergence negative; west: the opposite.
            EXPECT_GT(east.y, 500000.0L);
            EXPECT_LT(east.gamma, 0.0L);
            EXPECT_LT(west.y, 500000.0L);
            EXPECT_GT(west.gamma, 0.0L);
        }
    }
}

// Length distortion (m - 1) * 1e5 cm/km: -70 on the central meridian, growing with the
// distance from it and positive at the edges of the area, east and west alike.
TEST(Puw1992, ScaleGrowsAwayFromTheCentralMeridian) {
    const long double latitude = Degrees(52.0L);
    const long double onMeridian = GeodeticToPuw1992(latitude, kCentralMeridian).m;
    EXPECT_NEAR((onMeridian - 1.0L) * 100000.0L, -70.0L, 1e-7L);
    long double previousEast = onMeridian;
    long double previousWest = onMeridian;
    for (long double offsetDeg = 0.5L; offsetDeg <= 11.0L; offsetDeg += 0.5L) {
        SCOPED_TRACE(static_cast<double>(offsetDeg));
        const long double east = GeodeticToPuw1992(latitude, kCentralMeridian + Degrees(offsetDeg)).m;
        const long double west = GeodeticToPuw1992(latitude, kCentralMeridian - Degrees(offsetDeg)).m;
        EXPECT_GT(east, previousEast);
        EXPECT_GT(west, previousWest);
        previousEast = east;
        previousWest = west;
    }
    EXPECT_GT(GeodeticToPuw1992(latitude, Degrees(10.0L)).m, 1.0L);
    EXPECT_GT(GeodeticToPuw1992(latitude, Degrees(30.0L)).m, 1.0L);
}

// At a pole or 90 deg from the central meridian on the equator the mapping has no finite
// value; it must fail instead of writing a number.
TEST(Puw1992, SingularPointsRaiseArithmeticError) {
    struct SingularCase {
        const char* where;
        long double B, L;
    };
    const SingularCase cases[] = {
        {"north pole on the central meridian", Degrees(90), kCentralMeridian},
        {"north pole", Degrees(90), Degrees(25)},
        {"south pole", Degrees(-90), Degrees(13)},
        {"equator 90 deg east", 0.0L, Degrees(109)},
        {"equator 90 deg west", 0.0L, Degrees(-71)},
    };
    for (const SingularCase& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_THROW(GeodeticToPuw1992(c.B, c.L), ArithmeticError);
    }
}

}  // namespace
}  // namespace geodesy
