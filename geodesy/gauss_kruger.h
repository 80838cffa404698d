#pragma once
// Gauss-Krueger on GRS80 for any zone: the one projection behind PUW 1992 (puw1992.h) and
// the four zones of PL-2000 (pl2000.h). A zone is its central meridian, its scale there
// and its offsets; the series and the ellipsoid are the same for all.
//
// The method: the conformal latitude chi (J. P. Snyder, Map Projections - A Working Manual,
// U.S. Geological Survey Professional Paper 1395, 1987, among the auxiliary latitudes),
// the transverse Mercator of the conformal sphere (xi', eta'), and Krueger's series from
// there to the plane, whose derivative (sigma, tau) gives the scale and the convergence,
// as in C. F. F. Karney, "Transverse Mercator with an accuracy of a few nanometers",
// J. Geodesy 85 (2011) 475-485, with the series cut after its fourth term.

namespace geodesy {

struct GaussKrugerPoint {
    long double x;      // northing, metres
    long double y;      // easting, metres
    long double m;      // point scale factor (the zone's scale on its central meridian)
    long double gamma;  // meridian convergence, grads, negative east of the central meridian
};

struct GaussKrugerZone {
    const char* name;                          // names the routine in an ArithmeticError
    long double centralMeridianArcSeconds;     // seconds of arc east of Greenwich
    long double scale;                         // on the central meridian
    long double falseNorthingSubtracted;       // metres, subtracted from the northing
    long double falseEasting;                  // metres, added to the easting
};

// B, L in seconds of arc -> x (northing), y (easting) in metres, m the point scale factor,
// gamma the meridian convergence in grads (200/pi held as 63.6619772). Four-term Krueger
// series on the conformal sphere. Meant for up to 11 deg from the central meridian between
// 45 and 60 deg N; outside that it still computes, but |B| >= 90 deg raises ArithmeticError,
// and so does a division by zero or overflow 90 deg from the central meridian. On the
// central meridian: y = the false easting and gamma = 0 exactly.
// Accuracy against PROJ (tmerc, its exact algorithm): see puw1992.h and pl2000.h.
GaussKrugerPoint GeodeticToGaussKruger(long double B, long double L, const GaussKrugerZone& zone);

}  // namespace geodesy
