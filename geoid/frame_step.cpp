#include "geoid/frame_step.h"

#include <stdexcept>

#include "geodesy/etrf_transform.h"
#include "geodesy/grs80.h"

namespace geoid {

using geodesy::ReferenceFrame;

long double CarryAnomalyIntoFrame(long double B, long double L, long double anomaly,
                                  ReferenceFrame frame) {
    geodesy::Cartesian moved{};
    switch (frame) {
        case ReferenceFrame::Etrf2000:
            return anomaly;
        case ReferenceFrame::Etrf89:
            moved = geodesy::Etrf2000ToEtrf89(geodesy::GeodeticToCartesian(B, L, anomaly));
            break;
        case ReferenceFrame::Etrf2005:
            moved = geodesy::Etrf2000ToEtrf2005(geodesy::GeodeticToCartesian(B, L, anomaly));
            break;
        default:
            throw std::invalid_argument("CarryAnomalyIntoFrame: no frame chosen");
    }
    // B' and L' are not used: the line repeats B and L as read.
    return geodesy::CartesianToGeodeticHeight(moved.X, moved.Y, moved.Z);
}

std::string_view FrameLabel(ReferenceFrame frame) {
    switch (frame) {
        case ReferenceFrame::Etrf89: return " ETRF-89(PL)";
        case ReferenceFrame::Etrf2005: return " ETRF-2005 ep.2008.13";
        case ReferenceFrame::Etrf2000: return " ETRF-2000 ep.2011 ";
        default: throw std::invalid_argument("FrameLabel: no frame chosen");
    }
}

}  // namespace geoid
