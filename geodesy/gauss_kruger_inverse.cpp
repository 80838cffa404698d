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
constexpr long double n = kFlattening / (2.0L - kFlattening);  // the third flattening
// log2(e): e^v = 2^(v log2 e).
constexpr long double kLog2E = 1.44269504088896340735992468100189214L;

// Krueger's inverse coefficients beta1..beta4, plane -> conformal sphere (Karney 2011, eq. 36).
constexpr long double kBeta[4] = {
    n * (1.0L / 2.0L + n * (-2.0L / 3.0L + n * (37.0L / 96.0L + n * (-1.0L / 360.0L)))),
    n * n * (1.0L / 48.0L + n * (1.0L / 15.0L + n * (-437.0L / 1440.0L))),
    n * n * n * (17.0L / 480.0L + n * (-37.0L / 840.0L)),
    n * n * n * n * (4397.0L / 161280.0L),
};

// The geodetic latitude from the conformal one, phi = chi + sum delta_j sin(2j chi), to the
// sixth order in n (Karney 2011, eq. 22, after Krueger): within 1e-17 rad of the exact
// relation (measured with mpmath at 40 digits, 1..89 deg); four terms would leave 2e-13 rad.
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

x87::SineCosine SumOf(x87::SineCosine a, x87::SineCosine b) {
    return {a.sin * b.cos + a.cos * b.sin, a.cos * b.cos - a.sin * b.sin};
}

// e^v for the |v| below 0.7 the domains allow (f2xm1 is exact to the last bit there).
long double Exp(long double v) { return 1.0L + x87::Exp2Minus1(v * kLog2E); }

}  // namespace

GeodeticArcSeconds GaussKrugerToGeodetic(long double x, long double y,
                                         const GaussKrugerZone& zone) {
    FloatingPointGuard guard;
    const long double radius = c::kRectifyingRadius * zone.scale;
    const long double xi = (x + zone.falseNorthingSubtracted) / radius;
    const long double eta = (y - zone.falseEasting) / radius;
    // Beyond these the series and f2xm1 leave their ground: no point of a zone lies there.
    if (!(std::fabs(xi) <= 1.6L && std::fabs(eta) <= 0.35L)) {
        throw ArithmeticError(std::string(zone.name) + ": plane point outside the projection");
    }

    // Plane -> conformal sphere. sin and cos of 2j xi by angle addition from 2 xi,
    // e^(+-2j eta) as powers of e^(+-2 eta), as in the forward routine.
    const x87::SineCosine twice = x87::SinCos(2.0L * xi);
    const long double exp2Eta = Exp(2.0L * eta);
    const long double expMinus2Eta = 1.0L / exp2Eta;
    x87::SineCosine multiple = twice;
    long double expUp = exp2Eta, expDown = expMinus2Eta;
    long double xiSphere = xi, etaSphere = eta;
    for (int j = 1; j <= 4; ++j) {
        if (j > 1) {
            multiple = SumOf(multiple, twice);
            expUp *= exp2Eta;
            expDown *= expMinus2Eta;
        }
        const long double beta = kBeta[j - 1];
        xiSphere -= beta * multiple.sin * ((expUp + expDown) / 2.0L);
        etaSphere -= beta * multiple.cos * ((expUp - expDown) / 2.0L);
    }

    // Conformal sphere -> conformal latitude chi and longitude from the central meridian:
    // sin chi = sin xi' / cosh eta', lambda = atan2(sinh eta', cos xi').
    const x87::SineCosine xiAngle = x87::SinCos(xiSphere);
    const long double expEta = Exp(etaSphere);
    const long double sinhEta = (expEta - 1.0L / expEta) / 2.0L;
    const long double coshEta = (expEta + 1.0L / expEta) / 2.0L;
    const long double sinChi = xiAngle.sin / coshEta;
    const long double cosChi = std::sqrt((sinhEta * sinhEta + xiAngle.cos * xiAngle.cos)) / coshEta;
    const long double chi = x87::ArcTangent2(sinChi, cosChi);
    const long double longitude = x87::ArcTangent2(sinhEta, xiAngle.cos);

    // Conformal -> geodetic latitude: sin and cos of 2j chi from 2 chi.
    const x87::SineCosine twiceChi = {2.0L * sinChi * cosChi, (cosChi - sinChi) * (cosChi + sinChi)};
    x87::SineCosine multipleChi = twiceChi;
    long double latitude = chi;
    for (int j = 1; j <= 6; ++j) {
        if (j > 1) multipleChi = SumOf(multipleChi, twiceChi);
        latitude += kDelta[j - 1] * multipleChi.sin;
    }

    GeodeticArcSeconds out;
    out.B = latitude * constants::kArcSecondsPerRadian;
    out.L = zone.centralMeridianArcSeconds + longitude * constants::kArcSecondsPerRadian;
    guard.Check(zone.name);
    return out;
}

}  // namespace geodesy
