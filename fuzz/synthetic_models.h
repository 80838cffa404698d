#pragma once
// The synthetic models of the height targets, with a value known at every point.
#include <cstdint>
#include <functional>
#include <string>

namespace fuzz {

// A model file whose node (row from the south, column from the west) holds `units` of
// 0.00001 m.
std::string ModelFileBytes(const std::function<std::int32_t(int row, int column)>& units);

// The quasi-geoid: node (r, c) holds 3000000 + 100 r + 50 c units, so the anomaly is 30 m +
// 0.001 m per row + 0.0005 m per column, a plane that bilinear interpolation and the linear
// extrapolation of the border band reproduce exactly.
std::int32_t SyntheticAnomalyUnits(int row, int column);
// The same plane at u rows, v columns, metres.
long double SyntheticAnomaly(long double u, long double v);

}  // namespace fuzz
