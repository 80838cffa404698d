#pragma once
// A raw deflate stream (RFC 1951) of some bytes, for the map's PNG: matches of 3 to 258 bytes
// found within the last 32 KiB through hash chains, coded with deflate's fixed Huffman codes
// in one block. The map's large areas of one colour shrink to a few percent of their bytes.
#include <cstdint>
#include <string>
#include <vector>

namespace ui::map {

std::string DeflateBytes(const std::vector<std::uint8_t>& bytes);

}  // namespace ui::map
