// GRS80 conversions on their own: round trips, the centre, the polar axis, the sign
// quadrants of the transformation program's inverse and the failures outside the domain
// of the quasi-geoid program's inverse.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "geodesy/arithmetic_error.h"
#include "geodesy/grs80.h"

namespace geodesy {
namespace {

constexpr long double kArcSecondsPerDegree = 3600.0L;
// GRS80 polar semi-axis (1 - f) * a, from an independent 40-digit calculation.
constexpr long double kPolarSemiAxis = 6356752.314140355860L;

long double Degrees(long double degrees, long double minutes = 0.0L) {
    return (degrees + minutes / 60.0L) * kArcSecondsPerDegree;
}

// Both inverses behind one signature; the Newton one must report success.
struct Inverse {
    const char* name;
    std::function<Geodetic(long double, long double, long double)> convert;
};

Geodetic NewtonComputed(long double X, long double Y, long double Z) {
    Geodetic result{};
    EXPECT_EQ(CartesianToGeodeticNewton(X, Y, Z, result), NewtonStatus::Computed);
    return result;
}

const Inverse kInverses[] = {
    {"CartesianToGeodetic", CartesianToGeodetic},
    {"CartesianToGeodeticNewton", NewtonComputed},
};

struct GeodeticCase {
    const char* where;
    long double B, L, H;  // seconds of arc, metres
};

// Poland from the Baltic to the Tatras, below and above the ellipsoid.
const GeodeticCase kPolishPoints[] = {
    {"52N 19E, 100 m", Degrees(52), Degrees(19), 100.0L},
    {"20 m below the ellipsoid at 54d48' N 14d12' E", Degrees(54, 48), Degrees(14, 12), -20.0L},
    {"south-west corner, 2500 m", Degrees(49), Degrees(14), 2500.0L},
    {"north-east corner at sea level", Degrees(54, 50), Degrees(24, 10), 0.0L},
    {"Tatras", Degrees(49, 10.5), Degrees(20, 5.3), 2499.1L},
    {"Vistula lagoon, odd seconds", Degrees(54, 21.123456), Degrees(19, 31.987654), 1.2345L},
};

TEST(Grs80RoundTrip, BothInversesGiveBackPointsOverPoland) {
    for (const GeodeticCase& point : kPolishPoints) {
        const Cartesian xyz = GeodeticToCartesian(point.B, point.L, point.H);
        for (const Inverse& inverse : kInverses) {
            SCOPED_TRACE(std::string(point.where) + " through " + inverse.name);
            const Geodetic back = inverse.convert(xyz.X, xyz.Y, xyz.Z);
            EXPECT_NEAR(back.B, point.B, 1e-9L);
            EXPECT_NEAR(back.L, point.L, 1e-9L);
            EXPECT_NEAR(back.H, point.H, 1e-8L);
        }
    }
}

TEST(Grs80Newton, CentreReportsStatusAndLeavesOutputs) {
    Geodetic result{1.25L, -2.5L, 3.75L};
    EXPECT_EQ(CartesianToGeodeticNewton(0.0L, 0.0L, 0.0L, result), NewtonStatus::Centre);
    EXPECT_EQ(result.B, 1.25L);
    EXPECT_EQ(result.L, -2.5L);
    EXPECT_EQ(result.H, 3.75L);
}

TEST(Grs80Newton, UnsettledLatitudeReportsStatusAndLeavesOutputs) {
    // 30 km from the geocentre, inside the region where several ellipsoid normals pass
    // through the point: the latitude iteration jumps between them.
    Geodetic result{1.25L, -2.5L, 3.75L};
    EXPECT_EQ(CartesianToGeodeticNewton(29544.2L, 0.0L, 5209.4L, result),
              NewtonStatus::NotSettled);
    EXPECT_EQ(result.B, 1.25L);
    EXPECT_EQ(result.L, -2.5L);
    EXPECT_EQ(result.H, 3.75L);
}

TEST(Grs80Newton, PolarAxisGivesPoleAndHeightAbovePolarSemiAxis) {
    for (const long double Z : {6356752.314140356L, 6400000.0L, 7000000.0L}) {
        SCOPED_TRACE(std::to_string(static_cast<double>(Z)));
        Geodetic result{};
        ASSERT_EQ(CartesianToGeodeticNewton(0.0L, 0.0L, Z, result), NewtonStatus::Computed);
        EXPECT_NEAR(result.B, Degrees(90), 1e-9L);
        EXPECT_EQ(result.L, 0.0L);
        EXPECT_NEAR(result.H, Z - kPolarSemiAxis, 1e-8L);
    }
}

// The point 52N 19E 100 m with the signs of X, Y, Z changed: the longitude follows the
// quadrant, the latitude the sign of Z, the height stays.
TEST(Grs80Newton, SignQuadrantsKeepHeightAndLatitudeMagnitude) {
    const long double B = Degrees(52), L = Degrees(19), H = 100.0L;
    const Cartesian base = GeodeticToCartesian(B, L, H);
    struct Quadrant {
        int signX, signY, signZ;
        long double expectedL;  // seconds of arc east, 0 to 360 deg
    };
    const Quadrant quadrants[] = {
        {+1, +1, +1, L},
        {-1, +1, +1, Degrees(180) - L},
        {-1, -1, +1, Degrees(180) + L},
        {+1, -1, +1, Degrees(360) - L},
        {+1, +1, -1, L},
        {-1, +1, -1, Degrees(180) - L},
        {-1, -1, -1, Degrees(180) + L},
        {+1, -1, -1, Degrees(360) - L},
    };
    for (const Quadrant& q : quadrants) {
        SCOPED_TRACE(::testing::Message() << "signs " << q.signX << ' ' << q.signY << ' '
                                          << q.signZ);
        Geodetic result{};
        ASSERT_EQ(CartesianToGeodeticNewton(q.signX * base.X, q.signY * base.Y,
                                            q.signZ * base.Z, result),
                  NewtonStatus::Computed);
        EXPECT_NEAR(result.B, q.signZ * B, 1e-9L);
        EXPECT_NEAR(result.L, q.expectedL, 1e-9L);
        EXPECT_NEAR(result.H, H, 1e-8L);
    }
}

// On the axes of the equatorial plane the first matching rule decides: X <= 0 with Y > 0
// is 90 deg, X < 0 with Y = 0 is 180 deg, X = 0 with Y < 0 is 270 deg.
TEST(Grs80Newton, LongitudeOnTheAxesOfTheEquatorialPlane) {
    const long double r = 6378137.0L + 100.0L;
    struct AxisCase {
        long double X, Y;
        long double expectedL;
    };
    const AxisCase cases[] = {
        {r, 0.0L, 0.0L},
        {0.0L, r, Degrees(90)},
        {-r, 0.0L, Degrees(180)},
        {0.0L, -r, Degrees(270)},
    };
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "X " << static_cast<double>(c.X) << " Y "
                                          << static_cast<double>(c.Y));
        Geodetic result{};
        ASSERT_EQ(CartesianToGeodeticNewton(c.X, c.Y, 0.0L, result), NewtonStatus::Computed);
        EXPECT_NEAR(result.B, 0.0L, 1e-9L);
        EXPECT_NEAR(result.L, c.expectedL, 1e-9L);
        EXPECT_NEAR(result.H, 100.0L, 1e-8L);
    }
}

TEST(Grs80Newton, OverflowRaisesArithmeticError) {
    Geodetic result{};
    EXPECT_THROW(CartesianToGeodeticNewton(1e4000L, 0.0L, 1e4000L, result), ArithmeticError);
}

// The quasi-geoid program's inverse ends with an error outside Y >= 0, Z > 0, 0 < p < a
// instead of looping or returning a plausible wrong point.
TEST(Grs80QuasiGeoidInverse, OutsideDomainRaisesArithmeticError) {
    struct OutsideCase {
        const char* why;
        long double X, Y, Z;
    };
    const OutsideCase cases[] = {
        {"p = a", 6378137.0L, 0.0L, 1.0L},
        {"p > a", 7000000.0L, 10.0L, 1000.0L},
        {"p far beyond a", 4.0e7L, 1.0e7L, 1.0e6L},
        {"on the polar axis", 0.0L, 0.0L, 6356752.0L},
        {"west of Greenwich", 3600000.0L, -1300000.0L, 5000000.0L},
        {"on the equator", 3600000.0L, 1300000.0L, 0.0L},
        {"southern hemisphere", 3600000.0L, 1300000.0L, -5000000.0L},
    };
    for (const OutsideCase& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_THROW(CartesianToGeodetic(c.X, c.Y, c.Z), ArithmeticError);
    }
}

}  // namespace
}  // namespace geodesy
