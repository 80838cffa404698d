#pragma once
// The lines of the additional lists: geodetic B, L, H on GRS80 (BLH list) and PUW 1992
// plane coordinates with scale distortion and convergence (PUW 1992 list).
#include <string>
#include <string_view>

#include "etrf/run_types.h"
#include "geodesy/grs80.h"

namespace etrf {

// Three heading lines each (a rule, the column titles, the rule again).
extern const std::string_view kBlhHeading[3];
extern const std::string_view kPuwHeading[3];

// The widened range of PUW 1992: 45..60 deg of latitude and 10..30 deg of longitude, B and
// L in seconds of arc, bounds inside; a NaN is outside.
bool InPuw1992Range(long double B, long double L) noexcept;

// Formats one transformed point's lines. Pure: safe to use from several threads at once.
class ExtraLineFormatter {
public:
    ExtraLineFormatter(ReferenceFrame input, ReferenceFrame output, int outputDecimals);

    // Appends the point's BLH line to `blh` and its PUW 1992 line to `puw`; a null target
    // gets nothing. X, Y, Z in metres, in the output frame.
    // - conversion to B, L, H fails (centre, no convergence, or an arithmetic fault):
    //   the defect line in each target;
    // - B outside 45..60 deg or L outside 10..30 deg (bounds inside): the PUW 1992 target
    //   gets the out-of-range line, the BLH target its full line;
    // - an arithmetic fault in the projection: the PUW 1992 defect line.
    // Nothing is appended to a target unless its line is complete.
    void FormatPoint(std::string_view pointName, geodesy::Cartesian point,
                     std::string* blh, std::string* puw) const;

private:
    std::string_view inputLabel_;
    std::string_view outputLabel_;
    int decimals_;
};

}  // namespace etrf
