#include "ui/map/deflate.h"

#include <algorithm>
#include <array>

namespace ui::map {
namespace {

constexpr std::size_t kWindowBytes = 32768;
constexpr std::size_t kShortestMatch = 3;
constexpr std::size_t kLongestMatch = 258;
// How many earlier places with the same three bytes are tried: enough for the map's
// repeating rows, few enough to keep a picture's coding within milliseconds.
constexpr int kChainTries = 48;
constexpr int kHashBits = 15;
constexpr std::uint32_t kNoPlace = 0xFFFFFFFFu;

// Length codes 257..285 and distance codes 0..29: each code's smallest value and its extra
// bits (RFC 1951, 3.2.5).
constexpr std::array<std::uint16_t, 29> kLengthBase = {
    3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
    31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtraBits = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1,
                                                           1, 1, 2, 2, 2, 2, 3, 3, 3, 3,
                                                           4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistanceExtraBits = {0, 0, 0, 0, 1, 1, 2,  2,  3,  3,
                                                             4, 4, 5, 5, 6, 6, 7,  7,  8,  8,
                                                             9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Bits into bytes, the first bit the lowest of its byte.
class BitWriter {
public:
    void Put(std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) PutBit((value >> i) & 1u);
    }
    // A Huffman code goes out from its highest bit.
    void PutCode(std::uint32_t code, int length) {
        for (int i = length - 1; i >= 0; --i) PutBit((code >> i) & 1u);
    }
    std::string Finish() {
        if (used_ > 0) out_.push_back(static_cast<char>(current_));
        return std::move(out_);
    }

private:
    void PutBit(std::uint32_t bit) {
        current_ |= bit << used_;
        if (++used_ == 8) {
            out_.push_back(static_cast<char>(current_));
            current_ = 0;
            used_ = 0;
        }
    }
    std::string out_;
    std::uint32_t current_ = 0;
    int used_ = 0;
};

// The fixed literal/length code of `symbol` (0..287), RFC 1951 3.2.6.
void PutFixedSymbol(BitWriter& bits, int symbol) {
    if (symbol < 144) {
        bits.PutCode(0x30 + symbol, 8);
    } else if (symbol < 256) {
        bits.PutCode(0x190 + symbol - 144, 9);
    } else if (symbol < 280) {
        bits.PutCode(symbol - 256, 7);
    } else {
        bits.PutCode(0xC0 + symbol - 280, 8);
    }
}

void PutMatch(BitWriter& bits, std::size_t length, std::size_t distance) {
    const auto lengthCode = static_cast<std::size_t>(
        std::upper_bound(kLengthBase.begin(), kLengthBase.end(), length) - kLengthBase.begin() - 1);
    PutFixedSymbol(bits, static_cast<int>(257 + lengthCode));
    bits.Put(static_cast<std::uint32_t>(length - kLengthBase[lengthCode]),
             kLengthExtraBits[lengthCode]);
    const auto distanceCode = static_cast<std::size_t>(
        std::upper_bound(kDistanceBase.begin(), kDistanceBase.end(), distance) -
        kDistanceBase.begin() - 1);
    bits.PutCode(static_cast<std::uint32_t>(distanceCode), 5);
    bits.Put(static_cast<std::uint32_t>(distance - kDistanceBase[distanceCode]),
             kDistanceExtraBits[distanceCode]);
}

std::uint32_t HashAt(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    const std::uint32_t three = (std::uint32_t{bytes[at]} << 16) |
                                (std::uint32_t{bytes[at + 1]} << 8) | bytes[at + 2];
    return (three * 2654435761u) >> (32 - kHashBits);
}

}  // namespace

std::string DeflateBytes(const std::vector<std::uint8_t>& bytes) {
    BitWriter bits;
    bits.Put(1, 1);  // the last block
    bits.Put(1, 2);  // fixed Huffman codes
    std::vector<std::uint32_t> head(std::size_t{1} << kHashBits, kNoPlace);
    std::vector<std::uint32_t> previous(kWindowBytes, kNoPlace);
    const std::size_t size = bytes.size();
    auto remember = [&](std::size_t at) {
        if (at + kShortestMatch > size) return;
        const std::uint32_t hash = HashAt(bytes, at);
        previous[at % kWindowBytes] = head[hash];
        head[hash] = static_cast<std::uint32_t>(at);
    };
    std::size_t at = 0;
    while (at < size) {
        std::size_t bestLength = 0, bestDistance = 0;
        if (at + kShortestMatch <= size) {
            const std::size_t longest = std::min(kLongestMatch, size - at);
            std::uint32_t candidate = head[HashAt(bytes, at)];
            for (int tries = 0; tries < kChainTries && candidate != kNoPlace; ++tries) {
                const std::size_t distance = at - candidate;
                if (distance > kWindowBytes) break;
                std::size_t length = 0;
                while (length < longest && bytes[candidate + length] == bytes[at + length]) {
                    ++length;
                }
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = distance;
                    if (length == longest) break;
                }
                const std::uint32_t next = previous[candidate % kWindowBytes];
                // An older place only; a slot reused by a newer one ends the chain.
                if (next == kNoPlace || next >= candidate) break;
                candidate = next;
            }
        }
        if (bestLength >= kShortestMatch) {
            PutMatch(bits, bestLength, bestDistance);
            for (std::size_t i = 0; i < bestLength; ++i) remember(at + i);
            at += bestLength;
        } else {
            PutFixedSymbol(bits, bytes[at]);
            remember(at);
            ++at;
        }
    }
    PutFixedSymbol(bits, 256);  // end of block
    return bits.Finish();
}

}  // namespace ui::map
