#pragma once
// Commas in list lines. A comma separates fields, but Polish surveyors and spreadsheets write
// decimal commas ("3654553,4383"), which read as two fields would give wrong numbers without a
// word. The rule: a line with a decimal point after the name (the first field: a name such
// as "PKT.1" does not count), or whose only separators are commas, keeps its commas as
// separators; a line without such a decimal point whose fields are separated by blanks,
// tabs or semicolons, where every comma stands between two digits, reads them as decimal
// commas; a line where some commas stand between digits and others do not is unclear and is
// refused, never computed.
#include <string>
#include <string_view>

#include "geodesy/list_fields.h"

namespace geodesy {

enum class CommaUse { Separators, DecimalCommas, Unclear };

// How the commas of `line` (Windows-1250 bytes, no line end) read. A line without a comma
// is Separators.
CommaUse ReadCommaUse(std::string_view line) noexcept;

struct CommaSplit {
    int count = 0;  // as SplitListLine gives it
    CommaUse use = CommaUse::Separators;
};

// Splits `line` after ReadCommaUse: DecimalCommas splits a copy of the line held in
// `decimalLine`, every comma made a decimal point (same length, so a field's offset in it is
// its offset in `line`: FieldInLine); otherwise SplitListLine of `line` itself (an Unclear
// line too, its fields only to name it).
CommaSplit SplitListLineReadingCommas(std::string_view line, std::string& decimalLine,
                                      LineFields& fields);

// The bytes of `field` (a field of `line` or of the copy SplitListLineReadingCommas made of
// it) as `line` holds them: a name keeps the comma it was written with.
std::string_view FieldInLine(std::string_view field, std::string_view line,
                             std::string_view decimalLine) noexcept;

}  // namespace geodesy
