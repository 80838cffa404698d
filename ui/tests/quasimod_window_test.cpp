// quasimod_2008R's main and progress windows through a recording front-end: the start state,
// the panels lit by the lists present, the frame and the ticks, runs started by the run
// button and carried out by OK with the latest press, the model's load and its failures,
// the gauge, the panels opening their lists, help, and the question before the program ends.
#include "geoid/height_run.h"
#include "geoid/model_file.h"
#include "geoid/run_messages.h"
#include "recording_front_end.h"
#include "ui/editor/list_editor.h"
#include "ui/help/help_form.h"
#include "ui/help/help_window.h"
#include "ui/quasimod/main_window.h"
#include "ui/quasimod/progress_window.h"
#include "work_folder_fixture.h"

#include <gtest/gtest.h>

namespace ui::testing {
namespace {

using test_kit::FileBytes;
using quasimod::MainControl;
using quasimod::ProgressControl;

// Tests quasimod's main and progress windows against the run they start. A press of the run button
// fixes the chosen frame and height datum and opens a progress window; OK there reads the task
// ticks, loads the model, hides the window and writes the lists before the click returns. The
// tests therefore choose, press Run, press OK, and then look at the files, the panels, the gauge
// and the recorded messages at once. Expected files come from Reference, which calls the same run
// without a window, so what is checked is the settings that reach it, not its arithmetic.
int Role(MainControl control) { return RoleNumber(control); }

// main is declared last and so destroyed first, before the front-end and the folder it was built
// on.
class QuasimodWindowTest : public ::testing::Test {
protected:
    void SetUp() override { main = std::make_unique<quasimod::MainWindow>(frontEnd, folder.path()); }
    void TearDown() override { EXPECT_EQ(frontEnd.dialogs.unexpected, 0); }

    FakeFormView& MainView() { return dynamic_cast<FakeFormView&>(main->View()); }
    // Progress windows are numbered in the order of the presses that opened them, and a hidden one
    // keeps its place, so index 0 stays good after its run.
    FakeFormView& ProgressView(std::size_t index) {
        return dynamic_cast<FakeFormView&>(main->ProgressWindowAt(index).View());
    }
    void PutSamples() {
        for (const char* name : {"bl", "blh_e", "blh_n"}) folder.Put(name, SampleBytes("geoid", name));
    }
    void PutModel() { folder.Put("quasimod_2008R.bin", ConstantModelBytes(3000000)); }
    void PressOk(std::size_t progressWindow) {
        ProgressView(progressWindow).Click(RoleNumber(ProgressControl::Ok));
    }
    // The lists a run in `frame` writes on the same inputs, made by the run itself.
    std::string Reference(std::string_view list, geodesy::ReferenceFrame frame,
                          geoid::TaskTicks ticks = {true, true, true}) {
        // A folder of its own keeps the reference run from writing over the lists under test. The
        // lists present are copied, and one that is absent is left out so that its task finds no
        // input here either.
        test_kit::ScratchFolder other;
        for (const char* name : {"bl", "blh_e", "blh_n"}) {
            if (Exists(folder / name)) other.Put(name, FileBytes(folder / name));
        }
        // The model is this one whatever the tested folder holds, and the datum is left at its
        // default; the datum tests allow for that when they compare.
        other.Put("quasimod_2008R.bin", ConstantModelBytes(3000000));
        geoid::HeightRunSettings settings;
        settings.WorkFolder = other.path();
        settings.Frame = frame;
        settings.Tasks = ticks;
        geoid::HeightRunEvents quiet;
        EXPECT_EQ(geoid::RunHeightTasks(settings, quiet), geoid::HeightRunOutcome::Completed);
        // A list the run did not write comes back as a marker text, so it cannot be mistaken for
        // one written empty.
        return Exists(other / list) ? FileBytes(other / list) : std::string("(none)");
    }

    RecordingFrontEnd frontEnd;
    test_kit::ScratchFolder folder;
    std::unique_ptr<quasimod::MainWindow> main;
};

TEST_F(QuasimodWindowTest, StartsWithNoFrameAllTasksTickedAndTheFolderShown) {
    FakeFormView& view = MainView();
    // Compares addresses: the view has to be built from the one form description MainForm returns,
    // not from a copy of it.
    EXPECT_EQ(&view.form, &quasimod::MainForm());
    EXPECT_EQ(view.Text(Role(MainControl::Status)), " Folder roboczy = " + folder.path());
    for (MainControl frame : {MainControl::FrameEtrf89, MainControl::FrameEtrf2005,
                              MainControl::FrameEtrf2000}) {
        EXPECT_FALSE(view.IsChecked(Role(frame)));
    }
    // Three values name tasks 1 to 3; the members left out take their defaults, so this also says
    // that tasks 4 and 5 are not ticked at start.
    EXPECT_EQ(main->Ticks(), (geoid::TaskTicks{true, true, true}));
    EXPECT_EQ(main->ReferenceFrame(), geodesy::ReferenceFrame::None);
    EXPECT_EQ(main->Program().ApplicationTitle(), "Ravora");
    EXPECT_EQ(frontEnd.FormCount(), 1u);  // no other window at start
}

// One case: the files put into the folder before the window starts and the panels that must then
// be lit; the panels not named must be dark.
struct LitCase {
    const char* name;
    std::vector<const char*> files;
    std::vector<MainControl> lit;
};

// BL and Blh_E light the same panels as bl and blh_e, so a name is matched without regard to
// letter case even where the file system tells the two apart.
const LitCase kLitAtStart[] = {
    {"None", {}, {}},
    {"BlAndBln", {"bl", "bln"}, {MainControl::ListBl, MainControl::ListBln}},
    {"AnyLetterCase", {"BL", "Blh_E", "blh_n.1"},
     {MainControl::ListBl, MainControl::ListBlhE, MainControl::ListBlhN1}},
    {"AllSix", {"bl", "blh_e", "blh_n", "bln", "BLH_n.1", "BLH_e.1"},
     {MainControl::ListBl, MainControl::ListBlhE, MainControl::ListBlhN, MainControl::ListBln,
      MainControl::ListBlhN1, MainControl::ListBlhE1}},
};

class QuasimodPanelsAtStart : public ::testing::TestWithParam<LitCase> {};

TEST_P(QuasimodPanelsAtStart, LitWhereTheListIs) {
    test_kit::ScratchFolder folder;
    for (const char* name : GetParam().files) folder.Put(name, "x");
    const bool hasBlhN = std::find(GetParam().files.begin(), GetParam().files.end(),
                                     std::string_view("blh_n")) != GetParam().files.end();
    // Cases without a blh_n file get a folder of that name, which must leave the panel dark. Where
    // the file exists the folder is not made, as one name cannot be both.
    if (!hasBlhN) std::filesystem::create_directory(folder / "blh_n");  // a folder is no list
    RecordingFrontEnd frontEnd;
    // Built after the files are there, because the panels are lit from what the folder holds when
    // the window starts.
    quasimod::MainWindow main(frontEnd, folder.path());
    auto& view = dynamic_cast<FakeFormView&>(main.View());
    for (const quasimod::ShownList& list : quasimod::kShownLists) {
        const bool lit = std::find(GetParam().lit.begin(), GetParam().lit.end(), list.panel) !=
                         GetParam().lit.end();
        EXPECT_EQ(view.Background(Role(list.panel)), lit ? colours::clInfoBk : colours::clBtnFace)
            << list.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, QuasimodPanelsAtStart, ::testing::ValuesIn(kLitAtStart),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuasimodWindowTest, RunWithoutAFrameOnlyTellsSo) {
    MainView().Click(Role(MainControl::Run));
    ASSERT_EQ(frontEnd.dialogs.messages.size(), 1u);
    EXPECT_EQ(frontEnd.dialogs.messages[0],
              (Message{"Ravora", " ALE WYBIERZ NAJPIERW UKLAD ODNIESIENIA ", MessageButtons::Ok,
                       MessageIcon::None}));
    EXPECT_EQ(frontEnd.dialogs.messageOwners[0], &main->View());
    EXPECT_EQ(main->ProgressWindowCount(), 0u);
    // The press is refused before a window is opened, so the title stays Ravora; a press that is
    // accepted turns it into RAVORA.
    EXPECT_EQ(main->Program().ApplicationTitle(), "Ravora");
}

TEST_F(QuasimodWindowTest, TheRunButtonOpensAProgressWindowOverTheMainWindow) {
    MainView().Click(Role(MainControl::FrameEtrf2000));
    MainView().Click(Role(MainControl::Run));
    ASSERT_EQ(main->ProgressWindowCount(), 1u);
    FakeFormView& progress = ProgressView(0);
    EXPECT_EQ(progress.form.name, "Form2");
    EXPECT_EQ(progress.caption, "Czytanie geoidy");
    EXPECT_TRUE(progress.shown);
    EXPECT_EQ(progress.owner, &main->View());
    EXPECT_EQ(progress.GaugePosition(RoleNumber(ProgressControl::Gauge)), 0);
    EXPECT_EQ(main->Program().ApplicationTitle(), "RAVORA");
    EXPECT_TRUE(frontEnd.dialogs.messages.empty());
}

TEST_F(QuasimodWindowTest, OkInAnyProgressWindowRunsWithTheLatestPress) {
    PutSamples();
    PutModel();
    MainView().Click(Role(MainControl::FrameEtrf89));
    MainView().Click(Role(MainControl::Run));
    MainView().Click(Role(MainControl::FrameEtrf2005));
    MainView().Click(Role(MainControl::Run));
    ASSERT_EQ(main->ProgressWindowCount(), 2u);
    // OK is pressed in the first window, opened with ETRF89, yet the run takes ETRF2005 from the
    // second press: the settings belong to the latest press and not to the window.
    PressOk(0);
    EXPECT_EQ(FileBytes(folder / "bln"), Reference("bln", geodesy::ReferenceFrame::Etrf2005));
    // Guards the line above: if both frames gave the same file, the equality would prove nothing.
    EXPECT_NE(FileBytes(folder / "bln"), Reference("bln", geodesy::ReferenceFrame::Etrf89));
    EXPECT_FALSE(ProgressView(0).shown);  // hidden for good after the load
    EXPECT_TRUE(ProgressView(1).shown);
}

TEST_F(QuasimodWindowTest, AFrameChosenWithoutAPressDoesNotCount) {
    PutSamples();
    PutModel();
    MainView().Click(Role(MainControl::FrameEtrf89));
    MainView().Click(Role(MainControl::Run));
    // Chosen after the press, so it must not reach the run, which still works in ETRF89.
    MainView().Click(Role(MainControl::FrameEtrf2000));
    PressOk(0);
    EXPECT_EQ(FileBytes(folder / "blh_n.1"),
              Reference("blh_n.1", geodesy::ReferenceFrame::Etrf89));
}

TEST_F(QuasimodWindowTest, TicksCountAsTheyAreWhenOkIsPressed) {
    PutSamples();
    PutModel();
    MainView().Click(Role(MainControl::FrameEtrf2000));
    MainView().Click(Role(MainControl::Run));
    // Unlike the frame, the ticks are read at OK: task 2 is taken off after the press and blh_n.1
    // is not written.
    MainView().Tick(Role(MainControl::Task2), false);
    PressOk(0);
    EXPECT_TRUE(Exists(folder / "bln"));
    EXPECT_FALSE(Exists(folder / "blh_n.1"));
    EXPECT_EQ(FileBytes(folder / "blh_e.1"),
              Reference("blh_e.1", geodesy::ReferenceFrame::Etrf2000, {true, false, true}));
    EXPECT_EQ(MainView().Background(Role(MainControl::ListBlhN1)), colours::clBtnFace);
}

TEST_F(QuasimodWindowTest, ACompletedRunLightsItsResultPanelsAndTellsEachTask) {
    // With blh_e alone in the folder, task 2 is the one that has an input; tasks 1 and 3 are
    // ticked too, but pass without a message, which leaves task 2's message and the end message.
    folder.Put("blh_e", SampleBytes("geoid", "blh_e"));
    PutModel();
    MainView().Click(Role(MainControl::FrameEtrf2000));
    MainView().Click(Role(MainControl::Run));
    std::vector<bool> progressShownAtMessage;
    // Records whether the progress window is visible at the moment of each message, which cannot
    // be told afterwards. The lambda refers to a local of this test, so no message may come once
    // the body has ended.
    frontEnd.dialogs.onMessage = [&](const Message&) {
        progressShownAtMessage.push_back(ProgressView(0).shown);
    };
    PressOk(0);
    EXPECT_EQ(MainView().Background(Role(MainControl::ListBlhN1)), colours::clInfoBk);
    EXPECT_EQ(MainView().Background(Role(MainControl::ListBln)), colours::clBtnFace);
    const std::vector<std::string> expected = {
        geoid::TaskListsMessage(folder / "blh_e", folder / "blh_n.1"),
        std::string(geoid::kEndOfRunMessage)};
    EXPECT_EQ(frontEnd.dialogs.MessageTexts(), expected);
    for (const Message& message : frontEnd.dialogs.messages) EXPECT_EQ(message.caption, "RAVORA");
    // The load hid the progress window: the messages belong to the main window.
    EXPECT_EQ(progressShownAtMessage, (std::vector<bool>{false, false}));
    EXPECT_EQ(frontEnd.dialogs.messageOwners[0], &main->View());
}

TEST_F(QuasimodWindowTest, AMissingModelKeepsTheWindowAndOkTriesAgain) {
    PutSamples();
    MainView().Click(Role(MainControl::FrameEtrf2000));
    MainView().Click(Role(MainControl::Run));
    PressOk(0);
    ASSERT_EQ(frontEnd.dialogs.messages.size(), 1u);
    EXPECT_EQ(frontEnd.dialogs.messages[0].text, geoid::ModelMissingMessage("quasimod_2008R.bin"));
    EXPECT_EQ(frontEnd.dialogs.messages[0].icon, MessageIcon::Information);
    // The load failed, so the progress window is still there and owns the message; after a good
    // load the main window does.
    EXPECT_EQ(frontEnd.dialogs.messageOwners[0], &main->ProgressWindowAt(0).View());
    EXPECT_TRUE(ProgressView(0).shown);
    EXPECT_EQ(ProgressView(0).GaugePosition(RoleNumber(ProgressControl::Gauge)), 0);
    EXPECT_FALSE(Exists(folder / "bln"));
    // A second OK in the same window is enough, with no new press of Run, because the file is
    // looked for again.
    folder.Put("QUASIMOD_2008R.BIN", ConstantModelBytes(3000000));  // any letter case
    PressOk(0);
    EXPECT_FALSE(ProgressView(0).shown);
    EXPECT_EQ(FileBytes(folder / "bln"), Reference("bln", geodesy::ReferenceFrame::Etrf2000));
    EXPECT_EQ(frontEnd.dialogs.messages.back().text, geoid::kEndOfRunMessage);
}

TEST_F(QuasimodWindowTest, AModelOfTheWrongSizeIsAFailureAndTheWindowStays) {
    PutSamples();
    folder.Put("quasimod_2008R.bin", "too short");
    MainView().Click(Role(MainControl::FrameEtrf2000));
    MainView().Click(Role(MainControl::Run));
    PressOk(0);
    ASSERT_EQ(frontEnd.dialogs.messages.size(), 1u);
    // A file that is there but cannot be used is told as an error, a missing one as information;
    // the progress window stays open in both cases.
    EXPECT_EQ(frontEnd.dialogs.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(frontEnd.dialogs.messages[0].caption, "RAVORA");
    EXPECT_NE(frontEnd.dialogs.messages[0].text.find("quasimod_2008R.bin"), std::string::npos)
        << frontEnd.dialogs.messages[0].text;
    EXPECT_TRUE(ProgressView(0).shown);
    EXPECT_FALSE(Exists(folder / "bln"));
}

TEST_F(QuasimodWindowTest, NoInputListIsToldAfterTheLoad) {
    PutModel();
    MainView().Click(Role(MainControl::FrameEtrf2000));
    MainView().Click(Role(MainControl::Run));
    PressOk(0);
    EXPECT_EQ(frontEnd.dialogs.MessageTexts(),
              std::vector<std::string>{std::string(geoid::kNoInputListMessage)});
    ASSERT_EQ(frontEnd.dialogs.messages.size(), 1u);
    EXPECT_EQ(frontEnd.dialogs.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(frontEnd.dialogs.messages[0].caption, "RAVORA");
    EXPECT_FALSE(ProgressView(0).shown);
}

TEST_F(QuasimodWindowTest, TheGaugeFillsOncePerWholePercentAndEndsFull) {
    folder.Put("bl", SampleBytes("geoid", "bl"));
    PutModel();
    MainView().Click(Role(MainControl::FrameEtrf2000));
    MainView().Click(Role(MainControl::Run));
    const int gauge = RoleNumber(ProgressControl::Gauge);
    const int repaintsBefore = ProgressView(0).GaugeRepaints(gauge);
    PressOk(0);
    EXPECT_EQ(ProgressView(0).GaugePosition(gauge), geoid::ModelLoadProgress::kMaximum);
    EXPECT_EQ(main->ProgressWindowAt(0).GaugePosition(), geoid::ModelLoadProgress::kMaximum);
    // The whole percents 0 to 100 are 101 values, so at most 101 repaints; 100 is allowed because
    // the gauge may already stand at 0 when the load begins.
    EXPECT_LE(ProgressView(0).GaugeRepaints(gauge) - repaintsBefore, 101);
    EXPECT_GE(ProgressView(0).GaugeRepaints(gauge) - repaintsBefore, 100);
}

TEST_F(QuasimodWindowTest, TheCloseBoxPutsTheProgressWindowAway) {
    MainView().Click(Role(MainControl::FrameEtrf2000));
    MainView().Click(Role(MainControl::Run));
    ProgressView(0).PressClose();
    EXPECT_FALSE(ProgressView(0).shown);
    EXPECT_EQ(frontEnd.endProgramCalls, 0);
}

// The datum of the normal heights: Kronstadt'86 at start with the window's own texts; a choice
// renames Label3, StaticText6 and StaticText7, and the run of the next press takes that
// datum's model file, names the datum in task 2's lines and in its messages. Kronstadt'86
// chosen again gives back every text as it was.
struct DatumCase {
    const char* name;
    MainControl choice;
    const char* modelFile;       // the one the run reads
    std::string_view label3, task2Text, task3Text;
    geoid::HeightDatum datum;
};

const DatumCase kDatumCases[] = {
    {"Kronstadt86", MainControl::DatumKronstadt86, "quasimod_2008R.bin",
     "  UKŁAD ODNIESIENIA WYSOKOŚCI NORMALNYCH:  Kronstadt ' 86  ",
     "      H elipsoidalne =>  H normalne [ Kronstadt '86 ]",
     "  H normalne [ Kronstadt '86 ]  =>  H elipsoidalne", geoid::HeightDatum::Kronstadt86},
    {"Evrf2007", MainControl::DatumEvrf2007, "quasimod_EVRF2007.bin",
     "  UKŁAD ODNIESIENIA WYSOKOŚCI NORMALNYCH:  EVRF 2007  ",
     "      H elipsoidalne =>  H normalne [ EVRF 2007 ]",
     "  H normalne [ EVRF 2007 ]  =>  H elipsoidalne", geoid::HeightDatum::Evrf2007},
};

// Takes WithParamInterface and not TestWithParam: the fixture already derives from testing::Test,
// and a second Test base would make the class ambiguous.
class QuasimodDatumChoice : public QuasimodWindowTest,
                            public ::testing::WithParamInterface<DatumCase> {};

TEST_P(QuasimodDatumChoice, NamesTheDatumAndRunsOnItsModel) {
    const DatumCase& c = GetParam();
    EXPECT_TRUE(MainView().IsChecked(Role(MainControl::DatumKronstadt86)));
    EXPECT_FALSE(MainView().IsChecked(Role(MainControl::DatumEvrf2007)));
    EXPECT_EQ(main->HeightDatum(), geoid::HeightDatum::Kronstadt86);
    // EVRF 2007 is chosen first in both cases, so the Kronstadt case tests a real way back and not
    // the untouched start state.
    MainView().Click(Role(MainControl::DatumEvrf2007));
    MainView().Click(Role(c.choice));
    EXPECT_EQ(main->HeightDatum(), c.datum);
    EXPECT_TRUE(MainView().IsChecked(Role(c.choice)));
    EXPECT_EQ(MainView().Text(Role(MainControl::NormalHeightDatum)), c.label3);
    EXPECT_EQ(MainView().Text(Role(MainControl::Task2Text)), c.task2Text);
    EXPECT_EQ(MainView().Text(Role(MainControl::Task3Text)), c.task3Text);

    // Only the other datum's model in the folder: the message names the one missing.
    const bool evrf = c.datum == geoid::HeightDatum::Evrf2007;
    folder.Put("blh_e", SampleBytes("geoid", "blh_e"));
    // The other datum's model holds 3150000 where the right one holds 3000000, that is 31.5 m
    // against 30 m, so a run that read the wrong file would write other heights.
    folder.Put(evrf ? "quasimod_2008R.bin" : "QUASIMOD_EVRF2007.BIN", ConstantModelBytes(3150000));
    MainView().Click(Role(MainControl::FrameEtrf2005));
    MainView().Click(Role(MainControl::Run));
    PressOk(0);
    ASSERT_EQ(frontEnd.dialogs.MessageTexts(),
              std::vector<std::string>{geoid::ModelMissingMessage(c.modelFile)});
    EXPECT_FALSE(Exists(folder / "blh_n.1"));

    // Its own model (any letter case): the lines of a Kronstadt'86 run on the same model, the
    // datum named in the same 16 columns.
    std::string stored = c.modelFile;
    for (char& letter : stored) {
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    }
    folder.Put(stored, ConstantModelBytes(3000000));
    PressOk(0);
    const std::string note = evrf ? "\nwysokości normalne w układzie PL-EVRF2007-NH" : "";
    const std::vector<std::string> expected = {
        geoid::ModelMissingMessage(c.modelFile),
        geoid::TaskListsMessage(folder / "blh_e", folder / "blh_n.1") + note,
        std::string(geoid::kEndOfRunMessage) + note};
    EXPECT_EQ(frontEnd.dialogs.MessageTexts(), expected);
    // Reference runs with the default datum, so for EVRF 2007 the expected lines are made by
    // putting the other name in.
    std::string lines =
        Reference("blh_n.1", geodesy::ReferenceFrame::Etrf2005, {false, true, false});
    ASSERT_NE(lines.find(" KRONSTADT-86 z "), std::string::npos);
    if (evrf) {
        // Both texts fill 16 characters: a space, the name padded to 12, then a z between two
        // spaces, so the columns after them stay put. The search goes on from the replaced place,
        // which no longer matches, and ends when none is left.
        for (std::size_t at = lines.find(" KRONSTADT-86 z "); at != std::string::npos;
             at = lines.find(" KRONSTADT-86 z ", at))
            lines.replace(at, 16, " EVRF2007     z ");
    }
    EXPECT_EQ(FileBytes(folder / "blh_n.1"), lines);

    // The other choice and back: every text as at start.
    MainView().Click(Role(MainControl::DatumKronstadt86));
    EXPECT_EQ(MainView().Text(Role(MainControl::NormalHeightDatum)),
              quasimod::MainForm().Control(Role(MainControl::NormalHeightDatum)).caption);
    EXPECT_EQ(MainView().Text(Role(MainControl::Task2Text)),
              quasimod::MainForm().Control(Role(MainControl::Task2Text)).caption);
    EXPECT_EQ(MainView().Text(Role(MainControl::Task3Text)),
              quasimod::MainForm().Control(Role(MainControl::Task3Text)).caption);
}

INSTANTIATE_TEST_SUITE_P(BothDatums, QuasimodDatumChoice, ::testing::ValuesIn(kDatumCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The run takes the datum chosen at the latest press, as it takes the frame.
TEST_F(QuasimodWindowTest, ADatumChosenWithoutAPressDoesNotCount) {
    folder.Put("blh_e", SampleBytes("geoid", "blh_e"));
    PutModel();
    MainView().Click(Role(MainControl::FrameEtrf2000));
    MainView().Click(Role(MainControl::Run));
    // The folder has no model for EVRF 2007, so if the late choice counted, the run would stop
    // with a missing model; instead it writes the Kronstadt lines and its end message has no datum
    // note.
    MainView().Click(Role(MainControl::DatumEvrf2007));
    PressOk(0);
    EXPECT_EQ(FileBytes(folder / "blh_n.1"),
              Reference("blh_n.1", geodesy::ReferenceFrame::Etrf2000, {false, true, false}));
    EXPECT_EQ(frontEnd.dialogs.messages.back().text, geoid::kEndOfRunMessage);
}

class QuasimodPanelOpensItsList
    : public QuasimodWindowTest,
      public ::testing::WithParamInterface<quasimod::ShownList> {};

TEST_P(QuasimodPanelOpensItsList, InTheEditorWhetherOrNotItExists) {
    const quasimod::ShownList& list = GetParam();
    MainView().Click(Role(list.panel));
    ASSERT_EQ(main->Program().Editors().Count(), 1u);
    ListEditor& missing = main->Program().Editors().At(0);
    EXPECT_EQ(missing.Caption(), folder / list.name);
    // A list that is not there still opens an editor under its full path, holding a single space
    // as its text.
    EXPECT_EQ(missing.View().Text().Text(), " ");
    // The list as the run writes it, in its own letter case.
    std::string stored(list.name);
    // The stored name is all small letters, and the caption must show the name as it stands in the
    // folder, not as the table spells it.
    for (char& c : stored) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    folder.Put(stored, "1 2 3\r\n");
    MainView().Click(Role(list.panel));
    ListEditor& present = main->Program().Editors().At(1);
    EXPECT_EQ(present.Caption(), folder / stored);
    EXPECT_EQ(present.View().Text().Text(), "1 2 3\r\n");
    EXPECT_FALSE(present.View().Text().Modified());
}

INSTANTIATE_TEST_SUITE_P(Lists, QuasimodPanelOpensItsList,
                         ::testing::ValuesIn(quasimod::kShownLists), [](const auto& info) {
                             // Test names may hold letters, digits and underscores, so the dot is
                             // replaced: blh_n.1 becomes blh_n_1.
                             std::string name;
                             for (char c : info.param.name) name += std::isalnum(c) ? c : '_';
                             return name;
                         });

TEST_F(QuasimodWindowTest, InfoOpensAHelpWindowPerClickThatGoesWhenClosed) {
    MainView().Click(Role(MainControl::Info));
    MainView().Click(Role(MainControl::Info));
    ASSERT_EQ(main->Program().HelpWindowCount(), 2u);
    EXPECT_EQ(frontEnd.LiveForms("Form3"), 2u);
    auto& first = dynamic_cast<FakeFormView&>(main->Program().HelpWindowAt(0).View());
    EXPECT_TRUE(first.shown);
    EXPECT_EQ(&first.form, &help::HelpForm(help::HelpProgram::Quasimod));
    first.PressClose();
    EXPECT_FALSE(first.shown);
    // Closing hides the window at once, but it is destroyed in this deferred step, outside its own
    // close event. The reference first must not be used after this line.
    frontEnd.RunDeferred();
    EXPECT_EQ(main->Program().HelpWindowCount(), 1u);
    EXPECT_EQ(frontEnd.LiveForms("Form3"), 1u);
}

TEST_F(QuasimodWindowTest, ClosingAsksTheEditorsFirstAndCancelKeepsTheProgram) {
    MainView().Click(Role(MainControl::ListBl));
    auto& editor = dynamic_cast<FakeEditorView&>(main->Program().Editors().At(0).View());
    editor.text.Type("typed");
    // Used in order: Cancel answers the close box and keeps the program, No answers Exit and ends
    // it without saving, so bl is not written.
    frontEnd.dialogs.answers = {MessageAnswer::Cancel, MessageAnswer::No};
    MainView().PressClose();
    EXPECT_EQ(frontEnd.endProgramCalls, 0);
    EXPECT_TRUE(editor.shown);
    MainView().Click(Role(MainControl::Exit));
    EXPECT_EQ(frontEnd.endProgramCalls, 1);
    EXPECT_FALSE(Exists(folder / "bl"));
}

}  // namespace
}  // namespace ui::testing
