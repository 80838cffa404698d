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
    const long double m0 = 0.9993L;
    const long double B = Bsec / kRho;
    const long double l = (Lsec - 19.0L * 3600.0L) / kRho;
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
    return {m0 * x - 5300000.0L, m0 * y + 500000.0L, (m - 1.0L) * 100000.0L, gamma * 200.0L / kPi};
}

}  // namespace fuzz
