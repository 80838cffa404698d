// Tasks 4 and 5 (Kronstadt'86 <-> PL-EVRF2007-NH by the model of height differences) against
// PROJ: cct's vgridshift with the 2011 Kronstadt'86 grid one way and the 2011 EVRF2007 grid
// the other, at random points over the whole model, in the Tatras, and at sea and abroad, for
// each of the three kinds of position columns (the plane ones made by cct's tmerc).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "geodesy/etrf_transform.h"
#include "geodesy/grs80.h"
#include "geoid/height_anomaly.h"
#include "geoid/height_run.h"
#include "geoid/model_file.h"
#include "geoid/tests/national_grid.h"
#include "geoid/tests/test_support.h"
#include "tests/case_name.h"

namespace {

using geoid_test::FileBytes;
using geoid_test::ScratchFolder;

// The model's nodes are rounded to 0.00001 m; the written height to 0.001 m.
constexpr double kWrittenTolerance = 0.0005 + 0.000005 + 2e-8;  // metres

// std::system gives a wait status, not an exit code. A command ended by a signal gives -1 here,
// and a program the shell cannot find gives its 127, so a comparison with 0 catches both.
int RunCommand(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// cct on "x y z" lines: the output lines' first three numbers, NaN where PROJ gives none.
std::vector<std::array<double, 3>> Cct(const ScratchFolder& folder, const std::string& operation,
                                       const std::string& input, std::size_t count, int decimals) {
    // The two file names are fixed, so each call overwrites the files of the one before. That
    // works because the output is parsed in full before returning.
    folder.Put("cct.in", input);
    const std::string command = "cct -d " + std::to_string(decimals) + " " + operation + " " +
                                (folder / "cct.in") + " >" + (folder / "cct.out") + " 2>/dev/null";
    EXPECT_EQ(RunCommand(command), 0) << command;
    std::vector<std::array<double, 3>> rows;
    std::istringstream out(FileBytes(folder / "cct.out"));
    std::string line;
    while (rows.size() < count && std::getline(out, line)) {
        // A point that cct cannot transform takes two lines, this one and the reason. Both are
        // consumed for one NaN row, which keeps row k paired with input line k.
        if (line.rfind("# Record", 0) == 0) {
            rows.push_back({std::nan(""), std::nan(""), std::nan("")});
            std::getline(out, line);  // PROJ's reason
            continue;
        }
        std::array<double, 3> row{};
        std::istringstream fields(line);
        fields >> row[0] >> row[1] >> row[2];
        // If one of the three numbers does not parse, the whole row becomes NaN, so that no
        // half-read row passes for a result. What follows the third number is left unread.
        if (!fields) row = {std::nan(""), std::nan(""), std::nan("")};
        rows.push_back(row);
    }
    EXPECT_EQ(rows.size(), count);
    return rows;
}

// The height is in the system the task starts from; the same number goes into the input list and
// to cct.
struct Point {
    double latitude, longitude, height;  // degrees, metres
};

// The fixed seed gives every parameter case the same 590 points, so the runs for the different
// position columns can be compared with each other.
std::vector<Point> Points() {
    std::mt19937 random(2007);
    std::vector<Point> points;
    auto draw = [&](double south, double north, double west, double east, int count) {
        for (int k = 0; k < count; ++k) {
            // The values in braces are evaluated from left to right, so latitude, longitude and
            // height take their random numbers in a fixed order. The height is rounded to the
            // millimetre, the precision at which it is written out.
            points.push_back({std::uniform_real_distribution<double>(south, north)(random),
                              std::uniform_real_distribution<double>(west, east)(random),
                              std::round(std::uniform_real_distribution<double>(-5, 2500)(random) * 1e3) / 1e3});
        }
    };
    draw(48.6, 55.9, 14.0, 24.2, 500);   // the whole model, the sea and the borderlands too
    draw(49.15, 49.30, 19.75, 20.25, 60);  // the Tatras, where the two generations differ most
    draw(55.2, 55.8, 16.0, 18.5, 15);    // the Baltic
    draw(48.7, 49.0, 16.5, 18.5, 15);    // Slovakia and Austria, south of every node
    return points;
}

// The two grids make the change of height system: the given height plus N of forwardGrid is an
// ellipsoidal height, and that less N of inverseGrid is the height wanted. Task 5 is Task 4 with
// the grids swapped. The label must appear in each computed line.
struct TaskCase {
    const char* name;
    geoid::HeightTask task;
    const char* input;
    const char* result;
    const char* forwardGrid;  // vgridshift forward (+N), then the other inverse (-N)
    const char* inverseGrid;
    const char* label;
};

struct PositionCase {
    const char* name;
    geoid::PositionKind kind;
};

using DatumCase = std::tuple<TaskCase, PositionCase>;

class DatumChangeAgainstProj : public testing::TestWithParam<DatumCase> {
protected:
    // GTEST_SKIP returns from SetUp, so cct is demanded only where the model is built. There its
    // absence is a failure, not a skip, and the failed assertion keeps the test body from running.
    void SetUp() override {
#ifndef QUASIMOD_MODEL
        GTEST_SKIP() << "quasimod-model is not built (WITH_PROJ_TOOLS=OFF)";
#endif
        ASSERT_EQ(RunCommand("cct --version >/dev/null 2>&1"), 0)
            << "cct (Debian's proj-bin) is not installed: bash scripts/setup.sh installs it";
    }
};

// canonical throws when the grid file does not exist, so a missing grid shows up here and not as
// odd cct output. It also gives an absolute path, which PROJ opens as it stands instead of
// searching its own data folders.
std::string GridPath(const char* name) {
    return std::filesystem::canonical(std::string(NATIONAL_DATA_DIR) + "/" + name).string();
}

// The PL-2000 zone of a longitude, as the zones' areas give it.
int Zone(double longitude) { return longitude < 16.5 ? 5 : longitude <= 19.5 ? 6 : longitude <= 22.5 ? 7 : 8; }

// Each point's position columns as a list gives them: B, L in degrees, minutes and seconds
// (5 decimals), or x, y to the millimetre from cct's tmerc of the system.
std::vector<std::string> PositionColumns(const ScratchFolder& folder, geoid::PositionKind kind,
                                         const std::vector<Point>& points) {
    std::vector<std::string> columns;
    char text[96];
    if (kind == geoid::PositionKind::Geodetic) {
        for (const Point& p : points) {
            // Cuts towards zero, which suits the positive angles drawn in Points: 49.5125 gives 49
            // degrees, 30 minutes (0.5125 × 60 = 30.75) and 45 seconds (0.75 × 60).
            const auto dms = [](double angle, int& d, int& m, double& s) {
                d = static_cast<int>(angle);
                m = static_cast<int>((angle - d) * 60);
                s = ((angle - d) * 60 - m) * 60;
            };
            int bd, bm, ld, lm;
            double bs, ls;
            dms(p.latitude, bd, bm, bs);
            dms(p.longitude, ld, lm, ls);
            std::snprintf(text, sizeof text, "%d %d %.5f %d %d %.5f", bd, bm, bs, ld, lm, ls);
            columns.emplace_back(text);
        }
        return columns;
    }
    // One cct call per zone (PUW 1992: one zone).
    columns.resize(points.size());
    // Zone 0 is a marker for PUW 1992, which has one zone for the whole country; it also turns off
    // the choice by longitude below.
    const std::vector<int> zones = kind == geoid::PositionKind::Puw1992 ? std::vector<int>{0}
                                                                        : std::vector<int>{5, 6, 7, 8};
    for (int zone : zones) {
        // In PL-2000 the central meridian is three times the zone number, and the false easting
        // puts that number in front of y: zone 7 has the meridian 21 and the easting 7500000.
        const std::string tmerc =
            zone == 0 ? "+proj=tmerc +lat_0=0 +lon_0=19 +k=0.9993 +x_0=500000 +y_0=-5300000 +ellps=GRS80"
                      : "+proj=tmerc +lat_0=0 +lon_0=" + std::to_string(3 * zone) +
                            " +k=0.999923 +x_0=" + std::to_string(zone * 1000000 + 500000) +
                            " +y_0=0 +ellps=GRS80";
        // Remembers which point each input line came from, because cct sees only the points of one
        // zone. Row m of its output belongs to point members[m], which restores the order of the
        // list.
        std::vector<std::size_t> members;
        std::string input;
        for (std::size_t k = 0; k < points.size(); ++k) {
            if (zone != 0 && Zone(points[k].longitude) != zone) continue;
            members.push_back(k);
            // cct takes longitude before latitude. Twelve decimals of a degree are about 0.0001 mm
            // on the ground, far below the millimetre kept of x and y.
            std::snprintf(text, sizeof text, "%.12f %.12f 0\n", points[k].longitude, points[k].latitude);
            input += text;
        }
        const auto plane = Cct(folder, tmerc, input, members.size(), 3);
        // The second bound matters when cct fails: Cct reports a wrong row count but still returns
        // the rows it has, and the columns without a row stay empty.
        for (std::size_t m = 0; m < members.size() && m < plane.size(); ++m) {
            std::snprintf(text, sizeof text, "%.3f %.3f", plane[m][1], plane[m][0]);  // x north, y east
            columns[members[m]] = text;
        }
    }
    return columns;
}

// Sends the same points through RunHeightTasks and through cct, then compares the result list line
// by line. Whether a point must be computed or refused is decided from the national grid's nodes,
// not from what the run answered, so a wrong refusal fails as surely as a wrong height.
TEST_P(DatumChangeAgainstProj, HeightsAgreeAndPointsWithoutTheModelAreRefused) {
#ifdef QUASIMOD_MODEL
    const TaskCase& task = std::get<0>(GetParam());
    const PositionCase& position = std::get<1>(GetParam());
    const std::vector<Point> points = Points();
    ScratchFolder folder;
    std::filesystem::copy_file(DEFAULT_MODEL_FILE, folder / "quasimod_2008R.bin");
    std::filesystem::copy_file(DIFFERENCE_MODEL_FILE, folder / "quasimod_K86_EVRF2007.bin");
    const std::vector<std::string> columns = PositionColumns(folder, position.kind, points);
    std::string list, peerInput;
    char text[160];
    for (std::size_t k = 0; k < points.size(); ++k) {
        // The name carries the point's index, by which the result line is checked below.
        std::snprintf(text, sizeof text, "P%zu %s %.3f\r\n", k, columns[k].c_str(), points[k].height);
        list += text;
        // cct gets the drawn degrees, not the columns of the list. The comparison therefore also
        // covers the reading of degrees, minutes and seconds and the inverse projection of plane
        // x, y.
        std::snprintf(text, sizeof text, "%.12f %.12f %.3f\n", points[k].longitude,
                      points[k].latitude, points[k].height);
        peerInput += text;
    }
    folder.Put(task.input, list);

    geoid_test::RecordingEvents host;
    geoid::HeightRunSettings settings =
        geoid_test::SettingsFor(folder.path(), geodesy::ReferenceFrame::Etrf2000);
    // Clears the ticks the settings came with, so that the task under test runs alone.
    settings.Tasks = {};
    settings.Tasks[geoid::TaskIndex(task.task)] = true;
    settings.Position = position.kind;
    auto grid = geoid_test::NewGrid();
    auto differences = geoid_test::NewGrid();
    ASSERT_EQ(geoid::RunHeightTasks(settings, host, *grid, *differences),
              geoid::HeightRunOutcome::Completed);

    // The first step adds N of one grid and the inverted second step subtracts N of the other: 100
    // m with N of 40.0 m and 39.8 m becomes 100.2 m. The multiplier must be given, as vgridshift
    // uses -1 by default, which would turn both signs.
    const std::string pipeline = std::string("+proj=pipeline +step +proj=vgridshift +grids=") +
                                 GridPath(task.forwardGrid) + " +multiplier=1 +step +inv " +
                                 "+proj=vgridshift +grids=" + GridPath(task.inverseGrid) +
                                 " +multiplier=1";
    // Six decimals keep the rounding of cct's output well below the tolerance of the comparison.
    const auto byCct = Cct(folder, pipeline, peerInput, points.size(), 6);
    const geoid_test::NationalGrid nodes = geoid_test::ReadNationalGrid(geoid_test::NationalGridPath());

    std::istringstream results(FileBytes(folder / task.result));
    std::string line;
    std::size_t computed = 0, refused = 0;
    double largest = 0;
    // A refused point's line is its name and this text, with the number of the task in brackets
    // and no position or height.
    std::string outside = " *** punkt poza obszarem dopuszczalnym (";
    outside += std::to_string(static_cast<int>(task.task));
    outside += ')';
    // The result list must hold one line for each point in input order, refused points included; a
    // dropped line would shift all later pairs.
    for (std::size_t k = 0; k < points.size(); ++k) {
        ASSERT_TRUE(std::getline(results, line)) << "no line for point " << k;
        // getline removes only the line feed, so the carriage return of the list's line ending is
        // taken off here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const Point& p = points[k];
        // The cell of the national grid around the point: whole when its four nodes hold data.
        const int row = static_cast<int>(std::floor(p.latitude * 100)) - nodes.southHundredths;
        // Counts whole hundredths of a degree from the grid's western edge: with an edge at 1400,
        // longitude 19.756 gives 1975 - 1400 = column 575.
        const int column = static_cast<int>(std::floor(p.longitude * 100)) - nodes.westHundredths;
        // The bounds come before HasData, so it is not asked about a node off the grid. The + 1 is
        // there because a cell needs its northern and eastern nodes too; a point in the last row
        // or column has no whole cell.
        const bool whole = row >= 0 && row + 1 < nodes.rows && column >= 0 &&
                           column + 1 < nodes.columns && nodes.HasData(row, column) &&
                           nodes.HasData(row + 1, column) && nodes.HasData(row, column + 1) &&
                           nodes.HasData(row + 1, column + 1);
        std::string name(1, 'P');
        name += std::to_string(k);
        if (!whole) {
            EXPECT_EQ(line, name + outside) << p.latitude << " " << p.longitude;
            ++refused;
            continue;
        }
        // Where all four nodes hold data, cct must give a height as well; the test stops here
        // because a NaN could not be compared.
        ASSERT_FALSE(std::isnan(byCct[k][2])) << "PROJ gives no height for " << line;
        std::istringstream fields(line);
        std::vector<std::string> words;
        for (std::string word; fields >> word;) words.push_back(word);
        // Word 0 is the name. Six words of B and L put the height at index 7, and the two words x
        // and y put it at index 3.
        const std::size_t heightField = position.kind == geoid::PositionKind::Geodetic ? 7 : 3;
        ASSERT_GT(words.size(), heightField) << line;
        const double ours = std::stod(words[heightField]);
        largest = std::max(largest, std::fabs(ours - byCct[k][2]));
        EXPECT_NEAR(ours, byCct[k][2], kWrittenTolerance) << line;
        EXPECT_NE(line.find(task.label), std::string::npos) << line;
        // The position is echoed as given.
        EXPECT_EQ(line.find(name), line.find_first_not_of(' ')) << line;
        ++computed;
    }
    // Guards against a pass with hardly anything compared: of the 590 points more than 300 must be
    // computed and more than 30 refused.
    EXPECT_GT(computed, 300u);
    EXPECT_GT(refused, 30u);
    std::printf("  [ peer     ] %s, %s: %zu heights within %.7f m of cct, %zu points refused\n",
                task.name, position.name, computed, largest, refused);
#endif
}

// Two tasks times three kinds of position columns make six tests.
INSTANTIATE_TEST_SUITE_P(
    TasksAndPositions, DatumChangeAgainstProj,
    testing::Combine(
        testing::Values(
            TaskCase{"Task4", geoid::HeightTask::Kronstadt86ToEvrf2007, "blh_n86", "blh_n07.1",
                     "pl_gugik_geoid2011-PL-KRON86-NH.tif", "pl_gugik_geoid2011-PL-EVRF2007-NH.tif",
                     " PL-EVRF2007-NH z KRONSTADT-86"},
            TaskCase{"Task5", geoid::HeightTask::Evrf2007ToKronstadt86, "blh_n07", "blh_n86.1",
                     "pl_gugik_geoid2011-PL-EVRF2007-NH.tif", "pl_gugik_geoid2011-PL-KRON86-NH.tif",
                     " KRONSTADT-86 z PL-EVRF2007-NH"}),
        testing::Values(PositionCase{"BL", geoid::PositionKind::Geodetic},
                        PositionCase{"Pl2000", geoid::PositionKind::Pl2000},
                        PositionCase{"Puw1992", geoid::PositionKind::Puw1992})),
    [](const testing::TestParamInfo<DatumCase>& info) {
        // Joins the two names, as in Task4Pl2000. GoogleTest needs the result to be unique and
        // free of spaces and punctuation, so the name fields must be too.
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

// Tasks 4 and 5 take the model of height differences at B, L as given, whatever the frame of
// the list: B, L of one point in ETRF89 or ETRF2005 differ from ETRF2000 by centimetres,
// which moves the interpolated difference by far less than 0.1 mm. Measured here over the
// model's valued cells.
TEST(DatumChangeFrames, MovingBLBetweenTheFramesChangesTheDifferenceByFarLessThanATenthOfAMillimetre) {
#ifdef QUASIMOD_MODEL
    auto grid = geoid_test::NewGrid();
    geoid::SilentModelLoadProgress silent;
    ASSERT_EQ(geoid::LoadModelGrid(DIFFERENCE_MODEL_FILE, *grid, silent).status,
              geoid::ModelLoadStatus::Loaded);
    std::mt19937 random(89);
    // Here B and L are in seconds of arc, as LocateGridCell and the geodesy functions take them:
    // 49 degrees is 176400.
    std::uniform_real_distribution<long double> latitude(49.0L * 3600, 54.8L * 3600);
    std::uniform_real_distribution<long double> longitude(14.1L * 3600, 24.1L * 3600);
    // Gives the interpolated difference, or nothing when the point has no cell or a corner of the
    // cell has no value. Interpolating with kNoModelValue at a corner would mix the marker into
    // the result as if it were a height.
    auto valued = [&](long double B, long double L) -> std::optional<long double> {
        const auto cell = geoid::LocateGridCell(B, L);
        if (!cell) return std::nullopt;
        for (const auto& [dr, dc] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
            if (grid->At(cell->row + dr, cell->column + dc) == geoid::kNoModelValue) return std::nullopt;
        }
        return geoid::InterpolateInCell(*grid, *cell);
    };
    long double largest = 0.0L, largestShift = 0.0L;
    int compared = 0;
    for (int k = 0; k < 20000; ++k) {
        const long double B = latitude(random), L = longitude(random);
        const auto here = valued(B, L);
        if (!here) continue;
        // The drawn B, L are taken as ETRF2000. The change of frame works on Cartesian
        // coordinates, which need a height, so one of 100 m is used throughout.
        const geodesy::Cartesian point = geodesy::GeodeticToCartesian(B, L, 100.0L);
        for (const geodesy::Cartesian moved : {geodesy::Etrf2000ToEtrf89(point), geodesy::Etrf2000ToEtrf2005(point)}) {
            const geodesy::Geodetic there = geodesy::CartesianToGeodetic(moved.X, moved.Y, moved.Z);
            const auto shifted = valued(there.B, there.L);
            // A point close to the edge of the valued cells can be moved out of them; that pair is
            // left out.
            if (!shifted) continue;
            largest = std::max(largest, std::fabs(*shifted - *here));
            // Turns seconds of arc into metres: about 30.9 m for latitude, and about 19.0 m for
            // longitude near 52 degrees north. The shift is only printed, so these rounded factors
            // do not affect the checks.
            largestShift = std::max(largestShift, std::hypot((there.B - B) * 30.9L, (there.L - L) * 19.0L));
            ++compared;
        }
    }
    std::printf("  [ measured ] %d points: B, L moved by up to %.3Lf m between the frames change the "
                "difference by up to %.2Le m\n", compared, largestShift, largest);
    // Each point is compared in up to two frames, so 20000 draws give at most 40000 comparisons.
    // The lower bound keeps the maximum from resting on a few points.
    EXPECT_GT(compared, 10000);
    // 1e-5 m is 0.01 mm, one unit of the model's stored values and a tenth of the 0.1 mm in the
    // test's name.
    EXPECT_LT(largest, 1e-5L);
#endif
}

}  // namespace
