#pragma once
// The map's projection: the oblique stereographic projection of a sphere of radius
// 6371000 m touching it at 52 deg N, 19 deg E (about the middle of Poland), scale 1 there.
// Conformal, so the shape of a cluster of points is kept; B and L are taken as the sphere's
// latitude and longitude, which bends the map by less than a hundredth of its scale, far
// below what a map of whole points needs.
//
//   k = 2 / (1 + sin B0 sin B + cos B0 cos B cos(L - L0))
//   x = R k cos B sin(L - L0),  y = R k (cos B0 sin B - sin B0 cos B cos(L - L0))
// (J. P. Snyder, Map Projections - A Working Manual, USGS Professional Paper 1395, 1987,
// formulas 21-2 to 21-4; PROJ's +proj=stere +lat_0=52 +lon_0=19 +R=6371000 is the same map.)
namespace ui::map {

inline constexpr long double kSphereRadiusMetres = 6371000.0L;
inline constexpr long double kCentreLatitudeDegrees = 52.0L;
inline constexpr long double kCentreLongitudeDegrees = 19.0L;

struct PlanePoint {
    long double eastingMetres = 0;
    long double northingMetres = 0;
};

// B, L in degrees (B within -89..89, L within -180..360) -> the plane, metres from the
// centre. Points on the far side of the globe lie far out on the plane; the antipode and its
// nearest surroundings (within about 0.3" of arc) raise geodesy::ArithmeticError.
PlanePoint ProjectDegrees(long double latitudeDegrees, long double longitudeDegrees);

struct DegreesPoint {
    long double latitudeDegrees = 0;
    long double longitudeDegrees = 0;
};

// The inverse, for a plane point within 10000 km of the centre (Snyder 20-14, 21-15):
//   rho = |(x, y)|, c = 2 atan(rho / 2R), B = asin(cos c sin B0 + y sin c cos B0 / rho),
//   L = L0 + atan2(x sin c, rho cos B0 cos c - y sin B0 sin c); the centre for rho = 0.
DegreesPoint UnprojectToDegrees(PlanePoint point);

}  // namespace ui::map
