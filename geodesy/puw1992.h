#pragma once
// PUW 1992: Gauss-Krueger on GRS80, central meridian 19 E, m0 = 0.9993,
// false northing -5300000 m, false easting 500000 m.

namespace geodesy {

struct Puw1992Point {
    long double x;      // northing, metres
    long double y;      // easting, metres
    long double m;      // point scale factor (0.9993 on the central meridian)
    long double gamma;  // meridian convergence, grads, negative east of 19 E
};

// B, L in seconds of arc; meant for 45..60 deg N and 10..30 deg E. Near the poles or
// 90 deg from the central meridian raises ArithmeticError.
Puw1992Point GeodeticToPuw1992(long double B, long double L);

}  // namespace geodesy
