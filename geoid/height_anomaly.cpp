#include "geoid/height_anomaly.h"

#include <cstdint>

namespace geoid {

namespace {

// Largest magnitude that truncates safely into a 64-bit index; beyond it the index
// "does not fit" and the point is outside.
constexpr long double kIndexLimit = 9.0e18L;
constexpr long double kMetresPerUnit = 0.00001L;

bool TruncateIndex(long double coordinate, std::int64_t& index) noexcept {
    if (!(coordinate > -kIndexLimit && coordinate < kIndexLimit)) return false;
    index = static_cast<std::int64_t>(coordinate);  // toward zero: -0.3 gives 0
    return true;
}

}  // namespace

HeightAnomaly InterpolateHeightAnomaly(const ModelGrid& grid, long double B,
                                       long double L) noexcept {
    const long double u = (B / 3600.0L - 48.0L) * 100.0L;
    const long double v = (L / 3600.0L - 13.0L) * 100.0L;

    std::int64_t i = 0;
    std::int64_t j = 0;
    if (!TruncateIndex(u, i) || !TruncateIndex(v, j)) return std::nullopt;
    if (i == kModelRows - 1) i = kModelRows - 2;
    if (j == kModelColumns - 1) j = kModelColumns - 2;
    if (i < 0 || i > kModelRows - 2 || j < 0 || j > kModelColumns - 2) return std::nullopt;

    const long double p = u - static_cast<long double>(i);
    const long double q = v - static_cast<long double>(j);
    const int row = static_cast<int>(i);
    const int column = static_cast<int>(j);
    const long double n00 = grid.At(row, column) * kMetresPerUnit;
    const long double n10 = grid.At(row + 1, column) * kMetresPerUnit;
    const long double n11 = grid.At(row + 1, column + 1) * kMetresPerUnit;
    const long double n01 = grid.At(row, column + 1) * kMetresPerUnit;

    return (1.0L - p) * n00 * (1.0L - q) + n10 * p * (1.0L - q) + n11 * p * q +
           (1.0L - p) * n01 * q;
}

HeightAnomaly InterpolateHeightAnomaly(long double B, long double L) noexcept {
    return InterpolateHeightAnomaly(ProcessModelGrid(), B, L);
}

}  // namespace geoid
