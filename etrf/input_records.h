#pragma once
// The readers of the input forms beside X, Y, Z (etrf/xyz_record.h): geodetic B, L, H on
// GRS80 and the plane x, y of PUW 1992 and of PL-2000, each reading a line as KOORDEX writes
// its own list of that form (headings skipped, what follows the numbers ignored) and as a
// plain line of a name and numbers, commas read by the decimal-comma rule
// (geodesy/comma_reading.h) as in XYZ. The rows of etrf::kListKinds name them.
#include <string_view>

#include "etrf/xyz_record.h"
#include "geodesy/list_fields.h"

namespace etrf {

// name  B (d m s)  L (d m s)  [H]  [labels]: fewer than 7 fields (the list's headings among
// them) make no record; a field 8 that is no number (a label, the list's own "brak H")
// leaves the point without its height, made with H = 0. B beyond +-90 deg, a d m s that does
// not read, or a point deep inside the Earth: a defect.
XyzRecord ReadBlhRecord(std::string_view line, geodesy::LineFields& fields);

// name x y [what follows], metres: fewer than 3 fields, and the column titles of the
// system's list ("Nr x92 ..." / "Nr x2000 ..."), make no record; a number that does not
// read, or a PL-2000 y that names no zone: a defect; a position outside the system's area
// (geodesy/plane_position.h): Outside. Every point is without its height (made with H = 0).
XyzRecord ReadPuw1992Record(std::string_view line, geodesy::LineFields& fields);
XyzRecord ReadPl2000Record(std::string_view line, geodesy::LineFields& fields);


}  // namespace etrf
