#pragma once
// The four fixed one-way transformations between ETRF89, ETRF2005 ep. 2008.13 and the
// pivot ETRF2000 ep. 2011.0, on geocentric X, Y, Z in metres.
#include "grs80.h"

namespace geodesy {

struct FrameTransformParameters {
    Cartesian centroid;        // metres
    Cartesian shift;           // metres
    long double c[3][3];       // metres per 100 km from the centroid
};

// X' = ((c11*dX + (X + tX)) + c12*dY) + c13*dZ, likewise Y', Z'; dX = (X - X0) * 1e-5.
// The one formula behind the four operations below; metres in, metres out. Cannot fail
// for finite coordinates (overflow would raise ArithmeticError).
Cartesian ApplyFrameTransform(const FrameTransformParameters& set, Cartesian point);

// Fixed sets, any X, Y, Z in metres; meant for points of Poland. Over Poland ETRF2000 <->
// ETRF89 moves a point by at most 0.127 m, ETRF2000 <-> ETRF2005 by at most 0.030 m; each
// followed by its partner returns the input within 6.3e-9 m (resp. 3e-11 m).
Cartesian Etrf2000ToEtrf89(Cartesian point);
Cartesian Etrf89ToEtrf2000(Cartesian point);
Cartesian Etrf2000ToEtrf2005(Cartesian point);
Cartesian Etrf2005ToEtrf2000(Cartesian point);

}  // namespace geodesy
