#include "test_kit/model_bytes.h"

#include <cstddef>

namespace test_kit {

std::string ConstantModelBytes(std::int32_t units) {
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

}  // namespace test_kit
