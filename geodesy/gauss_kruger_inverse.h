#pragma once
// The inverse of the Gauss-Krueger projection of gauss_kruger.h, for any zone: plane x, y
// back to geodetic B, L on GRS80. The zones' own inverses with their domains are in
// puw1992.h and pl2000.h; reading x, y from list fields is plane_position.h.
//
// The method: Krueger's inverse series from the plane to the conformal sphere, cut after
// its fourth term like the forward one (C. F. F. Karney, "Transverse Mercator with an
// accuracy of a few nanometers", J. Geodesy 85 (2011) 475-485, eq. 11 with beta1..beta4),
// the inverse of the spherical transverse Mercator, and the geodetic latitude from the
// conformal one by its trigonometric series to the sixth order in n (the same paper), on the
// x87 instructions of x87_math.h like the forward routine.
#include "geodesy/gauss_kruger.h"

namespace geodesy {

struct GeodeticArcSeconds {
    long double B;  // latitude, seconds of arc
    long double L;  // longitude, seconds of arc east of Greenwich
};

// x (northing), y (easting) in metres of the zone -> B, L in seconds of arc. No domain of
// its own: the callers hold theirs. Overflow or an invalid operation (a plane point a
// quarter of the meridian away from the central meridian and beyond) raises ArithmeticError
// naming the zone's routine, and so does a NaN. Back through GeodeticToGaussKruger the
// point returns within 2e-7 m over the zones' domains (the 4-term series of both ways
// agree far below the 0.01 mm the lists need); measured figures in puw1992.h, pl2000.h.
GeodeticArcSeconds GaussKrugerToGeodetic(long double x, long double y,
                                         const GaussKrugerZone& zone);

// Why a plane position gives no B, L (the zones' inverses, puw1992.h and pl2000.h).
enum class PlaneRefusal {
    None,           // converted
    NoZone,         // PL-2000: the leading digit of y is not 5, 6, 7 or 8
    OutsideDomain,  // x, y lie outside the area the system is used for
};

struct PlaneToGeodeticResult {
    PlaneRefusal refusal;         // None: position holds B, L
    GeodeticArcSeconds position;  // seconds of arc; zero when refused
};

}  // namespace geodesy
