// quasimod-model on small GTX grids whose values are known in closed form: node order and
// scaling, the first grid that covers a node wins, no-data and uncovered nodes.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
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
                         bool pixelIsPoint, const std::function<float(int, int)>& values) {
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
        {33550, 12, 3, doubles({scale, scale, 0.0})},
        {33922, 12, 6, doubles({0.0, 0.0, 0.0, tieWest, tieNorth, 0.0})},
        // GeoKey directory: version 1.1.0, 3 keys: model type geographic, raster type, GCS WGS 84.
        {34735, 3, 16, shorts({1, 1, 0, 3, 1024, 0, 1, 2, 1025, 0, 1, pixelIsPoint ? 2 : 1,
                               2048, 0, 1, 4326})},
        {42113, 2, static_cast<std::uint32_t>(noData.size() + 1), noData + '\0'},
    };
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
    EXPECT_NE(run.out.find("962001 nodes"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("N from 20.37500 m to 34.37500 m"), std::string::npos) << run.out;
}

TEST_F(QuasimodModel, FirstGridThatCoversANodeWins) {
    // 100 m over 50..52 N, 16..18 E: 201 x 201 nodes of the model, edges included.
    const GtxGrid patch{50.0, 16.0, 0.5, 5, 5, [](int, int) { return 100.0f; }};
    const std::string first = folder.Put("patch.gtx", GtxBytes(patch));
    const std::string second = folder.Put("plane.gtx", GtxBytes(kPlane));
    const ToolRun run =
        RunModelTool(folder, "--output " + (folder / "m.bin") + " " + first + " " + second);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string model = FileBytes(folder / "m.bin");
    EXPECT_EQ(NodeOf(model, 200, 300), 10000000);  // 50.00 N 16.00 E, the patch's corner
    EXPECT_EQ(NodeOf(model, 400, 500), 10000000);  // 52.00 N 18.00 E
    EXPECT_EQ(NodeOf(model, 199, 300), PlaneUnits(199, 300));
    EXPECT_EQ(NodeOf(model, 300, 501), PlaneUnits(300, 501));
    EXPECT_NE(run.out.find(first + ": 40401 nodes"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(second + ": 921600 nodes"), std::string::npos) << run.out;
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
        RunModelTool(folder, "--output " + (folder / "m.bin") + " " + first + " " + second);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string model = FileBytes(folder / "m.bin");
    EXPECT_EQ(NodeOf(model, 200, 200), 700000);  // 50.00 N 15.00 E itself
    EXPECT_EQ(NodeOf(model, 210, 210), 700000);  // 50.10 N 15.10 E
    EXPECT_EQ(NodeOf(model, 176, 190), 700000);  // 49.76 N 14.90 E
    EXPECT_EQ(NodeOf(model, 225, 210), PlaneUnits(225, 210));  // 50.25 N: the cell north is whole
    EXPECT_EQ(NodeOf(model, 230, 210), PlaneUnits(230, 210));
    // Inside the four cells: 49 x 49 nodes, their edges (rows 175, 225; columns 175, 225) excluded.
    EXPECT_NE(run.out.find(second + ": 2401 nodes"), std::string::npos) << run.out;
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
    const ToolRun run = RunModelTool(folder, "--output " + (folder / "m.bin") + " " + holed + " " + seven);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string model = FileBytes(folder / "m.bin");
    EXPECT_EQ(NodeOf(model, 200, 200), 700000);
    EXPECT_EQ(NodeOf(model, 190, 220), 700000);
    EXPECT_EQ(NodeOf(model, 230, 210), PlaneUnits(230, 210));
    EXPECT_EQ(NodeOf(model, 100, 900), PlaneUnits(100, 900));
    EXPECT_NE(run.out.find(seven + ": 2401 nodes"), std::string::npos) << run.out;
}

TEST_F(QuasimodModel, UncoveredNodeIsAnErrorNamingIt) {
    const GtxGrid patch{50.0, 16.0, 0.5, 5, 5, [](int, int) { return 100.0f; }};
    const std::string grid = folder.Put("patch.gtx", GtxBytes(patch));
    const ToolRun run = RunModelTool(folder, "--output " + (folder / "m.bin") + " " + grid);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("B = 48.00 deg, L = 13.00 deg (row 0, column 0)"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("nor are 921599 more nodes"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(folder / "m.bin"));
}

TEST_F(QuasimodModel, UnreadableGridAndUsage) {
    EXPECT_EQ(RunModelTool(folder, "--output " + (folder / "m.bin") + " " + (folder / "none.gtx")).exitCode, 1);
    EXPECT_EQ(RunModelTool(folder, folder / "m.bin").exitCode, 2);
    EXPECT_EQ(RunModelTool(folder, "--output").exitCode, 2);
}

}  // namespace
