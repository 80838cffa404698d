// quasimod-model on small GTX grids whose values are known in closed form: node order and
// scaling, the first grid that covers a node wins, no-data and uncovered nodes.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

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
