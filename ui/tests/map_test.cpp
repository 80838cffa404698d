// The map's core: points of the fixture lists land at the pixels their B, L give, in the
// projection and in the software rendering; each list has its mark and each run's outcome its
// colour; hit-testing finds the point and its line; the wheel's zoom and a drag keep the point
// under the pointer; the PNG decodes to the rendering.
//
// The expected plane positions are PROJ's, for the same projection:
//   cct -d 4 +proj=stere +lat_0=52 +lon_0=19 +R=6371000 +k_0=1          (quasimod lists' B, L)
//   cct -d 4 +proj=pipeline +step +inv +proj=cart +ellps=GRS80
//       +step +proj=stere +lat_0=52 +lon_0=19 +R=6371000 +k_0=1         (KOORDEX's X, Y, Z,
//                                                                        one command line)
// and the pixels follow from them with the view of these tests: 800 x 600 pixels, the plane's
// origin at the centre, 2000 m per pixel (x = 400 + E / 2000, y = 300 - N / 2000).
#include "test_kit/scratch_folder.h"
#include "tests/case_name.h"
#include "ui/map/map_drawing.h"
#include "ui/map/map_hit_test.h"
#include "ui/map/png_writer.h"
#include "etrf/transformation_run.h"
#include "geoid/height_run.h"
#include "ui/koordex/koordex_map.h"
#include "ui/map/run_outcomes.h"
#include "ui/quasimod/quasimod_map.h"
#include "work_folder_fixture.h"
#include "ui/map/software_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

namespace ui::map {
namespace {

const std::string kQuasimodLists = std::string(MAP_LISTS_DIR) + "/quasimod";
const std::string kKoordexLists = std::string(MAP_LISTS_DIR) + "/koordex";

constexpr int kWidthPx = 800;
constexpr int kHeightPx = 600;
constexpr long double kMetresPerPixel = 2000.0L;

using koordex::ReadKoordexMap;
using quasimod::ReadQuasimodMap;

// The lists of a fixture folder in a scratch copy, and what the runs told of their records.
struct RanFolder {
    test_kit::ScratchFolder folder;
    RunOutcomes outcomes;
};

// Feeds a run's record events to RunOutcomes, as the windows do.
template <class Events>
class OutcomeEvents final : public Events {
public:
    OutcomeEvents(RunOutcomes& outcomes, int list = -1) : outcomes_(outcomes), list_(list) {}
    void ListStarted(const platform::ListEvent& list) override { outcomes_.Started(Place(list.list)); }
    bool ObservesRecords() const override { return true; }
    void Record(const platform::RecordEvent& record) override {
        platform::RecordEvent placed = record;
        placed.list = Place(record.list);
        outcomes_.Record(placed);
    }
    void ListFinished(const platform::ListEvent& list, const platform::ListSummary& summary) override {
        outcomes_.Finished(Place(list.list), summary);
    }

private:
    int Place(int list) const { return list_ < 0 ? list : list_; }
    RunOutcomes& outcomes_;
    int list_;
};

// The quasimod fixture lists copied and run with the tasks ticked (a model of 31.234 m).
void RunQuasimod(RanFolder& ran, const std::string& from, const geoid::TaskTicks& ticks) {
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
        ran.folder.Put(entry.path().filename().string(), test_kit::FileBytes(entry.path().string()));
    }
    ran.folder.Put("quasimod_2008R.bin", ui::testing::ConstantModelBytes(3123400));
    geoid::HeightRunSettings settings;
    settings.WorkFolder = ran.folder.path();
    settings.Frame = geodesy::ReferenceFrame::Etrf2000;
    settings.Tasks = ticks;
    OutcomeEvents<geoid::HeightRunEvents> events(ran.outcomes);
    ASSERT_EQ(geoid::RunHeightTasks(settings, events), geoid::HeightRunOutcome::Completed);
}

MapViewState TestView() {
    MapViewState view(kWidthPx, kHeightPx);
    view.Show({0.0L, 0.0L}, kMetresPerPixel);
    return view;
}

PixelPoint ExpectedPixel(double eastingMetres, double northingMetres) {
    return {kWidthPx / 2.0 + eastingMetres / 2000.0, kHeightPx / 2.0 - northingMetres / 2000.0};
}

const MapPoint* FindPoint(const MapContent& content, std::string_view list, int line) {
    for (const MapPoint& point : content.points) {
        if (content.lists[point.list].name == list && point.lineNumber == line) return &point;
    }
    return nullptr;
}

struct PlacedPoint {
    const char* name;
    const char* list;
    int line;
    double eastingMetres;   // cct
    double northingMetres;  // cct
    PointOutcome afterRun;
};

const PlacedPoint kQuasimodPoints[] = {
    {"bl_P1", "bl", 1, 136430.2282, 27368.6510, PointOutcome::Computed},
    {"bl_P2", "bl", 2, -22692.2758, 261400.2080, PointOutcome::Computed},
    {"bl_P4_outside", "bl", 5, 75236.7377, -500133.0329, PointOutcome::Outside},
    {"blh_e_E1", "blh_e", 1, 66658.4379, -216428.8881, PointOutcome::Computed},
    {"blh_e_E2_bad_height", "blh_e", 2, -137322.2111, -98231.5393, PointOutcome::BadRecord},
    {"blh_e_E3", "blh_e", 3, 276826.9399, 133062.5534, PointOutcome::Computed},
    {"blh_n_N1", "blh_n", 1, 68945.3140, -301694.0813, PointOutcome::Computed},
    {"blh_n_N2", "blh_n", 3, -141331.9719, 46508.6810, PointOutcome::Computed},
};

class QuasimodPoints : public ::testing::TestWithParam<PlacedPoint> {};

TEST_P(QuasimodPoints, LandAtTheirPixelsWithTheRunsColour) {
    const PlacedPoint& row = GetParam();
    const MapViewState view = TestView();
    for (const bool ran : {false, true}) {
        SCOPED_TRACE(ran ? "after a run" : "before a run");
        RanFolder folder;
        if (ran) RunQuasimod(folder, kQuasimodLists, {true, true, true});
        const MapContent content = ReadQuasimodMap(kQuasimodLists, folder.outcomes);
        const MapPoint* point = FindPoint(content, row.list, row.line);
        ASSERT_NE(point, nullptr);
        EXPECT_NEAR(static_cast<double>(point->plane.eastingMetres), row.eastingMetres, 0.001);
        EXPECT_NEAR(static_cast<double>(point->plane.northingMetres), row.northingMetres, 0.001);
        const PixelPoint expected = ExpectedPixel(row.eastingMetres, row.northingMetres);
        const PixelPoint pixel = view.PlaneToPixel(point->plane);
        EXPECT_NEAR(pixel.xPx, expected.xPx, 1e-3);
        EXPECT_NEAR(pixel.yPx, expected.yPx, 1e-3);

        SoftwareCanvas canvas(kWidthPx, kHeightPx);
        DrawMap(content, view, canvas);
        const int x = static_cast<int>(std::floor(expected.xPx));
        const int y = static_cast<int>(std::floor(expected.yPx));
        const PointOutcome outcome = ran ? row.afterRun : PointOutcome::NotRun;
        EXPECT_EQ(point->outcome, outcome);
        EXPECT_EQ(canvas.Pixel(x, y), OutcomeColour(outcome));
        // Each list its mark: the circle (bl) leaves the far corners of its box empty, the
        // square (blh_e) outlines both lower corners, the triangle (blh_n) only those.
        const Rgb black{0, 0, 0};
        const std::string list = row.list;
        EXPECT_EQ(canvas.Pixel(x + 3, y + 3) == black, list != "bl");
        EXPECT_EQ(canvas.Pixel(x + 3, y - 3) == black, list == "blh_e");
    }
}

INSTANTIATE_TEST_SUITE_P(Fixture, QuasimodPoints, ::testing::ValuesIn(kQuasimodPoints),
                         test_names::ByName());

TEST(QuasimodMap, CountsRecordsWithoutPositionAndSkipsWhatTheRunSkips) {
    RanFolder ran;
    RunQuasimod(ran, kQuasimodLists, {true, true, true});
    const MapContent content = ReadQuasimodMap(ran.folder.path(), ran.outcomes);
    // bl: the empty line makes nothing, "5x" has no B; blh_n: the "0" line is a remark.
    EXPECT_EQ(content.points.size(), std::size(kQuasimodPoints));
    EXPECT_EQ(content.unplacedBadRecords, 1u);
    EXPECT_TRUE(content.modelArea);
    EXPECT_FALSE(content.puw1992Range);
}

TEST(QuasimodMap, OnlyTheTasksThatRanAreColoured) {
    RanFolder ran;
    RunQuasimod(ran, kQuasimodLists, {false, true, false});
    const MapContent content = ReadQuasimodMap(ran.folder.path(), ran.outcomes);
    for (const MapPoint& point : content.points) {
        const bool run = content.lists[point.list].name == "blh_e";
        EXPECT_EQ(point.outcome != PointOutcome::NotRun, run) << point.name;
    }
}

// After a run each point takes what the run made of its record, N as computed; once the list
// changes (a line taken out: every line below moves up) its points keep no outcome, the list
// says its run is older, and the lists left alone keep theirs.
// The lists of tasks 4 and 5 on the map, their positions read as the run reads them: a
// PL-2000 point at its B, L (cct's inverse tmerc of zone 7: 52.225597864019 N 21 E), a y
// that names no zone counted without a place, the same lines as B, L giving no place.
TEST(QuasimodMap, ShowsTheDatumChangeListsWithPlanePositions) {
    test_kit::ScratchFolder folder;
    folder.Put("blh_n86", "W 5788000 7500000 100.000\r\nX 5788000 4500000 1\r\n");
    folder.Put("blh_n07", "W 5788000 7500000 100.166\r\n");
    const RunOutcomes none;
    const MapContent content = ReadQuasimodMap(folder.path(), none, geoid::PositionKind::Pl2000);
    ASSERT_EQ(content.lists.size(), 5u);
    EXPECT_EQ(content.lists[3].name, "blh_n86");
    EXPECT_EQ(content.lists[4].name, "blh_n07");
    const MapPoint* w = FindPoint(content, "blh_n86", 1);
    ASSERT_NE(w, nullptr);
    EXPECT_NEAR(static_cast<double>(w->latitudeDegrees), 52.225597864019, 1e-10);
    EXPECT_NEAR(static_cast<double>(w->longitudeDegrees), 21.0, 1e-12);
    EXPECT_TRUE(w->hasValue);
    EXPECT_NEAR(static_cast<double>(w->valueMetres), 100.0, 1e-12);
    EXPECT_EQ(FindPoint(content, "blh_n86", 2), nullptr);
    ASSERT_NE(FindPoint(content, "blh_n07", 1), nullptr);
    EXPECT_EQ(content.unplacedBadRecords, 1u);
    EXPECT_EQ(ReadQuasimodMap(folder.path(), none).points.size(), 0u);  // read as B, L
}

TEST(QuasimodMap, OutcomesBelongToTheListAsTheRunReadIt) {
    RanFolder ran;
    RunQuasimod(ran, kQuasimodLists, {true, true, false});
    MapContent content = ReadQuasimodMap(ran.folder.path(), ran.outcomes);
    const MapPoint* p1 = FindPoint(content, "bl", 1);
    ASSERT_NE(p1, nullptr);
    EXPECT_EQ(p1->outcome, PointOutcome::Computed);
    EXPECT_TRUE(p1->hasValue);
    EXPECT_NEAR(static_cast<double>(p1->valueMetres), 31.234, 1e-9);
    EXPECT_EQ(FindPoint(content, "bl", 5)->outcome, PointOutcome::Outside);
    for (const MapList& list : content.lists) EXPECT_FALSE(list.changedSinceRun) << list.name;

    // The header line goes: the points of bl move up a line; what the run made of line 1 no
    // longer belongs to the point now there.
    const std::string bl = test_kit::FileBytes(ran.folder / "bl");
    ran.folder.Put("bl", bl.substr(bl.find('\n') + 1));
    content = ReadQuasimodMap(ran.folder.path(), ran.outcomes);
    for (const MapPoint& point : content.points) {
        const std::string& list = content.lists[point.list].name;
        if (list == "bl") {
            EXPECT_EQ(point.outcome, PointOutcome::NotRun) << point.name;
            EXPECT_FALSE(point.hasValue) << point.name;
        } else if (list == "blh_e") {
            EXPECT_NE(point.outcome, PointOutcome::NotRun) << point.name;
        }
    }
    EXPECT_TRUE(content.lists[0].changedSinceRun);
    EXPECT_FALSE(content.lists[1].changedSinceRun);
    EXPECT_FALSE(content.lists[2].changedSinceRun);  // never run: nothing to be older than
}

struct KoordexPoint {
    const char* name;
    int line;
    double eastingMetres;  // cct, from X, Y, Z
    double northingMetres;
    double heightMetres;  // cct's inverse of +proj=cart
};

const KoordexPoint kKoordexPoints[] = {
    {"K1", 1, 136139.5404, 29674.5372, 120.0003},
    {"K2", 2, -32378.5713, 267020.0023, 30.0001},
    {"K3", 4, -197193.2669, -140795.6082, 400.0000},
};

class KoordexPoints : public ::testing::TestWithParam<KoordexPoint> {};

TEST_P(KoordexPoints, LandAtTheirPixelsFromXyz) {
    const KoordexPoint& row = GetParam();
    const MapViewState view = TestView();
    for (const bool ran : {false, true}) {
        RanFolder folder;
        folder.folder.Put("XYZ_1989", test_kit::FileBytes(kKoordexLists + "/XYZ_1989"));
        if (ran) {
            etrf::RunSettings settings;
            settings.WorkFolder = folder.folder.path();
            settings.InputFrame = geodesy::ReferenceFrame::Etrf89;
            settings.OutputFrame = geodesy::ReferenceFrame::Etrf2000;
            OutcomeEvents<etrf::RunEvents> events(
                folder.outcomes, koordex::InputListIndex(geodesy::ReferenceFrame::Etrf89));
            ASSERT_EQ(etrf::RunTransformation(settings, events).status, etrf::Status::Completed);
        }
        const MapContent content =
            ReadKoordexMap(folder.folder.path(), geodesy::ReferenceFrame::Etrf89, folder.outcomes);
        const MapPoint* point = FindPoint(content, "XYZ_1989", row.line);
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->name, row.name);
        EXPECT_NEAR(static_cast<double>(point->valueMetres), row.heightMetres, 0.001);
        const PixelPoint expected = ExpectedPixel(row.eastingMetres, row.northingMetres);
        const PixelPoint pixel = view.PlaneToPixel(point->plane);
        EXPECT_NEAR(pixel.xPx, expected.xPx, 1e-3);
        EXPECT_NEAR(pixel.yPx, expected.yPx, 1e-3);
        SoftwareCanvas canvas(kWidthPx, kHeightPx);
        DrawMap(content, view, canvas);
        const PointOutcome outcome = ran ? PointOutcome::Computed : PointOutcome::NotRun;
        EXPECT_EQ(canvas.Pixel(static_cast<int>(std::floor(expected.xPx)),
                               static_cast<int>(std::floor(expected.yPx))),
                  OutcomeColour(outcome));
    }
}

INSTANTIATE_TEST_SUITE_P(Fixture, KoordexPoints, ::testing::ValuesIn(kKoordexPoints),
                         test_names::ByName());

TEST(KoordexMap, DefectiveRecordsAreCountedAndNoFrameShowsNoPoints) {
    const RunOutcomes none;
    const MapContent content = ReadKoordexMap(kKoordexLists, geodesy::ReferenceFrame::Etrf89, none);
    EXPECT_EQ(content.points.size(), 3u);
    EXPECT_EQ(content.unplacedBadRecords, 2u);  // "abc", and the point 1732 m from the centre
    EXPECT_TRUE(content.puw1992Range);
    EXPECT_FALSE(content.pl2000Zones);
    EXPECT_TRUE(ReadKoordexMap(kKoordexLists, geodesy::ReferenceFrame::None, none).points.empty());
    // The list of another frame is not there.
    EXPECT_TRUE(
        ReadKoordexMap(kKoordexLists, geodesy::ReferenceFrame::Etrf2000, none).points.empty());
}

TEST(KoordexMap, Pl2000ZonesOnceAnXy2000ListIsThereWhateverItsCase) {
    test_kit::ScratchFolder folder;
    const RunOutcomes none;
    EXPECT_FALSE(ReadKoordexMap(folder.path(), geodesy::ReferenceFrame::None, none).pl2000Zones);
    folder.Put("XY2000_1989", "P 1 2 3\r\n");
    EXPECT_TRUE(ReadKoordexMap(folder.path(), geodesy::ReferenceFrame::None, none).pl2000Zones);
}

// A plane input form's list as the map reads it (the run's own reader): a point at PROJ's
// x, y of 52 N, 19 E placed there without a height, the heading skipped, the point outside
// PUW 1992's area and the bad record only counted.
TEST(KoordexMap, APlaneInputListShowsItsPointsWithoutHeights) {
    test_kit::ScratchFolder folder;
    folder.Put("xy92_2000",
               "              Nr          x92             y92     sigma[cm/km]\r\n"
               "C 459309.209402 500000\r\nFAR 2000000 500000\r\nBAD x y\r\n");
    const RunOutcomes none;
    const MapContent content =
        ReadKoordexMap(folder.path(), geodesy::ReferenceFrame::Etrf2000, none,
                       etrf::ListKind::Puw1992);
    ASSERT_EQ(content.lists.size(), 1u);
    EXPECT_EQ(content.lists[0].name, "xy92_2000");
    EXPECT_TRUE(content.lists[0].valueLabel.empty());
    ASSERT_EQ(content.points.size(), 1u);
    EXPECT_EQ(content.points[0].name, "C");
    EXPECT_NEAR(static_cast<double>(content.points[0].latitudeDegrees), 52.0, 1e-8);
    EXPECT_NEAR(static_cast<double>(content.points[0].longitudeDegrees), 19.0, 1e-8);
    EXPECT_FALSE(content.points[0].hasValue);
    EXPECT_EQ(content.unplacedBadRecords, 2u);
}

struct Hit {
    const char* name;
    double dxPx;  // pointer beside the point's pixel
    double dyPx;
    const char* list;  // nullptr: no point there
    int line;
    const char* status;  // what the status bar says of it
};

// E3 at (538.41, 233.47), P1 at (468.22, 286.32) in the test view.
const Hit kHits[] = {
    {"OnE3", 0.0, 0.0, "blh_e", 3,
     " blh_e, wiersz 3: E3   B = 53°07'30.0000\"   L = 23°09'00.0000\"   H = 140.500 m"},
    {"BesideE3", 3.0, -3.5, "blh_e", 3, nullptr},
    {"OffE3", 6.0, 0.0, nullptr, 0, nullptr},
    {"OnP1", -2.0, 2.0, "bl", 1, " bl, wiersz 1: P1   B = 52°13'45.1235\"   L = 21°00'12.0000\""},
};

class MapHits : public ::testing::TestWithParam<Hit> {};

TEST_P(MapHits, FindThePointAndItsLine) {
    const Hit& row = GetParam();
    const MapContent content = ReadQuasimodMap(kQuasimodLists, RunOutcomes{});
    const MapViewState view = TestView();
    const std::string target =
        std::string(row.name).find("P1") != std::string::npos ? "bl" : "blh_e";
    const MapPoint* point = FindPoint(content, target, target == "bl" ? 1 : 3);
    ASSERT_NE(point, nullptr);
    const PixelPoint at = view.PlaneToPixel(point->plane);
    const std::optional<std::size_t> hit =
        FindPointAt(content, view, {at.xPx + row.dxPx, at.yPx + row.dyPx});
    if (!row.list) {
        EXPECT_FALSE(hit.has_value());
        return;
    }
    ASSERT_TRUE(hit.has_value());
    const MapPoint& found = content.points[*hit];
    EXPECT_EQ(content.lists[found.list].name, row.list);
    EXPECT_EQ(found.lineNumber, row.line);
    if (row.status) {
        EXPECT_EQ(PointStatusText(content, found), row.status);
    }
}

INSTANTIATE_TEST_SUITE_P(Fixture, MapHits, ::testing::ValuesIn(kHits), test_names::ByName());

struct Zoom {
    const char* name;
    double xPx;
    double yPx;
    long double factor;
};

const Zoom kZooms[] = {
    {"InAtCentre", 400, 300, 1.25L},
    {"InAtCorner", 3, 597, 1.25L},
    {"OutOffCentre", 611.5, 120.25, 1.0L / 1.25L},
    {"ManyNotchesIn", 150, 450, 9.3132L},
};

class MapZooms : public ::testing::TestWithParam<Zoom> {};

TEST_P(MapZooms, KeepThePointUnderThePointer) {
    const Zoom& row = GetParam();
    MapViewState view = TestView();
    const PixelPoint pointer{row.xPx, row.yPx};
    const PlanePoint before = view.PixelToPlane(pointer);
    view.ZoomAt(pointer, row.factor);
    EXPECT_NEAR(static_cast<double>(view.MetresPerPixel()),
                static_cast<double>(kMetresPerPixel / row.factor), 1e-6);
    const PixelPoint after = view.PlaneToPixel(before);
    EXPECT_NEAR(after.xPx, row.xPx, 1e-6);
    EXPECT_NEAR(after.yPx, row.yPx, 1e-6);
    // A drag from there moves what was under the pointer with it.
    view.Pan(-37.0, 12.5);
    const PixelPoint dragged = view.PlaneToPixel(before);
    EXPECT_NEAR(dragged.xPx, row.xPx - 37.0, 1e-6);
    EXPECT_NEAR(dragged.yPx, row.yPx + 12.5, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, MapZooms, ::testing::ValuesIn(kZooms), test_names::ByName());

TEST(MapViewState, ZoomToExtentShowsEveryPointInsideTheMargin) {
    const MapContent content = ReadQuasimodMap(kQuasimodLists, RunOutcomes{});
    MapViewState view = TestView();
    std::vector<PlanePoint> planes;
    for (const MapPoint& point : content.points) planes.push_back(point.plane);
    view.ZoomToExtent(planes, 40);
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const PlanePoint& plane : planes) {
        const PixelPoint p = view.PlaneToPixel(plane);
        minX = std::min(minX, p.xPx);
        maxX = std::max(maxX, p.xPx);
        minY = std::min(minY, p.yPx);
        maxY = std::max(maxY, p.yPx);
    }
    EXPECT_GE(minX, 40 - 1e-6);
    EXPECT_LE(maxX, kWidthPx - 40 + 1e-6);
    EXPECT_GE(minY, 40 - 1e-6);
    EXPECT_LE(maxY, kHeightPx - 40 + 1e-6);
    // The points' north-south spread (761 km) fills the height between the margins.
    EXPECT_NEAR(maxY - minY, kHeightPx - 80, 1e-6);
}

TEST(MapLabels, DegreesAndMinutes) {
    EXPECT_EQ(DegreesLabel(52.0L), "52°");
    EXPECT_EQ(DegreesLabel(52.5L), "52°30'");
    EXPECT_EQ(DegreesLabel(16.0L + 5.0L / 60.0L), "16°05'");
    EXPECT_EQ(DegreesMinutesSeconds(23.15L, 4), "23°09'00.0000\"");
    EXPECT_EQ(DegreesMinutesSeconds(52.0L + 59.0L / 60 + 59.99996L / 3600, 4), "53°00'00.0000\"");
}

TEST(PngWriter, ChecksumsMatchTheirPublishedCheckValues) {
    const std::string digits = "123456789";
    EXPECT_EQ(Crc32(reinterpret_cast<const std::uint8_t*>(digits.data()), digits.size()),
              0xCBF43926u);
    const std::string word = "Wikipedia";
    EXPECT_EQ(Adler32(reinterpret_cast<const std::uint8_t*>(word.data()), word.size()),
              0x11E60398u);
}

TEST(PngWriter, DecodesToTheRenderingWithPythonsZlib) {
#ifdef _WIN32
    GTEST_SKIP() << "python3 checks the PNG on Linux only";
#else
    if (std::system("python3 -c 'import zlib' > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "python3 with zlib is not there";
    }
    // Tall enough for several stored blocks (65535 bytes each).
    SoftwareCanvas canvas(kWidthPx, kHeightPx);
    RanFolder ran;
    RunQuasimod(ran, kQuasimodLists, {true, true, true});
    DrawMap(ReadQuasimodMap(ran.folder.path(), ran.outcomes), TestView(), canvas);
    test_kit::ScratchFolder folder;
    folder.Put("map.png", EncodePng(canvas.WidthPx(), canvas.HeightPx(), canvas.Bytes()));
    folder.Put("map.rgb", std::string(canvas.Bytes().begin(), canvas.Bytes().end()));
    const std::string command = "python3 '" + std::string(MAP_PNG_CHECK) + "' '" +
                                (folder / "map.png") + "' '" + (folder / "map.rgb") + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
#endif
}

}  // namespace
}  // namespace ui::map
