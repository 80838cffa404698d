#pragma once
// Independent GRS80 formulas of textbook form, for checking the lists the runs write:
// X, Y, Z from B, L, H, a fixed-point inverse from X, Y, Z, the Gauss-Krueger series in
// powers of the longitude difference for PUW 1992 and the PL-2000 zones, and their inverse
// by Newton's method on that series. Good to millimetres over Poland, which is all the
// checks ask of them.
#include <optional>

namespace fuzz {

struct GeodeticRef {
    long double B;  // seconds of arc
    long double L;  // seconds of arc, 0 up to 360 deg
    long double H;  // metres
};

// For points within some hundreds of km of the ellipsoid, off the polar axis.
GeodeticRef ReferenceGeodetic(long double X, long double Y, long double Z);

struct Puw1992Ref {
    long double x, y;     // metres
    long double sigma;    // (m - 1) * 100000, cm/km
    long double gamma;    // meridian convergence, grads, positive east of 19 E
};

// B, L in seconds of arc, within 45..60 N and 10..30 E.
Puw1992Ref ReferencePuw1992(long double B, long double L);

struct CartesianRef {
    long double X, Y, Z;  // metres
};

// B, L in seconds of arc, H in metres above GRS80.
CartesianRef ReferenceCartesian(long double B, long double L, long double H);

// A Gauss-Krueger zone of GRS80: x = m0 * meridian arc + falseNorthing, y = m0 * easting +
// falseEasting.
struct ZoneRef {
    long double centralMeridian;  // seconds of arc
    long double m0;
    long double falseNorthing, falseEasting;  // metres
};
inline constexpr ZoneRef kPuw1992Zone{19.0L * 3600.0L, 0.9993L, -5300000.0L, 500000.0L};
// PL-2000 zone 5..8: central meridian 3 * zone degrees.
ZoneRef Pl2000ZoneRef(int zone);

// The series of ReferencePuw1992 in any zone; sigma and gamma as there.
Puw1992Ref ReferenceGaussKruger(long double B, long double L, const ZoneRef& zone);

struct PlaneAnglesRef {
    long double B, L;  // seconds of arc
};

// x, y (metres) back to B, L by Newton's method on the series: nothing when it does not
// settle within 1e-6 m (a point beyond any use of the zone).
std::optional<PlaneAnglesRef> ReferencePlaneInverse(long double x, long double y, const ZoneRef& zone);

// Where a list's plane x, y lie by the rules of its system: PUW 1992 within 45..60 N and
// 10..30 E; PL-2000 in the zone y's leading digit names (5..8, else none), within the area
// 48.5..56 N, 13.5..25.5 E and 2 deg of the zone's meridian; bounds inside. Within a margin
// of a bound (where the series may round either way) both are fair.
enum class PlaneSystemRef { Puw1992, Pl2000 };
struct PlanePositionRef {
    bool noZone = false;     // PL-2000: y names no zone
    bool zoneEdge = false;   // y within a hair of a zone's first digit: anything is fair
    bool inside = false, outside = false;  // allowed outcomes; both near a bound
    std::optional<PlaneAnglesRef> at;      // B, L when the series could be inverted
    ZoneRef zone{};
};
PlanePositionRef ReferencePlanePosition(PlaneSystemRef system, long double x, long double y);

// The series' error against the exact projection at longitude L (seconds of arc), metres:
// PL-2000 below 0.2 mm; PUW 1992 below 0.3 mm within 5 deg of 19 E, a few decimetres at the
// corners of its widened range (measured against PROJ's tmerc).
long double ReferenceSeriesError(PlaneSystemRef system, long double L);

}  // namespace fuzz
