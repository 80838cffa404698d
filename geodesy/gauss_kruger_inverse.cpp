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
    const long double inverseRadius = 1.0L / (c::kRectifyingRadius * zone.scale);
    const long double xi = (x + zone.falseNorthingSubtracted) * inverseRadius;
    const long double eta = (y - zone.falseEasting) * inverseRadius;
    // Beyond these the series, the half angles and f2xm1 below leave their ground: no point
    // of a zone lies there.
    if (!(std::fabs(xi) <= 1.5L && std::fabs(eta) <= 0.35L)) {
        throw ArithmeticError(std::string(zone.name) + ": plane point outside the projection");
    }

    // Plane -> conformal sphere: xi' = xi - dXi, eta' = eta - dEta. sin and cos of 2j xi by
    // angle addition from 2 xi, e^(+-2j eta) as powers of e^(+-2 eta), as in the forward
    // routine.
    const x87::SineCosine twice = x87::SinCos(2.0L * xi);
    const long double exp2Eta = Exp(2.0L * eta);
    const long double expMinus2Eta = 1.0L / exp2Eta;
    x87::SineCosine multiple = twice;
    long double expUp = exp2Eta, expDown = expMinus2Eta;
    long double dXi = 0.0L, dEta = 0.0L;
    for (int j = 1; j <= 4; ++j) {
        if (j > 1) {
            multiple = SumOf(multiple, twice);
            expUp *= exp2Eta;
            expDown *= expMinus2Eta;
        }
        const long double beta = kBeta[j - 1];
        dXi += beta * multiple.sin * ((expUp + expDown) / 2.0L);
        dEta += beta * multiple.cos * ((expUp - expDown) / 2.0L);
    }

    // sin and cos of xi' from the half angle of 2 xi (|xi| < pi/2, so cos xi > 0) and the
    // small dXi (below 0.0014 rad: seven terms of the series are exact to the last bit);
    // e^eta' from e^(2 eta) and e^-dEta likewise. This spares a sine and an exponential.
    const long double cosXi0 = std::sqrt((1.0L + twice.cos) / 2.0L);
    const long double sinXi0 = twice.sin / (2.0L * cosXi0);
    const long double d2 = dXi * dXi;
    const long double sinD = dXi * (1.0L - d2 / 6.0L * (1.0L - d2 / 20.0L * (1.0L - d2 / 42.0L)));
    const long double cosD = 1.0L - d2 / 2.0L * (1.0L - d2 / 12.0L * (1.0L - d2 / 30.0L));
    const x87::SineCosine xiAngle = {sinXi0 * cosD - cosXi0 * sinD, cosXi0 * cosD + sinXi0 * sinD};
    const long double expMinusDEta =
        1.0L - dEta * (1.0L - dEta / 2.0L * (1.0L - dEta / 3.0L * (1.0L - dEta / 4.0L *
        (1.0L - dEta / 5.0L * (1.0L - dEta / 6.0L)))));
    const long double expEta = std::sqrt(exp2Eta) * expMinusDEta;
    const long double expMinusEta = 1.0L / expEta;

    // Conformal sphere -> conformal latitude chi and longitude from the central meridian:
    // sin chi = sin xi' / cosh eta', lambda = atan2(sinh eta', cos xi').
    const long double sinhEta = (expEta - expMinusEta) / 2.0L;
    const long double inverseCoshEta = 2.0L / (expEta + expMinusEta);
    const long double sinChi = xiAngle.sin * inverseCoshEta;
    const long double cosChi =
        std::sqrt(sinhEta * sinhEta + xiAngle.cos * xiAngle.cos) * inverseCoshEta;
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
