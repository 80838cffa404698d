#pragma once
// A PNG of an RGB image, made with the standard library alone: 8-bit truecolour, no
// interlace, the rows unfiltered, the image data deflated (ui/map/deflate.h) in a zlib
// stream. Every PNG reader takes it.
#include <cstdint>
#include <string>
#include <vector>

namespace ui::map {

// `rgb`: red, green, blue of each pixel, row by row from the top (width * height * 3 bytes;
// std::invalid_argument otherwise). Returns the file's bytes.
std::string EncodePng(int widthPx, int heightPx, const std::vector<std::uint8_t>& rgb);

// CRC-32 of PNG chunks (ISO 3309, polynomial 0xEDB88320 reflected) and zlib's Adler-32.
std::uint32_t Crc32(const std::uint8_t* bytes, std::size_t count, std::uint32_t crc = 0);
std::uint32_t Adler32(const std::uint8_t* bytes, std::size_t count, std::uint32_t adler = 1);

}  // namespace ui::map
