// quasimod-model: builds the quasi-geoid model file from vertical grids (GTX, GeoTIFF).
//   quasimod-model --output FILE [--fill shifted|first] GRID [GRID...]
//   quasimod-model --output FILE --difference GRID_A GRID_B
// Each of the 801 x 1201 nodes (48..56 deg N, 13..25 deg E, every 0.01 deg) takes a grid's
// value interpolated bilinearly as PROJ's vgridshift does and checked against PROJ itself,
// rounded to 0.00001 m and stored as little-endian int32, row by row from the south, west to
// east. A grid covers a node when every grid node that carries weight there holds data.
// --fill shifted (the default): the first grid gives every node it covers; every other node
// takes the value of the next grids (the first of them that covers it) shifted by the first
// grid's offset from them, that offset filled harmonically from the edge of the first
// grid's coverage, so the model has no step there. --fill first: every node takes the value
// of the first grid that covers it. Prints the range of values, how many nodes each grid
// gave, the largest steps between neighbouring nodes and the grids' credit lines. A node
// that no grid covers is an error naming it.
// --difference: the model of height differences, GRID_A minus GRID_B at every node both
// cover, kNoModelValue at every other node (the program treats a point whose cell touches
// such a node as outside the model); an error when no node is covered by both.
// Messages in Polish, UTF-8. Exit 0: written; 1: failed; 2: usage error.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "geoid/model_grid.h"
#include "geoid/tools/harmonic_fill.h"
#include "geoid/tools/proj_grid_probe.h"
#include "geoid/tools/vertical_grid.h"

namespace {

constexpr int kExitWritten = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
// Our interpolation and PROJ's may differ in the last bits only.
constexpr double kAgreementWithProj = 1e-6;  // metres
// The filled offset settles far below the model's 0.00001 m.
constexpr long double kFillTolerance = 1e-10L;  // metres

constexpr std::string_view kUsage =
    "Użycie: quasimod-model --output PLIK [--fill shifted|first] SIATKA [SIATKA...]\n"
    "        quasimod-model --output PLIK --difference SIATKA_A SIATKA_B\n"
    "Próbkuje siatki wysokościowe (GTX, GeoTIFF) w 801 x 1201 węzłach modelu quasi-geoidy\n"
    "i zapisuje plik modelu PLIK.\n"
    "  --fill shifted  (domyślnie) pierwsza SIATKA daje każdy węzeł, który obejmuje; węzły\n"
    "                  poza nią biorą wartość następnych SIATEK (pierwszej, która obejmuje\n"
    "                  węzeł) przesuniętą o odstęp pierwszej SIATKI od nich, wygładzony\n"
    "                  (harmonicznie) od skraju jej zasięgu\n"
    "  --fill first    każdy węzeł bierze wartość pierwszej SIATKI, która go obejmuje\n"
    "  --difference    model różnic wysokości: SIATKA_A minus SIATKA_B w węzłach, które\n"
    "                  obejmują obie; pozostałe węzły bez wartości\n"
    "  --help          ten opis;  --version  wersja\n";

constexpr std::string_view kVersion = "quasimod-model (QUASIMOD_2008R, wersja 3.0)";

enum class FillMode { Shifted, First, Difference };

// Node coordinates from whole hundredths of a degree, so that they are exact decimals.
double NodeLatitude(int row) { return (4800 + row) / 100.0; }
double NodeLongitude(int column) { return (1300 + column) / 100.0; }
std::size_t NodeIndex(int row, int column) {
    return static_cast<std::size_t>(row) * geoid::kModelColumns + static_cast<std::size_t>(column);
}

struct Source {
    geoid::VerticalGrid grid;
    std::unique_ptr<geoid::ProjGridProbe> proj;
    std::size_t nodes = 0;  // nodes of the model it gave
};

class BuildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string NodeName(int row, int column) {
    char text[96];
    std::snprintf(text, sizeof text, "B = %.2f°, L = %.2f° (wiersz %d, kolumna %d)",
                  NodeLatitude(row), NodeLongitude(column), row, column);
    return text;
}

// The source's value at the node in metres, or nothing where it does not cover the node.
std::optional<double> SampleNode(Source& source, int row, int column) {
    const double lat = NodeLatitude(row), lon = NodeLongitude(column);
    const auto metres = geoid::SampleVerticalGrid(source.grid, lat, lon);
    if (!metres) return std::nullopt;
    const auto byProj = source.proj->At(lat, lon);
    if (!byProj || std::fabs(*byProj - *metres) > kAgreementWithProj) {
        throw BuildError(source.grid.path + " PROJ odczytuje inaczej w węźle " +
                         NodeName(row, column) + ": tu " + std::to_string(*metres) + " m, PROJ: " +
                         (byProj ? std::to_string(*byProj) + " m" : "brak wartości"));
    }
    return metres;
}

// The value of the first of `sources` that covers the node, and which one, or nothing.
struct Sample {
    double metres;
    Source* source;
};
std::optional<Sample> SampleFirst(std::vector<Source*>& sources, int row, int column) {
    for (Source* source : sources) {
        if (const auto metres = SampleNode(*source, row, column)) return Sample{*metres, source};
    }
    return std::nullopt;
}

// Metres as the model's 0.00001 m, rounded half away from zero.
std::int32_t ModelUnits(long double metres, const std::string& from, int row, int column) {
    const long double units = std::round(metres * 1e5L);
    if (!(std::fabs(units) <= 2147483647.0L)) {
        throw BuildError(from + ": wartość " + std::to_string(static_cast<double>(metres)) +
                         " m w węźle " + NodeName(row, column) + " nie mieści się w modelu");
    }
    return static_cast<std::int32_t>(units);
}

// Counts the nodes no grid covered and throws, naming the first of them.
class Uncovered {
public:
    void Add(int row, int column) {
        if (count_++ == 0) row_ = row, column_ = column;
    }
    void ThrowIfAny(const std::string& byWhat) const {
        if (count_ == 0) return;
        std::string what = "węzła " + NodeName(row_, column_) + " nie obejmuje " + byWhat;
        if (count_ > 1) what += " (ani " + std::to_string(count_ - 1) + " dalszych węzłów)";
        throw BuildError(what + "; model nie został zapisany");
    }

private:
    std::size_t count_ = 0;
    int row_ = -1, column_ = -1;
};

struct BuiltModel {
    std::vector<std::int32_t> values;  // 0.00001 m, in the file's order
    std::vector<char> fromFirst;       // the node is the first grid's own value
    // The shifted fill only: the range of the filled offset (metres) and the cycles it took.
    std::optional<long double> lowestOffset, highestOffset;
    int fillCycles = 0;
};

// Every node from the first source that covers it.
BuiltModel FirstGridWins(std::vector<Source>& sources) {
    std::vector<Source*> order;
    for (Source& source : sources) order.push_back(&source);
    BuiltModel model{std::vector<std::int32_t>(geoid::kModelValueCount),
                     std::vector<char>(geoid::kModelValueCount, 0), {}, {}, 0};
    Uncovered uncovered;
    for (int row = 0; row < geoid::kModelRows; ++row) {
        for (int column = 0; column < geoid::kModelColumns; ++column) {
            if (const auto sample = SampleFirst(order, row, column)) {
                model.values[NodeIndex(row, column)] = ModelUnits(sample->metres, sample->source->grid.path, row, column);
                model.fromFirst[NodeIndex(row, column)] = sample->source == order.front();
                ++sample->source->nodes;
            } else {
                uncovered.Add(row, column);
            }
        }
    }
    uncovered.ThrowIfAny("żadna siatka");
    return model;
}

// The first source's nodes as they are; the others from the next sources shifted by the
// first's offset from them, filled harmonically outside its coverage.
BuiltModel ShiftedFill(std::vector<Source>& sources) {
    Source& main = sources.front();
    std::vector<Source*> fill;
    for (std::size_t k = 1; k < sources.size(); ++k) fill.push_back(&sources[k]);

    std::vector<long double> offset(geoid::kModelValueCount, 0.0L);
    std::vector<char> given(geoid::kModelValueCount, 0);
    std::vector<double> mainMetres(geoid::kModelValueCount, 0.0);
    std::vector<Sample> under(geoid::kModelValueCount, Sample{0.0, nullptr});
    Uncovered uncovered;
    for (int row = 0; row < geoid::kModelRows; ++row) {
        for (int column = 0; column < geoid::kModelColumns; ++column) {
            const std::size_t k = NodeIndex(row, column);
            const auto fillSample = SampleFirst(fill, row, column);
            if (!fillSample) {
                uncovered.Add(row, column);
                continue;
            }
            under[k] = *fillSample;
            if (const auto metres = SampleNode(main, row, column)) {
                mainMetres[k] = *metres;
                given[k] = 1;
                offset[k] = static_cast<long double>(*metres) - fillSample->metres;
            }
        }
    }
    uncovered.ThrowIfAny("żadna z siatek po pierwszej (wypełnienie musi objąć każdy węzeł)");
    if (std::find(given.begin(), given.end(), 1) == given.end()) {
        throw BuildError(main.grid.path + " nie obejmuje żadnego węzła modelu: nie ma odstępu, "
                                          "o który można przesunąć wypełnienie");
    }

    const geoid::FilledGrid filled =
        geoid::FillHarmonically(geoid::kModelRows, geoid::kModelColumns, offset, given, kFillTolerance);
    BuiltModel model{std::vector<std::int32_t>(geoid::kModelValueCount), given, {}, {}, filled.cycles};
    for (int row = 0; row < geoid::kModelRows; ++row) {
        for (int column = 0; column < geoid::kModelColumns; ++column) {
            const std::size_t k = NodeIndex(row, column);
            if (given[k]) {
                model.values[k] = ModelUnits(mainMetres[k], main.grid.path, row, column);
                ++main.nodes;
            } else {
                model.values[k] = ModelUnits(under[k].metres + filled.values[k], under[k].source->grid.path, row, column);
                ++under[k].source->nodes;
            }
        }
    }
    const auto [lowest, highest] = std::minmax_element(filled.values.begin(), filled.values.end());
    model.lowestOffset = *lowest;
    model.highestOffset = *highest;
    return model;
}

// Largest differences between neighbouring nodes along a row or a column, in metres: both
// nodes from the first grid, one from it and one not (the edge of its coverage), neither.
struct Steps {
    double inside = 0, edge = 0, outside = 0;
};
Steps LargestSteps(const std::vector<std::int32_t>& values, const std::vector<char>& fromFirst) {
    Steps steps;
    auto compare = [&](std::size_t a, std::size_t b) {
        const double step = std::fabs(static_cast<double>(values[a]) - values[b]) / 1e5;
        double& largest = fromFirst[a] && fromFirst[b] ? steps.inside
                          : fromFirst[a] || fromFirst[b] ? steps.edge
                                                         : steps.outside;
        largest = std::max(largest, step);
    };
    for (int row = 0; row < geoid::kModelRows; ++row) {
        for (int column = 0; column < geoid::kModelColumns; ++column) {
            if (column + 1 < geoid::kModelColumns) compare(NodeIndex(row, column), NodeIndex(row, column + 1));
            if (row + 1 < geoid::kModelRows) compare(NodeIndex(row, column), NodeIndex(row + 1, column));
        }
    }
    return steps;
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
    if (!out) throw BuildError("nie można zapisać " + path);
}

void PrintCredits(const std::vector<Source>& sources) {
    for (const Source& source : sources) {
        if (source.nodes > 0 && !source.grid.credit.empty()) {
            std::cout << "  uznanie autorstwa (" << source.grid.path << "): " << source.grid.credit
                      << '\n';
        }
    }
}

// The model of height differences: the first grid minus the second where both cover the
// node, no value elsewhere.
int BuildDifference(const std::string& output, std::vector<Source>& sources) {
    if (sources.size() != 2) {
        throw BuildError("--difference wymaga dokładnie dwóch siatek");
    }
    Source& minuend = sources[0];
    Source& subtrahend = sources[1];
    std::vector<std::int32_t> values(geoid::kModelValueCount, geoid::kNoModelValue);
    std::size_t valued = 0;
    std::int32_t lowest = INT32_MAX, highest = INT32_MIN;
    for (int row = 0; row < geoid::kModelRows; ++row) {
        for (int column = 0; column < geoid::kModelColumns; ++column) {
            const auto a = SampleNode(minuend, row, column);
            if (!a) continue;
            const auto b = SampleNode(subtrahend, row, column);
            if (!b) continue;
            // The difference of the two float32 values, exact in double.
            const std::int32_t units = ModelUnits(static_cast<long double>(*a) - *b,
                                                  minuend.grid.path, row, column);
            values[NodeIndex(row, column)] = units;
            lowest = std::min(lowest, units);
            highest = std::max(highest, units);
            ++valued;
        }
    }
    if (valued == 0) {
        throw BuildError(minuend.grid.path + " i " + subtrahend.grid.path +
                         " nie obejmują razem żadnego węzła modelu; model nie został zapisany");
    }
    minuend.nodes = subtrahend.nodes = valued;
    WriteModel(output, values);
    std::cout.precision(5);
    std::cout << std::fixed << output << ": różnice " << minuend.grid.path << " minus "
              << subtrahend.grid.path << " w " << valued << " z " << geoid::kModelValueCount
              << " węzłów, od " << lowest / 1e5 << " m do " << highest / 1e5
              << " m; pozostałe węzły bez wartości\n";
    PrintCredits(sources);
    return kExitWritten;
}

int Build(const std::string& output, FillMode mode, const std::vector<std::string>& gridPaths) {
    std::vector<Source> sources;
    for (const std::string& path : gridPaths) {
        Source source{geoid::ReadVerticalGrid(path), std::make_unique<geoid::ProjGridProbe>(path), 0};
        sources.push_back(std::move(source));
    }

    if (mode == FillMode::Difference) return BuildDifference(output, sources);
    const BuiltModel model =
        mode == FillMode::Shifted && sources.size() > 1 ? ShiftedFill(sources) : FirstGridWins(sources);
    WriteModel(output, model.values);

    const auto [lowest, highest] = std::minmax_element(model.values.begin(), model.values.end());
    std::cout.precision(5);
    std::cout << std::fixed << output << ": " << geoid::kModelValueCount << " węzłów, N od "
              << *lowest / 1e5 << " m do " << *highest / 1e5 << " m\n";
    for (const Source& source : sources) {
        std::cout << "  " << source.grid.path << ": " << source.nodes << " węzłów\n";
    }
    const std::string& first = sources.front().grid.path;
    if (model.lowestOffset && model.highestOffset) {
        std::cout << "  wypełnienie: przesunięte o odstęp " << first << " od następnych siatek, "
                  << static_cast<double>(*model.lowestOffset) << " m do "
                  << static_cast<double>(*model.highestOffset) << " m, wygładzony harmonicznie w "
                  << model.fillCycles << " cyklach\n";
    }
    if (sources.size() > 1) {
        const Steps steps = LargestSteps(model.values, model.fromFirst);
        std::cout << "  największy skok między sąsiednimi węzłami: " << steps.inside
                  << " m wewnątrz " << first << ", " << steps.edge << " m na skraju jej zasięgu, "
                  << steps.outside << " m poza nim\n";
    }
    PrintCredits(sources);
    return kExitWritten;
}

}  // namespace

int main(int argc, char** argv) {
    std::string output;
    FillMode mode = FillMode::Shifted;
    std::vector<std::string> grids;
    for (int k = 1; k < argc; ++k) {
        const std::string_view arg = argv[k];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return kExitWritten;
        }
        if (arg == "--version") {
            std::cout << kVersion << '\n';
            return kExitWritten;
        }
        if (arg == "--output" || arg == "-o") {
            if (k + 1 >= argc) {
                std::cerr << "quasimod-model: --output wymaga pliku\n" << kUsage;
                return kExitUsage;
            }
            output = argv[++k];
        } else if (arg == "--fill") {
            const std::string_view value = k + 1 < argc ? std::string_view(argv[++k]) : std::string_view();
            if (value == "shifted") {
                mode = FillMode::Shifted;
            } else if (value == "first") {
                mode = FillMode::First;
            } else {
                std::cerr << "quasimod-model: --fill wymaga shifted albo first\n" << kUsage;
                return kExitUsage;
            }
        } else if (arg == "--difference") {
            mode = FillMode::Difference;
        } else if (arg.starts_with("-")) {
            std::cerr << "quasimod-model: nieznana opcja " << arg << "\n" << kUsage;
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
        return Build(output, mode, grids);
    } catch (const std::exception& failure) {
        std::cerr << "quasimod-model: " << failure.what() << '\n';
        return kExitFailed;
    }
}
