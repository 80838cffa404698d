#pragma once
// Cutting a list line into fields. Lines are Windows-1250 bytes without their line end.
#include <array>
#include <string_view>

namespace geodesy {

inline constexpr int kMaxListFields = 200;

// The fields of one line, numbered 1 to 200, with their count. Slots are views into the
// line given to SplitListLine: the LineFields is valid only while that line is.
// Lines of more than 200 fields: Count keeps counting every field, slots past 200 are
// not stored (Field(n) gives an empty view for them).
// Slots past min(Count, 200) are always empty; SplitListLine relies on it to empty only
// the slots that the earlier line filled.
struct LineFields {
    std::array<std::string_view, kMaxListFields + 1> slot{};  // slot[0] unused
    int Count = 0;

    // Field n (1-based); empty for n outside 1..min(Count, 200).
    std::string_view Field(int n) const noexcept {
        return (n >= 1 && n <= kMaxListFields && n <= Count) ? slot[n] : std::string_view{};
    }
};

// 1 for a field byte, 0 for a separator byte (NUL, TAB, space, comma, semicolon).
int IsFieldChar(unsigned char byte) noexcept;

// Splits `line` into `fields` (every slot of an earlier line is emptied) and returns the
// count, 0 or more. Runs of separators count as one; leading and trailing separators
// yield no field. Never fails.
int SplitListLine(std::string_view line, LineFields& fields) noexcept;

}  // namespace geodesy
