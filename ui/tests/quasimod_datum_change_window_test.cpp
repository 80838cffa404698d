// quasimod_2008R's main window with the two rows of the change of datum of normal heights
// (tasks 4 and 5) and the choice of the position columns: what the window starts with, so that
// a press does what it always did; the rows' ticks and the position chosen reaching the run;
// the missing model of height differences.
#include "geoid/height_run.h"
#include "geoid/model_grid.h"
#include "geoid/run_messages.h"
#include "recording_front_end.h"
#include "ui/quasimod/main_window.h"
#include "ui/quasimod/progress_window.h"
#include "work_folder_fixture.h"

#include <gtest/gtest.h>

namespace ui::testing {
namespace {

using test_kit::FileBytes;
using quasimod::MainControl;
using quasimod::ProgressControl;

int Role(MainControl control) { return RoleNumber(control); }

// Kronstadt'86 heights as B, L and as PL-2000 x, y (zone 7, around Warsaw and Lublin), and one
// PL-2000 y that names no zone.
constexpr std::string_view kKronstadtBl = "W1 52 14 0.0 21 0 0.0 100.000\r\nL1 51 15 0 22 34 0 180.5\r\n";
constexpr std::string_view kKronstadtPl2000 =
    "W1 5788000.000 7500000.000 100.000\r\nL1 5681000 7609000 180.5\r\nX1 5788000 4500000 1\r\n";
constexpr std::string_view kEvrfBl = "W2 52 14 0.0 21 0 0.0 100.166\r\n";

constexpr std::int32_t kDifferenceUnits = 16600;  // 0.166 m at every node

class QuasimodDatumChangeWindow : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"bl", "blh_e", "blh_n"}) folder.Put(name, SampleBytes("geoid", name));
        folder.Put("quasimod_2008R.bin", ConstantModelBytes(3000000));
        main = std::make_unique<quasimod::MainWindow>(frontEnd, folder.path());
    }
    void TearDown() override { EXPECT_EQ(frontEnd.dialogs.unexpected, 0); }

    FakeFormView& MainView() { return dynamic_cast<FakeFormView&>(main->View()); }
    void PressRunAndOk() {
        MainView().Click(Role(MainControl::FrameEtrf2000));
        MainView().Click(Role(MainControl::Run));
        dynamic_cast<FakeFormView&>(main->ProgressWindowAt(main->ProgressWindowCount() - 1).View())
            .Click(RoleNumber(ProgressControl::Ok));
    }
    // What the run itself writes on a copy of the folder's lists and models.
    std::string Reference(std::string_view list, geoid::TaskTicks ticks,
                          geoid::PositionKind position = geoid::PositionKind::Geodetic) {
        test_kit::ScratchFolder other;
        for (const char* name : {"bl", "blh_e", "blh_n", "blh_n86", "blh_n07", "quasimod_2008R.bin",
                                 "quasimod_K86_EVRF2007.bin"}) {
            if (Exists(folder / name)) other.Put(name, FileBytes(folder / name));
        }
        geoid::HeightRunSettings settings;
        settings.WorkFolder = other.path();
        settings.Frame = geodesy::ReferenceFrame::Etrf2000;
        settings.Tasks = ticks;
        settings.Position = position;
        geoid::HeightRunEvents quiet;
        EXPECT_EQ(geoid::RunHeightTasks(settings, quiet), geoid::HeightRunOutcome::Completed);
        return Exists(other / list) ? FileBytes(other / list) : std::string("(none)");
    }

    RecordingFrontEnd frontEnd;
    test_kit::ScratchFolder folder;
    std::unique_ptr<quasimod::MainWindow> main;
};

TEST_F(QuasimodDatumChangeWindow, StartsWithTheNewRowsUntickedAndBLChosen) {
    EXPECT_FALSE(MainView().IsChecked(Role(MainControl::Task4)));
    EXPECT_FALSE(MainView().IsChecked(Role(MainControl::Task5)));
    EXPECT_TRUE(MainView().IsChecked(Role(MainControl::PositionGeodetic)));
    EXPECT_FALSE(MainView().IsChecked(Role(MainControl::PositionPl2000)));
    EXPECT_FALSE(MainView().IsChecked(Role(MainControl::PositionPuw1992)));
    EXPECT_EQ(main->Ticks(), (geoid::TaskTicks{true, true, true, false, false}));
    EXPECT_EQ(main->Position(), geoid::PositionKind::Geodetic);
}

// With every list of the five tasks present, a press as the window starts runs tasks 1-3 on
// B, L exactly as before and leaves the change of datum alone (its model is not even needed).
TEST_F(QuasimodDatumChangeWindow, APressAsTheWindowStartsRunsTheThreeTasksAsBefore) {
    folder.Put("blh_n86", kKronstadtBl);
    folder.Put("blh_n07", kEvrfBl);
    PressRunAndOk();
    for (const char* list : {"bln", "blh_n.1", "blh_e.1"}) {
        EXPECT_EQ(FileBytes(folder / list), Reference(list, {true, true, true, false, false})) << list;
    }
    EXPECT_FALSE(Exists(folder / "blh_n07.1"));
    EXPECT_FALSE(Exists(folder / "blh_n86.1"));
    EXPECT_EQ(MainView().Background(Role(MainControl::ListBlhN07_1)), colours::clBtnFace);
    EXPECT_EQ(frontEnd.dialogs.messages.size(), 4u);  // three tasks and the end
}

TEST_F(QuasimodDatumChangeWindow, TickedRowsRunTasksFourAndFiveAndLightTheirPanels) {
    folder.Put("blh_n86", kKronstadtBl);
    folder.Put("blh_n07", kEvrfBl);
    folder.Put("quasimod_K86_EVRF2007.bin", ConstantModelBytes(kDifferenceUnits));
    for (MainControl task : {MainControl::Task1, MainControl::Task2, MainControl::Task3,
                             MainControl::Task4, MainControl::Task5}) {
        MainView().Click(Role(task));  // turns 1-3 off, 4 and 5 on
    }
    EXPECT_EQ(main->Ticks(), (geoid::TaskTicks{false, false, false, true, true}));
    PressRunAndOk();
    EXPECT_EQ(FileBytes(folder / "blh_n07.1"), Reference("blh_n07.1", {false, false, false, true, false}));
    EXPECT_EQ(FileBytes(folder / "blh_n86.1"), Reference("blh_n86.1", {false, false, false, false, true}));
    const std::string written = FileBytes(folder / "blh_n07.1");
    EXPECT_EQ(written.substr(0, written.find('\r')),
              "              W1 52 14  0.00000 21  0  0.00000  100.166  PL-EVRF2007-NH z KRONSTADT-86");
    EXPECT_EQ(MainView().Background(Role(MainControl::ListBlhN07_1)), colours::clInfoBk);
    EXPECT_EQ(MainView().Background(Role(MainControl::ListBlhN86_1)), colours::clInfoBk);
    EXPECT_EQ(MainView().Background(Role(MainControl::ListBln)), colours::clBtnFace);
    const std::vector<std::string> expected = {
        geoid::TaskListsMessage(folder / "blh_n86", folder / "blh_n07.1"),
        geoid::TaskListsMessage(folder / "blh_n07", folder / "blh_n86.1"),
        std::string(geoid::kEndOfRunMessage)};
    EXPECT_EQ(frontEnd.dialogs.MessageTexts(), expected);
}

// The position chosen when the run button is pressed is what every list of that run holds.
TEST_F(QuasimodDatumChangeWindow, ThePositionChosenAtThePressIsRead) {
    folder.Put("blh_n86", kKronstadtPl2000);
    folder.Put("quasimod_K86_EVRF2007.bin", ConstantModelBytes(kDifferenceUnits));
    MainView().Click(Role(MainControl::Task4));
    MainView().Click(Role(MainControl::PositionPl2000));
    EXPECT_EQ(main->Position(), geoid::PositionKind::Pl2000);
    EXPECT_FALSE(MainView().IsChecked(Role(MainControl::PositionGeodetic)));
    PressRunAndOk();
    const std::string written = FileBytes(folder / "blh_n07.1");
    EXPECT_EQ(written, Reference("blh_n07.1", {true, true, true, true, false},
                                 geoid::PositionKind::Pl2000));
    EXPECT_EQ(written,
              "              W1 5788000.000 7500000.000  100.166  PL-EVRF2007-NH z KRONSTADT-86\r\n"
              "              L1     5681000     7609000  180.666  PL-EVRF2007-NH z KRONSTADT-86\r\n"
              "X1 *** y nie wskazuje strefy PL-2000 (4)\r\n");
    // The sample lists hold B, L: read as x, y their minutes of B name no zone.
    EXPECT_NE(FileBytes(folder / "bln").find("WARSZAWA-PKIN *** y nie wskazuje strefy PL-2000 (1)\r\n"),
              std::string::npos);
}

TEST_F(QuasimodDatumChangeWindow, AMissingModelOfHeightDifferencesStopsTheRunNamingIt) {
    folder.Put("blh_n86", kKronstadtBl);
    MainView().Click(Role(MainControl::Task4));
    PressRunAndOk();
    ASSERT_FALSE(frontEnd.dialogs.messages.empty());
    EXPECT_EQ(frontEnd.dialogs.messages.back().text, "*** Brak pliku: quasimod_K86_EVRF2007.bin");
    for (const char* list : {"bln", "blh_n.1", "blh_e.1", "blh_n07.1"}) {
        EXPECT_FALSE(Exists(folder / list)) << list;
    }
}

}  // namespace
}  // namespace ui::testing
