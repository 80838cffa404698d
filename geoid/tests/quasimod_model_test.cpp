// quasimod-model on small GTX and GeoTIFF grids whose values are known in closed form: node
// order and scaling, the shifted fill (the default) and the first grid that covers a node
// winning, no-data and uncovered nodes, the credit line.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "geoid/model_grid.h"
#include "geoid/tests/test_support.h"

namespace {

using geoid_test::FileBytes;
using geoid_test::ScratchFolder;

struct GtxGrid {
    double south, west, step;
    int rows, columns;
    std::function<float(int row, int column)> value;
};

void AppendBigEndian(std::string& bytes, std::uint64_t bits, int size) {
    for (int k = size - 1; k >= 0; --k) bytes += static_cast<char>((bits >> (8 * k)) & 0xFF);
}

std::string GtxBytes(const GtxGrid& g) {
    std::string bytes;
    for (double d : {g.south, g.west, g.step, g.step}) AppendBigEndian(bytes, std::bit_cast<std::uint64_t>(d), 8);
    AppendBigEndian(bytes, static_cast<std::uint32_t>(g.rows), 4);
    AppendBigEndian(bytes, static_cast<std::uint32_t>(g.columns), 4);
    for (int r = 0; r < g.rows; ++r) {
        for (int c = 0; c < g.columns; ++c) {
            AppendBigEndian(bytes, std::bit_cast<std::uint32_t>(g.value(r, c)), 4);
        }
    }
    return bytes;
}

// 0.25-degree grid over the whole model: 20 m + 1 m per degree north + 0.5 m per degree
// east, exact in float32, so the bilinear value at a node is that plane.
const GtxGrid kPlane{47.75, 12.75, 0.25, 35, 51,
                     [](int r, int c) { return 20.0f + 0.25f * r + 0.125f * c; }};
std::int64_t PlaneUnits(int row, int column) {
    const double lat = (4800 + row) / 100.0, lon = (1300 + column) / 100.0;
    return std::llround((20.0 + (lat - 47.75) + 0.5 * (lon - 12.75)) * 1e5);
}

// A little-endian, uncompressed, single-strip float32 GeoTIFF in geographic degrees.
// Row 0 of `values(row, column)` is the northernmost, as in the image.
std::string GeoTiffBytes(int rows, int columns, double scale, double tieWest, double tieNorth,
                         bool pixelIsPoint, const std::function<float(int, int)>& values,
                         const std::string& copyright = "") {
    struct Entry {
        std::uint16_t tag, type;
        std::uint32_t count;
        std::string data;  // the value bytes
    };
    auto le = [](std::uint64_t v, int size) {
        std::string b;
        for (int k = 0; k < size; ++k) b += static_cast<char>((v >> (8 * k)) & 0xFF);
        return b;
    };
    auto shorts = [&](std::initializer_list<int> v) {
        std::string b;
        for (int x : v) b += le(static_cast<std::uint64_t>(x), 2);
        return b;
    };
    auto doubles = [&](std::initializer_list<double> v) {
        std::string b;
        for (double x : v) b += le(std::bit_cast<std::uint64_t>(x), 8);
        return b;
    };
    std::string pixels;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) pixels += le(std::bit_cast<std::uint32_t>(values(r, c)), 4);
    }
    const std::string noData = "-32768";
    std::vector<Entry> entries = {
        {256, 4, 1, le(static_cast<std::uint32_t>(columns), 4)},
        {257, 4, 1, le(static_cast<std::uint32_t>(rows), 4)},
        {258, 3, 1, shorts({32})},
        {259, 3, 1, shorts({1})},
        {262, 3, 1, shorts({1})},
        {273, 4, 1, ""},  // strip offset, filled in below
        {277, 3, 1, shorts({1})},
        {278, 4, 1, le(static_cast<std::uint32_t>(rows), 4)},
        {279, 4, 1, le(pixels.size(), 4)},
        {339, 3, 1, shorts({3})},
        {33432, 2, static_cast<std::uint32_t>(copyright.size() + 1), copyright + '\0'},
        {33550, 12, 3, doubles({scale, scale, 0.0})},
        {33922, 12, 6, doubles({0.0, 0.0, 0.0, tieWest, tieNorth, 0.0})},
        // GeoKey directory: version 1.1.0, 3 keys: model type geographic, raster type, GCS WGS 84.
        {34735, 3, 16, shorts({1, 1, 0, 3, 1024, 0, 1, 2, 1025, 0, 1, pixelIsPoint ? 2 : 1,
                               2048, 0, 1, 4326})},
        {42113, 2, static_cast<std::uint32_t>(noData.size() + 1), noData + '\0'},
    };
    if (copyright.empty()) {
        entries.erase(std::find_if(entries.begin(), entries.end(), [](const Entry& e) { return e.tag == 33432; }));
    }
    const std::size_t ifdSize = 2 + 12 * entries.size() + 4;
    std::string extra;  // values longer than 4 bytes, after the IFD
    const std::size_t extraStart = 8 + ifdSize;
    std::size_t pixelStart = extraStart;
    for (const Entry& e : entries) pixelStart += e.data.size() > 4 ? e.data.size() : 0;
    std::string ifd = le(entries.size(), 2);
    for (Entry& e : entries) {
        if (e.tag == 273) e.data = le(pixelStart, 4);
        ifd += le(e.tag, 2) + le(e.type, 2) + le(e.count, 4);
        if (e.data.size() <= 4) {
            ifd += e.data + std::string(4 - e.data.size(), '\0');
        } else {
            ifd += le(extraStart + extra.size(), 4);
            extra += e.data;
        }
    }
    ifd += le(0, 4);
    return std::string("II*\0", 4) + le(8, 4) + ifd + extra + pixels;
}

std::int32_t NodeOf(const std::string& model, int row, int column) {
    const std::size_t k = 4 * (static_cast<std::size_t>(row) * geoid::kModelColumns + column);
    std::uint32_t u = 0;
    for (int b = 3; b >= 0; --b) u = (u << 8) | static_cast<unsigned char>(model[k + b]);
    return static_cast<std::int32_t>(u);
}

struct ToolRun {
    int exitCode;
    std::string out, err;
};

ToolRun RunModelTool(const ScratchFolder& folder, const std::string& arguments) {
#ifdef QUASIMOD_MODEL
    const std::string command = std::string(QUASIMOD_MODEL) + " " + arguments + " >" +
                                (folder / "out.txt") + " 2>" + (folder / "err.txt");
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), FileBytes(folder / "out.txt"), FileBytes(folder / "err.txt")};
#else
    (void)folder;
    (void)arguments;
    return {-1, "", ""};
#endif
}

class QuasimodModel : public testing::Test {
protected:
    void SetUp() override {
#ifndef QUASIMOD_MODEL
        GTEST_SKIP() << "quasimod-model is not built (WITH_PROJ_TOOLS=OFF)";
#endif
    }
    ScratchFolder folder;
};

TEST_F(QuasimodModel, SamplesEveryNodeInFileOrder) {
    const std::string grid = folder.Put("plane.gtx", GtxBytes(kPlane));
    const ToolRun run = RunModelTool(folder, "--output " + (folder / "m.bin") + " " + grid);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string model = FileBytes(folder / "m.bin");
    ASSERT_EQ(model.size(), geoid::kModelFileBytes);
    for (int row = 0; row < geoid::kModelRows; row += 40) {
        for (int column = 0; column < geoid::kModelColumns; column += 60) {
            ASSERT_EQ(NodeOf(model, row, column), PlaneUnits(row, column)) << row << ", " << column;
        }
    }
    EXPECT_EQ(NodeOf(model, 800, 1200), PlaneUnits(800, 1200));
    EXPECT_NE(run.out.find("962001 węzłów"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("N od 20.37500 m do 34.37500 m"), std::string::npos) << run.out;
}

TEST_F(QuasimodModel, FirstGridThatCoversANodeWins) {
    // 100 m over 50..52 N, 16..18 E: 201 x 201 nodes of the model, edges included.
    const GtxGrid patch{50.0, 16.0, 0.5, 5, 5, [](int, int) { return 100.0f; }};
    const std::string first = folder.Put("patch.gtx", GtxBytes(patch));
    const std::string second = folder.Put("plane.gtx", GtxBytes(kPlane));
    const ToolRun run =
        RunModelTool(folder, "--fill first --output " + (folder / "m.bin") + " " + first + " " + second);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string model = FileBytes(folder / "m.bin");
    EXPECT_EQ(NodeOf(model, 200, 300), 10000000);  // 50.00 N 16.00 E, the patch's corner
    EXPECT_EQ(NodeOf(model, 400, 500), 10000000);  // 52.00 N 18.00 E
    EXPECT_EQ(NodeOf(model, 199, 300), PlaneUnits(199, 300));
    EXPECT_EQ(NodeOf(model, 300, 501), PlaneUnits(300, 501));
    EXPECT_NE(run.out.find(first + ": 40401 węzłów"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(second + ": 921600 węzłów"), std::string::npos) << run.out;
}

TEST_F(QuasimodModel, NoDataIsNotCovered) {
    // The plane with a no-data node at 50 N 15 E: the four cells around it fall through to
    // the second grid; nodes on their outer edges still come from the plane's whole cells.
    GtxGrid holed = kPlane;
    holed.value = [](int r, int c) { return r == 9 && c == 9 ? -88.8888f : kPlane.value(r, c); };
    const GtxGrid seven{47.0, 12.0, 1.0, 11, 15, [](int, int) { return 7.0f; }};
    const std::string first = folder.Put("holed.gtx", GtxBytes(holed));
    const std::string second = folder.Put("seven.gtx", GtxBytes(seven));
    const ToolRun run =
        RunModelTool(folder, "--fill first --output " + (folder / "m.bin") + " " + first + " " + second);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string model = FileBytes(folder / "m.bin");
    EXPECT_EQ(NodeOf(model, 200, 200), 700000);  // 50.00 N 15.00 E itself
    EXPECT_EQ(NodeOf(model, 210, 210), 700000);  // 50.10 N 15.10 E
    EXPECT_EQ(NodeOf(model, 176, 190), 700000);  // 49.76 N 14.90 E
    EXPECT_EQ(NodeOf(model, 225, 210), PlaneUnits(225, 210));  // 50.25 N: the cell north is whole
    EXPECT_EQ(NodeOf(model, 230, 210), PlaneUnits(230, 210));
    // Inside the four cells: 49 x 49 nodes, their edges (rows 175, 225; columns 175, 225) excluded.
    EXPECT_NE(run.out.find(second + ": 2401 węzłów"), std::string::npos) << run.out;
}

// Pixel-is-area: the nodes are the pixel centres, half a pixel in from the tiepoint.
TEST_F(QuasimodModel, GeoTiffPixelsAreaCentresAreItsNodes) {
    // 0.5-degree pixels from 12.5 E, 56.5 N: centres at 12.75 + 0.5c E, 56.25 - 0.5r N,
    // holding the plane of kPlane.
    const std::string grid = folder.Put("area.tif", GeoTiffBytes(19, 26, 0.5, 12.5, 56.5, false, [](int r, int c) {
        const double lat = 56.25 - 0.5 * r, lon = 12.75 + 0.5 * c;
        return static_cast<float>(20.0 + (lat - 47.75) + 0.5 * (lon - 12.75));
    }));
    const ToolRun run = RunModelTool(folder, "--output " + (folder / "m.bin") + " " + grid);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string model = FileBytes(folder / "m.bin");
    for (int row = 0; row < geoid::kModelRows; row += 50) {
        for (int column = 0; column < geoid::kModelColumns; column += 75) {
            ASSERT_EQ(NodeOf(model, row, column), PlaneUnits(row, column)) << row << ", " << column;
        }
    }
}

// Pixel-is-point with the GDAL no-data value at the node 50 N 15 E: that node and the
// nodes of the four cells around it come from the next grid.
TEST_F(QuasimodModel, GeoTiffNoDataIsNotCovered) {
    const std::string holed = folder.Put("point.tif", GeoTiffBytes(41, 61, 0.25, 12.5, 57.0, true, [](int r, int c) {
        const double lat = 57.0 - 0.25 * r, lon = 12.5 + 0.25 * c;
        if (lat == 50.0 && lon == 15.0) return -32768.0f;
        return static_cast<float>(20.0 + (lat - 47.75) + 0.5 * (lon - 12.75));
    }));
    const std::string seven = folder.Put("seven.gtx", GtxBytes({47.0, 12.0, 1.0, 11, 15, [](int, int) { return 7.0f; }}));
    const ToolRun run = RunModelTool(folder, "--fill first --output " + (folder / "m.bin") + " " + holed + " " + seven);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string model = FileBytes(folder / "m.bin");
    EXPECT_EQ(NodeOf(model, 200, 200), 700000);
    EXPECT_EQ(NodeOf(model, 190, 220), 700000);
    EXPECT_EQ(NodeOf(model, 230, 210), PlaneUnits(230, 210));
    EXPECT_EQ(NodeOf(model, 100, 900), PlaneUnits(100, 900));
    EXPECT_NE(run.out.find(seven + ": 2401 węzłów"), std::string::npos) << run.out;
}

// Offset of every node from the plane of kPlane, in 0.00001 m.
std::vector<std::int64_t> OffsetsFromPlane(const std::string& model) {
    std::vector<std::int64_t> offsets(geoid::kModelValueCount);
    for (int row = 0; row < geoid::kModelRows; ++row) {
        for (int column = 0; column < geoid::kModelColumns; ++column) {
            offsets[static_cast<std::size_t>(row) * geoid::kModelColumns + column] =
                NodeOf(model, row, column) - PlaneUnits(row, column);
        }
    }
    return offsets;
}

// The first grid 0.5 m above the plane over 50..52 N, 16..18 E: its offset from the plane
// is 0.5 m at every node it covers, so the fill carries 0.5 m everywhere. No --fill: the
// shifted fill is the default.
TEST_F(QuasimodModel, ShiftedFillCarriesAConstantOffsetEverywhere) {
    const GtxGrid lifted{50.0, 16.0, 0.25, 9, 9, [](int r, int c) { return kPlane.value(r + 9, c + 13) + 0.5f; }};
    const std::string first = folder.Put("lifted.gtx", GtxBytes(lifted));
    const std::string second = folder.Put("plane.gtx", GtxBytes(kPlane));
    const ToolRun run = RunModelTool(folder, "--output " + (folder / "m.bin") + " " + first + " " + second);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::int64_t> offsets = OffsetsFromPlane(FileBytes(folder / "m.bin"));
    EXPECT_EQ(std::count(offsets.begin(), offsets.end(), 50000), static_cast<std::ptrdiff_t>(offsets.size()));
    EXPECT_NE(run.out.find(first + ": 40401 węzłów"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(second + ": 921600 węzłów"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("wypełnienie: przesunięte o odstęp " + first + " od następnych siatek, 0.50000 m do 0.50000 m"),
              std::string::npos) << run.out;
}

// A first grid over every row from 16 to 18 E whose offset from the plane grows by 0.5 m
// per degree east. A harmonic offset with no flow across the model's border is constant on
// either side: 0 m west of the band, its west edge's, and 1 m east of it.
TEST_F(QuasimodModel, ShiftedFillTakesTheOffsetAtTheEdgeOfCoverage) {
    const GtxGrid band{47.75, 16.0, 0.25, 35, 9, [](int r, int c) { return kPlane.value(r, c + 13) + 0.125f * c; }};
    const std::string first = folder.Put("band.gtx", GtxBytes(band));
    const std::string second = folder.Put("plane.gtx", GtxBytes(kPlane));
    const ToolRun run =
        RunModelTool(folder, "--fill shifted --output " + (folder / "m.bin") + " " + first + " " + second);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::int64_t> offsets = OffsetsFromPlane(FileBytes(folder / "m.bin"));
    int wrong = 0;
    for (int row = 0; row < geoid::kModelRows; ++row) {
        for (int column = 0; column < geoid::kModelColumns; ++column) {
            // 16 E is column 300, 18 E column 500.
            const std::int64_t expected = 500 * std::clamp(column - 300, 0, 200);
            const std::int64_t actual = offsets[static_cast<std::size_t>(row) * geoid::kModelColumns + column];
            if (actual != expected && ++wrong <= 5) {
                ADD_FAILURE() << "row " << row << ", column " << column << ": offset " << actual << ", not " << expected;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

// A first grid of 100 m over 50..52 N, 16..18 E: its offset from the plane slopes, and the
// filled offset must be harmonic, each node the mean of its neighbours (to the rounding of
// the five nodes to 0.00001 m), never beyond the range of the given offsets.
TEST_F(QuasimodModel, ShiftedFillIsHarmonicWithNoExtremesOfItsOwn) {
    const GtxGrid patch{50.0, 16.0, 0.5, 5, 5, [](int, int) { return 100.0f; }};
    const std::string first = folder.Put("patch.gtx", GtxBytes(patch));
    const std::string second = folder.Put("plane.gtx", GtxBytes(kPlane));
    const ToolRun run = RunModelTool(folder, "--output " + (folder / "m.bin") + " " + first + " " + second);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::int64_t> offsets = OffsetsFromPlane(FileBytes(folder / "m.bin"));
    auto given = [](int row, int column) { return row >= 200 && row <= 400 && column >= 300 && column <= 500; };
    std::int64_t lowest = INT64_MAX, highest = INT64_MIN;
    for (int row = 200; row <= 400; ++row) {
        for (int column = 300; column <= 500; ++column) {
            const std::int64_t offset = offsets[static_cast<std::size_t>(row) * geoid::kModelColumns + column];
            ASSERT_EQ(offset, 10000000 - PlaneUnits(row, column)) << row << ", " << column;
            lowest = std::min(lowest, offset);
            highest = std::max(highest, offset);
        }
    }
    int notHarmonic = 0, beyond = 0;
    for (int row = 0; row < geoid::kModelRows; ++row) {
        for (int column = 0; column < geoid::kModelColumns; ++column) {
            if (given(row, column)) continue;
            const std::int64_t offset = offsets[static_cast<std::size_t>(row) * geoid::kModelColumns + column];
            std::int64_t sum = 0;
            int degree = 0;
            for (const auto& [dr, dc] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
                const int r = row + dr, c = column + dc;
                if (r < 0 || r >= geoid::kModelRows || c < 0 || c >= geoid::kModelColumns) continue;
                sum += offsets[static_cast<std::size_t>(r) * geoid::kModelColumns + c];
                ++degree;
            }
            if (std::llabs(degree * offset - sum) > degree && ++notHarmonic <= 5) {
                ADD_FAILURE() << "row " << row << ", column " << column << ": offset " << offset
                              << ", its " << degree << " neighbours sum to " << sum;
            }
            if ((offset < lowest || offset > highest) && ++beyond <= 5) {
                ADD_FAILURE() << "row " << row << ", column " << column << ": offset " << offset
                              << " beyond the given " << lowest << " to " << highest;
            }
        }
    }
    EXPECT_EQ(notHarmonic, 0);
    EXPECT_EQ(beyond, 0);
    EXPECT_LT(lowest, highest);
}

TEST_F(QuasimodModel, ShiftedFillNeedsTheNextGridsAtEveryNode) {
    const GtxGrid patch{50.0, 16.0, 0.5, 5, 5, [](int, int) { return 100.0f; }};
    const GtxGrid west{47.0, 12.0, 1.0, 11, 8, [](int, int) { return 7.0f; }};  // to 19 E
    const std::string first = folder.Put("patch.gtx", GtxBytes(patch));
    const std::string second = folder.Put("west.gtx", GtxBytes(west));
    const ToolRun run = RunModelTool(folder, "--output " + (folder / "m.bin") + " " + first + " " + second);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("węzła B = 48.00°, L = 19.01° (wiersz 0, kolumna 601) nie obejmuje żadna z siatek po pierwszej"),
              std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(folder / "m.bin"));
}

TEST_F(QuasimodModel, ShiftedFillNeedsTheFirstGridToCoverANode) {
    const GtxGrid elsewhere{30.0, 16.0, 0.5, 5, 5, [](int, int) { return 100.0f; }};
    const std::string first = folder.Put("elsewhere.gtx", GtxBytes(elsewhere));
    const std::string second = folder.Put("plane.gtx", GtxBytes(kPlane));
    const ToolRun run = RunModelTool(folder, "--output " + (folder / "m.bin") + " " + first + " " + second);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(first + " nie obejmuje żadnego węzła modelu"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(folder / "m.bin"));
}

// A GeoTIFF's copyright tag is printed whenever the grid gave nodes, in either mode.
TEST_F(QuasimodModel, CreditLineOfAGridThatGaveNodesIsPrinted) {
    const std::string credit = "Derived from work by a test agency. CC-BY-4.0";
    const std::string first = folder.Put("credited.tif", GeoTiffBytes(9, 9, 0.25, 16.0, 52.0, true, [](int r, int c) {
        return kPlane.value(17 - r, c + 13) + 0.5f;
    }, credit));
    const std::string second = folder.Put("plane.gtx", GtxBytes(kPlane));
    for (const char* mode : {"shifted", "first"}) {
        const ToolRun run = RunModelTool(folder, std::string("--fill ") + mode + " --output " + (folder / "m.bin") +
                                                     " " + first + " " + second);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find("  uznanie autorstwa (" + first + "): " + credit + "\n"), std::string::npos) << mode << run.out;
        EXPECT_NE(run.out.find(first + ": 40401 węzłów"), std::string::npos) << mode << run.out;
    }
}

TEST_F(QuasimodModel, UncoveredNodeIsAnErrorNamingIt) {
    const GtxGrid patch{50.0, 16.0, 0.5, 5, 5, [](int, int) { return 100.0f; }};
    const std::string grid = folder.Put("patch.gtx", GtxBytes(patch));
    const ToolRun run = RunModelTool(folder, "--output " + (folder / "m.bin") + " " + grid);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("B = 48.00°, L = 13.00° (wiersz 0, kolumna 0)"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("ani 921599 dalszych węzłów"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(folder / "m.bin"));
}

TEST_F(QuasimodModel, UnreadableGridAndUsage) {
    EXPECT_EQ(RunModelTool(folder, "--output " + (folder / "m.bin") + " " + (folder / "none.gtx")).exitCode, 1);
    EXPECT_EQ(RunModelTool(folder, folder / "m.bin").exitCode, 2);
    EXPECT_EQ(RunModelTool(folder, "--output").exitCode, 2);
    const std::string grid = folder.Put("plane.gtx", GtxBytes(kPlane));
    for (const char* fill : {"--fill", "--fill nearest", "--fill First"}) {
        const ToolRun run = RunModelTool(folder, std::string(fill) + " --output " + (folder / "m.bin") + " " + grid);
        EXPECT_EQ(run.exitCode, 2) << fill;
        EXPECT_NE(run.err.find("--fill wymaga shifted albo first"), std::string::npos) << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "m.bin"));
}

}  // namespace

namespace {

// --difference: the first grid minus the second at the nodes both cover, no value
// (kNoModelValue) at every other node, whatever the next grids would give.
TEST_F(QuasimodModel, DifferenceHoldsAValueOnlyWhereBothGridsDo) {
    // The plane over the whole model, and the plane plus 0.25 m over 50..52 N, 16..18 E
    // with a no-data node at 51 N 17 E.
    const GtxGrid patch{50.0, 16.0, 0.25, 9, 9, [](int r, int c) {
        return r == 4 && c == 4 ? -88.8888f : kPlane.value(r + 9, c + 13) + 0.25f;
    }};
    const std::string first = folder.Put("patch.gtx", GtxBytes(patch));
    const std::string second = folder.Put("plane.gtx", GtxBytes(kPlane));
    const ToolRun run =
        RunModelTool(folder, "--output " + (folder / "d.bin") + " --difference " + first + " " + second);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string model = FileBytes(folder / "d.bin");
    ASSERT_EQ(model.size(), geoid::kModelFileBytes);
    EXPECT_EQ(NodeOf(model, 200, 300), 25000);  // 50.00 N 16.00 E, the patch's corner
    EXPECT_EQ(NodeOf(model, 400, 500), 25000);  // 52.00 N 18.00 E
    EXPECT_EQ(NodeOf(model, 260, 440), 25000);
    EXPECT_EQ(NodeOf(model, 199, 300), geoid::kNoModelValue);  // south of the patch
    EXPECT_EQ(NodeOf(model, 300, 501), geoid::kNoModelValue);  // east of it
    EXPECT_EQ(NodeOf(model, 0, 0), geoid::kNoModelValue);
    // The no-data node and the nodes inside the four cells around it (0.25 deg each).
    EXPECT_EQ(NodeOf(model, 300, 400), geoid::kNoModelValue);
    EXPECT_EQ(NodeOf(model, 280, 420), geoid::kNoModelValue);
    EXPECT_EQ(NodeOf(model, 325, 400), 25000);  // 51.25 N: on the whole cells' edge
    // 201 x 201 nodes, less 49 x 49 around the no-data node.
    EXPECT_NE(run.out.find(" w 38000 z 962001 węzłów, od 0.25000 m do 0.25000 m"), std::string::npos)
        << run.out;
}

TEST_F(QuasimodModel, DifferenceNeedsTwoGridsThatMeet) {
    const std::string plane = folder.Put("plane.gtx", GtxBytes(kPlane));
    const std::string elsewhere =
        folder.Put("elsewhere.gtx", GtxBytes({30.0, 16.0, 0.5, 5, 5, [](int, int) { return 1.0f; }}));
    const ToolRun one = RunModelTool(folder, "--output " + (folder / "d.bin") + " --difference " + plane);
    EXPECT_EQ(one.exitCode, 1);
    EXPECT_NE(one.err.find("--difference wymaga dokładnie dwóch siatek"), std::string::npos) << one.err;
    const ToolRun apart = RunModelTool(folder, "--output " + (folder / "d.bin") + " --difference " +
                                                   plane + " " + elsewhere);
    EXPECT_EQ(apart.exitCode, 1);
    EXPECT_NE(apart.err.find("nie obejmują razem żadnego węzła modelu"), std::string::npos) << apart.err;
    EXPECT_FALSE(std::filesystem::exists(folder / "d.bin"));
}

TEST_F(QuasimodModel, VersionLine) {
    const ToolRun run = RunModelTool(folder, "--version");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "quasimod-model (QUASIMOD_2008R, wersja 3.0)\n");
}

}  // namespace
