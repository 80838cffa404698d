#include "geodesy/gauss_kruger_inverse.h"

#include <cmath>
#include <string>

#include "geodesy/arc_tangent.h"
#include "geodesy/arithmetic_error.h"
#include "geodesy/grs80_constants.h"
#include "geodesy/x87_math.h"

namespace geodesy {

namespace {

namespace c = constants::puw1992;

constexpr long double kFlattening = constants::kFlattening;
constexpr long double kThirdFlattening = kFlattening / (2.0L - kFlattening);  // n

// Krueger's inverse coefficients beta1..beta4 to the fourth order in n (Karney 2011, eq. 36).
constexpr long double n = kThirdFlattening;
constexpr long double kBeta[4] = {
    n * (1.0L / 2.0L + n * (-2.0L / 3.0L + n * (37.0L / 96.0L + n * (-1.0L / 360.0L)))),
    n * n * (1.0L / 48.0L + n * (1.0L / 15.0L + n * (-437.0L / 1440.0L))),
    n * n * n * (17.0L / 480.0L + n * (-37.0L / 840.0L)),
    n * n * n * n * (4397.0L / 161280.0L),
};

// The geodetic latitude from the conformal one chi: phi = chi + sum delta_j sin(2 j chi),
// the series to the sixth order in n (C. F. F. Karney, "Transverse Mercator with an accuracy
// of a few nanometers", J. Geodesy 85 (2011) 475-485, the conformal-to-geodetic series);
// against the exact inverse (Newton at 40 digits, mpmath) within 7.3e-18 rad (1.5e-12
// seconds of arc) from the equator to 89 deg.
constexpr long double kDelta[6] = {
    n * (2.0L + n * (-2.0L / 3.0L + n * (-2.0L + n * (116.0L / 45.0L + n * (26.0L / 45.0L +
                                                                             n * (-2854.0L / 675.0L)))))),
    n * n * (7.0L / 3.0L + n * (-8.0L / 5.0L + n * (-227.0L / 45.0L + n * (2704.0L / 315.0L +
                                                                          n * (2323.0L / 945.0L))))),
    n * n * n * (56.0L / 15.0L + n * (-136.0L / 35.0L + n * (-1262.0L / 105.0L +
                                                            n * (73814.0L / 2835.0L)))),
    n * n * n * n * (4279.0L / 630.0L + n * (-332.0L / 35.0L + n * (-399572.0L / 14175.0L))),
    n * n * n * n * n * (4174.0L / 315.0L + n * (-144838.0L / 6237.0L)),
    n * n * n * n * n * n * (601676.0L / 22275.0L),
};

// ln 2: the natural logarithm is this times log2.
constexpr long double kLn2 = 0.693147180559945309417232121458176568L;

// e^v for the plane's eta-sized v (|v| well below 11000, where 2^(v/ln 2) stays finite):
// 2^(integer part) exactly times 1 + (2^(rest) - 1 from f2xm1).
long double Exp(long double v) {
    const long double exponent = v / kLn2;
    // Within a zone |v| stays below 0.3: f2xm1 alone.
    if (std::fabs(exponent) <= 1.0L) return 1.0L + x87::Exp2Minus1(exponent);
    const long double whole = std::nearbyint(exponent);
    return std::ldexp(1.0L + x87::Exp2Minus1(exponent - whole), static_cast<int>(whole));
}

}  // namespace

GeodeticArcSeconds GaussKrugerToGeodetic(long double x, long double y,
                                         const GaussKrugerZone& zone) {
    FloatingPointGuard guard;
    if (std::isnan(x) || std::isnan(y)) {
        throw ArithmeticError(std::string(zone.name) + ": not a number");
    }
    const long double radius = c::kRectifyingRadius * zone.scale;
    const long double xi = (x + zone.falseNorthingSubtracted) / radius;
    const long double eta = (y - zone.falseEasting) / radius;

    // The plane is far from overflow in every zone's domain; beyond it the callers refuse
    // first, and a point a quarter meridian away still stays finite here.
    if (!(std::fabs(eta) < 8.0L && std::fabs(xi) < 8.0L)) {
        throw ArithmeticError(std::string(zone.name) + ": plane point beyond any zone");
    }

    // Plane -> conformal sphere: sin and cos of 2j xi by angle addition from those of 2 xi,
    // e^(+-2j eta) as powers of e^(+-2 eta) (cosh and sinh their half sum and difference).
    const x87::SineCosine twice = x87::SinCos(2.0L * xi);
    const long double exp2Eta = Exp(2.0L * eta);
    const long double expMinus2Eta = 1.0L / exp2Eta;
    x87::SineCosine multiple = twice;
    long double expUp = exp2Eta;
    long double expDown = expMinus2Eta;
    long double xiSphere = xi;
    long double etaSphere = eta;
    for (int j = 1; j <= 4; ++j) {
        if (j > 1) {
            multiple = {multiple.sin * twice.cos + multiple.cos * twice.sin,
                        multiple.cos * twice.cos - multiple.sin * twice.sin};
            expUp *= exp2Eta;
            expDown *= expMinus2Eta;
        }
        xiSphere -= kBeta[j - 1] * multiple.sin * ((expUp + expDown) / 2.0L);
        etaSphere -= kBeta[j - 1] * multiple.cos * ((expUp - expDown) / 2.0L);
    }

    // Conformal sphere -> conformal latitude and longitude from the central meridian.
    const long double expEta = Exp(etaSphere);
    const long double sinhEta = (expEta - 1.0L / expEta) / 2.0L;
    const x87::SineCosine sphere = x87::SinCos(xiSphere);
    // The conformal latitude is the angle of (across, sin xi''), across > 0; sin and cos of
    // its double from the two sides, their multiples by angle addition.
    const long double across = std::sqrt(sinhEta * sinhEta + sphere.cos * sphere.cos);
    const long double conformalLatitude = x87::ArcTangent2(sphere.sin, across);
    const long double longitudeRadians = sphere.cos > 0.0L
                                             ? x87::ArcTangent2(sinhEta, sphere.cos)
                                             : x87::Atan2(sinhEta, sphere.cos);

    const long double inverseSquare = 1.0L / (across * across + sphere.sin * sphere.sin);
    const x87::SineCosine twiceChi = {2.0L * across * sphere.sin * inverseSquare,
                                      (across - sphere.sin) * (across + sphere.sin) * inverseSquare};
    x87::SineCosine multipleChi = twiceChi;
    long double latitudeRadians = conformalLatitude;
    for (int j = 0; j < 6; ++j) {
        if (j > 0) {
            multipleChi = {multipleChi.sin * twiceChi.cos + multipleChi.cos * twiceChi.sin,
                           multipleChi.cos * twiceChi.cos - multipleChi.sin * twiceChi.sin};
        }
        latitudeRadians += kDelta[j] * multipleChi.sin;
    }

    GeodeticArcSeconds out;
    out.B = latitudeRadians * constants::kArcSecondsPerRadian;
    out.L = zone.centralMeridianArcSeconds + longitudeRadians * constants::kArcSecondsPerRadian;
    guard.Check(zone.name);
    return out;
}

}  // namespace geodesy
