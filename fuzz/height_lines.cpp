/*
 * Turns a position into grid coordinates and takes a written result line apart from left to right.
 * The position columns must be checked before the height, because both move the same cursor
 * forward. FUZZ_CHECK evaluates its condition once, so cursor steps inside it are taken exactly
 * once.
 */
#include "fuzz/height_lines.h"

#include <cmath>
#include <cstdint>

#include "fuzz/fuzz_check.h"

namespace fuzz {

ModelReach ModelReachOf(long double B, long double L, long double edge) {
    // For example, B = 183600 (51 degrees) gives u = 300 and L = 68400 (19 degrees) gives v = 600.
    const long double u = (B / 3600.0L - 48.0L) * 100.0L, v = (L / 3600.0L - 13.0L) * 100.0L;
    const bool inside = u > -1 + edge && u < 801 - edge && v > -1 + edge && v < 1201 - edge;
    // Within `edge` of a bound both flags are false, so a caller can accept either result. The
    // negated form also makes a NaN position outside.
    const bool outside = !(u > -1 - edge && u < 801 + edge && v > -1 - edge && v < 1201 + edge);
    return ModelReach{u, v, inside, outside};
}

void CheckWrittenDms(LineCursor& cursor, std::span<const FieldReading> readByField,
                     const std::string& where) {
    for (std::size_t n = 2; n <= 7; ++n) {
        FUZZ_CHECK(cursor.Literal(" "), where + ": blank before field " + std::to_string(n));
        const bool seconds = n == 4 || n == 7;
        const auto token = cursor.Aligned(seconds ? 8 : 2);
        FUZZ_CHECK(token, where + ": field " + std::to_string(n) + " not in its columns");
        const FieldReading& read = readByField[n];
        if (!seconds) {
            // The cast needs a good integer reading, already within int32; callers check this
            // first.
            FUZZ_CHECK(*token == std::to_string(static_cast<std::int32_t>(read.value)),
                       where + ": field " + std::to_string(n) + " is not the one read");
            continue;
        }
        FUZZ_CHECK(WrittenNumber(*token, 5), where + ": seconds are not a number");
        // An inexact reading could round to another last digit, so then only the number's form is
        // checked.
        if (read.exact) {
            FUZZ_CHECK(ReferenceFixed(read.value, 8, 5) == RightAligned(*token, 8),
                       where + ": seconds not written as read");
        }
    }
}

long double ReadWrittenHeight(LineCursor& cursor, int width, std::string_view after,
                              const std::string& where) {
    FUZZ_CHECK(cursor.Literal(" "), where + ": blank before the height");
    const auto token = cursor.Aligned(width);
    FUZZ_CHECK(token, where + ": height not in its columns");
    const auto written = WrittenNumber(*token, 3);
    FUZZ_CHECK(written, where + ": height [" + std::string(*token) + "] is not a number");
    FUZZ_CHECK(cursor.Literal(after) && cursor.AtEnd(), where + ": the text after the height");
    return *written;
}

long double HeightTolerance(long double expected, long double frameStep, long double planeError) {
    // Four digits leave a relative rounding error of at most 0.0005; the bound is twice that, and
    // the metre-sized terms no longer matter.
    if (std::fabs(expected) > 1e35L) return std::fabs(expected) * 1e-3L;
    // The tiny factor admits exact halves: 40 m with a frame step of 0.15 allows about 0.1505.
    return 0.0005L * (1 + 1e-9L) + std::fabs(expected) * 1e-17L + frameStep + planeError;
}

}  // namespace fuzz
