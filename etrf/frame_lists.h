#pragma once
// The fixed names and labels tied to each reference frame in this program's lists.
#include <string_view>

#include "geodesy/reference_frame.h"

namespace etrf {

struct FrameLists {
    std::string_view inputList;   // "XYZ_1989"
    std::string_view resultList;  // "XYZ_1989.1"
    std::string_view blhList;     // "blh_1989" (created in lower case)
    std::string_view puwList;     // "xy92_1989"
    std::string_view label;       // " ETRF-1989 ", 11 characters, written into every line
    std::string_view xy2000List;  // "xy2000_1989"
};

// `frame` must be one of the three frames; None raises std::invalid_argument.
const FrameLists& ListsOfFrame(geodesy::ReferenceFrame frame);

}  // namespace etrf
