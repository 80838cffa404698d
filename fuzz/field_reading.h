#pragma once
// One field of an input line as a run reads it, from the reference readings of the rules.
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace fuzz {

struct FieldReading {
    bool good = false;    // a number of the field's kind
    bool either = false;  // a huge mantissa's 80-bit accumulation may decide either way
    long double value = 0;
    bool exact = false;  // correctly rounded, so its text can be predicted
};

// Field `n` (1 for the name) as a 32-bit integer; no value when the line is shorter.
FieldReading ReadIntegerField(const std::vector<std::string_view>& fields, std::size_t n);

// Field `n` as a real; no value when the line is shorter.
FieldReading ReadRealField(const std::vector<std::string_view>& fields, std::size_t n);

// Whole degrees and minutes in seconds of arc as the run sums them in 32 bits: nothing when
// a product or the sum leaves int32.
std::optional<long double> WholeArcSeconds(long double degrees, long double minutes);

// B and L of fields 2 to 4 and 5 to 7 (degrees, minutes, seconds), in seconds of arc as the
// run sums them: nothing when a whole part leaves int32. `readByField` is indexed by field
// number.
struct ArcSecondsRead {
    long double B, L;
};
std::optional<ArcSecondsRead> DmsRead(std::span<const FieldReading> readByField);

}  // namespace fuzz
