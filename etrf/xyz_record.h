#pragma once
// KOORDEX's one reading of an input line: the run, the map and the fuzz targets all take a
// record from its line here.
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
        Point,
    };
    Kind kind = Kind::NoRecord;
    std::string_view name;  // the first 16 bytes of field 1 (Windows-1250), into the line
    bool nameCut = false;   // field 1 is longer: the record's line writes it cut
    geodesy::Cartesian xyz{};  // metres, the input frame; Point only
};

// Whether X, Y, Z (metres) lie farther than 1000000 m from the geocentre, as a real point
// of the Earth does; false too when the test overflows.
bool PlausibleGeocentricDistance(long double X, long double Y, long double Z);

// Fields: 1 name, 2-4 X, Y, Z in metres; later fields are ignored. Commas read by the
// decimal-comma rule (geodesy/comma_reading.h); the name keeps the bytes it was written with.
// `fields` is scratch space, reused from line to line; the record points into `line`.
XyzRecord ReadXyzRecord(std::string_view line, geodesy::LineFields& fields);

}  // namespace etrf
