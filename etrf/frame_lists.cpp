#include "etrf/frame_lists.h"

#include <stdexcept>

namespace etrf {

namespace {
constexpr FrameLists kEtrf89{"XYZ_1989", "XYZ_1989.1", " ETRF-1989 "};
constexpr FrameLists kEtrf2005{"XYZ_2005", "XYZ_2005.1", " ETRF-2005 "};
constexpr FrameLists kEtrf2000{"XYZ_2000", "XYZ_2000.1", " ETRF-2000 "};
}  // namespace

const FrameLists& ListsOfFrame(geodesy::ReferenceFrame frame) {
    switch (frame) {
        case geodesy::ReferenceFrame::Etrf89: return kEtrf89;
        case geodesy::ReferenceFrame::Etrf2005: return kEtrf2005;
        case geodesy::ReferenceFrame::Etrf2000: return kEtrf2000;
        case geodesy::ReferenceFrame::None: break;
    }
    throw std::invalid_argument("ListsOfFrame: no reference frame chosen");
}

}  // namespace etrf
