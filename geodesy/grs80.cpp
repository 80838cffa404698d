#include "geodesy/grs80.h"

#include <cmath>

#include "geodesy/arithmetic_error.h"
#include "geodesy/grs80_constants.h"

namespace geodesy {

namespace {

using constants::kArcSecondsPerRadian;
using constants::kSemiMajorAxis;

// The foot-point iteration meets its stop rule in one to three steps near the surface;
// a point outside its domain could otherwise wander for ever.
constexpr int kFootPointStepLimit = 50;
constexpr long double kFootPointTolerance = 5e-5L;  // metres of t

constexpr int kLatitudeStepLimit = 19;
constexpr long double kLatitudeTolerance = 5e-6L;      // metres along the meridian
constexpr long double kAxisDistanceForLongitude = 1e-8L;  // metres

}  // namespace

Cartesian GeodeticToCartesian(long double B, long double L, long double H) {
    FloatingPointGuard guard;
    const long double e2 = constants::kEccentricity * constants::kEccentricity;
    const long double radiansPerArcSecond = 1.0L / kArcSecondsPerRadian;
    const long double phi = B * radiansPerArcSecond;
    const long double lambda = L * radiansPerArcSecond;
    const long double sinPhi = std::sin(phi);
    const long double cosPhi = std::cos(phi);
    const long double N = kSemiMajorAxis / std::sqrt(1.0L - (e2 * sinPhi) * sinPhi);
    Cartesian out;
    out.X = ((N + H) * cosPhi) * std::cos(lambda);
    out.Y = ((N + H) * cosPhi) * std::sin(lambda);
    out.Z = ((1.0L - e2) * N + H) * sinPhi;
    guard.Check("GeodeticToCartesian");
    return out;
}

Geodetic CartesianToGeodetic(long double X, long double Y, long double Z) {
    FloatingPointGuard guard;
    // West of Greenwich the arc cosine would give the longitude the wrong sign, and south
    // of the equator the foot point has no root on the northern meridian arc: no result
    // here is better than a plausible wrong one.
    if (!(Y >= 0.0L) || !(Z > 0.0L)) {
        guard.Check("CartesianToGeodetic");
        throw ArithmeticError("CartesianToGeodetic: point outside Y >= 0, Z > 0");
    }
    const long double a = kSemiMajorAxis;
    const long double b = (1.0L - constants::kFlattening) * a;
    const long double k = b / a;
    const long double e2 = 1.0L - k * k;
    const long double p = std::sqrt(X * X + Y * Y);

    // t is the foot point's distance from the polar axis, s = a * sin(reduced latitude).
    // p >= a makes the first root negative (invalid operation) and the loop then runs out.
    long double t = p;
    bool settled = false;
    for (int step = 0; step < kFootPointStepLimit && !settled; ++step) {
        const long double s = std::sqrt((a + t) * (a - t));
        const long double F = (p - t * e2) * s - Z * t * k;
        const long double dF = (-Z * k - e2 * s) - (p - t * e2) * t / s;
        const long double tNext = t - F / dF;
        settled = std::fabs(tNext - t) <= kFootPointTolerance;
        t = tNext;
    }
    guard.Check("CartesianToGeodetic");
    if (!settled) {
        throw ArithmeticError("CartesianToGeodetic: foot point did not settle");
    }

    const long double s = std::sqrt((a + t) * (a - t));
    Geodetic out;
    out.B = (constants::kHalfPiInverse - std::atan(k * t / s)) * kArcSecondsPerRadian;
    out.L = std::acos(X / p) * kArcSecondsPerRadian;  // p = 0: 0/0, invalid operation
    const long double dz = Z - k * s;
    const long double dp = p - t;
    out.H = std::sqrt(dz * dz + dp * dp);
    if (dp < 0.0L) out.H = -out.H;  // inside the ellipsoid
    guard.Check("CartesianToGeodetic");
    return out;
}

NewtonStatus CartesianToGeodeticNewton(long double X, long double Y, long double Z,
                                       Geodetic& result) {
    FloatingPointGuard guard;
    const long double a = kSemiMajorAxis;
    const long double k = 1.0L - constants::kFlattening;
    const long double e2 = 1.0L - k * k;
    const long double p = std::sqrt(X * X + Y * Y);
    const long double r = std::sqrt(X * X + Y * Y + Z * Z);
    if (r == 0.0L) {
        guard.Check("CartesianToGeodeticNewton");
        return NewtonStatus::Centre;
    }

    // Start from the geocentric latitude.
    long double B = std::acos(p / r);
    if (Z < 0.0L) B = -B;
    bool settled = false;
    for (int step = 0; step < kLatitudeStepLimit && !settled; ++step) {
        const long double sinB = std::sin(B);
        const long double cosB = std::cos(B);
        const long double sin2 = sinB * sinB;
        const long double cos2 = cosB * cosB;
        const long double N = a / std::sqrt(1.0L - e2 * sinB * sinB);
        const long double F = (Z * cosB - p * sinB) + N * e2 * sinB * cosB;
        const long double D = (-Z * sinB - p * cosB) +
                              N * e2 * (cos2 - sin2 + e2 * sin2 * cos2) / (1.0L - e2 * sin2);
        const long double BNext = B - F / D;
        settled = N * std::fabs(BNext - B) <= kLatitudeTolerance;
        B = BNext;
    }
    guard.Check("CartesianToGeodeticNewton");
    if (!settled) return NewtonStatus::NotSettled;

    long double L0 = 0.0L;
    if (p > kAxisDistanceForLongitude) L0 = std::asin(std::fabs(Y) / p);
    long double L;
    if (X <= 0.0L && Y > 0.0L) {
        L = constants::kPi - L0;
    } else if (X < 0.0L && Y <= 0.0L) {
        L = constants::kPi + L0;
    } else if (X >= 0.0L && Y < 0.0L) {
        L = constants::kTwoPi - L0;
    } else {
        L = L0;
    }

    const long double sinB = std::sin(B);
    const long double cosB = std::cos(B);
    const long double N = a / std::sqrt(1.0L - e2 * (sinB * sinB));
    long double H;
    if (std::fabs(cosB) > std::fabs(sinB)) {
        H = p / cosB - N;
    } else {
        H = Z / sinB - N * (1.0L - e2);
    }
    const Geodetic computed{B * kArcSecondsPerRadian, L * kArcSecondsPerRadian, H};
    guard.Check("CartesianToGeodeticNewton");
    result = computed;
    return NewtonStatus::Computed;
}

}  // namespace geodesy
