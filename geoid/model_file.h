#pragma once
// Loading the model file into a ModelGrid.
#include <cstdint>
#include <string>
#include <system_error>

#include "geoid/model_grid.h"

namespace geoid {

// Where a load shows its progress (the progress window's gauge, a terminal bar, nothing).
// Positions follow a gauge of maximum 190000 advanced by one per value read: it is full
// after the 190000th value and stays full for the rest of the file.
class ModelLoadProgress {
public:
    static constexpr int kMaximum = 190000;
    virtual ~ModelLoadProgress() = default;
    // Called each time the whole percentage of `position` (0..kMaximum) changes.
    virtual void SetPosition(int position) = 0;
};

class SilentModelLoadProgress final : public ModelLoadProgress {
public:
    void SetPosition(int) override {}
};

enum class ModelLoadStatus {
    Loaded,       // every node read
    Missing,      // no file at the path; the grid keeps what it held
    WrongSize,    // not 4 x 801 x 1201 bytes long; nothing read, the grid keeps what it held
    ReadFailure,  // the system failed to open or read it, or it is no file (a folder, a
                  // pipe: `code` says which); the grid may be partly overwritten
    ImplausibleValue,  // a value beyond kPlausibleAnomalyUnits: no height anomaly over Poland
                       // (a byte-swapped or foreign file); the grid is overwritten. A node
                       // without a value (kNoModelValue) is not one.
};

// The largest height anomaly a model of Poland can hold, in its units of 0.00001 m: 200 m
// (the quasi-geoid there lies between about 20 m and 45 m above the ellipsoid).
inline constexpr std::int32_t kPlausibleAnomalyUnits = 20000000;

struct ModelLoadResult {
    ModelLoadStatus status = ModelLoadStatus::Loaded;
    std::uintmax_t fileBytes = 0;  // WrongSize: the file's length in bytes
    std::error_code code;          // ReadFailure: why (platform/file_error.h)
    std::int32_t value = 0;        // ImplausibleValue: the first such value, in 0.00001 m,
    std::size_t node = 0;          // and its node (row × 1201 + column)
};

// Reads the model file at `path` into `grid` in one pass (the file is little-endian int32,
// row by row from the south, west to east within a row) and then reports the gauge
// positions a value-by-value read would have shown. Read through the file layer
// (platform::ReadFileOfSize), like the lists. Never throws for a bad file.
ModelLoadResult LoadModelGrid(const std::string& path, ModelGrid& grid,
                              ModelLoadProgress& progress);

}  // namespace geoid
