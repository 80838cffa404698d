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

std::optional<GridCell> LocateGridCell(long double B, long double L) noexcept {
    const long double u = (B / 3600.0L - 48.0L) * 100.0L;
    const long double v = (L / 3600.0L - 13.0L) * 100.0L;

    std::int64_t i = 0;
    std::int64_t j = 0;
    if (!TruncateIndex(u, i) || !TruncateIndex(v, j)) return std::nullopt;
    if (i == kModelRows - 1) i = kModelRows - 2;
    if (j == kModelColumns - 1) j = kModelColumns - 2;
    if (i < 0 || i > kModelRows - 2 || j < 0 || j > kModelColumns - 2) return std::nullopt;

    return GridCell{static_cast<int>(i), static_cast<int>(j), u - static_cast<long double>(i),
                    v - static_cast<long double>(j)};
}

long double InterpolateInCell(const ModelGrid& grid, const GridCell& cell) noexcept {
    const long double p = cell.p;
    const long double q = cell.q;
    const long double n00 = grid.At(cell.row, cell.column) * kMetresPerUnit;
    const long double n10 = grid.At(cell.row + 1, cell.column) * kMetresPerUnit;
    const long double n11 = grid.At(cell.row + 1, cell.column + 1) * kMetresPerUnit;
    const long double n01 = grid.At(cell.row, cell.column + 1) * kMetresPerUnit;

    return (1.0L - p) * n00 * (1.0L - q) + n10 * p * (1.0L - q) + n11 * p * q +
           (1.0L - p) * n01 * q;
}

void PrefetchGridCell(const ModelGrid& grid, const GridCell& cell) noexcept {
#if defined(__GNUC__)
    __builtin_prefetch(&grid.value[static_cast<std::size_t>(cell.row) * kModelColumns + cell.column]);
    __builtin_prefetch(&grid.value[static_cast<std::size_t>(cell.row + 1) * kModelColumns + cell.column]);
#else
    (void)grid;
    (void)cell;
#endif
}

HeightAnomaly InterpolateHeightAnomaly(const ModelGrid& grid, long double B,
                                       long double L) noexcept {
    const std::optional<GridCell> cell = LocateGridCell(B, L);
    if (!cell) return std::nullopt;
    return InterpolateInCell(grid, *cell);
}

HeightAnomaly InterpolateHeightAnomaly(long double B, long double L) noexcept {
    return InterpolateHeightAnomaly(ProcessModelGrid(), B, L);
}

}  // namespace geoid
