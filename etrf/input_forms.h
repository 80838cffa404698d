#pragma once
// The forms an input list of KOORDEX may take, one row each: geocentric X, Y, Z (as always),
// geodetic B, L, H on GRS80, and the plane x, y of PUW 1992 and of PL-2000. Each form is read
// as KOORDEX writes its own list of that form (headings skipped, what follows the numbers
// ignored) and as plain lines of a name and numbers; the one record reader of the run and
// the map alike.
#include <string_view>

#include "etrf/frame_lists.h"
#include "geodesy/grs80.h"
#include "geodesy/list_fields.h"

namespace etrf {

enum class InputForm : int { Xyz = 0, Blh = 1, Puw1992 = 2, Pl2000 = 3 };

// What one input line is.
struct InputRecord {
    enum class Kind {
        Skipped,  // too few fields, or a heading line of the form's list: no line anywhere
        Defect,   // numbers that do not read, or a position that cannot be: the defect line
        Outside,  // a plane position outside the system's area: the out-of-area line
        Point,    // `position` holds the point
    };
    Kind kind = Kind::Skipped;
    std::string_view name;           // the first 16 bytes of field 1 (not for Skipped)
    geodesy::Cartesian position{};   // X, Y, Z in metres in the input frame
    // B, L, H came without H (every plane form, a BLH line without one): `position` was made
    // with H = 0 m and no height or X, Y, Z of the point may be written.
    bool heightMissing = false;
};

struct InputFormRow {
    InputForm form;
    std::string_view windowItem;    // the window's item: "XYZ", "BLH", "PUW 1992", "PL-2000"
    std::string_view batchOption;   // koordex-batch --input: "xyz", "blh", "puw92", "pl2000"
    std::string_view FrameLists::*list;  // the form's list of a frame: XYZ_, blh_, xy92_, xy2000_
    // The out-of-area line of the form's plane system after the name and a blank, as the
    // additional list of that system writes it; empty for the forms without one.
    std::string_view outsideText;
    // Reads `line` already split into `fields` (fields.Count() > 0).
    InputRecord (*read)(const geodesy::LineFields& fields);
};

// The four forms in the order of the window's items.
extern const InputFormRow kInputForms[4];
const InputFormRow& RowOfInputForm(InputForm form);

// The form's list of `frame` ("blh_2000"); `frame` must be chosen.
std::string_view InputListName(InputForm form, geodesy::ReferenceFrame frame);

// Splits `line` into `fields` and reads it as a record of `form`.
InputRecord ReadInputRecord(InputForm form, std::string_view line, geodesy::LineFields& fields);

}  // namespace etrf
