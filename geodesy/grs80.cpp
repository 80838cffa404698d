#include "geodesy/grs80.h"

#include <cmath>

#include "geodesy/arithmetic_error.h"
#include "geodesy/grs80_constants.h"
#include "geodesy/x87_math.h"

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
    const x87::SineCosine latitude = x87::SinCos(phi);
    const x87::SineCosine longitude = x87::SinCos(lambda);
    const long double N =
        kSemiMajorAxis / std::sqrt(1.0L - (e2 * latitude.sin) * latitude.sin);
    Cartesian out;
    out.X = ((N + H) * latitude.cos) * longitude.cos;
    out.Y = ((N + H) * latitude.cos) * longitude.sin;
    out.Z = ((1.0L - e2) * N + H) * latitude.sin;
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
    out.B = (constants::kHalfPiInverse - x87::Atan2(k * t / s, 1.0L)) * kArcSecondsPerRadian;
    // arccos(X / p) as the angle of (sqrt(1 - c^2), c); p = 0: 0/0, invalid operation.
    const long double cosL = X / p;
    out.L = x87::Atan2(std::sqrt((1.0L - cosL) * (1.0L + cosL)), cosL) * kArcSecondsPerRadian;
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

    // Start from the geocentric latitude, arccos(p / r) with the sign of Z, whose sine and
    // cosine are Z / r and p / r.
    long double B = x87::Atan2(std::fabs(Z), p);
    if (Z < 0.0L) B = -B;
    const long double inverseR = 1.0L / r;
    long double sinB = Z * inverseR;
    long double cosB = p * inverseR;
    long double lastChange = 0.0L;  // B at the start of the last step minus the result
    bool settled = false;
    for (int step = 0; step < kLatitudeStepLimit && !settled; ++step) {
        if (step > 0) {
            const x87::SineCosine latitude = x87::SinCos(B);
            sinB = latitude.sin;
            cosB = latitude.cos;
        }
        const long double sin2 = sinB * sinB;
        const long double cos2 = cosB * cosB;
        const long double w2 = 1.0L - e2 * sin2;
        const long double N = a / std::sqrt(w2);
        const long double F = (Z * cosB - p * sinB) + N * e2 * sinB * cosB;
        const long double D =
            (-Z * sinB - p * cosB) + N * e2 * (cos2 - sin2 + e2 * sin2 * cos2) / w2;
        const long double BNext = B - F / D;
        lastChange = B - BNext;
        settled = N * std::fabs(lastChange) <= kLatitudeTolerance;
        B = BNext;
    }
    guard.Check("CartesianToGeodeticNewton");
    if (!settled) return NewtonStatus::NotSettled;

    // arcsin(|Y| / p) as the angle of (|X|, |Y|).
    long double L0 = 0.0L;
    if (p > kAxisDistanceForLongitude) L0 = x87::Atan2(std::fabs(Y), std::fabs(X));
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

    // Sine and cosine of the result from those of the last step's start: the stop rule
    // keeps the change below 8e-13 rad (N >= a), so its square is below 1e-24.
    const long double sinResult = sinB - lastChange * cosB;
    const long double cosResult = cosB + lastChange * sinB;
    const long double N = a / std::sqrt(1.0L - e2 * (sinResult * sinResult));
    long double H;
    if (std::fabs(cosResult) > std::fabs(sinResult)) {
        H = p / cosResult - N;
    } else {
        H = Z / sinResult - N * (1.0L - e2);
    }
    const Geodetic computed{B * kArcSecondsPerRadian, L * kArcSecondsPerRadian, H};
    guard.Check("CartesianToGeodeticNewton");
    result = computed;
    return NewtonStatus::Computed;
}

}  // namespace geodesy
