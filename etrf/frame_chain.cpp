#include "etrf/frame_chain.h"

#include <stdexcept>

#include "geodesy/etrf_transform.h"

namespace etrf {

using geodesy::Cartesian;
using geodesy::ReferenceFrame;

Cartesian TransformBetweenFrames(ReferenceFrame input, ReferenceFrame output, Cartesian point) {
    if (input == ReferenceFrame::None || output == ReferenceFrame::None) {
        throw std::invalid_argument("TransformBetweenFrames: no reference frame chosen");
    }
    if (input == output) return point;

    Cartesian pivot = point;
    if (input == ReferenceFrame::Etrf89) pivot = geodesy::Etrf89ToEtrf2000(point);
    else if (input == ReferenceFrame::Etrf2005) pivot = geodesy::Etrf2005ToEtrf2000(point);

    if (output == ReferenceFrame::Etrf89) return geodesy::Etrf2000ToEtrf89(pivot);
    if (output == ReferenceFrame::Etrf2005) return geodesy::Etrf2000ToEtrf2005(pivot);
    return pivot;
}

}  // namespace etrf
