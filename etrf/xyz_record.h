#pragma once
// KOORDEX's one reading of an input line: the run, the map and the fuzz targets all take a
// record from its line here (the XYZ form; the readers of the other input forms give the
// same record, etrf/input_records.h; each kind's row in etrf::kListKinds names its reader).
#include <string_view>

#include "geodesy/grs80.h"
#include "geodesy/list_fields.h"

namespace etrf {

struct XyzRecord {
    enum class Kind {
        NoRecord,  // fewer than 4 fields: the line makes no line in any list
        Defect,    // X, Y or Z not a number, or the point not farther than 1000000 m from the
                   // geocentre (or so large that the test overflows): the defect line
        UnclearComma,  // commas that cannot be read (geodesy/comma_reading.h): never
                       // computed, the line naming the comma
        Outside,   // a plane position outside its system's area: the out-of-area line
        Point,
    };
    Kind kind = Kind::NoRecord;
    std::string_view name;  // the first 16 bytes of field 1 (Windows-1250), into the line
    bool nameCut = false;   // field 1 is longer: the record's line writes it cut
    // NoRecord: a line the closing message counts as skipped (XYZ: one to three fields);
    // a form's headings are not.
    bool skippedLine = false;
    geodesy::Cartesian xyz{};  // metres, the input frame; Point only
    // The form gave B, L without a height (a plane form, a BLH line without H): `xyz` was
    // made with H = 0 m, and no height or X, Y, Z of the point may be written.
    bool heightMissing = false;
    // Outside: the line the result list gets after the name and a blank (the system's
    // out-of-area text, as its additional list writes it).
    std::string_view outsideText;
};

// Whether X, Y, Z (metres) lie farther than 1000000 m from the geocentre, as a real point
// of the Earth does; false too when the test overflows.
bool PlausibleGeocentricDistance(long double X, long double Y, long double Z);

// Fields: 1 name, 2-4 X, Y, Z in metres; later fields are ignored. Commas read by the
// decimal-comma rule (geodesy/comma_reading.h); the name keeps the bytes it was written with.
// `fields` is scratch space, reused from line to line; the record points into `line`.
XyzRecord ReadXyzRecord(std::string_view line, geodesy::LineFields& fields);

}  // namespace etrf
