#pragma once
// The inverse of the Gauss-Krueger projection of gauss_kruger.h, for any zone: plane x, y
// back to geodetic B, L on GRS80. The zones' own inverses with their domains are in
// puw1992.h and pl2000.h; reading x, y from list fields is plane_position.h.
//
// The method: Krueger's inverse series from the plane to the conformal sphere, cut after
// its fourth term like the forward one (C. F. F. Karney, "Transverse Mercator with an
// accuracy of a few nanometers", J. Geodesy 85 (2011) 475-485, eq. 11 with beta1..beta4),
// the inverse of the spherical transverse Mercator, and the geodetic latitude from the
// conformal one by its series in sin 2j chi, to the sixth order (Karney, eq. 22).
// The multiple angles come by angle addition, as in the forward routine, and the
// sphere's angles from them by half angles and short series: one sine and cosine, one
// exponential and two arc tangents a point.
#include "geodesy/gauss_kruger.h"

namespace geodesy {

struct GeodeticArcSeconds {
    long double B;  // latitude, seconds of arc
    long double L;  // longitude, seconds of arc east of Greenwich
};

// x (northing), y (easting) in metres of the zone -> B, L in seconds of arc. The callers
// hold their domains; this routine refuses, with ArithmeticError naming the zone's routine,
// only a plane point beyond the ground of its series (|x + false northing| above 1.5 and
// |y - false easting| above 0.35 of the zone's rectifying radius, a NaN too), and raises it
// on any fault flag. Back through GeodeticToGaussKruger the point returns within 2e-7 m
// over the zones' domains (the 4-term series of both ways agree far below the 0.01 mm the
// lists need); measured figures in puw1992.h, pl2000.h.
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
