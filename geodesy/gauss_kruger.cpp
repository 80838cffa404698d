#include "geodesy/gauss_kruger.h"

#include <cmath>
#include <string>

#include "geodesy/arc_tangent.h"
#include "geodesy/arithmetic_error.h"
#include "geodesy/grs80_constants.h"
#include "geodesy/x87_math.h"

namespace geodesy {

namespace {

constexpr long double kPoleArcSeconds = 90.0L * 3600.0L;
// ln 2 / 2: half the natural logarithm is this times log2.
constexpr long double kHalfLn2 = 0.346573590279972654708616060729088284L;

// sin(2 x) and cos(2 x) of the angle x = atan(y / x) from the two sides, without the angle:
// whichever branch of the arc tangent, twice the angle is the direction of (x^2 - y^2, 2xy).
x87::SineCosine DoubleAngleOf(long double y, long double x) {
    const long double inverseSquare = 1.0L / (x * x + y * y);
    return {2.0L * x * y * inverseSquare, (x - y) * (x + y) * inverseSquare};
}

// Angle addition: sin and cos of a + b from those of a and b.
x87::SineCosine SumOf(x87::SineCosine a, x87::SineCosine b) {
    return {a.sin * b.cos + a.cos * b.sin, a.cos * b.cos - a.sin * b.sin};
}

}  // namespace

GaussKrugerPoint GeodeticToGaussKruger(long double B, long double L, const GaussKrugerZone& zone) {
    // The ellipsoid's series and radius are those of PUW 1992; the zone brings its meridian,
    // scale and offsets.
    namespace c = constants::puw1992;
    // At the pole the 80-bit tan(45 deg + phi/2) is finite but taken just past its
    // singularity, and cos(phi) is not exactly 0: the formulas would return a finite,
    // meaningless point (x off by twice the quarter meridian) instead of failing.
    if (!(std::fabs(B) < kPoleArcSeconds)) {
        throw ArithmeticError(std::string(zone.name) + ": latitude at or beyond a pole");
    }
    FloatingPointGuard guard;
    constexpr long double a = constants::kSemiMajorAxis;
    constexpr long double e = constants::kEccentricity;
    constexpr long double e2 = e * e;
    constexpr long double sec = c::kRadiansPerArcSecond;

    const x87::SineCosine phi = x87::SinCos(B * sec);

    // Conformal latitude chi: tan(45 deg + chi/2) = tan(45 deg + phi/2) * q, with
    // q = ((1 - e sin phi) / (1 + e sin phi))^(e/2) as 2^((e/2) log2(base)) (the exponent
    // stays within 0.01, where f2xm1 is exact to the last bit). The half-angle tangent
    // comes from sin phi and cos phi on the side where 1 +- sin phi does not cancel, and
    // sin chi, cos chi from it without the angle itself.
    const long double base = (1.0L - e * phi.sin) / (1.0L + e * phi.sin);
    const long double q = 1.0L + x87::Exp2Minus1(x87::ScaledLog2(base, e * 0.5L));
    const long double halfAngleTangent =
        phi.sin >= 0.0L ? (1.0L + phi.sin) / phi.cos : phi.cos / (1.0L - phi.sin);
    const long double w = halfAngleTangent * q;
    const long double inverseW2Plus1 = 1.0L / (w * w + 1.0L);
    const long double sinChi = (w - 1.0L) * (w + 1.0L) * inverseW2Plus1;
    const long double cosChi = 2.0L * w * inverseW2Plus1;

    const x87::SineCosine dLambda = x87::SinCos((L - zone.centralMeridianArcSeconds) * sec);

    // Transverse Mercator on the conformal sphere. Within 90 deg of the central meridian
    // arctan(sin chi / (cos chi cos dLambda)) is the angle of that vector; beyond it, or at
    // 90 deg where the quotient divides by zero, the quotient is taken as written.
    const long double xiAcross = cosChi * dLambda.cos;
    const long double xiSphere = xiAcross > 0.0L ? x87::ArcTangent2(sinChi, xiAcross)
                                                 : x87::ArcTangent2(sinChi / xiAcross, 1.0L);
    // exp(2 eta') is the quotient itself: the hyperbolic functions of 2j eta' below are
    // its powers, exactly 1 on the central meridian.
    const long double u = cosChi * dLambda.sin;
    const long double onePlusU = 1.0L + u;
    const long double oneMinusU = 1.0L - u;
    const long double exp2Eta = onePlusU / oneMinusU;
    const long double expMinus2Eta = oneMinusU / onePlusU;
    const long double etaSphere = x87::ScaledLog2(exp2Eta, kHalfLn2);

    // Scale of the ellipsoid onto the sphere and of the sphere onto its plane.
    long double m = std::sqrt(1.0L - e2 * (phi.sin * phi.sin)) * (cosChi * c::kRectifyingRadius) /
                    (phi.cos * a);
    m = m / std::sqrt(1.0L - (cosChi * cosChi) * (dLambda.sin * dLambda.sin));

    // Krueger series; sigma and tau are the parts of its derivative. sin and cos of
    // 2j xi' by angle addition from 2 xi', e^(+-2j eta') as powers of e^(+-2 eta').
    const x87::SineCosine twice = DoubleAngleOf(sinChi, xiAcross);
    x87::SineCosine multiple = twice;
    long double expUp = exp2Eta;
    long double expDown = expMinus2Eta;
    long double xi = xiSphere;
    long double eta = etaSphere;
    long double sigma = 1.0L;
    long double tau = 0.0L;
    for (int j = 1; j <= 4; ++j) {
        if (j > 1) {
            multiple = SumOf(multiple, twice);
            expUp *= exp2Eta;
            expDown *= expMinus2Eta;
        }
        const long double twoJ = 2.0L * j;
        const long double alpha = c::kAlpha[j - 1];
        const long double sinh2jEta = (expUp - expDown) / 2.0L;
        const long double cosh2jEta = (expUp + expDown) / 2.0L;
        xi = alpha * multiple.sin * cosh2jEta + xi;
        eta = alpha * multiple.cos * sinh2jEta + eta;
        sigma = twoJ * alpha * multiple.cos * cosh2jEta + sigma;
        tau = tau - twoJ * alpha * multiple.sin * sinh2jEta;
    }

    GaussKrugerPoint out;
    out.x = c::kRectifyingRadius * xi * zone.scale - zone.falseNorthingSubtracted;
    out.y = c::kRectifyingRadius * eta * zone.scale + zone.falseEasting;
    out.m = std::sqrt(sigma * sigma + tau * tau) * m * zone.scale;
    // arctan(tau / sigma) - gamma', gamma' = arctan(sin chi sin dLambda / cos dLambda), as
    // one angle: that of (sigma, tau) turned back by that of (cos dLambda, sin chi sin
    // dLambda), both vectors in the right half-plane.
    const long double gammaAcross = sinChi * dLambda.sin;
    long double convergence;
    if (sigma > 0.0L && dLambda.cos > 0.0L) {
        convergence = x87::ArcTangent2(tau * dLambda.cos - sigma * gammaAcross,
                                       sigma * dLambda.cos + tau * gammaAcross);
    } else {
        convergence = x87::ArcTangent2(tau / sigma, 1.0L) -
                      x87::ArcTangent2(gammaAcross / dLambda.cos, 1.0L);
    }
    out.gamma = convergence * c::kGradsPerRadian;
    guard.Check(zone.name);
    return out;
}

}  // namespace geodesy
