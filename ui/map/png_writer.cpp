#include "ui/map/png_writer.h"

#include "ui/map/deflate.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace ui::map {
namespace {

std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

void PutBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

void PutChunk(std::string& out, const char (&type)[5], const std::string& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    std::string body(type, 4);
    body += data;
    out += body;
    PutBigEndian(out, Crc32(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
}

}  // namespace

std::uint32_t Crc32(const std::uint8_t* bytes, std::size_t count, std::uint32_t crc) {
    static const std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();
    crc = ~crc;
    for (std::size_t i = 0; i < count; ++i) crc = kCrcTable[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t Adler32(const std::uint8_t* bytes, std::size_t count, std::uint32_t adler) {
    std::uint32_t a = adler & 0xFFFF, b = adler >> 16;
    for (std::size_t i = 0; i < count; ++i) {
        a = (a + bytes[i]) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

std::string EncodePng(int widthPx, int heightPx, const std::vector<std::uint8_t>& rgb) {
    if (widthPx <= 0 || heightPx <= 0 ||
        rgb.size() != static_cast<std::size_t>(widthPx) * heightPx * 3) {
        throw std::invalid_argument("EncodePng: the pixels do not fill the image");
    }
    // Each row behind filter type 0 (none).
    const std::size_t rowBytes = static_cast<std::size_t>(widthPx) * 3;
    std::vector<std::uint8_t> raw;
    raw.reserve((rowBytes + 1) * heightPx);
    for (int y = 0; y < heightPx; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), rgb.begin() + y * rowBytes, rgb.begin() + (y + 1) * rowBytes);
    }
    std::string zlib;
    zlib.push_back(0x78);  // deflate, 32 KiB window
    zlib.push_back(0x01);  // no preset dictionary, check bits make 0x7801 a multiple of 31
    zlib += DeflateBytes(raw);
    PutBigEndian(zlib, Adler32(raw.data(), raw.size()));

    std::string png("\x89PNG\r\n\x1A\n", 8);
    std::string header;
    PutBigEndian(header, static_cast<std::uint32_t>(widthPx));
    PutBigEndian(header, static_cast<std::uint32_t>(heightPx));
    header += std::string("\x08\x02\x00\x00\x00",
                          5);  // 8 bits, truecolour, deflate, filters, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", zlib);
    PutChunk(png, "IEND", "");
    return png;
}

}  // namespace ui::map
