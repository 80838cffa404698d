#include "geodesy/list_fields.h"

#include <algorithm>
#include <array>
#include <climits>

namespace geodesy {

namespace {

// One lookup per byte: the split runs over every line of every list.
constexpr std::array<unsigned char, 256> MakeFieldByteTable() {
    std::array<unsigned char, 256> table{};
    for (int b = 0; b < 256; ++b) table[b] = 1;
    for (unsigned char separator : {0x00, 0x09, 0x20, 0x2C, 0x3B}) table[separator] = 0;
    return table;
}
constexpr std::array<unsigned char, 256> kFieldByte = MakeFieldByteTable();

}  // namespace

int IsFieldChar(unsigned char byte) noexcept { return kFieldByte[byte]; }

int SplitListLine(std::string_view line, LineFields& fields) noexcept {
    // Slots past the earlier Count are empty already (the split below and the default
    // LineFields leave them so); only those the earlier line filled need emptying.
    const int filledBefore = std::clamp(fields.Count, 0, kMaxListFields);

    const char* const bytes = line.data();
    const std::size_t size = line.size();
    std::size_t position = 0;
    int count = 0;
    for (;;) {
        while (position < size && !kFieldByte[static_cast<unsigned char>(bytes[position])])
            ++position;
        if (position == size) break;
        const std::size_t start = position;
        while (position < size && kFieldByte[static_cast<unsigned char>(bytes[position])])
            ++position;
        if (count < INT_MAX) ++count;  // a line of 2^31 fields would need 4 GiB
        if (count <= kMaxListFields) fields.slot[count] = line.substr(start, position - start);
    }

    for (int n = std::min(count, kMaxListFields) + 1; n <= filledBefore; ++n) fields.slot[n] = {};
    fields.Count = count;
    return count;
}

}  // namespace geodesy
