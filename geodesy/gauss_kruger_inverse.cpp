#include "geodesy/gauss_kruger_inverse.h"

#include <cmath>
#include <string>

#include "geodesy/arithmetic_error.h"
#include "geodesy/grs80_constants.h"

namespace geodesy {

namespace {

namespace c = constants::puw1992;

constexpr long double kFlattening = constants::kFlattening;
constexpr long double kE2 = kFlattening * (2.0L - kFlattening);           // e^2
constexpr long double kThirdFlattening = kFlattening / (2.0L - kFlattening);  // n

// Krueger's inverse coefficients beta1..beta4 to the fourth order in n (Karney 2011, eq. 36).
constexpr long double n = kThirdFlattening;
constexpr long double kBeta[4] = {
    n * (1.0L / 2.0L + n * (-2.0L / 3.0L + n * (37.0L / 96.0L + n * (-1.0L / 360.0L)))),
    n * n * (1.0L / 48.0L + n * (1.0L / 15.0L + n * (-437.0L / 1440.0L))),
    n * n * n * (17.0L / 480.0L + n * (-37.0L / 840.0L)),
    n * n * n * n * (4397.0L / 161280.0L),
};

// tan of the conformal latitude from tan of the geodetic one (Karney eq. 7-9).
long double ConformalTangent(long double tau, long double e) {
    const long double secant = std::hypot(1.0L, tau);
    const long double sigma = std::sinh(e * std::atanh(e * tau / secant));
    return std::hypot(1.0L, sigma) * tau - sigma * secant;
}

// tan of the geodetic latitude from tan of the conformal one: Newton's method, which
// converges quadratically from tau'/(1 - e^2); three steps reach the 80-bit limit within
// Poland, the loop stops at the first step that changes nothing that matters.
long double GeodeticTangent(long double conformalTangent, long double e) {
    constexpr long double kOneMinusE2 = 1.0L - kE2;
    const long double tolerance = 1e-19L * std::fmax(1.0L, std::fabs(conformalTangent));
    long double tau = conformalTangent / kOneMinusE2;
    for (int step = 0; step < 8; ++step) {
        const long double tauConformal = ConformalTangent(tau, e);
        const long double change = (conformalTangent - tauConformal) *
                                   (1.0L + kOneMinusE2 * tau * tau) /
                                   (kOneMinusE2 * std::hypot(1.0L, tau) *
                                    std::hypot(1.0L, tauConformal));
        tau += change;
        if (!(std::fabs(change) >= tolerance)) break;
    }
    return tau;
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

    // Plane -> conformal sphere: sin and cos of 2j xi, cosh and sinh of 2j eta, each from
    // the functions of the angle itself.
    long double xiSphere = xi;
    long double etaSphere = eta;
    for (int j = 1; j <= 4; ++j) {
        const long double twoJ = 2.0L * j;
        xiSphere -= kBeta[j - 1] * std::sin(twoJ * xi) * std::cosh(twoJ * eta);
        etaSphere -= kBeta[j - 1] * std::cos(twoJ * xi) * std::sinh(twoJ * eta);
    }

    // Conformal sphere -> conformal latitude and longitude from the central meridian.
    const long double sinhEta = std::sinh(etaSphere);
    const long double cosXi = std::cos(xiSphere);
    const long double conformalTangent = std::sin(xiSphere) / std::hypot(sinhEta, cosXi);
    const long double longitudeRadians = std::atan2(sinhEta, cosXi);

    const long double latitudeRadians =
        std::atan(GeodeticTangent(conformalTangent, constants::kEccentricity));

    GeodeticArcSeconds out;
    out.B = latitudeRadians * constants::kArcSecondsPerRadian;
    out.L = zone.centralMeridianArcSeconds + longitudeRadians * constants::kArcSecondsPerRadian;
    guard.Check(zone.name);
    return out;
}

}  // namespace geodesy
