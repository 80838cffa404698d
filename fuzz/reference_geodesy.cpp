#include "fuzz/reference_geodesy.h"

#include <cmath>

namespace fuzz {

namespace {
constexpr long double kA = 6378137.0L;
constexpr long double kF = 1.0L / 298.257222101L;
constexpr long double kE2 = kF * (2.0L - kF);
constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr long double kRho = 180.0L * 3600.0L / kPi;  // seconds of arc per radian
}  // namespace

GeodeticRef ReferenceGeodetic(long double X, long double Y, long double Z) {
    const long double p = std::hypot(X, Y);
    long double L = std::atan2(Y, X);
    if (L < 0) L += 2.0L * kPi;
    long double B = std::atan2(Z, p * (1.0L - kE2));
    long double H = 0.0L;
    for (int step = 0; step < 30; ++step) {
        const long double s = std::sin(B), c = std::cos(B);
        const long double N = kA / std::sqrt(1.0L - kE2 * s * s);
        H = p * c + Z * s - kA * std::sqrt(1.0L - kE2 * s * s);
        B = std::atan2(Z, p * (1.0L - kE2 * N / (N + H)));
    }
    const long double s = std::sin(B), c = std::cos(B);
    H = p * c + Z * s - kA * std::sqrt(1.0L - kE2 * s * s);
    return {B * kRho, L * kRho, H};
}

Puw1992Ref ReferencePuw1992(long double Bsec, long double Lsec) {
    return ReferenceGaussKruger(Bsec, Lsec, kPuw1992Zone);
}

CartesianRef ReferenceCartesian(long double Bsec, long double Lsec, long double H) {
    const long double B = Bsec / kRho, L = Lsec / kRho;
    const long double s = std::sin(B), c = std::cos(B);
    const long double N = kA / std::sqrt(1.0L - kE2 * s * s);
    return {(N + H) * c * std::cos(L), (N + H) * c * std::sin(L), (N * (1.0L - kE2) + H) * s};
}

ZoneRef Pl2000ZoneRef(int zone) {
    return {3.0L * zone * 3600.0L, 0.999923L, 0.0L, zone * 1000000.0L + 500000.0L};
}

std::optional<PlaneAnglesRef> ReferencePlaneInverse(long double x, long double y, const ZoneRef& zone) {
    // From the central meridian at the latitude of the arc x / m0 (about 111 km a degree).
    long double B = 52.0L * 3600.0L + (x - zone.falseNorthing - zone.m0 * 5763000.0L) / zone.m0 / 30.87L;
    long double L = zone.centralMeridian;
    constexpr long double kStep = 1e-2L;  // seconds of arc, for the derivatives
    for (int iteration = 0; iteration < 40; ++iteration) {
        if (!(std::fabs(B) < 80.0L * 3600.0L && std::fabs(L - zone.centralMeridian) < 40.0L * 3600.0L)) {
            return std::nullopt;
        }
        const Puw1992Ref at = ReferenceGaussKruger(B, L, zone);
        const long double dx = x - at.x, dy = y - at.y;
        if (std::fabs(dx) < 1e-6L && std::fabs(dy) < 1e-6L) return PlaneAnglesRef{B, L};
        const Puw1992Ref alongB = ReferenceGaussKruger(B + kStep, L, zone);
        const Puw1992Ref alongL = ReferenceGaussKruger(B, L + kStep, zone);
        const long double xB = (alongB.x - at.x) / kStep, yB = (alongB.y - at.y) / kStep;
        const long double xL = (alongL.x - at.x) / kStep, yL = (alongL.y - at.y) / kStep;
        const long double determinant = xB * yL - xL * yB;
        if (!(std::fabs(determinant) > 1e-6L)) return std::nullopt;
        B += (dx * yL - dy * xL) / determinant;
        L += (xB * dy - yB * dx) / determinant;
    }
    return std::nullopt;
}

PlanePositionRef ReferencePlanePosition(PlaneSystemRef system, long double x, long double y) {
    PlanePositionRef r;
    r.zone = kPuw1992Zone;
    long double margin = 0.05L;  // seconds of arc: the PUW 1992 series at the range's corners
    if (system == PlaneSystemRef::Pl2000) {
        const long double leading = y / 1000000.0L;
        r.zoneEdge = std::fabs(leading - std::round(leading)) < 1e-12L;
        if (!(leading >= 5.0L && leading < 9.0L)) {
            r.noZone = true;
            return r;
        }
        r.zone = Pl2000ZoneRef(static_cast<int>(leading));
        margin = 1e-3L;
    }
    r.at = ReferencePlaneInverse(x, y, r.zone);
    if (!r.at) {
        r.inside = r.outside = true;  // beyond the series' reach: the caller checks what it gets
        return r;
    }
    const long double B = r.at->B, L = r.at->L;
    const auto within = [margin](long double v, long double low, long double high) {
        return v >= low + margin && v <= high - margin;
    };
    const auto beyond = [margin](long double v, long double low, long double high) {
        return v < low - margin || v > high + margin;
    };
    if (system == PlaneSystemRef::Puw1992) {
        r.inside = !beyond(B, 162000.0L, 216000.0L) && !beyond(L, 36000.0L, 108000.0L);
        r.outside = !(within(B, 162000.0L, 216000.0L) && within(L, 36000.0L, 108000.0L));
    } else {
        const long double fromMeridian = L - r.zone.centralMeridian;
        r.inside = !beyond(B, 174600.0L, 201600.0L) && !beyond(L, 48600.0L, 91800.0L) &&
                   !beyond(fromMeridian, -7200.0L, 7200.0L);
        r.outside = !(within(B, 174600.0L, 201600.0L) && within(L, 48600.0L, 91800.0L) &&
                      within(fromMeridian, -7200.0L, 7200.0L));
    }
    return r;
}

long double ReferenceSeriesError(PlaneSystemRef system, long double L) {
    if (system == PlaneSystemRef::Pl2000) return 2e-4L;
    const long double l = std::fabs(L - 19.0L * 3600.0L) / (11.0L * 3600.0L);
    return 2e-4L + 0.35L * l * l * l * l * l * l;
}

Puw1992Ref ReferenceGaussKruger(long double Bsec, long double Lsec, const ZoneRef& zone) {
    const long double m0 = zone.m0;
    const long double B = Bsec / kRho;
    const long double l = (Lsec - zone.centralMeridian) / kRho;
    const long double s = std::sin(B), c = std::cos(B), t = std::tan(B);
    const long double ep2 = kE2 / (1.0L - kE2);
    const long double eta2 = ep2 * c * c;
    const long double N = kA / std::sqrt(1.0L - kE2 * s * s);
    // Meridian arc (Helmert's series in n).
    const long double n = kF / (2.0L - kF);
    const long double A = kA / (1.0L + n) * (1.0L + n * n / 4.0L + n * n * n * n / 64.0L);
    const long double S =
        A * (B - (1.5L * n - 9.0L / 16.0L * n * n * n) * std::sin(2 * B) +
             (15.0L / 16.0L * n * n - 15.0L / 32.0L * n * n * n * n) * std::sin(4 * B) -
             35.0L / 48.0L * n * n * n * std::sin(6 * B) + 315.0L / 512.0L * n * n * n * n * std::sin(8 * B));
    const long double l2 = l * l, c2 = c * c, t2 = t * t;
    const long double x = S + N / 2.0L * s * c * l2 +
                          N / 24.0L * s * c * c2 * (5 - t2 + 9 * eta2 + 4 * eta2 * eta2) * l2 * l2 +
                          N / 720.0L * s * c * c2 * c2 * (61 - 58 * t2 + t2 * t2) * l2 * l2 * l2;
    const long double y = N * c * l + N / 6.0L * c * c2 * (1 - t2 + eta2) * l * l2 +
                          N / 120.0L * c * c2 * c2 * (5 - 18 * t2 + t2 * t2 + 14 * eta2 - 58 * t2 * eta2) * l * l2 * l2;
    // Scale factor in the usual series of A = l cos B, T = tan^2 B, C = e'^2 cos^2 B.
    const long double A2 = l2 * c2, T = t2, C = eta2;
    const long double m = m0 * (1.0L + (1 + C) * A2 / 2.0L +
                                (5 - 4 * T + 42 * C + 13 * C * C - 28 * ep2) * A2 * A2 / 24.0L +
                                (61 - 148 * T + 16 * T * T) * A2 * A2 * A2 / 720.0L);
    const long double gamma = l * s * (1.0L + l2 * c2 * (1 + 3 * eta2) / 3.0L + l2 * l2 * c2 * c2 * (2 - t2) / 15.0L);
    return {m0 * x + zone.falseNorthing, m0 * y + zone.falseEasting, (m - 1.0L) * 100000.0L, gamma * 200.0L / kPi};
}

}  // namespace fuzz
