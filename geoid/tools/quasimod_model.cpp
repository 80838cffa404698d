// quasimod-model: builds the quasi-geoid model file from vertical grids (GTX, GeoTIFF).
//   quasimod-model --output FILE GRID [GRID...]
// Each of the 801 x 1201 nodes (48..56 deg N, 13..25 deg E, every 0.01 deg) takes the value
// of the first grid that covers it, interpolated bilinearly as PROJ's vgridshift does and
// checked against PROJ itself, rounded to 0.00001 m and stored as little-endian int32, row
// by row from the south, west to east. A grid covers a node when every grid node that
// carries weight there holds data. Prints the range of values, how many nodes each grid
// gave and the grids' credit lines. A node that no grid covers is an error naming it.
// Exit 0: written; 1: failed; 2: usage error.
#include <algorithm>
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
#include "geoid/tools/proj_grid_probe.h"
#include "geoid/tools/vertical_grid.h"

namespace {

constexpr int kExitWritten = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
// Our interpolation and PROJ's may differ in the last bits only.
constexpr double kAgreementWithProj = 1e-6;  // metres

constexpr std::string_view kUsage =
    "Usage: quasimod-model --output FILE GRID [GRID...]\n"
    "Samples the vertical grids (GTX, GeoTIFF; the first that covers a node wins) at the\n"
    "801 x 1201 nodes of the quasi-geoid model and writes the model file FILE.\n";

// Node coordinates from whole hundredths of a degree, so that they are exact decimals.
double NodeLatitude(int row) { return (4800 + row) / 100.0; }
double NodeLongitude(int column) { return (1300 + column) / 100.0; }

struct Source {
    geoid::VerticalGrid grid;
    std::unique_ptr<geoid::ProjGridProbe> proj;
    std::size_t nodes = 0;
};

class BuildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string NodeName(int row, int column) {
    char text[96];
    std::snprintf(text, sizeof text, "B = %.2f deg, L = %.2f deg (row %d, column %d)",
                  NodeLatitude(row), NodeLongitude(column), row, column);
    return text;
}

// The node's value in 0.00001 m from the first source that covers it, or nothing.
std::optional<std::int32_t> SampleNode(std::vector<Source>& sources, int row, int column) {
    const double lat = NodeLatitude(row), lon = NodeLongitude(column);
    for (Source& source : sources) {
        const auto metres = geoid::SampleVerticalGrid(source.grid, lat, lon);
        if (!metres) continue;
        const auto byProj = source.proj->At(lat, lon);
        if (!byProj || std::fabs(*byProj - *metres) > kAgreementWithProj) {
            throw BuildError(source.grid.path + " is read differently by PROJ at node " +
                             NodeName(row, column) + ": " + std::to_string(*metres) + " m here, " +
                             (byProj ? std::to_string(*byProj) + " m" : "no value") + " by PROJ");
        }
        const double units = std::round(*metres * 1e5);
        if (!(std::fabs(units) <= 2147483647.0)) {
            throw BuildError(source.grid.path + ": value " + std::to_string(*metres) +
                             " m at node " + NodeName(row, column) + " does not fit the model");
        }
        ++source.nodes;
        return static_cast<std::int32_t>(units);
    }
    return std::nullopt;
}

void WriteModel(const std::string& path, const std::vector<std::int32_t>& values) {
    std::vector<unsigned char> bytes(values.size() * 4);
    for (std::size_t k = 0; k < values.size(); ++k) {
        const auto u = static_cast<std::uint32_t>(values[k]);
        for (int b = 0; b < 4; ++b) bytes[4 * k + b] = static_cast<unsigned char>(u >> (8 * b));
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw BuildError("cannot write " + path);
}

int Build(const std::string& output, const std::vector<std::string>& gridPaths) {
    std::vector<Source> sources;
    for (const std::string& path : gridPaths) {
        Source source{geoid::ReadVerticalGrid(path), std::make_unique<geoid::ProjGridProbe>(path), 0};
        sources.push_back(std::move(source));
    }

    std::vector<std::int32_t> values(geoid::kModelValueCount);
    std::size_t uncovered = 0;
    int firstRow = -1, firstColumn = -1;
    for (int row = 0; row < geoid::kModelRows; ++row) {
        for (int column = 0; column < geoid::kModelColumns; ++column) {
            const auto units = SampleNode(sources, row, column);
            if (units) {
                values[static_cast<std::size_t>(row) * geoid::kModelColumns + column] = *units;
            } else if (uncovered++ == 0) {
                firstRow = row;
                firstColumn = column;
            }
        }
    }
    if (uncovered > 0) {
        std::string what = "node " + NodeName(firstRow, firstColumn) + " is covered by no grid";
        if (uncovered > 1) what += ", nor are " + std::to_string(uncovered - 1) + " more nodes";
        throw BuildError(what + "; no model written");
    }

    WriteModel(output, values);
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    std::cout.precision(5);
    std::cout << std::fixed << output << ": " << geoid::kModelValueCount << " nodes, N from "
              << *lowest / 1e5 << " m to " << *highest / 1e5 << " m\n";
    for (const Source& source : sources) {
        std::cout << "  " << source.grid.path << ": " << source.nodes << " nodes\n";
    }
    for (const Source& source : sources) {
        if (source.nodes > 0 && !source.grid.credit.empty()) {
            std::cout << "  credit (" << source.grid.path << "): " << source.grid.credit << '\n';
        }
    }
    return kExitWritten;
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
    try {
        return Build(output, grids);
    } catch (const std::exception& failure) {
        std::cerr << "quasimod-model: " << failure.what() << '\n';
        return kExitFailed;
    }
}
