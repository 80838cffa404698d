#pragma once
// The lines of the additional lists: geodetic B, L, H on GRS80 (BLH list), PUW 1992
// plane coordinates with scale distortion and convergence (PUW 1992 list), and the same in
// the PL-2000 zone of the point with its number (PL-2000 list).
#include <string>
#include <string_view>

#include "etrf/run_types.h"
#include "geodesy/gauss_kruger.h"
#include "geodesy/grs80.h"

namespace etrf {

// Three heading lines each (a rule, the column titles, the rule again).
extern const std::string_view kBlhHeading[3];
extern const std::string_view kPuwHeading[3];
extern const std::string_view kXy2000Heading[3];

// The widened range of PUW 1992: 45..60 deg of latitude and 10..30 deg of longitude, B and
// L in seconds of arc, bounds inside; a NaN is outside.
bool InPuw1992Range(long double B, long double L) noexcept;

// Formats one transformed point's lines. Pure: safe to use from several threads at once.
class ExtraLineFormatter {
public:
    ExtraLineFormatter(ReferenceFrame input, ReferenceFrame output, int outputDecimals);

    // Appends the point's BLH line to `blh`, its PUW 1992 line to `puw` and its PL-2000
    // line to `xy2000`; a null target gets nothing. X, Y, Z in metres, in the output frame.
    // - conversion to B, L, H fails (centre, no convergence, or an arithmetic fault):
    //   the defect line in each target;
    // - B outside 45..60 deg or L outside 10..30 deg (bounds inside): the PUW 1992 target
    //   gets the out-of-range line, the BLH target its full line;
    // - B, L outside the PL-2000 area (geodesy::InPl2000Area): the PL-2000 target gets the
    //   out-of-area line;
    // - an arithmetic fault in a projection: that list's defect line.
    // - `heightMissing`: the point came without a height (made with H = 0): the BLH line
    //   gets "brak H" in place of H.
    // Nothing is appended to a target unless its line is complete.
    void FormatPoint(std::string_view pointName, geodesy::Cartesian point,
                     std::string* blh, std::string* puw, std::string* xy2000 = nullptr,
                     bool heightMissing = false) const;

private:
    void FormatPl2000(std::string_view pointName, const geodesy::Geodetic& geodetic,
                      std::string& line) const;
    void AppendPlaneNumbers(const geodesy::GaussKrugerPoint& plane, int zone, long double sigma,
                            std::string_view listLabel, std::string& line) const;

    std::string_view inputLabel_;
    std::string_view outputLabel_;
    int decimals_;
};

}  // namespace etrf
