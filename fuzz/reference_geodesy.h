#pragma once
// Independent GRS80 formulas of textbook form, for checking the lists the runs write:
// a fixed-point inverse from X, Y, Z and the Gauss-Krueger series of PUW 1992. Good to
// millimetres over Poland, which is all the checks ask of them.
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

}  // namespace fuzz
