// The per-point routines take their sines, arc tangents and logarithms from the x87
// instructions, share sines and cosines between steps and replace hyperbolic functions and
// multiple angles by powers and angle addition. Here they are held against the formulas
// evaluated literally, in the written order, with the C library's long-double functions:
// over the area of the lists the two must agree far below the last written digit, and the
// values formatted as the lists write them must be the same texts.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <limits>
#include <random>
#include <string>

#include "geodesy/angles.h"
#include "geodesy/arc_tangent.h"
#include "geodesy/arithmetic_error.h"
#include "geodesy/etrf_transform.h"
#include "geodesy/grs80.h"
#include "geodesy/number_format.h"
#include "geodesy/puw1992.h"

namespace geodesy {
namespace {

// The formulas as written, step by step, with the values of the constants typed anew.
namespace literal {

constexpr long double kA = 6378137.0L;
constexpr long double kE = 0.08181919104281576L;
constexpr long double kF = 0.003352810681182317L;
constexpr long double kRho = 206264.80624709635515L;
constexpr long double kHalfPi = 1.5707963267948966192L;
constexpr long double kPi = 3.14159265358979323846264338327950288L;
constexpr long double kTwoPi = 6.28318530717958647692528676655900577L;

Cartesian GeodeticToCartesian(long double B, long double L, long double H) {
    const long double e2 = kE * kE;
    const long double phi = B * (1.0L / kRho);
    const long double lambda = L * (1.0L / kRho);
    const long double N = kA / std::sqrt(1.0L - (e2 * std::sin(phi)) * std::sin(phi));
    return {((N + H) * std::cos(phi)) * std::cos(lambda),
            ((N + H) * std::cos(phi)) * std::sin(lambda),
            ((1.0L - e2) * N + H) * std::sin(phi)};
}

Geodetic CartesianToGeodetic(long double X, long double Y, long double Z) {
    const long double b = (1.0L - kF) * kA;
    const long double k = b / kA;
    const long double e2 = 1.0L - k * k;
    const long double p = std::sqrt(X * X + Y * Y);
    long double t = p;
    for (;;) {
        const long double s = std::sqrt((kA + t) * (kA - t));
        const long double F = (p - t * e2) * s - Z * t * k;
        const long double dF = (-Z * k - e2 * s) - (p - t * e2) * t / s;
        const long double tNew = t - F / dF;
        const bool stop = std::fabs(tNew - t) <= 5e-5L;
        t = tNew;
        if (stop) break;
    }
    const long double s = std::sqrt((kA + t) * (kA - t));
    Geodetic out;
    out.B = (kHalfPi - std::atan(k * t / s)) * kRho;
    out.L = std::acos(X / p) * kRho;
    out.H = std::sqrt((Z - k * s) * (Z - k * s) + (p - t) * (p - t));
    if (p - t < 0.0L) out.H = -out.H;
    return out;
}

// Status as the core's: 0 computed, 1 centre, 2 not settled.
int CartesianToGeodeticNewton(long double X, long double Y, long double Z, Geodetic& out) {
    const long double k = 1.0L - kF;
    const long double e2 = 1.0L - k * k;
    const long double p = std::sqrt(X * X + Y * Y);
    const long double r = std::sqrt(X * X + Y * Y + Z * Z);
    if (r == 0.0L) return 1;
    long double B = std::acos(p / r);
    if (Z < 0.0L) B = -B;
    bool settled = false;
    for (int step = 1; step <= 19 && !settled; ++step) {
        const long double sinB = std::sin(B), cosB = std::cos(B);
        const long double N = kA / std::sqrt(1.0L - e2 * sinB * sinB);
        const long double F = (Z * cosB - p * sinB) + N * e2 * sinB * cosB;
        const long double D = (-Z * sinB - p * cosB) +
                              N * e2 *
                                  (cosB * cosB - sinB * sinB + e2 * sinB * sinB * cosB * cosB) /
                                  (1.0L - e2 * sinB * sinB);
        const long double BNew = B - F / D;
        settled = N * std::fabs(BNew - B) <= 5e-6L;
        B = BNew;
    }
    if (!settled) return 2;
    const long double L0 = p > 1e-8L ? std::asin(std::fabs(Y) / p) : 0.0L;
    long double L = L0;
    if (X <= 0.0L && Y > 0.0L) L = kPi - L0;
    else if (X < 0.0L && Y <= 0.0L) L = kPi + L0;
    else if (X >= 0.0L && Y < 0.0L) L = kTwoPi - L0;
    const long double N = kA / std::sqrt(1.0L - e2 * std::sin(B) * std::sin(B));
    const long double H = std::fabs(std::cos(B)) > std::fabs(std::sin(B))
                              ? p / std::cos(B) - N
                              : Z / std::sin(B) - N * (1.0L - e2);
    out = {B * kRho, L * kRho, H};
    return 0;
}

long double Sinh(long double v) { return (std::exp(v) - std::exp(-v)) / 2.0L; }
long double Cosh(long double v) { return (std::exp(v) + std::exp(-v)) / 2.0L; }

Puw1992Point GeodeticToPuw1992(long double B, long double L) {
    constexpr long double sec = 4.848136811095359936e-6L;
    constexpr long double R = 6367449.145771047L;
    constexpr long double m0 = 0.9993L;
    constexpr long double alpha[4] = {0.0008377318247344338L, 7.608527788826151e-7L,
                                      1.197638019173151e-9L, 2.44337624251036e-12L};
    const long double e2 = kE * kE;
    const long double phi = B * sec;
    const long double sinPhi = std::sin(phi), cosPhi = std::cos(phi);
    const long double q =
        std::exp(kE * 0.5L * std::log((1.0L - kE * sinPhi) / (1.0L + kE * sinPhi)));
    const long double chi = 2.0L * std::atan(std::tan((B * 0.5L + 162000.0L) * sec) * q) -
                            1.57079632679489661923132169163975144L;
    const long double cosChi = std::cos(chi), sinChi = std::sin(chi);
    const long double dLambda = (L - 19.0L * 3600.0L) * sec;
    const long double cosDL = std::cos(dLambda), sinDL = std::sin(dLambda);
    const long double xi1 = std::atan(sinChi / (cosChi * cosDL));
    const long double eta1 = 0.5L * std::log((1.0L + cosChi * sinDL) / (1.0L - cosChi * sinDL));
    const long double gamma1 = std::atan(sinChi * sinDL / cosDL);
    long double m = std::sqrt(1.0L - e2 * sinPhi * sinPhi) * (cosChi * R) / (cosPhi * kA);
    m = m / std::sqrt(1.0L - cosChi * cosChi * sinDL * sinDL);
    long double xi = xi1, eta = eta1, sigma = 1.0L, tau = 0.0L;
    for (int j = 1; j <= 4; ++j) {
        const long double twoJ = 2.0L * j, a = alpha[j - 1];
        xi = a * std::sin(twoJ * xi1) * Cosh(twoJ * eta1) + xi;
        eta = a * std::cos(twoJ * xi1) * Sinh(twoJ * eta1) + eta;
        sigma = twoJ * a * std::cos(twoJ * xi1) * Cosh(twoJ * eta1) + sigma;
        tau = tau - twoJ * a * std::sin(twoJ * xi1) * Sinh(twoJ * eta1);
    }
    Puw1992Point out;
    out.x = R * xi * m0 - 5300000.0L;
    out.y = R * eta * m0 + 500000.0L;
    out.m = std::sqrt(sigma * sigma + tau * tau) * m * m0;
    out.gamma = (std::atan(tau / sigma) - gamma1) * 63.6619772L;
    return out;
}

}  // namespace literal

constexpr long double kArcSecondsPerDegree = 3600.0L;

// An angle as the geodetic list writes it: degrees, minutes, seconds to 6 decimals.
std::string WrittenAngle(long double arcSeconds) {
    const Dms dms = ArcSecondsToDms(arcSeconds);
    return FormatInteger(dms.degrees, 3) + ' ' + FormatInteger(dms.minutes, 3) + ' ' +
           FormatFixed(dms.seconds, 9, 6);
}

// Largest |core - literal| of one quantity, and how many written texts differed.
struct Agreement {
    long double largest = 0.0L;
    int textsDiffering = 0;

    void Add(long double core, long double literal) {
        const long double difference = std::fabs(core - literal);
        if (!(difference <= largest)) largest = difference;  // a NaN sticks
    }
    void Compare(const std::string& core, const std::string& literal) {
        if (core != literal) ++textsDiffering;
    }
};

void Report(const char* name, const char* unit, const Agreement& agreement) {
    std::cout << "[ literal  ] largest |difference| " << name << ": "
              << static_cast<double>(agreement.largest) << ' ' << unit
              << ", written texts differing: "
              << agreement.textsDiffering << '\n';
}

constexpr int kAreaPoints = 300000;

// Points of the lists' area: 45..60 N, 10..30 E, -100..3000 m, from a fixed seed. For each:
// the forward conversion; the quasi-geoid chain (ETRF2000 -> ETRF89, then the foot-point
// inverse, whose height is written to 3 decimals); the Newton inverse of the transformation
// program (B, L written to 6 decimals of a second, H to 4) and the projection of its result
// (x, y to 5 decimals, sigma to 3, gamma to 7).
TEST(FastEvaluation, AgreesWithTheLiteralFormulasOverTheListsArea) {
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<long double> latitude(45.0L, 60.0L);
    std::uniform_real_distribution<long double> longitude(10.0L, 30.0L);
    std::uniform_real_distribution<long double> height(-100.0L, 3000.0L);

    Agreement xyz, footBL, footH, newtonBL, newtonH, planeXY, scale, convergence;
    int heightOnlyDiffering = 0;  // CartesianToGeodeticHeight against the H of the full inverse
    for (int n = 0; n < kAreaPoints; ++n) {
        const long double B = latitude(random) * kArcSecondsPerDegree;
        const long double L = longitude(random) * kArcSecondsPerDegree;
        const long double H = height(random);

        const Cartesian point = GeodeticToCartesian(B, L, H);
        const Cartesian pointLiteral = literal::GeodeticToCartesian(B, L, H);
        xyz.Add(point.X, pointLiteral.X);
        xyz.Add(point.Y, pointLiteral.Y);
        xyz.Add(point.Z, pointLiteral.Z);
        xyz.Compare(FormatFixed(point.X, 15, 5) + FormatFixed(point.Y, 15, 5) +
                        FormatFixed(point.Z, 15, 5),
                    FormatFixed(pointLiteral.X, 15, 5) + FormatFixed(pointLiteral.Y, 15, 5) +
                        FormatFixed(pointLiteral.Z, 15, 5));

        const Cartesian moved = Etrf2000ToEtrf89(point);
        const Geodetic foot = CartesianToGeodetic(moved.X, moved.Y, moved.Z);
        const Geodetic footLiteral = literal::CartesianToGeodetic(moved.X, moved.Y, moved.Z);
        footBL.Add(foot.B, footLiteral.B);
        footBL.Add(foot.L, footLiteral.L);
        footBL.Compare(WrittenAngle(foot.B) + WrittenAngle(foot.L),
                       WrittenAngle(footLiteral.B) + WrittenAngle(footLiteral.L));
        footH.Add(foot.H, footLiteral.H);
        footH.Compare(FormatFixed(foot.H, 9, 4), FormatFixed(footLiteral.H, 9, 4));
        if (CartesianToGeodeticHeight(moved.X, moved.Y, moved.Z) != foot.H) ++heightOnlyDiffering;

        Geodetic newton{}, newtonLiteral{};
        ASSERT_EQ(CartesianToGeodeticNewton(moved.X, moved.Y, moved.Z, newton),
                  NewtonStatus::Computed);
        ASSERT_EQ(literal::CartesianToGeodeticNewton(moved.X, moved.Y, moved.Z, newtonLiteral), 0);
        newtonBL.Add(newton.B, newtonLiteral.B);
        newtonBL.Add(newton.L, newtonLiteral.L);
        newtonBL.Compare(WrittenAngle(newton.B) + WrittenAngle(newton.L),
                         WrittenAngle(newtonLiteral.B) + WrittenAngle(newtonLiteral.L));
        newtonH.Add(newton.H, newtonLiteral.H);
        newtonH.Compare(FormatFixed(newton.H, 9, 4), FormatFixed(newtonLiteral.H, 9, 4));

        const Puw1992Point plane = GeodeticToPuw1992(newton.B, newton.L);
        const Puw1992Point planeLiteral = literal::GeodeticToPuw1992(newton.B, newton.L);
        planeXY.Add(plane.x, planeLiteral.x);
        planeXY.Add(plane.y, planeLiteral.y);
        planeXY.Compare(FormatFixed(plane.x, 15, 5) + FormatFixed(plane.y, 15, 5),
                        FormatFixed(planeLiteral.x, 15, 5) + FormatFixed(planeLiteral.y, 15, 5));
        scale.Add(plane.m, planeLiteral.m);
        scale.Compare(FormatFixed((plane.m - 1.0L) * 100000.0L, 9, 3),
                      FormatFixed((planeLiteral.m - 1.0L) * 100000.0L, 9, 3));
        convergence.Add(plane.gamma, planeLiteral.gamma);
        convergence.Compare(FormatFixed(plane.gamma, 11, 7),
                            FormatFixed(planeLiteral.gamma, 11, 7));
    }

    Report("GeodeticToCartesian X Y Z", "m", xyz);
    Report("CartesianToGeodetic B L", "arc-second", footBL);
    Report("CartesianToGeodetic H", "m", footH);
    Report("CartesianToGeodeticNewton B L", "arc-second", newtonBL);
    Report("CartesianToGeodeticNewton H", "m", newtonH);
    Report("GeodeticToPuw1992 x y", "m", planeXY);
    Report("GeodeticToPuw1992 m", "", scale);
    Report("GeodeticToPuw1992 gamma", "grad", convergence);

    EXPECT_LE(xyz.largest, 1e-9L);
    EXPECT_LE(footBL.largest, 1e-9L);
    EXPECT_LE(footH.largest, 1e-9L);
    EXPECT_LE(newtonBL.largest, 1e-9L);
    EXPECT_LE(newtonH.largest, 1e-9L);
    EXPECT_LE(planeXY.largest, 1e-9L);
    EXPECT_LE(scale.largest, 1e-15L);
    EXPECT_LE(convergence.largest, 1e-12L);
    EXPECT_EQ(heightOnlyDiffering, 0);
    for (const Agreement* written :
         {&xyz, &footBL, &footH, &newtonBL, &newtonH, &planeXY, &scale, &convergence}) {
        EXPECT_EQ(written->textsDiffering, 0);
    }
}

// Away from the lists' area the rewritten evaluation takes other branches: the southern
// hemisphere and all four quadrants of the Newton inverse, the projection far from its
// central meridian (beyond 90 deg the quotient as written), the foot-point inverse over its
// whole domain. The literal formulas lose digits of their own there (arcsin and arccos
// near 1), so the comparison is relative and wide, but a wrong branch is off by far more.
TEST(FastEvaluation, AgreesWithTheLiteralFormulasWorldwide) {
    std::mt19937_64 random(19891992);
    std::uniform_real_distribution<long double> anyLatitude(-89.9L, 89.9L);
    std::uniform_real_distribution<long double> anyLongitude(-180.0L, 360.0L);
    std::uniform_real_distribution<long double> anyHeight(-5000.0L, 100000.0L);
    Agreement newtonB, newtonL, newtonH, planeXY, scale, convergence, footB, footL, footH;
    for (int n = 0; n < 40000; ++n) {
        const long double B = anyLatitude(random) * kArcSecondsPerDegree;
        const long double L = anyLongitude(random) * kArcSecondsPerDegree;
        const long double H = anyHeight(random);
        const Cartesian point = literal::GeodeticToCartesian(B, L, H);

        Geodetic newton{}, newtonLiteral{};
        ASSERT_EQ(CartesianToGeodeticNewton(point.X, point.Y, point.Z, newton),
                  NewtonStatus::Computed);
        ASSERT_EQ(literal::CartesianToGeodeticNewton(point.X, point.Y, point.Z, newtonLiteral), 0);
        newtonB.Add(newton.B, newtonLiteral.B);
        newtonL.Add(newton.L, newtonLiteral.L);
        newtonH.Add(newton.H, newtonLiteral.H);

        const Puw1992Point plane = GeodeticToPuw1992(B, L);
        const Puw1992Point planeLiteral = literal::GeodeticToPuw1992(B, L);
        planeXY.Add(plane.x / planeLiteral.x, 1.0L);
        planeXY.Add(plane.y / planeLiteral.y, 1.0L);
        scale.Add(plane.m / planeLiteral.m, 1.0L);
        convergence.Add(plane.gamma, planeLiteral.gamma);

        // The foot-point inverse in its domain: north of 5 deg (p < a), 0..180 deg east.
        const long double northB = 5.0L * kArcSecondsPerDegree + std::fabs(B) * 0.9L;
        const long double eastL = std::fmod(std::fabs(L), 180.0L * kArcSecondsPerDegree);
        const Cartesian north = literal::GeodeticToCartesian(northB, eastL, H * 0.03L);
        const Geodetic foot = CartesianToGeodetic(north.X, north.Y, north.Z);
        const Geodetic footLiteral = literal::CartesianToGeodetic(north.X, north.Y, north.Z);
        footB.Add(foot.B, footLiteral.B);
        footL.Add(foot.L, footLiteral.L);
        footH.Add(foot.H, footLiteral.H);
    }
    Report("worldwide CartesianToGeodeticNewton B", "arc-second", newtonB);
    Report("worldwide CartesianToGeodeticNewton L", "arc-second", newtonL);
    Report("worldwide CartesianToGeodeticNewton H", "m", newtonH);
    Report("worldwide GeodeticToPuw1992 x y (ratio)", "", planeXY);
    Report("worldwide GeodeticToPuw1992 m (ratio)", "", scale);
    Report("worldwide GeodeticToPuw1992 gamma", "grad", convergence);
    Report("worldwide CartesianToGeodetic B", "arc-second", footB);
    Report("worldwide CartesianToGeodetic L", "arc-second", footL);
    Report("worldwide CartesianToGeodetic H", "m", footH);

    EXPECT_LE(newtonB.largest, 1e-12L);
    EXPECT_LE(newtonL.largest, 1e-9L);
    EXPECT_LE(newtonH.largest, 1e-9L);
    EXPECT_LE(planeXY.largest, 1e-13L);
    EXPECT_LE(scale.largest, 1e-13L);
    EXPECT_LE(convergence.largest, 1e-12L);
    EXPECT_LE(footB.largest, 1e-12L);
    EXPECT_LE(footL.largest, 1e-9L);
    EXPECT_LE(footH.largest, 1e-9L);
}

// The height-only foot-point inverse refuses what the full one refuses, with its own name.
TEST(FastEvaluation, HeightOnlyInverseFailsWhereTheFullOneFails) {
    struct OutsideCase {
        const char* why;
        long double X, Y, Z;
    };
    const OutsideCase cases[] = {
        {"p = a", 6378137.0L, 0.0L, 1.0L},
        {"p > a", 7000000.0L, 10.0L, 1000.0L},
        {"on the polar axis", 0.0L, 0.0L, 6356752.0L},
        {"west of Greenwich", 3600000.0L, -1300000.0L, 5000000.0L},
        {"on the equator", 3600000.0L, 1300000.0L, 0.0L},
        {"overflow", 1e4000L, 1e4000L, 1e4000L},
    };
    for (const OutsideCase& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_THROW(CartesianToGeodetic(c.X, c.Y, c.Z), ArithmeticError);
        try {
            CartesianToGeodeticHeight(c.X, c.Y, c.Z);
            ADD_FAILURE() << "no ArithmeticError";
        } catch (const ArithmeticError& error) {
            EXPECT_EQ(std::string(error.what()).rfind("CartesianToGeodeticHeight: ", 0), 0u)
                << error.what();
        }
    }
}

// Angles of 2^63 rad and more, which fsincos leaves unreduced, go through the library's
// reduction: the same values as the library gives. An infinite angle is an invalid
// operation as before.
TEST(FastEvaluation, HugeAnglesAreReducedLikeTheLibraryDoes) {
    for (const long double arcSeconds : {1e25L, -3.5e30L, 2.0e4000L}) {
        SCOPED_TRACE(static_cast<double>(arcSeconds));
        const Cartesian fast = GeodeticToCartesian(arcSeconds, arcSeconds, 100.0L);
        const Cartesian literal = literal::GeodeticToCartesian(arcSeconds, arcSeconds, 100.0L);
        EXPECT_NEAR(fast.X, literal.X, 1e-9L);
        EXPECT_NEAR(fast.Y, literal.Y, 1e-9L);
        EXPECT_NEAR(fast.Z, literal.Z, 1e-9L);
    }
    EXPECT_THROW(GeodeticToCartesian(std::numeric_limits<long double>::infinity(), 0.0L, 0.0L),
                 ArithmeticError);
    EXPECT_THROW(GeodeticToPuw1992(50.0L * kArcSecondsPerDegree,
                                   std::numeric_limits<long double>::infinity()),
                 ArithmeticError);
}

// The table-driven arc tangent against the library's atan2 on vectors of every direction
// and of lengths from 1e-30 to 1e30: within two units of the last bit of the library's
// angle (each is within about one unit of the true angle). The cases it leaves to fpatan
// (x <= 0, zeros, infinities, NaNs, huge sides) are the library's values exactly, and the
// sign of a zero angle follows y as in atan2.
TEST(FastEvaluation, ArcTangentMatchesTheLibrary) {
    std::mt19937_64 random(1992);
    std::uniform_real_distribution<long double> direction(-3.15L, 3.15L);
    std::uniform_real_distribution<long double> magnitude(-30.0L, 30.0L);
    long double largestUlps = 0.0L;
    for (int n = 0; n < 200000; ++n) {
        const long double angle = direction(random);
        const long double length = std::pow(10.0L, magnitude(random));
        const long double y = length * std::sin(angle), x = length * std::cos(angle);
        const long double fast = x87::ArcTangent2(y, x);
        const long double library = std::atan2(y, x);
        const long double ulp = std::nextafter(std::fabs(library), 4.0L) - std::fabs(library);
        largestUlps = std::max(largestUlps, std::fabs(fast - library) / ulp);
    }
    std::cout << "[ literal  ] largest |ArcTangent2 - atan2|: " << static_cast<double>(largestUlps)
              << " units of the last bit\n";
    EXPECT_LE(largestUlps, 2.0L);  // two roundings of about one unit each at most

    constexpr long double inf = std::numeric_limits<long double>::infinity();
    constexpr long double nan = std::numeric_limits<long double>::quiet_NaN();
    struct Special {
        long double y, x;
    };
    const Special specials[] = {
        {0.0L, 1.0L},   {-0.0L, 1.0L},  {0.0L, -1.0L}, {-0.0L, -1.0L}, {1.0L, 0.0L},
        {-1.0L, 0.0L},  {0.0L, 0.0L},   {1.0L, -1.0L}, {-2.0L, -3.0L}, {inf, 1.0L},
        {1.0L, inf},    {-inf, inf},    {nan, 1.0L},   {1.0L, nan},    {1e4900L, 1e4930L},
        {1.0L, 1e-4940L}, {1e-4940L, 1.0L},
    };
    for (const Special& c : specials) {
        SCOPED_TRACE(::testing::Message() << static_cast<double>(c.y) << ", "
                                          << static_cast<double>(c.x));
        const long double fast = x87::ArcTangent2(c.y, c.x);
        const long double library = std::atan2(c.y, c.x);
        if (std::isnan(library)) {
            EXPECT_TRUE(std::isnan(fast));
        } else {
            EXPECT_EQ(fast, library);
            EXPECT_EQ(std::signbit(fast), std::signbit(library));
        }
    }
}

}  // namespace
}  // namespace geodesy
