// The map window through the recording front-end: opened by the click on each main window's
// picture, the status bar over a point, a click on a point opening its list in the editor at
// its line, a drag and the wheel keeping what lies under the pointer, the zoom to the points,
// the picture saved as PNG, and a run's outcome reaching the map.
#include "ui/map/map_window.h"
#include "test_kit/scratch_folder.h"
#include "recording_front_end.h"
#include "tests/case_name.h"
#include "ui/editor/list_editor.h"
#include "ui/koordex/main_window.h"
#include "ui/quasimod/main_window.h"
#include "ui/quasimod/progress_window.h"
#include "work_folder_fixture.h"

#include <gtest/gtest.h>

namespace ui::testing {
namespace {

using test_kit::FileBytes;

// Drives the map window without a screen. The fixture puts three lists into a scratch folder,
// builds quasimod's main window on a recording front-end and clicks its model picture, which opens
// the map. From there the tests fire the fake map view's events and read back the status text, the
// points, the view and the dialogs. A file name is queued before the command that asks for it, and
// a model goes into the folder before OK runs the tasks. The last test does the same by hand for
// koordex's main window.
const std::string kQuasimodLists = std::string(MAP_LISTS_DIR) + "/quasimod";
const std::string kKoordexLists = std::string(MAP_LISTS_DIR) + "/koordex";

// Lists share line numbers, so the list's name is matched as well. The result refers into the
// window's own content: look a point up again after a run or a reload rather than keep the
// reference. A point that is not there throws, which fails the test at the lookup.
const map::MapPoint& PointOf(const map::MapWindow& window, std::string_view list, int line) {
    for (const map::MapPoint& point : window.Content().points) {
        if (window.Content().lists[point.list].name == list && point.lineNumber == line)
            return point;
    }
    throw std::logic_error("no such point");
}

class QuasimodMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"bl", "blh_e", "blh_n"}) {
            folder.Put(name, FileBytes(kQuasimodLists + "/" + name));
        }
        // Built here and not as a plain member, so that the lists are already in the folder when
        // the window starts and the click opens the map.
        main = std::make_unique<quasimod::MainWindow>(frontEnd, folder.path());
        dynamic_cast<FakeFormView&>(main->View())
            .Click(RoleNumber(quasimod::MainControl::ModelMap));
    }
    void TearDown() override { EXPECT_EQ(frontEnd.dialogs.unexpected, 0); }

    map::MapWindow& Map() { return *main->Map(); }
    FakeMapView& MapView() { return *frontEnd.maps.at(0); }
    // Goes through the view as it is at the call, so calling it before and after a drag or a wheel
    // turn shows how far the point moved on the screen.
    map::PixelPoint PixelOf(std::string_view list, int line) {
        return Map().ViewState().PlaneToPixel(PointOf(Map(), list, line).plane);
    }

    RecordingFrontEnd frontEnd;
    test_kit::ScratchFolder folder;
    std::unique_ptr<quasimod::MainWindow> main;
};

TEST_F(QuasimodMapTest, TheModelPictureOpensTheMapOfTheThreeLists) {
    ASSERT_EQ(frontEnd.maps.size(), 1u);
    EXPECT_TRUE(MapView().shown);
    EXPECT_EQ(MapView().caption, "MAPA PUNKTÓW");
    EXPECT_EQ(Map().Content().points.size(), 8u);
    // A second click brings the same window forward.
    dynamic_cast<FakeFormView&>(main->View()).Click(RoleNumber(quasimod::MainControl::ModelMap));
    EXPECT_EQ(frontEnd.maps.size(), 1u);
    EXPECT_EQ(MapView().shows, 2);
    MapView().events.OnCloseRequest();
    EXPECT_FALSE(MapView().shown);
}

TEST_F(QuasimodMapTest, ThePointerOverAPointNamesItInTheStatusBar) {
    const map::PixelPoint e3 = PixelOf("blh_e", 3);
    // One pixel beside the point still hits it; 40 pixels away is open ground, where the text
    // names no list and begins with the position under the pointer.
    MapView().events.OnPointerMove({e3.xPx + 1, e3.yPx});
    EXPECT_EQ(MapView().statusText,
              " blh_e, wiersz 3: E3   B = 53°07'30.0000\"   L = 23°09'00.0000\"   H = 140.500 m");
    MapView().events.OnPointerMove({e3.xPx + 40, e3.yPx});
    EXPECT_EQ(MapView().statusText.rfind(" B = 53°", 0), 0u) << MapView().statusText;
}

struct ClickedLine {
    const char* name;
    const char* list;
    int line;
    const char* text;  // the line the editor selects
};

const ClickedLine kClickedLines[] = {
    {"bl_first", "bl", 1, "P1 52 13 45.12345 21 0 12.0"},
    {"bl_after_empty_and_bad", "bl", 5, "P4 47 30 0 20 0 0"},
    {"blh_e_bad_height", "blh_e", 2, "E2 51 6 0 17 2 0 abc"},
    {"blh_n_after_remark", "blh_n", 3, "N2 52 24 0 16 55 0 60.25"},
};

class QuasimodMapClicks : public QuasimodMapTest,
                          public ::testing::WithParamInterface<ClickedLine> {};

TEST_P(QuasimodMapClicks, OpenTheListInTheEditorAtThePointsLine) {
    const ClickedLine& row = GetParam();
    const map::PixelPoint at = PixelOf(row.list, row.line);
    MapView().events.OnPointerPress(at);
    MapView().events.OnPointerRelease({at.xPx + 1, at.yPx + 1});  // a slip is still a click
    ASSERT_EQ(frontEnd.EditorCount(), 1u);
    FakeEditorView& editor = *frontEnd.Editor(0);
    EXPECT_EQ(main->Program().Editors().At(0).Caption(), folder / row.list);
    const std::string text = editor.text.Text();
    const TextSelection selection = editor.text.Selection();
    EXPECT_EQ(text.substr(selection.start, selection.length), row.text);
    // The selection must begin a line: at offset 0, as for P1, or right after a CR LF. The test
    // for 0 comes first because start - 2 would otherwise reach before the text and substr would
    // throw.
    EXPECT_TRUE(selection.start == 0 || text.substr(selection.start - 2, 2) == "\r\n");
}

INSTANTIATE_TEST_SUITE_P(Fixture, QuasimodMapClicks, ::testing::ValuesIn(kClickedLines),
                         test_names::ByName());

TEST_F(QuasimodMapTest, ADragMovesTheMapWithThePointerAndOpensNothing) {
    const map::PixelPoint before = PixelOf("blh_e", 3);
    MapView().events.OnPointerPress(before);
    MapView().events.OnPointerMove({before.xPx + 10, before.yPx + 5});
    // The map follows the pointer's place relative to the press, not the sum of the events: a move
    // to +10, +5 and a release at +30, +20 leave the point at +30, +20, not at +40, +25. The
    // release therefore moves the map as well.
    MapView().events.OnPointerRelease({before.xPx + 30, before.yPx + 20});
    const map::PixelPoint after = PixelOf("blh_e", 3);
    EXPECT_NEAR(after.xPx, before.xPx + 30, 1e-6);
    EXPECT_NEAR(after.yPx, before.yPx + 20, 1e-6);
    // A press that travelled this far is a drag, so no list opens, unlike the slip of one pixel in
    // the click test.
    EXPECT_EQ(frontEnd.EditorCount(), 0u);
    EXPECT_GT(MapView().repaints, 1);
}

TEST_F(QuasimodMapTest, TheWheelZoomsAroundThePointer) {
    const map::PixelPoint e1 = PixelOf("blh_e", 1);
    const long double scale = Map().ViewState().MetresPerPixel();
    MapView().events.OnWheel(e1, 2);
    // Two notches at a factor of 1.25 each make 1.25 * 1.25 = 1.5625, and fewer metres per pixel
    // means closer. The long doubles are cast because EXPECT_NEAR takes doubles.
    EXPECT_NEAR(static_cast<double>(Map().ViewState().MetresPerPixel()),
                static_cast<double>(scale / 1.5625L), 1e-9);
    const map::PixelPoint after = PixelOf("blh_e", 1);
    EXPECT_NEAR(after.xPx, e1.xPx, 1e-6);
    EXPECT_NEAR(after.yPx, e1.yPx, 1e-6);
    // The button takes in all the points again.
    MapView().events.OnCommand(map::MapCommand::ZoomToPoints);
    EXPECT_NEAR(static_cast<double>(Map().ViewState().MetresPerPixel()), static_cast<double>(scale),
                1e-9);
}

TEST_F(QuasimodMapTest, SavesThePictureAsPngWhereTheUserSays) {
    // Queued before the command, since the save dialog takes its answer from here; the nullopt
    // further down stands for a cancelled dialog.
    frontEnd.dialogs.fileNames.push_back(folder / "mapa.png");
    MapView().events.OnCommand(map::MapCommand::SavePicture);
    ASSERT_EQ(frontEnd.dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(frontEnd.dialogs.fileRequests[0].filterPattern, "*.png");
    const std::string png = FileBytes(folder / "mapa.png");
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
    // The file must hold byte for byte what PictureAsPng returns, so the same map has to give the
    // same bytes each time.
    EXPECT_EQ(png, Map().PictureAsPng());
    // Cancelled: nothing written, nothing said.
    frontEnd.dialogs.fileNames.push_back(std::nullopt);
    MapView().events.OnCommand(map::MapCommand::SavePicture);
    EXPECT_TRUE(frontEnd.dialogs.messages.empty());
}

TEST_F(QuasimodMapTest, ASaveThatFailsIsTold) {
    frontEnd.dialogs.fileNames.push_back(folder / "no-such-folder/mapa.png");
    MapView().events.OnCommand(map::MapCommand::SavePicture);
    ASSERT_EQ(frontEnd.dialogs.messages.size(), 1u);
    EXPECT_EQ(frontEnd.dialogs.messages[0].icon, MessageIcon::Error);
}

TEST_F(QuasimodMapTest, ARunColoursThePointsOfTheTasksItRan) {
    folder.Put("quasimod_2008R.bin", ConstantModelBytes(3000000));
    auto& view = dynamic_cast<FakeFormView&>(main->View());
    // Unticked before the run, so bl's points keep NotRun while the other two tasks give theirs an
    // outcome.
    view.Tick(RoleNumber(quasimod::MainControl::Task1), false);
    view.Click(RoleNumber(quasimod::MainControl::FrameEtrf2000));
    view.Click(RoleNumber(quasimod::MainControl::Run));
    for (int i = 0; i < 2; ++i) frontEnd.dialogs.answers.push_back(MessageAnswer::Ok);
    dynamic_cast<FakeFormView&>(main->ProgressWindowAt(0).View())
        .Click(RoleNumber(quasimod::ProgressControl::Ok));
    EXPECT_EQ(PointOf(Map(), "bl", 1).outcome, map::PointOutcome::NotRun);
    EXPECT_EQ(PointOf(Map(), "blh_e", 1).outcome, map::PointOutcome::Computed);
    EXPECT_EQ(PointOf(Map(), "blh_e", 2).outcome, map::PointOutcome::BadRecord);
    EXPECT_EQ(PointOf(Map(), "blh_n", 3).outcome, map::PointOutcome::Computed);
}

TEST_F(QuasimodMapTest, AfterTask1ThePointsOfBlCarryTheirN) {
    // A model of 30 m everywhere: N is 30 m in ETRF2000 (no frame step there).
    folder.Put("quasimod_2008R.bin", ConstantModelBytes(3000000));
    auto& view = dynamic_cast<FakeFormView&>(main->View());
    view.Click(RoleNumber(quasimod::MainControl::FrameEtrf2000));
    view.Click(RoleNumber(quasimod::MainControl::Run));
    dynamic_cast<FakeFormView&>(main->ProgressWindowAt(0).View())
        .Click(RoleNumber(quasimod::ProgressControl::Ok));
    const map::MapPoint& p1 = PointOf(Map(), "bl", 1);
    EXPECT_TRUE(p1.hasValue);
    EXPECT_NEAR(static_cast<double>(p1.valueMetres), 30.0, 1e-9);
    const map::PixelPoint at = Map().ViewState().PlaneToPixel(p1.plane);
    MapView().events.OnPointerMove(at);
    // B's seconds stand in the list as 45.12345 and are shown to four decimals, 45.1235. The N and
    // the outcome in brackets come from the run.
    EXPECT_EQ(MapView().statusText,
              " bl, wiersz 1: P1   B = 52°13'45.1235\"   L = 21°00'12.0000\"   "
              "N = 30.000 m   (obliczony)");
    // Outside the model's area the run computed no N.
    EXPECT_FALSE(PointOf(Map(), "bl", 5).hasValue);
}

// The list edited after the run (its first line taken out, as in the editor): the map shows
// its points without outcomes and the status bar says the run is older than the list; the
// other lists keep what the run made of them.
TEST_F(QuasimodMapTest, AListChangedSinceTheRunShowsNoOutcomes) {
    folder.Put("quasimod_2008R.bin", ConstantModelBytes(3000000));
    auto& view = dynamic_cast<FakeFormView&>(main->View());
    view.Click(RoleNumber(quasimod::MainControl::FrameEtrf2000));
    view.Click(RoleNumber(quasimod::MainControl::Run));
    dynamic_cast<FakeFormView&>(main->ProgressWindowAt(0).View())
        .Click(RoleNumber(quasimod::ProgressControl::Ok));
    EXPECT_EQ(PointOf(Map(), "bl", 1).outcome, map::PointOutcome::Computed);
    EXPECT_EQ(PointOf(Map(), "bl", 5).outcome, map::PointOutcome::Outside);

    const std::string bl = FileBytes(folder / "bl");
    folder.Put("bl", bl.substr(bl.find('\n') + 1));
    view.Click(RoleNumber(quasimod::MainControl::ModelMap));
    for (const map::MapPoint& point : Map().Content().points) {
        if (Map().Content().lists[point.list].name != "bl") continue;
        EXPECT_EQ(point.outcome, map::PointOutcome::NotRun) << point.name;
        EXPECT_FALSE(point.hasValue) << point.name;
    }
    EXPECT_EQ(PointOf(Map(), "blh_e", 2).outcome, map::PointOutcome::BadRecord);
    EXPECT_EQ(MapView().statusText, "obliczenia starsze niż lista bl: punkty bez wyników");
    const map::PixelPoint e3 = PixelOf("blh_e", 3);
    MapView().events.OnPointerMove({e3.xPx + 40, e3.yPx});
    EXPECT_NE(MapView().statusText.find("   obliczenia starsze niż lista bl"), std::string::npos);
}

TEST(KoordexMap, TheAxesPictureOpensTheChosenInputListAndARunColoursIt) {
    RecordingFrontEnd frontEnd;
    test_kit::ScratchFolder folder;
    folder.Put("XYZ_1989", FileBytes(kKoordexLists + "/XYZ_1989"));
    koordex::MainWindow main(frontEnd, folder.path());
    auto& view = dynamic_cast<FakeFormView&>(main.View());
    view.Click(RoleNumber(koordex::MainControl::AxisTriads));
    ASSERT_EQ(frontEnd.maps.size(), 1u);
    EXPECT_TRUE(main.Map()->Content().points.empty());  // no input list chosen yet
    view.Click(RoleNumber(koordex::MainControl::Input1989));
    ASSERT_EQ(main.Map()->Content().points.size(), 3u);
    EXPECT_EQ(main.Map()->Content().points[0].outcome, map::PointOutcome::NotRun);
    view.Click(RoleNumber(koordex::MainControl::Output2000));
    view.Click(RoleNumber(koordex::MainControl::Run));
    EXPECT_EQ(frontEnd.dialogs.MessageTexts(), std::vector<std::string>{" KONIEC OBLICZEŃ"});
    EXPECT_EQ(main.Map()->Content().points[0].outcome, map::PointOutcome::Computed);
    EXPECT_FALSE(main.Map()->Content().pl2000Zones);
    // Another frame's list is shown before any run of it; back to ETRF89: its run still holds.
    folder.Put("XYZ_2005", FileBytes(kKoordexLists + "/XYZ_1989"));
    // This file has the same bytes as XYZ_1989, so NotRun below comes from the choice of frame and
    // not from other contents.
    view.Click(RoleNumber(koordex::MainControl::Input2005));
    EXPECT_EQ(main.Map()->Content().points[0].outcome, map::PointOutcome::NotRun);
    // Outcomes are kept per input list: looking at another list does not throw away the run of
    // this one.
    view.Click(RoleNumber(koordex::MainControl::Input1989));
    EXPECT_EQ(main.Map()->Content().points[0].outcome, map::PointOutcome::Computed);
    // A point added to the list: the run no longer speaks for it.
    folder.Put("XYZ_1989", FileBytes(kKoordexLists + "/XYZ_1989") + "NEW 3654000 1300000 5000000\r\n");
    view.Click(RoleNumber(koordex::MainControl::Input1989));
    // The first point's own line is unchanged, yet its outcome goes too: a change anywhere in the
    // list sets the whole list's run aside.
    EXPECT_EQ(main.Map()->Content().points[0].outcome, map::PointOutcome::NotRun);
    EXPECT_TRUE(main.Map()->Content().lists[0].changedSinceRun);
}

}  // namespace
}  // namespace ui::testing
