#pragma once
// The lines of the additional lists, one formatter per list kind (etrf/list_kinds.h):
// geodetic B, L, H on GRS80 (BLH list), PUW 1992 plane coordinates with scale distortion and
// convergence (PUW 1992 list), and the same in the PL-2000 zone of the point with its number
// (PL-2000 list). Pure: safe to use from several threads at once.
#include <string>
#include <string_view>

#include "etrf/list_kinds.h"

namespace etrf {

// Three heading lines each (a rule, the column titles, the rule again).
extern const std::string_view kBlhHeading[3];
extern const std::string_view kPuwHeading[3];
extern const std::string_view kXy2000Heading[3];

// The widened range of PUW 1992: 45..60 deg of latitude and 10..30 deg of longitude, B and
// L in seconds of arc, bounds inside; a NaN is outside.
bool InPuw1992Range(long double B, long double L) noexcept;

// Each appends the point's line. A point whose B, L, H could not be made (point.blh null)
// gets the list's defect line; B, L outside the PUW 1992 range or the PL-2000 area the
// list's out-of-range line; an arithmetic fault in a projection that list's defect line.
void FormatBlhLine(const PointToWrite& point, const LineStyle& style, std::string& line);
void FormatPuw1992Line(const PointToWrite& point, const LineStyle& style, std::string& line);
void FormatPl2000Line(const PointToWrite& point, const LineStyle& style, std::string& line);

}  // namespace etrf
