#pragma once
// Carrying a height anomaly from the model's frame (ETRF2000 ep. 2011.0) into the frame
// the user chose.
#include <string_view>

#include "geodesy/reference_frame.h"

namespace geoid {

// The point on the quasi-geoid above B, L (seconds of arc) at ellipsoidal height `anomaly`
// (metres, ETRF2000) goes through GeodeticToCartesian, Etrf2000ToEtrf89 or
// Etrf2000ToEtrf2005 and CartesianToGeodetic; its new ellipsoidal height is the anomaly in
// that frame. ETRF2000 returns `anomaly` unchanged. Meant for the model's area (the core's
// inverse conversion needs Y >= 0, Z > 0); raises geodesy::ArithmeticError from the core.
// Accuracy: within 1e-9 m of a 50-digit evaluation of the same parameters (tests).
// `frame` must be Etrf89, Etrf2005 or Etrf2000 (std::invalid_argument otherwise).
long double CarryAnomalyIntoFrame(long double B, long double L, long double anomaly,
                                  geodesy::ReferenceFrame frame);

// The text written after each result line for the frame:
// " ETRF-89(PL)", " ETRF-2005 ep.2008.13", " ETRF-2000 ep.2011 ".
std::string_view FrameLabel(geodesy::ReferenceFrame frame);

}  // namespace geoid
