#pragma once
// PUW 1992: Gauss-Krueger on GRS80, central meridian 19 E, m0 = 0.9993,
// false northing -5300000 m, false easting 500000 m (the regulations that define it are
// named in grs80_constants.h).
// One zone of the Gauss-Krueger projection (gauss_kruger.h).
#include "geodesy/gauss_kruger.h"
#include "geodesy/gauss_kruger_inverse.h"

namespace geodesy {

// m is 0.9993 on the central meridian; gamma is negative east of 19 E.
using Puw1992Point = GaussKrugerPoint;

// B, L in seconds of arc -> x (northing), y (easting) in metres, m the point scale factor,
// gamma the meridian convergence in grads (200/pi held as 63.6619772). Four-term Krueger
// series on the conformal sphere. Meant for 45..60 deg N and 10..30 deg E; outside that it
// still computes, but |B| >= 90 deg raises ArithmeticError, and so does a division by zero
// or overflow 90 deg from the central meridian. On 19 E: y = 500000 and gamma = 0 exactly.
// Against PROJ (tmerc, k = 0.9993, its exact algorithm) over 45..60 N, 10..30 E:
// x, y within 2.4e-7 m, m within 6.4e-11, gamma within 6.5e-9 grad (the 7-decimal 200/pi).
Puw1992Point GeodeticToPuw1992(long double B, long double L);

// x (northing), y (easting) in metres -> B, L in seconds of arc, the inverse of
// GeodeticToPuw1992. Domain: the forward routine's, 45..60 deg N and 10..30 deg E, bounds
// inside; any other x, y (a NaN too) is refused with PlaneRefusal::OutsideDomain, never
// computed into a meaningless point. Against PROJ's inverse tmerc (k = 0.9993, its exact
// algorithm) over 48.6..55.9 N, 14..24.2 E: B within 1.3e-9, L within 6.3e-10 seconds of
// arc (4e-8 m); back through GeodeticToPuw1992 over the whole domain within 1.9e-7 m.
PlaneToGeodeticResult Puw1992ToGeodetic(long double x, long double y);

}  // namespace geodesy
