#include "geodesy/puw1992.h"

#include <cmath>

#include "geodesy/arithmetic_error.h"
#include "geodesy/grs80_constants.h"

namespace geodesy {

namespace {

constexpr long double kPoleArcSeconds = 90.0L * 3600.0L;

// Hyperbolic functions written out, so that they are exactly 0 and 1 on the central
// meridian (v = 0) and round the same way whatever the library's sinh/cosh do.
long double HyperbolicSine(long double v) { return (std::exp(v) - std::exp(-v)) / 2.0L; }
long double HyperbolicCosine(long double v) { return (std::exp(v) + std::exp(-v)) / 2.0L; }

}  // namespace

Puw1992Point GeodeticToPuw1992(long double B, long double L) {
    namespace c = constants::puw1992;
    // At the pole the 80-bit tan(45 deg + phi/2) is finite but taken just past its
    // singularity, and cos(phi) is not exactly 0: the formulas would return a finite,
    // meaningless point (x off by twice the quarter meridian) instead of failing.
    if (!(std::fabs(B) < kPoleArcSeconds)) {
        throw ArithmeticError("GeodeticToPuw1992: latitude at or beyond a pole");
    }
    FloatingPointGuard guard;
    const long double a = constants::kSemiMajorAxis;
    const long double e = constants::kEccentricity;
    const long double e2 = e * e;
    const long double sec = c::kRadiansPerArcSecond;

    const long double phi = B * sec;
    const long double sinPhi = std::sin(phi);
    const long double cosPhi = std::cos(phi);

    // Conformal latitude chi, from tan(45 deg + phi/2).
    const long double base = (1.0L - e * sinPhi) / (1.0L + e * sinPhi);
    const long double q = std::exp(e * 0.5L * std::log(base));
    const long double chi =
        2.0L * std::atan(std::tan((B * 0.5L + c::k45DegreesInArcSeconds) * sec) * q) -
        c::kHalfPi;
    const long double cosChi = std::cos(chi);
    const long double sinChi = std::sin(chi);

    const long double dLambda = (L - c::kCentralMeridianArcSeconds) * sec;
    const long double cosDLambda = std::cos(dLambda);
    const long double sinDLambda = std::sin(dLambda);

    // Transverse Mercator on the conformal sphere.
    const long double xiSphere = std::atan(sinChi / (cosChi * cosDLambda));
    const long double etaSphere =
        0.5L * std::log((1.0L + cosChi * sinDLambda) / (1.0L - cosChi * sinDLambda));
    const long double gammaSphere = std::atan(sinChi * sinDLambda / cosDLambda);

    // Scale of the ellipsoid onto the sphere and of the sphere onto its plane.
    long double m = std::sqrt(1.0L - e2 * (sinPhi * sinPhi)) * (cosChi * c::kRectifyingRadius) /
                    (cosPhi * a);
    m = m / std::sqrt(1.0L - (cosChi * cosChi) * (sinDLambda * sinDLambda));

    // Krueger series; sigma and tau are the parts of its derivative.
    long double xi = xiSphere;
    long double eta = etaSphere;
    long double sigma = 1.0L;
    long double tau = 0.0L;
    for (int j = 1; j <= 4; ++j) {
        const long double twoJ = 2.0L * j;
        const long double alpha = c::kAlpha[j - 1];
        xi = alpha * std::sin(twoJ * xiSphere) * HyperbolicCosine(twoJ * etaSphere) + xi;
        eta = alpha * std::cos(twoJ * xiSphere) * HyperbolicSine(twoJ * etaSphere) + eta;
        sigma = twoJ * alpha * std::cos(twoJ * xiSphere) * HyperbolicCosine(twoJ * etaSphere) +
                sigma;
        tau = tau - twoJ * alpha * std::sin(twoJ * xiSphere) * HyperbolicSine(twoJ * etaSphere);
    }

    Puw1992Point out;
    out.x = c::kRectifyingRadius * xi * c::kScaleOnCentralMeridian - c::kFalseNorthingSubtracted;
    out.y = c::kRectifyingRadius * eta * c::kScaleOnCentralMeridian + c::kFalseEasting;
    out.m = std::sqrt(sigma * sigma + tau * tau) * m * c::kScaleOnCentralMeridian;
    out.gamma = (std::atan(tau / sigma) - gammaSphere) * c::kGradsPerRadian;
    guard.Check("GeodeticToPuw1992");
    return out;
}

}  // namespace geodesy
