/*
 * Builds model files in memory from a function of row and column, and gives one plane both as node
 * units and in metres.
 */
#include "fuzz/synthetic_models.h"

#include "geoid/model_grid.h"

namespace fuzz {

std::string ModelFileBytes(const std::function<std::int32_t(int row, int column)>& units) {
    std::string bytes(geoid::kModelFileBytes, '\0');
    for (std::size_t k = 0; k < geoid::kModelValueCount; ++k) {
        const int r = static_cast<int>(k / geoid::kModelColumns),
                  c = static_cast<int>(k % geoid::kModelColumns);
        // Unsigned before the shifts, lowest byte first: -2 is stored as FE FF FF FF.
        const std::uint32_t bits = static_cast<std::uint32_t>(units(r, c));
        for (int b = 0; b < 4; ++b)
            bytes[4 * k + static_cast<std::size_t>(b)] = static_cast<char>(bits >> (8 * b));
    }
    return bytes;
}

std::int32_t SyntheticAnomalyUnits(int row, int column) {
    return 3000000 + 100 * row + 50 * column;
}

// The coefficients must stay those of SyntheticAnomalyUnits: (2, 4) gives 3000400 units, 30.004 m.
long double SyntheticAnomaly(long double u, long double v) {
    return (3000000.0L + 100.0L * u + 50.0L * v) * 1e-5L;
}

}  // namespace fuzz
