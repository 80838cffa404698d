#pragma once
// Moving a point between two frames through the pivot ETRF2000.
#include "geodesy/grs80.h"
#include "geodesy/reference_frame.h"

namespace etrf {

// X, Y, Z in metres. Equal frames: the point unchanged (no transformation at all).
// Otherwise into ETRF2000 (none from ETRF2000), then out of it (none into ETRF2000):
// ETRF89 <-> ETRF2005 takes two transformations, every other pair one.
geodesy::Cartesian TransformBetweenFrames(geodesy::ReferenceFrame input,
                                          geodesy::ReferenceFrame output,
                                          geodesy::Cartesian point);

}  // namespace etrf
