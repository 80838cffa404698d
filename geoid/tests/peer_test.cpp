// Task 2 in frame ETRF2000 against PROJ's vgridshift (cct) on the same grid at random
// points: a model sampled at its own nodes from a grid, interpolated bilinearly between
// them, must give PROJ's value on that grid. The default model against the national grid
// carried in data/geoid/ (always), a model sampled from EGM96 alone against EGM96, and the
// EVRF2007 model against PL-geoid-2021 in every frame and task.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "geoid/frame_step.h"
#include "geoid/height_anomaly.h"
#include "geoid/height_run.h"
#include "geoid/tests/national_grid.h"
#include "geoid/tests/test_support.h"
#include "tests/case_name.h"

namespace {

using geoid_test::FileBytes;
using geoid_test::ScratchFolder;

// The model's nodes are rounded to 0.00001 m, so its bilinear value lies within half that of
// PROJ's on the grid; cct prints 8 decimals.
constexpr double kAnomalyTolerance = 0.000005 + 2e-8;  // metres
// Hn is written with 3 decimals: half a millimetre of rounding, plus the anomaly's.
constexpr double kWrittenTolerance = 0.0005 + kAnomalyTolerance;  // metres

struct Box {
    double south, north, west, east;
};

struct Point {
    int bDeg, bMin;
    double bSec;
    int lDeg, lMin;
    double lSec;
    double height;

    double Latitude() const { return bDeg + bMin / 60.0 + bSec / 3600.0; }
    double Longitude() const { return lDeg + lMin / 60.0 + lSec / 3600.0; }
};

// `count` random points in the boxes (in turn) as a list gives them (seconds to 5
// decimals, heights to 3), each one `accepted` as written.
std::vector<Point> RandomPoints(const std::vector<Box>& boxes, std::size_t count,
                                const std::function<bool(const Point&)>& accepted) {
    std::mt19937 random(1989);
    std::vector<Point> points;
    for (std::size_t tries = 0; points.size() < count && tries < 100 * count; ++tries) {
        const Box& box = boxes[points.size() % boxes.size()];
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
        if (accepted(p)) points.push_back(p);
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
    for (const Point& p : points) in << std::fixed << p.Longitude() << ' ' << p.Latitude() << ' ' << p.height << '\n';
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

// Runs task 2 in frame 2000 with `model` on the points and compares each normal height with
// cct on `peerGrid`, the written Hn and, unrounded, the anomaly behind it. Returns how many
// points cct gave a height for.
std::size_t CompareWithCct(const std::string& model, const std::string& peerGrid,
                           const std::vector<Point>& points) {
    ScratchFolder folder;
    std::filesystem::copy_file(model, folder / "quasimod_2008R.bin");
    std::string list;
    char line[128];
    for (std::size_t k = 0; k < points.size(); ++k) {
        const Point& p = points[k];
        std::snprintf(line, sizeof line, "P%zu %d %d %.5f %d %d %.5f %.3f\r\n", k, p.bDeg, p.bMin,
                      p.bSec, p.lDeg, p.lMin, p.lSec, p.height);
        list += line;
    }
    folder.Put("blh_e", list);

    geoid_test::RecordingEvents host;
    host.ticks = {false, true, false};
    auto grid = geoid_test::NewGrid();
    EXPECT_EQ(geoid_test::RunTasks(geoid_test::SettingsFor(folder.path(), geodesy::ReferenceFrame::Etrf2000),
                                    host, *grid),
              geoid::HeightRunOutcome::Completed);
    const std::vector<double> byCct = NormalHeightsByCct(folder, peerGrid, points);

    std::istringstream results(FileBytes(folder / "blh_n.1"));
    std::size_t compared = 0;
    double largestWritten = 0, largestAnomaly = 0;
    for (std::size_t k = 0; k < points.size() && std::getline(results, list); ++k) {
        if (std::isnan(byCct[k])) continue;
        const Point& p = points[k];
        const double ours = std::stod(list.substr(47, 8));
        largestWritten = std::max(largestWritten, std::fabs(ours - byCct[k]));
        EXPECT_NEAR(ours, byCct[k], kWrittenTolerance) << list;
        const auto anomaly = geoid::InterpolateHeightAnomaly(
            *grid, p.bDeg * 3600.0L + p.bMin * 60.0L + static_cast<long double>(p.bSec),
            p.lDeg * 3600.0L + p.lMin * 60.0L + static_cast<long double>(p.lSec));
        if (!anomaly) {
            ADD_FAILURE() << "outside the model: " << list;
            continue;
        }
        const double anomalyByCct = p.height - byCct[k];
        largestAnomaly = std::max(largestAnomaly, std::fabs(static_cast<double>(*anomaly) - anomalyByCct));
        EXPECT_NEAR(static_cast<double>(*anomaly), anomalyByCct, kAnomalyTolerance) << list;
        ++compared;
    }
    std::printf("  %zu points compared with cct on %s: largest difference %.7f m in N,"
                " %.7f m in Hn written\n",
                compared, peerGrid.c_str(), largestAnomaly, largestWritten);
    return compared;
}

class PeerCct : public testing::Test {
protected:
    void SetUp() override {
#ifndef QUASIMOD_MODEL
        GTEST_SKIP() << "quasimod-model is not built (WITH_PROJ_TOOLS=OFF)";
#endif
        ASSERT_EQ(RunCommand("cct --version >/dev/null 2>&1"), 0)
            << "cct (Debian's proj-bin) is not installed: bash scripts/setup.sh installs it";
    }
    ScratchFolder folder;
};

// The default model on the national grid, at random points whose cell of the national
// grid is whole (all four nodes hold data): there the model holds the grid's own nodes.
TEST_F(PeerCct, DefaultModelAgreesWithVgridshiftOnTheNationalGrid) {
    const geoid_test::NationalGrid national = geoid_test::ReadNationalGrid(geoid_test::NationalGridPath());
    auto insideCoverage = [&](const Point& p) {
        const double row = p.Latitude() * 100 - national.southHundredths;
        const double column = p.Longitude() * 100 - national.westHundredths;
        const int r = static_cast<int>(std::floor(row)), c = static_cast<int>(std::floor(column));
        if (r < 0 || c < 0 || r + 1 >= national.rows || c + 1 >= national.columns) return false;
        return national.HasData(r, c) && national.HasData(r + 1, c) && national.HasData(r, c + 1) &&
               national.HasData(r + 1, c + 1);
    };
    const std::vector<Point> points = RandomPoints({{49.0, 54.88, 14.05, 24.2}}, 600, insideCoverage);
    ASSERT_EQ(points.size(), 600u);
    const std::string grid = std::filesystem::canonical(geoid_test::NationalGridPath()).string();
    EXPECT_EQ(CompareWithCct(DEFAULT_MODEL_FILE, grid, points), points.size());
}

// A model sampled from EGM96 alone: its 0.25-degree cells hold whole 0.01-degree cells of
// the model, so bilinear on bilinear is exact.
TEST_F(PeerCct, Egm96ModelAgreesWithVgridshiftOnEgm96) {
#ifdef QUASIMOD_MODEL
    if (!std::filesystem::exists(QUASIMOD_FILL_GRID)) GTEST_SKIP() << QUASIMOD_FILL_GRID << " is absent";
    const std::string model = folder / "egm96.bin";
    const std::string command = std::string(QUASIMOD_MODEL) + " --output " + model + " " + QUASIMOD_FILL_GRID;
    ASSERT_EQ(RunCommand(command + " >/dev/null"), 0) << command;
    const std::vector<Point> points = RandomPoints({{49.0, 54.8, 14.1, 24.1}}, 400, [](const Point&) { return true; });
    EXPECT_EQ(CompareWithCct(model, QUASIMOD_FILL_GRID, points), points.size());
#endif
}

// The published linear transformations from ETRF2000 ep. 2011.0 (the models' frame): X' = X +
// shift + c (X - centroid) 1e-5, as PROJ's affine step on geocentric X, Y, Z.
struct FrameChange {
    geodesy::ReferenceFrame frame;
    long double centroid[3], shift[3], c[3][3];
};
const FrameChange kFrameChanges[] = {
    {geodesy::ReferenceFrame::Etrf89,
     {3696865.52504L, 1301613.55103L, 5009805.44696L},
     {0.0345L, 0.0374L, 0.0555L},
     {{0.005948L, 0.001921L, -0.004966L},
      {-0.001921L, 0.005948L, -0.008406L},
      {0.004966L, 0.008406L, 0.005948L}}},
    {geodesy::ReferenceFrame::Etrf2005,
     {3704191.4564L, 1319675.17588L, 5000172.33085L},
     {0.0139L, 0.0152L, 0.0147L},
     {{0.0L, -0.000273L, 0.000882L}, {0.000273L, 0.0L, 0.000523L}, {-0.000882L, -0.000523L, 0.0L}}},
};

// PROJ's pipeline giving, for "L B 0", the height anomaly in `frame`: vgridshift adds N on
// the grid (ETRF2000); the quasi-geoid point so found goes into the frame, and its ellipsoidal
// height there is N in that frame.
std::string AnomalyPipeline(const std::string& grid, geodesy::ReferenceFrame frame) {
    std::string pipeline = "+proj=pipeline +step +proj=vgridshift +grids=" + grid + " +multiplier=1";
    for (const FrameChange& change : kFrameChanges) {
        if (change.frame != frame) continue;
        char step[600];
        long double s[3][3], offset[3];
        for (int r = 0; r < 3; ++r) {
            offset[r] = change.shift[r];
            for (int k = 0; k < 3; ++k) {
                s[r][k] = (r == k ? 1.0L : 0.0L) + change.c[r][k] * 1e-5L;
                offset[r] -= change.c[r][k] * 1e-5L * change.centroid[k];
            }
        }
        std::snprintf(step, sizeof step,
                      " +step +proj=cart +ellps=GRS80 +step +proj=affine +xoff=%.10Lf +yoff=%.10Lf "
                      "+zoff=%.10Lf +s11=%.17Lf +s12=%.17Lf +s13=%.17Lf +s21=%.17Lf +s22=%.17Lf "
                      "+s23=%.17Lf +s31=%.17Lf +s32=%.17Lf +s33=%.17Lf +step +inv +proj=cart +ellps=GRS80",
                      offset[0], offset[1], offset[2], s[0][0], s[0][1], s[0][2], s[1][0], s[1][1],
                      s[1][2], s[2][0], s[2][1], s[2][2]);
        pipeline += step;
    }
    return pipeline;
}

// N in `frame` by cct for every point (NaN where PROJ gives none).
std::vector<double> AnomaliesByCct(const ScratchFolder& folder, const std::string& grid,
                                   geodesy::ReferenceFrame frame, const std::vector<Point>& points) {
    std::ostringstream in;
    in.precision(12);
    for (const Point& p : points) in << std::fixed << p.Longitude() << ' ' << p.Latitude() << " 0\n";
    folder.Put("cct.in", in.str());
    const std::string command = "cct -d 8 " + AnomalyPipeline(grid, frame) + " " + (folder / "cct.in") +
                                " >" + (folder / "cct.out") + " 2>/dev/null";
    EXPECT_EQ(RunCommand(command), 0) << command;
    std::vector<double> anomalies;
    std::istringstream out(FileBytes(folder / "cct.out"));
    std::string line;
    while (std::getline(out, line) && anomalies.size() < points.size()) {
        if (line.rfind("# Record", 0) == 0) {
            anomalies.push_back(std::nan(""));
            std::getline(out, line);
            continue;
        }
        double lon = 0, lat = 0, z = 0;
        std::istringstream fields(line);
        fields >> lon >> lat >> z;
        anomalies.push_back(fields ? z : std::nan(""));
    }
    EXPECT_EQ(anomalies.size(), points.size());
    return anomalies;
}

// The lines of a list written with CR LF.
std::vector<std::string> ListLines(const std::string& bytes) {
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; start < bytes.size(); start = end + 2) {
        end = bytes.find("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        lines.push_back(bytes.substr(start, end - start));
    }
    return lines;
}

struct Evrf2007FrameCase {
    const char* name;
    geodesy::ReferenceFrame frame;
};

class Evrf2007Peer : public testing::TestWithParam<Evrf2007FrameCase> {
protected:
    void SetUp() override {
#ifndef QUASIMOD_MODEL
        GTEST_SKIP() << "quasimod-model is not built (WITH_PROJ_TOOLS=OFF)";
#endif
        ASSERT_EQ(RunCommand("cct --version >/dev/null 2>&1"), 0)
            << "cct (Debian's proj-bin) is not installed: bash scripts/setup.sh installs it";
    }
};

// The EVRF2007 model in each frame, all three tasks on the same random points over the whole
// model area, against vgridshift on PL-geoid-2021 followed by the frame change: N unrounded
// within the model's rounding, every written N, Hn and He within half a millimetre more, and
// task 2's lines naming EVRF2007.
TEST_P(Evrf2007Peer, AllThreeTasksAgreeWithVgridshift) {
#ifdef QUASIMOD_MODEL
    const geodesy::ReferenceFrame frame = GetParam().frame;
    const std::vector<Point> points =
        RandomPoints({{48.0005, 55.9995, 13.0005, 24.9995}}, 400, [](const Point&) { return true; });
    ASSERT_EQ(points.size(), 400u);
    ScratchFolder folder;
    std::filesystem::copy_file(EVRF2007_MODEL_FILE, folder / "quasimod_EVRF2007.bin");
    std::string bl, blh;
    char line[128];
    for (std::size_t k = 0; k < points.size(); ++k) {
        const Point& p = points[k];
        std::snprintf(line, sizeof line, "P%zu %d %d %.5f %d %d %.5f", k, p.bDeg, p.bMin, p.bSec,
                      p.lDeg, p.lMin, p.lSec);
        bl += std::string(line) + "\r\n";
        std::snprintf(line + std::strlen(line), sizeof line - std::strlen(line), " %.3f", p.height);
        blh += std::string(line) + "\r\n";
    }
    folder.Put("bl", bl);
    folder.Put("blh_e", blh);
    folder.Put("blh_n", blh);

    geoid_test::RecordingEvents host;
    geoid::HeightRunSettings settings = geoid_test::SettingsFor(folder.path(), frame);
    settings.Datum = geoid::HeightDatum::Evrf2007;
    settings.ModelPath = folder / "quasimod_EVRF2007.bin";
    auto grid = geoid_test::NewGrid();
    ASSERT_EQ(geoid_test::RunTasks(settings, host, *grid), geoid::HeightRunOutcome::Completed);
    const std::string peerGrid = std::filesystem::canonical(geoid_test::Evrf2007GridPath()).string();
    const std::vector<double> byCct = AnomaliesByCct(folder, peerGrid, frame, points);

    const std::vector<std::string> bln = ListLines(FileBytes(folder / "bln"));
    const std::vector<std::string> blhN = ListLines(FileBytes(folder / "blh_n.1"));
    const std::vector<std::string> blhE = ListLines(FileBytes(folder / "blh_e.1"));
    ASSERT_EQ(bln.size(), points.size());
    ASSERT_EQ(blhN.size(), points.size());
    ASSERT_EQ(blhE.size(), points.size());
    double largestAnomaly = 0, largestWritten = 0;
    for (std::size_t k = 0; k < points.size(); ++k) {
        ASSERT_FALSE(std::isnan(byCct[k])) << "PROJ gives no value at point " << k;
        const Point& p = points[k];
        const long double B = p.bDeg * 3600.0L + p.bMin * 60.0L + static_cast<long double>(p.bSec);
        const long double L = p.lDeg * 3600.0L + p.lMin * 60.0L + static_cast<long double>(p.lSec);
        const auto anomaly = geoid::InterpolateHeightAnomaly(*grid, B, L);
        ASSERT_TRUE(anomaly) << "outside the model: " << bln[k];
        const double ours = static_cast<double>(geoid::CarryAnomalyIntoFrame(B, L, *anomaly, frame));
        largestAnomaly = std::max(largestAnomaly, std::fabs(ours - byCct[k]));
        EXPECT_NEAR(ours, byCct[k], kAnomalyTolerance + 1e-8) << bln[k];
        const double written[3] = {std::stod(bln[k].substr(47, 7)), std::stod(blhN[k].substr(47, 8)),
                                   std::stod(blhE[k].substr(47, 8))};
        const double expected[3] = {byCct[k], p.height - byCct[k], p.height + byCct[k]};
        for (int task = 0; task < 3; ++task) {
            largestWritten = std::max(largestWritten, std::fabs(written[task] - expected[task]));
            EXPECT_NEAR(written[task], expected[task], kWrittenTolerance + 1e-8)
                << "task " << task + 1 << ": " << (task == 0 ? bln[k] : task == 1 ? blhN[k] : blhE[k]);
        }
        EXPECT_EQ(blhN[k].substr(55, 17), "  EVRF2007     z ") << blhN[k];
    }
    std::printf("  %zu points in %s compared with cct on %s: largest difference %.7f m in N,"
                " %.7f m in the written N, Hn and He\n",
                points.size(), GetParam().name, peerGrid.c_str(), largestAnomaly, largestWritten);
#endif
}

INSTANTIATE_TEST_SUITE_P(
    EveryFrame, Evrf2007Peer,
    testing::Values(Evrf2007FrameCase{"Etrf89", geodesy::ReferenceFrame::Etrf89},
                    Evrf2007FrameCase{"Etrf2005", geodesy::ReferenceFrame::Etrf2005},
                    Evrf2007FrameCase{"Etrf2000", geodesy::ReferenceFrame::Etrf2000}),
    test_names::ByName());

}  // namespace
