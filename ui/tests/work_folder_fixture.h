#pragma once
// A work folder for the main-window tests: lists written byte for byte, the sample lists,
// and a model file of one value everywhere.
#include "test_kit/model_bytes.h"
#include "test_kit/scratch_folder.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace ui::testing {

using test_kit::ConstantModelBytes;

// The sample list `name` of samples/<program>/.
inline std::string SampleBytes(std::string_view program, std::string_view name) {
    return test_kit::FileBytes(std::string(SAMPLES_DIR) + "/" + std::string(program) + "/" +
                                    std::string(name));
}

inline bool Exists(const std::string& path) { return std::filesystem::exists(path); }

}  // namespace ui::testing
