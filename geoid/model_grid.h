#pragma once
// The quasi-geoid model as held in memory: height anomalies in 0.00001 m at the nodes of a
// 0.01-degree grid from 48 to 56 deg N (801 rows, south to north) and 13 to 25 deg E
// (1201 columns, west to east), in ETRF2000 at epoch 2011.0.
#include <cstddef>
#include <climits>
#include <cstdint>

namespace geoid {

inline constexpr int kModelRows = 801;
inline constexpr int kModelColumns = 1201;
inline constexpr std::size_t kModelValueCount =
    static_cast<std::size_t>(kModelRows) * static_cast<std::size_t>(kModelColumns);
// The model file: the values back to back as little-endian int32, nothing else.
inline constexpr std::uintmax_t kModelFileBytes = 4 * kModelValueCount;
inline constexpr const char* kModelFileName = "quasimod_2008R.bin";
// A node without a value: only the model of height differences (quasimod_K86_EVRF2007.bin)
// has such nodes, where one of the two grids it is made from holds none. Far beyond any
// height anomaly or difference, so no real value is ever mistaken for it.
inline constexpr std::int32_t kNoModelValue = INT32_MIN;

// Node (row, column) sits at value[row * 1201 + column]: row r on B = 48 + r * 0.01 deg,
// column c on L = 13 + c * 0.01 deg. Values stay the stored integers; metres are formed only
// when interpolating.
struct ModelGrid {
    std::int32_t value[kModelValueCount];

    std::int32_t At(int row, int column) const noexcept {
        return value[static_cast<std::size_t>(row) * kModelColumns +
                     static_cast<std::size_t>(column)];
    }
};

// The process's one grid: a fixed block, all zeros at start, alive until the program ends.
// Every run loads the model file into it again.
ModelGrid& ProcessModelGrid() noexcept;

}  // namespace geoid
