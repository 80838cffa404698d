#pragma once
// PL-2000: four Gauss-Krueger zones of 3 deg on GRS80 (EPSG:2176 to 2179), central
// meridians 15, 18, 21 and 24 E, scale 0.999923 there, false easting zone * 1000000 +
// 500000 m, no false northing; the same projection routine as PUW 1992 (gauss_kruger.h).
#include <optional>

#include "geodesy/gauss_kruger.h"
#include "geodesy/gauss_kruger_inverse.h"

namespace geodesy {

struct Pl2000Point {
    int zone;                // 5, 6, 7 or 8: the first digit of y
    GaussKrugerPoint plane;  // x, y in metres (y with the zone's false easting), m, gamma in grads
};

// The area where a point gets PL-2000 coordinates, bounds inside, B and L in seconds of
// arc: 48.5..56 deg N (the EPSG areas of the four zones span 49.00..55.93 N; half a degree
// more to the south for points just over the border) and 13.5..25.5 deg E (the outer edges
// of zones 5 and 8, each 1.5 deg from its central meridian). A NaN is outside.
bool InPl2000Area(long double B, long double L) noexcept;

// The zone of a point in the area, L in seconds of arc, as the EPSG areas of use name them:
// zone 5 west of 16 deg 30' E, zone 6 between 16 deg 30' and 19 deg 30', zone 7 between
// 19 deg 30' and 22 deg 30', zone 8 east of 22 deg 30'. A point on 16 deg 30' lies in zone
// 6's area only (zone 5's is west of it), one on 22 deg 30' in zone 7's only; one on
// 19 deg 30' lies in both "between" areas and goes to the first of them, zone 6 (EPSG:2177).
int Pl2000Zone(long double L) noexcept;

// B, L in seconds of arc -> the zone and the point in it; std::nullopt outside the area.
// Errors as GeodeticToGaussKruger (ArithmeticError). Against PROJ (tmerc with each zone's
// parameters, and EPSG:2176..2179) over Poland and along the boundaries: x within 1.9e-7 m,
// y within 1.7e-8 m, m within 5.8e-11, gamma within 8.8e-10 grad (the 7-decimal 200/pi).
std::optional<Pl2000Point> GeodeticToPl2000(long double B, long double L);

// The zone an easting names by its leading digit: 5, 6, 7 or 8 for y (metres) from
// 5000000 up to below 9000000, 0 for any other y (a NaN too).
int Pl2000ZoneOfEasting(long double y) noexcept;

// x (northing), y (easting, with the zone's false easting) in metres -> B, L in seconds of
// arc, in the zone y names (Pl2000ZoneOfEasting); the inverse of GeodeticToPl2000.
// Refused: PlaneRefusal::NoZone when y names no zone; PlaneRefusal::OutsideDomain when the
// point lies outside the PL-2000 area (InPl2000Area) or more than 2 deg from its zone's
// central meridian (the zone's 3 deg strip and half a degree beyond either edge), never
// computed into a meaningless point. Against PROJ's inverse tmerc with each zone's
// parameters over 48.6..55.9 N and up to each zone's edges: B within 1.3e-9, L within
// 1.9e-10 seconds of arc (4e-8 m); back through GeodeticToPl2000 within 1.5e-7 m.
PlaneToGeodeticResult Pl2000ToGeodetic(long double x, long double y);

}  // namespace geodesy
