// quasimod-model: builds the quasi-geoid model file from vertical grids readable by PROJ.
//   quasimod-model --output FILE GRID [GRID...]
// Each of the 801 x 1201 nodes (48..56 deg N, 13..25 deg E, every 0.01 deg) takes the value
// of the first grid that covers it, sampled bilinearly as PROJ's vgridshift does, rounded to
// 0.00001 m and stored as little-endian int32, row by row from the south, west to east.
// Prints the range of values and how many nodes each grid gave. A node that no grid covers
// is an error naming it. Exit 0: written; 1: failed; 2: usage error.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "geoid/model_grid.h"
#include "geoid/tools/grid_sampler.h"

namespace {

constexpr int kExitWritten = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

constexpr std::string_view kUsage =
    "Usage: quasimod-model --output FILE GRID [GRID...]\n"
    "Samples the vertical grids (GeoTIFF, GTX; the first that covers a node wins) at the\n"
    "801 x 1201 nodes of the quasi-geoid model and writes the model file FILE.\n";

// Node coordinates from whole hundredths of a degree, so that they are exact decimals.
double NodeLatitude(int row) { return (4800 + row) / 100.0; }
double NodeLongitude(int column) { return (1300 + column) / 100.0; }

struct Sampled {
    std::vector<std::int32_t> values = std::vector<std::int32_t>(geoid::kModelValueCount);
    std::vector<std::size_t> nodesPerGrid;
    std::size_t uncovered = 0;
    int firstUncoveredRow = -1;
    int firstUncoveredColumn = -1;
};

bool WriteModel(const std::string& path, const std::vector<std::int32_t>& values) {
    std::vector<unsigned char> bytes(values.size() * 4);
    for (std::size_t k = 0; k < values.size(); ++k) {
        const auto u = static_cast<std::uint32_t>(values[k]);
        bytes[4 * k] = static_cast<unsigned char>(u);
        bytes[4 * k + 1] = static_cast<unsigned char>(u >> 8);
        bytes[4 * k + 2] = static_cast<unsigned char>(u >> 16);
        bytes[4 * k + 3] = static_cast<unsigned char>(u >> 24);
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    std::string output;
    std::vector<std::string> grids;
    for (int k = 1; k < argc; ++k) {
        const std::string_view arg = argv[k];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return kExitWritten;
        }
        if (arg == "--output" || arg == "-o") {
            if (k + 1 >= argc) {
                std::cerr << "quasimod-model: --output needs a file\n" << kUsage;
                return kExitUsage;
            }
            output = argv[++k];
        } else if (arg.starts_with("-")) {
            std::cerr << "quasimod-model: unknown option " << arg << "\n" << kUsage;
            return kExitUsage;
        } else {
            grids.emplace_back(arg);
        }
    }
    if (output.empty() || grids.empty()) {
        std::cerr << kUsage;
        return kExitUsage;
    }

    std::vector<std::unique_ptr<geoid::VerticalGridSampler>> samplers;
    try {
        for (const std::string& grid : grids) {
            samplers.push_back(std::make_unique<geoid::VerticalGridSampler>(grid));
        }
    } catch (const std::exception& failure) {
        std::cerr << "quasimod-model: " << failure.what() << '\n';
        return kExitFailed;
    }

    Sampled sampled;
    sampled.nodesPerGrid.assign(grids.size(), 0);
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -std::numeric_limits<double>::infinity();
    for (int row = 0; row < geoid::kModelRows; ++row) {
        for (int column = 0; column < geoid::kModelColumns; ++column) {
            std::int32_t& stored =
                sampled.values[static_cast<std::size_t>(row) * geoid::kModelColumns + column];
            bool covered = false;
            for (std::size_t g = 0; g < samplers.size() && !covered; ++g) {
                const auto metres = samplers[g]->AtNode(NodeLatitude(row), NodeLongitude(column));
                if (!metres) continue;
                const double units = std::round(*metres * 1e5);
                if (!(std::fabs(units) <= 2147483647.0)) {
                    std::cerr << "quasimod-model: " << grids[g] << ": value " << *metres
                              << " m at node B = " << NodeLatitude(row) << ", L = "
                              << NodeLongitude(column) << " does not fit the model\n";
                    return kExitFailed;
                }
                stored = static_cast<std::int32_t>(units);
                lowest = std::min(lowest, units / 1e5);
                highest = std::max(highest, units / 1e5);
                ++sampled.nodesPerGrid[g];
                covered = true;
            }
            if (!covered && sampled.uncovered++ == 0) {
                sampled.firstUncoveredRow = row;
                sampled.firstUncoveredColumn = column;
            }
        }
    }

    if (sampled.uncovered > 0) {
        std::cerr.precision(2);
        std::cerr << std::fixed << "quasimod-model: node B = "
                  << NodeLatitude(sampled.firstUncoveredRow) << " deg, L = "
                  << NodeLongitude(sampled.firstUncoveredColumn) << " deg (row "
                  << sampled.firstUncoveredRow << ", column " << sampled.firstUncoveredColumn
                  << ") is covered by no grid";
        if (sampled.uncovered > 1) std::cerr << ", nor are " << sampled.uncovered - 1 << " more nodes";
        std::cerr << "; no model written\n";
        return kExitFailed;
    }

    if (!WriteModel(output, sampled.values)) {
        std::cerr << "quasimod-model: cannot write " << output << '\n';
        return kExitFailed;
    }
    std::cout.precision(5);
    std::cout << std::fixed << output << ": " << geoid::kModelValueCount
              << " nodes, N from " << lowest << " m to " << highest << " m\n";
    for (std::size_t g = 0; g < grids.size(); ++g) {
        std::cout << "  " << grids[g] << ": " << sampled.nodesPerGrid[g] << " nodes\n";
    }
    return kExitWritten;
}
