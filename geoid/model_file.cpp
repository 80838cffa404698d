#include "geoid/model_file.h"

#include <bit>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <variant>

#include "platform/file_system.h"
#include "platform/whole_file.h"

namespace geoid {

namespace {


void ToNativeOrder(ModelGrid& grid) noexcept {
    if constexpr (std::endian::native == std::endian::big) {
        for (std::int32_t& v : grid.value) {
            const auto u = static_cast<std::uint32_t>(v);
            v = static_cast<std::int32_t>((u >> 24) | ((u >> 8) & 0xFF00u) |
                                          ((u << 8) & 0xFF0000u) | (u << 24));
        }
    }
}

// The gauge advanced by one per value and clamped at its maximum redraws only when its
// whole percentage changes: at the first position of each percent, 1 to 100.
void ReportGaugePositions(ModelLoadProgress& progress) {
    constexpr std::uintmax_t maximum = ModelLoadProgress::kMaximum;
    constexpr std::uintmax_t lastPosition =
        kModelValueCount < maximum ? kModelValueCount : maximum;
    for (std::uintmax_t percent = 1; percent <= lastPosition * 100 / maximum; ++percent) {
        progress.SetPosition(static_cast<int>((percent * maximum + 99) / 100));
    }
}

}  // namespace

ModelLoadResult LoadModelGrid(const std::string& path, ModelGrid& grid,
                              ModelLoadProgress& progress) {
    // A folder or a pipe in the model's place is told as such, not as a missing file.
    const platform::PathProbe probe = platform::ProbePath(path);
    if (probe.kind == platform::PathKind::Missing) {
        return ModelLoadResult{ModelLoadStatus::Missing, 0, {}};
    }
    if (probe.kind == platform::PathKind::Unreachable) {
        return ModelLoadResult{ModelLoadStatus::ReadFailure, 0, probe.code};
    }
    if (probe.kind == platform::PathKind::NotRegularFile) {
        std::error_code ignored;
        const bool folder = std::filesystem::is_directory(platform::SystemPath(path), ignored);
        return ModelLoadResult{ModelLoadStatus::ReadFailure, 0,
                               folder ? std::error_code(EISDIR, std::generic_category())
                                      : make_error_code(platform::FileRefusal::NotRegularFile)};
    }

    // Straight into the grid, no copy.
    const auto read = platform::ReadFileOfSize(path, reinterpret_cast<char*>(grid.value),
                                               kModelFileBytes);
    if (const auto* failure = std::get_if<platform::FileError>(&read)) {
        return ModelLoadResult{ModelLoadStatus::ReadFailure, 0, failure->code()};
    }
    const std::uintmax_t bytes = std::get<std::uintmax_t>(read);
    if (bytes != kModelFileBytes) return ModelLoadResult{ModelLoadStatus::WrongSize, bytes, {}};

    ToNativeOrder(grid);
    for (std::size_t node = 0; node < kModelValueCount; ++node) {
        const std::int32_t value = grid.value[node];
        // A node without a value (kNoModelValue) is no value to check.
        if (value == kNoModelValue) continue;
        if (value > kPlausibleAnomalyUnits || value < -kPlausibleAnomalyUnits) {
            ModelLoadResult result{ModelLoadStatus::ImplausibleValue, 0, {}};
            result.value = value;
            result.node = node;
            return result;
        }
    }
    ReportGaugePositions(progress);
    return ModelLoadResult{};
}

}  // namespace geoid
