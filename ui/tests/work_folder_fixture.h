#pragma once
// A work folder for the main-window tests: lists written byte for byte, the sample lists,
// and a model file of one value everywhere.
#include "test_kit/scratch_folder.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace ui::testing {

// A model file whose every node is `units` x 0.00001 m (801 x 1201 little-endian int32).
inline std::string ConstantModelBytes(std::int32_t units) {
    std::string bytes(801u * 1201u * 4u, '\0');
    const auto u = static_cast<std::uint32_t>(units);
    for (std::size_t at = 0; at < bytes.size(); at += 4) {
        bytes[at] = static_cast<char>(u & 0xFF);
        bytes[at + 1] = static_cast<char>((u >> 8) & 0xFF);
        bytes[at + 2] = static_cast<char>((u >> 16) & 0xFF);
        bytes[at + 3] = static_cast<char>((u >> 24) & 0xFF);
    }
    return bytes;
}

// The sample list `name` of samples/<program>/.
inline std::string SampleBytes(std::string_view program, std::string_view name) {
    return test_kit::FileBytes(std::string(SAMPLES_DIR) + "/" + std::string(program) + "/" +
                                    std::string(name));
}

inline bool Exists(const std::string& path) { return std::filesystem::exists(path); }

}  // namespace ui::testing
