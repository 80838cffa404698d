// Task 2 in frame ETRF2000 against PROJ's vgridshift (cct) on the same grid, at a few
// hundred random points over Poland: the model built by quasimod-model samples the grid at
// its own nodes, and bilinear interpolation between them must give PROJ's value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "geoid/height_anomaly.h"
#include "geoid/height_run.h"
#include "geoid/tests/test_support.h"

namespace {

using geoid_test::FileBytes;
using geoid_test::ScratchFolder;

struct Box {
    double south, north, west, east;
};

struct Point {
    int bDeg, bMin;
    double bSec;
    int lDeg, lMin;
    double lSec;
    double height;
};

std::vector<Point> RandomPoints(const std::vector<Box>& boxes, int count) {
    std::mt19937 random(1989);
    std::vector<Point> points;
    for (int k = 0; k < count; ++k) {
        const Box& box = boxes[k % boxes.size()];
        const double lat = std::uniform_real_distribution<double>(box.south, box.north)(random);
        const double lon = std::uniform_real_distribution<double>(box.west, box.east)(random);
        const double height = std::uniform_real_distribution<double>(-5.0, 1600.0)(random);
        Point p{};
        p.bDeg = static_cast<int>(lat);
        p.bMin = static_cast<int>((lat - p.bDeg) * 60);
        p.bSec = std::round(((lat - p.bDeg) * 60 - p.bMin) * 60 * 1e5) / 1e5;
        p.lDeg = static_cast<int>(lon);
        p.lMin = static_cast<int>((lon - p.lDeg) * 60);
        p.lSec = std::round(((lon - p.lDeg) * 60 - p.lMin) * 60 * 1e5) / 1e5;
        p.height = std::round(height * 1e3) / 1e3;
        points.push_back(p);
    }
    return points;
}

int RunCommand(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Normal heights by cct for every point: NaN where PROJ gives none.
std::vector<double> NormalHeightsByCct(const ScratchFolder& folder, const std::string& grid,
                                       const std::vector<Point>& points) {
    std::ostringstream in;
    in.precision(12);
    for (const Point& p : points) {
        in << std::fixed << p.lDeg + p.lMin / 60.0 + p.lSec / 3600.0 << ' '
           << p.bDeg + p.bMin / 60.0 + p.bSec / 3600.0 << ' ' << p.height << '\n';
    }
    folder.Put("cct.in", in.str());
    const std::string command = "cct -d 8 +proj=vgridshift +grids=" + grid +
                                " +multiplier=-1 " + (folder / "cct.in") + " >" +
                                (folder / "cct.out") + " 2>/dev/null";
    EXPECT_EQ(RunCommand(command), 0) << command;
    std::vector<double> heights;
    std::istringstream out(FileBytes(folder / "cct.out"));
    std::string line;
    while (std::getline(out, line) && heights.size() < points.size()) {
        if (line.rfind("# Record", 0) == 0) {
            heights.push_back(std::nan(""));
            std::getline(out, line);  // PROJ's reason
            continue;
        }
        double lon = 0, lat = 0, z = 0;
        std::istringstream fields(line);
        fields >> lon >> lat >> z;
        heights.push_back(fields ? z : std::nan(""));
    }
    EXPECT_EQ(heights.size(), points.size());
    return heights;
}

// Builds the model from `grids`, runs task 2 in frame 2000 on the points and compares
// each normal height with cct on `peerGrid`. Returns how many points were compared.
int CompareWithCct(const std::vector<std::string>& grids, const std::string& peerGrid,
                   const std::vector<Box>& boxes, int count) {
    ScratchFolder folder;
    std::string command = std::string(QUASIMOD_MODEL) + " --output " + (folder / "quasimod_2008R.bin");
    for (const std::string& grid : grids) command += " " + grid;
    EXPECT_EQ(RunCommand(command + " >/dev/null"), 0) << command;

    const std::vector<Point> points = RandomPoints(boxes, count);
    std::string list;
    char line[128];
    for (std::size_t k = 0; k < points.size(); ++k) {
        const Point& p = points[k];
        std::snprintf(line, sizeof line, "P%zu %d %d %.5f %d %d %.5f %.3f\r\n", k, p.bDeg, p.bMin,
                      p.bSec, p.lDeg, p.lMin, p.lSec, p.height);
        list += line;
    }
    folder.Put("blh_e", list);

    geoid_test::RecordingHost host;
    host.ticks = {false, true, false};
    auto grid = geoid_test::NewGrid();
    EXPECT_EQ(geoid::RunHeightTasks(geoid_test::SettingsFor(folder.path(), geodesy::ReferenceFrame::Etrf2000),
                                    host, *grid),
              geoid::HeightRunOutcome::Completed);
    const std::vector<double> byCct = NormalHeightsByCct(folder, peerGrid, points);

    std::istringstream results(FileBytes(folder / "blh_n.1"));
    int compared = 0;
    double largestWritten = 0, largestAnomaly = 0;
    for (std::size_t k = 0; k < points.size() && std::getline(results, list); ++k) {
        if (std::isnan(byCct[k])) continue;
        const Point& p = points[k];
        // The written normal height (mm) and, unrounded, the anomaly behind it.
        const double ours = std::stod(list.substr(47, 8));
        largestWritten = std::max(largestWritten, std::fabs(ours - byCct[k]));
        EXPECT_NEAR(ours, byCct[k], 0.001) << list;
        const auto anomaly = geoid::InterpolateHeightAnomaly(
            *grid, p.bDeg * 3600.0L + p.bMin * 60.0L + static_cast<long double>(p.bSec),
            p.lDeg * 3600.0L + p.lMin * 60.0L + static_cast<long double>(p.lSec));
        if (!anomaly) {
            ADD_FAILURE() << "outside the model: " << list;
            continue;
        }
        const double anomalyByCct = p.height - byCct[k];
        largestAnomaly = std::max(largestAnomaly, std::fabs(static_cast<double>(*anomaly) - anomalyByCct));
        EXPECT_NEAR(static_cast<double>(*anomaly), anomalyByCct, 2e-5) << list;
        ++compared;
    }
    std::printf("  %d points compared with cct: largest difference %.4f m in Hn written,"
                " %.7f m in N\n", compared, largestWritten, largestAnomaly);
    return compared;
}

class PeerCct : public testing::Test {
protected:
    void SetUp() override {
#ifndef QUASIMOD_MODEL
        GTEST_SKIP() << "quasimod-model is not built (WITH_PROJ_TOOLS=OFF)";
#endif
        if (RunCommand("cct --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "cct (proj-bin) is not installed";
    }
};

// The default model's grid: EGM96's 0.25-degree cells hold whole 0.01-degree cells of the
// model, so bilinear on bilinear is exact.
TEST_F(PeerCct, DefaultModelAgreesWithVgridshiftOnEgm96) {
#ifdef QUASIMOD_MODEL
    if (!std::filesystem::exists(QUASIMOD_DEFAULT_GRID)) GTEST_SKIP() << QUASIMOD_DEFAULT_GRID << " is absent";
    EXPECT_GE(CompareWithCct({QUASIMOD_DEFAULT_GRID}, QUASIMOD_DEFAULT_GRID,
                             {{49.0, 54.8, 14.1, 24.1}}, 400),
              400);
#endif
}

// The national grid, with EGM96 where it holds no data (abroad, offshore). Points inside
// Poland's land, where every cell of the national grid is whole.
TEST_F(PeerCct, NationalModelAgreesWithVgridshiftOnTheNationalGrid) {
#ifdef QUASIMOD_MODEL
    const std::string national = std::string(SHARED_DIR) + "/data/pl_gugik_geoid2011-PL-KRON86-NH.tif";
    if (!std::filesystem::exists(national)) {
        GTEST_SKIP() << "national grid absent (" << national << "): shared reference data not available";
    }
    const std::string absolute = std::filesystem::canonical(national).string();
    const std::vector<Box> poland = {{50.8, 53.5, 17.0, 22.5}, {51.3, 53.4, 15.3, 17.0},
                                     {49.6, 50.8, 19.0, 22.5}};
    EXPECT_GE(CompareWithCct({absolute, QUASIMOD_DEFAULT_GRID}, absolute, poland, 450), 400);
#endif
}

}  // namespace
