#pragma once
// Model files made for a test, so that a run's heights are known without the real grid.
#include <cstdint>
#include <string>

namespace test_kit {

// A model file whose every node is `units` x 0.00001 m (801 x 1201 little-endian int32).
std::string ConstantModelBytes(std::int32_t units);

}  // namespace test_kit
