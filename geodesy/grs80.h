#pragma once
// GRS80 conversions between geodetic B, L, H and geocentric cartesian X, Y, Z.
// B, L in seconds of arc (B positive north, L positive east), H, X, Y, Z in metres.
#include <cstdint>

namespace geodesy {

struct Cartesian {
    long double X;
    long double Y;
    long double Z;
};

struct Geodetic {
    long double B;  // seconds of arc
    long double L;  // seconds of arc
    long double H;  // metres above the ellipsoid
};

// Forward conversion (e = 0.08181919104281576, e2 = e*e). Never fails for |B| <= 90 deg.
Cartesian GeodeticToCartesian(long double B, long double L, long double H);

// Inverse of the quasi-geoid program: Newton on the foot point's distance from the axis.
// Domain: Y >= 0, Z > 0, 0 < p < a. Outside it raises ArithmeticError (steps are bounded).
// L in 0..180 deg (arccos of X/p).
Geodetic CartesianToGeodetic(long double X, long double Y, long double Z);

enum class NewtonStatus : std::int32_t {
    Computed = 0,    // B, L, H were computed
    Centre = 1,      // X = Y = Z = 0
    NotSettled = 2,  // no convergence within 19 steps
};

// Inverse of the transformation program: Newton on the geodetic latitude, at most 19 steps.
// `result` is written only when the status is Computed. L in [0, 360) deg.
NewtonStatus CartesianToGeodeticNewton(long double X, long double Y, long double Z,
                                       Geodetic& result);

}  // namespace geodesy
