#pragma once
// The input and result list of each reference frame and the label its lines carry; the
// additional lists are named by their kind (etrf/list_kinds.h).
#include <string_view>

#include "geodesy/reference_frame.h"

namespace etrf {

struct FrameLists {
    std::string_view inputList;   // "XYZ_1989"
    std::string_view resultList;  // "XYZ_1989.1"
    std::string_view label;       // " ETRF-1989 ", 11 characters, written into every line
};

// `frame` must be one of the three frames; None raises std::invalid_argument.
const FrameLists& ListsOfFrame(geodesy::ReferenceFrame frame);

}  // namespace etrf
