#pragma once
// Bilinear interpolation of the height anomaly N in the model grid.
#include <optional>

#include "geoid/model_grid.h"

namespace geoid {

// N in metres in the model's frame (ETRF2000 ep. 2011.0), or no value: the point lies
// outside the model's area.
using HeightAnomaly = std::optional<long double>;

// B, L in seconds of arc. Accepts exactly the points with -1 < u < 801 and -1 < v < 1201,
// where u = (B/3600 - 48) * 100 and v = (L/3600 - 13) * 100: the grid and a band 0.01 deg
// wide around it, in which the border cell is extrapolated linearly. On the northern and
// eastern border lines only the border nodes count. B or L whose cell index does not fit
// a 64-bit integer (absurd seconds) is outside. All arithmetic in 80 bits, in the order:
//   N = (1-p)*N00*(1-q) + N10*p*(1-q) + N11*p*q + (1-p)*N01*q,  Nrc = stored * 0.00001.
// Accuracy: the bilinear surface through the nodes to the last bits of the 80-bit
// arithmetic (a model whose value k is k gives (1201u + v) * 1e-5 m within 1e-15 m).
// Against PROJ's vgridshift on the grid the model was sampled from (0.01-deg grid at the
// same nodes): within 0.00001 m (the model's rounding).
HeightAnomaly InterpolateHeightAnomaly(const ModelGrid& grid, long double B, long double L) noexcept;

// The same on the process's grid.
HeightAnomaly InterpolateHeightAnomaly(long double B, long double L) noexcept;

// The two halves of InterpolateHeightAnomaly, for a caller that fetches the cells of
// several points from memory before it interpolates in them (the result is the same).
struct GridCell {
    int row;       // i: the cell's southern row, 0..799
    int column;    // j: the cell's western column, 0..1199
    long double p;  // u - i
    long double q;  // v - j
};
// Steps 1 to 5: the cell and weights of B, L (seconds of arc), or nothing outside the area.
std::optional<GridCell> LocateGridCell(long double B, long double L) noexcept;
// Steps 6 and 7: N in metres.
long double InterpolateInCell(const ModelGrid& grid, const GridCell& cell) noexcept;
// Asks the processor to bring the cell's four nodes into its cache.
void PrefetchGridCell(const ModelGrid& grid, const GridCell& cell) noexcept;

}  // namespace geoid
