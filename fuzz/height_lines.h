#pragma once
// The lines a height run writes, taken apart after the name, and where a position falls in
// the model's grid; a column out of its place breaks the property, with `where` naming the
// line.
#include <span>
#include <string>
#include <string_view>

#include "fuzz/field_reading.h"
#include "fuzz/reference_text.h"

namespace fuzz {

// Where B, L (seconds of arc) fall in the grid of the models: u rows, v columns of 0.01
// degree from 48 N, 13 E; `inside` and `outside` its bounds by more than `edge` (of u, v),
// where they may round either way.
struct ModelReach {
    long double u, v;
    bool inside, outside;
};
ModelReach ModelReachOf(long double B, long double L, long double edge);

// B and L echoed after the name: a blank before each column, degrees and minutes in 2
// columns as read, seconds in 8 with 5 decimals (as read when exact). `readByField` is
// indexed by field number, 2 to 7.
void CheckWrittenDms(LineCursor& cursor, std::span<const FieldReading> readByField,
                     const std::string& where);

// A blank, the height in `width` columns with 3 decimals (metres), then `after` to the end
// of the line.
long double ReadWrittenHeight(LineCursor& cursor, int width, std::string_view after,
                              const std::string& where);

// How far a written height may lie from `expected` (metres): half its last decimal, the
// frame step's `frameStep` and a plane position's `planeError`; in scientific notation its
// four digits.
long double HeightTolerance(long double expected, long double frameStep, long double planeError);

}  // namespace fuzz
