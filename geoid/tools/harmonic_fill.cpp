#include "geoid/tools/harmonic_fill.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

namespace geoid {

namespace {

constexpr int kSmoothingSweeps = 3;   // red-black Gauss-Seidel sweeps around each correction
constexpr int kCorrections = 2;       // coarse corrections per level and cycle (a W-cycle)
constexpr int kMostCycles = 100;      // the national grid's offset settles in 13
constexpr int kMostCoarsestSweeps = 20000;
// The coarsest level is solved only as closely as a correction needs: the cycles converge
// whatever is left there.
constexpr long double kCoarsestTolerance = 1e-3L;  // of the largest right-hand side

// One level of the multigrid: on the finest the values themselves, on the coarser ones the
// correction, which is zero at the given nodes. The equation at a free node i is
// degree(i) * u(i) - sum of u over its neighbours = rhs(i).
struct Level {
    int rows = 0, columns = 0;
    std::vector<char> fixed;
    std::vector<long double> u, rhs;
    std::vector<long double> residual;  // room for Restrict

    std::size_t Index(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
               static_cast<std::size_t>(column);
    }
    // Sum of the neighbours' values and how many there are.
    long double NeighbourSum(int row, int column, int& degree) const {
        const std::size_t k = Index(row, column);
        long double sum = 0.0L;
        degree = 0;
        if (row > 0) sum += u[k - columns], ++degree;
        if (row + 1 < rows) sum += u[k + columns], ++degree;
        if (column > 0) sum += u[k - 1], ++degree;
        if (column + 1 < columns) sum += u[k + 1], ++degree;
        return sum;
    }
};

// 1 / degree: multiplying is much cheaper than dividing in 80 bits.
constexpr long double kInverse[5] = {0.0L, 1.0L, 0.5L, 1.0L / 3.0L, 0.25L};

// Red-black successive over-relaxation (Gauss-Seidel at weight 1). Returns the largest
// change of a node.
long double Relax(Level& level, long double weight) {
    long double largest = 0.0L;
    for (int colour = 0; colour < 2; ++colour) {
        for (int row = 0; row < level.rows; ++row) {
            for (int column = (row + colour) % 2; column < level.columns; column += 2) {
                const std::size_t k = level.Index(row, column);
                if (level.fixed[k]) continue;
                int degree = 0;
                const long double sum = level.NeighbourSum(row, column, degree);
                const long double change = weight * ((sum + level.rhs[k]) * kInverse[degree] - level.u[k]);
                level.u[k] += change;
                largest = std::max(largest, std::fabs(change));
            }
        }
    }
    return largest;
}

// The coarse level's right-hand side: the fine residual gathered by the transpose of
// bilinear interpolation (weights 1, 1/2, 1/4), which keeps the unscaled operator's
// magnitude from level to level.
void Restrict(Level& fine, Level& coarse) {
    std::vector<long double>& residual = fine.residual;
    residual.assign(fine.u.size(), 0.0L);
    for (int row = 0; row < fine.rows; ++row) {
        for (int column = 0; column < fine.columns; ++column) {
            const std::size_t k = fine.Index(row, column);
            if (fine.fixed[k]) continue;
            int degree = 0;
            const long double sum = fine.NeighbourSum(row, column, degree);
            residual[k] = fine.rhs[k] - (degree * fine.u[k] - sum);
        }
    }
    for (int row = 0; row < coarse.rows; ++row) {
        for (int column = 0; column < coarse.columns; ++column) {
            const std::size_t k = coarse.Index(row, column);
            coarse.u[k] = 0.0L;
            coarse.rhs[k] = 0.0L;
            if (coarse.fixed[k]) continue;
            long double gathered = 0.0L;
            for (int dr = -1; dr <= 1; ++dr) {
                for (int dc = -1; dc <= 1; ++dc) {
                    const int r = 2 * row + dr, c = 2 * column + dc;
                    if (r < 0 || r >= fine.rows || c < 0 || c >= fine.columns) continue;
                    gathered += residual[fine.Index(r, c)] * ((2 - std::abs(dr)) * (2 - std::abs(dc))) / 4.0L;
                }
            }
            coarse.rhs[k] = gathered;
        }
    }
}

// Adds the coarse correction, interpolated bilinearly, to the fine level's free nodes.
void Prolong(const Level& coarse, Level& fine) {
    for (int row = 0; row < fine.rows; ++row) {
        const int r0 = row / 2, r1 = (row + 1) / 2;
        for (int column = 0; column < fine.columns; ++column) {
            const std::size_t k = fine.Index(row, column);
            if (fine.fixed[k]) continue;
            const int c0 = column / 2, c1 = (column + 1) / 2;
            fine.u[k] += (coarse.u[coarse.Index(r0, c0)] + coarse.u[coarse.Index(r0, c1)] +
                          coarse.u[coarse.Index(r1, c0)] + coarse.u[coarse.Index(r1, c1)]) / 4.0L;
        }
    }
}

// The next coarser level (every second node of every second row), or nothing when the
// grid cannot be halved node on node or the coarser level would have no given node.
bool Coarsen(const Level& fine, Level& coarse) {
    if (fine.rows < 5 || fine.columns < 5 || (fine.rows - 1) % 2 != 0 || (fine.columns - 1) % 2 != 0) {
        return false;
    }
    coarse.rows = (fine.rows + 1) / 2;
    coarse.columns = (fine.columns + 1) / 2;
    const std::size_t count = static_cast<std::size_t>(coarse.rows) * static_cast<std::size_t>(coarse.columns);
    coarse.fixed.assign(count, 0);
    coarse.u.assign(count, 0.0L);
    coarse.rhs.assign(count, 0.0L);
    bool anyFixed = false;
    for (int row = 0; row < coarse.rows; ++row) {
        for (int column = 0; column < coarse.columns; ++column) {
            // Given when its own fine node or one beside it along the row or the column is:
            // a coarse level that put its given nodes further out than the fine one's
            // would overshoot and diverge.
            char fixed = 0;
            for (int r = std::max(2 * row - 1, 0); r <= std::min(2 * row + 1, fine.rows - 1); ++r) {
                for (int c = std::max(2 * column - 1, 0); c <= std::min(2 * column + 1, fine.columns - 1); ++c) {
                    if (r != 2 * row && c != 2 * column) continue;
                    fixed = fixed || fine.fixed[fine.Index(r, c)];
                }
            }
            coarse.fixed[coarse.Index(row, column)] = fixed;
            anyFixed = anyFixed || fixed;
        }
    }
    return anyFixed;
}

// Solves the coarsest level with over-relaxation.
void SolveCoarsest(Level& level) {
    const long double weight =
        2.0L / (1.0L + std::sin(3.14159265358979323846L / std::max(level.rows, level.columns)));
    long double scale = 0.0L;
    for (const long double r : level.rhs) scale = std::max(scale, std::fabs(r));
    for (int sweep = 0; sweep < kMostCoarsestSweeps; ++sweep) {
        if (Relax(level, weight) <= kCoarsestTolerance * scale) return;
    }
}

void Cycle(std::vector<Level>& levels, std::size_t depth) {
    Level& level = levels[depth];
    if (depth + 1 == levels.size()) {
        SolveCoarsest(level);
        return;
    }
    for (int correction = 0; correction < kCorrections; ++correction) {
        for (int sweep = 0; sweep < kSmoothingSweeps; ++sweep) Relax(level, 1.0L);
        Restrict(level, levels[depth + 1]);
        Cycle(levels, depth + 1);
        Prolong(levels[depth + 1], level);
    }
    for (int sweep = 0; sweep < kSmoothingSweeps; ++sweep) Relax(level, 1.0L);
}

}  // namespace

FilledGrid FillHarmonically(int rows, int columns, std::vector<long double> values,
                            const std::vector<char>& given, long double toleranceUnits) {
    const std::size_t count = static_cast<std::size_t>(std::max(rows, 0)) * static_cast<std::size_t>(std::max(columns, 0));
    if (rows < 1 || columns < 1 || values.size() != count || given.size() != count) {
        throw FillError("siatka do wypełnienia i jej dane węzły mają różne rozmiary");
    }
    long double sum = 0.0L;
    std::size_t givenCount = 0;
    for (std::size_t k = 0; k < count; ++k) {
        if (given[k]) {
            sum += values[k];
            ++givenCount;
        }
    }
    if (givenCount == 0) throw FillError("brak danego węzła, od którego można wypełnić siatkę");

    std::vector<Level> levels(1);
    levels[0].rows = rows;
    levels[0].columns = columns;
    levels[0].fixed = given;
    levels[0].rhs.assign(count, 0.0L);
    // The free nodes start at the mean of the given ones.
    const long double mean = sum / static_cast<long double>(givenCount);
    for (std::size_t k = 0; k < count; ++k) {
        if (!given[k]) values[k] = mean;
    }
    levels[0].u = std::move(values);
    for (Level coarse; Coarsen(levels.back(), coarse); coarse = Level{}) levels.push_back(std::move(coarse));

    FilledGrid filled;
    if (givenCount == count) {
        filled.values = std::move(levels[0].u);
        return filled;
    }
    std::vector<long double> before;
    for (filled.cycles = 1; filled.cycles <= kMostCycles; ++filled.cycles) {
        before = levels[0].u;
        Cycle(levels, 0);
        long double largest = 0.0L;
        for (std::size_t k = 0; k < count; ++k) largest = std::max(largest, std::fabs(levels[0].u[k] - before[k]));
        if (largest <= toleranceUnits) {
            filled.values = std::move(levels[0].u);
            return filled;
        }
    }
    throw FillError("wypełnienie nie ustaliło się w " + std::to_string(kMostCycles) + " cyklach");
}

}  // namespace geoid
