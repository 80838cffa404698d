// KOORDEX's main window through a recording front-end: the start state, the panels lit by
// the lists present, the frames, the precision read at each press, the additional lists
// following what the box shows (picked, typed, picked again), the messages of each outcome,
// the panels opening their lists, help, and the question before the program ends.
#include "etrf/transformation_run.h"
#include "recording_front_end.h"
#include "ui/editor/list_editor.h"
#include "ui/help/help_form.h"
#include "ui/help/help_window.h"
#include "ui/koordex/main_window.h"
#include "work_folder_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace ui::testing {
namespace {

using koordex::MainControl;
using test_kit::FileBytes;

// Gives the number under which views and form descriptions know a control.
int Role(MainControl control) { return RoleNumber(control); }

// BLH first, then PUW, each by 1989, 2005, 2000. The shown vectors of kExtras follow this order,
// so a change here has to be made there too.
constexpr MainControl kExtraPanels[6] = {MainControl::BlhList1989, MainControl::BlhList2005,
                                         MainControl::BlhList2000, MainControl::PuwList1989,
                                         MainControl::PuwList2005, MainControl::PuwList2000};
// Kept apart from the six above because these three appear and vanish together with the PL-2000
// choice, which ExtraCase holds as a single flag.
constexpr MainControl kPl2000Panels[3] = {MainControl::Xy2000List1989, MainControl::Xy2000List2005,
                                          MainControl::Xy2000List2000};

class KoordexWindowTest : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    void TearDown() override { EXPECT_EQ(frontEnd.dialogs.unexpected, 0); }
    // Separate from SetUp so that a test can fill the folder first and then start again. Such
    // tests call main.reset() beforehand, because the assignment alone would build the new window
    // while the old one still lives.
    void Start() { main = std::make_unique<koordex::MainWindow>(frontEnd, folder.path()); }

    // The cast to a reference throws if the view is of another type, so a wrong front-end ends the
    // test at once.
    FakeFormView& View() { return dynamic_cast<FakeFormView&>(main->View()); }
    void Choose(MainControl input, MainControl output) {
        View().Click(Role(input));
        View().Click(Role(output));
    }
    // Gives the visibility in the order of kExtraPanels, so that a whole state is compared at
    // once.
    std::vector<bool> ExtraPanelsShown() {
        std::vector<bool> shown;
        for (MainControl panel : kExtraPanels) shown.push_back(View().Visible(Role(panel)));
        return shown;
    }
    std::vector<bool> Pl2000PanelsShown() {
        std::vector<bool> shown;
        for (MainControl panel : kPl2000Panels) shown.push_back(View().Visible(Role(panel)));
        return shown;
    }
    // What the run itself writes for these settings on the same input.
    std::string Reference(std::string_view list, etrf::RunSettings settings) {
        // The direct run works in a folder of its own, so it neither overwrites the lists the
        // window wrote nor finds them there.
        test_kit::ScratchFolder other;
        // Just the XYZ input lists are carried over, and those absent are skipped. Lists of other
        // forms are not copied, so the settings passed in should keep XYZ as the input form.
        for (const char* name : {"XYZ_1989", "XYZ_2005", "XYZ_2000"}) {
            if (Exists(folder / name)) other.Put(name, FileBytes(folder / name));
        }
        // The settings came by value, so the caller's copy keeps its own folder and can be used
        // for the next list.
        settings.WorkFolder = other.path();
        EXPECT_EQ(etrf::RunTransformation(settings).status, etrf::Status::Completed);
        // A list the run did not write gives a marker text, which shows up plainly in the failed
        // comparison.
        return Exists(other / list) ? FileBytes(other / list) : std::string("(none)");
    }

    RecordingFrontEnd frontEnd;
    test_kit::ScratchFolder folder;
    // Declared after the front-end and the folder, so the window is destroyed before both.
    std::unique_ptr<koordex::MainWindow> main;
};

TEST_F(KoordexWindowTest, StartsWithFourDecimalsNoAdditionalListsAndTheFolderShown) {
    EXPECT_EQ(View().Text(Role(MainControl::Status)), " Folder roboczy = " + folder.path());
    EXPECT_EQ(main->OutputDecimals(), 4);
    // PL-2000 is left out of this comparison and has checks of its own in other tests, so what is
    // claimed here is that neither BLH nor PUW 1992 is chosen.
    EXPECT_EQ(main->ListKindsChosen().Without(etrf::ListKind::Pl2000), etrf::ListKindSet{});
    EXPECT_EQ(ExtraPanelsShown(), std::vector<bool>(6, false));
    EXPECT_EQ(View().ComboBox(Role(MainControl::Precision)).chosenItem, 1);
    // No item is chosen at start although the box shows the text of its first one. The precision
    // box differs: its item 1 is really chosen and stands for the four decimals above.
    EXPECT_EQ(View().ComboBox(Role(MainControl::ExtraLists)).chosenItem, -1);
    EXPECT_EQ(View().ComboBox(Role(MainControl::ExtraLists)).text, "bez dodatków");
    EXPECT_EQ(main->Program().ApplicationTitle(), "KOORDEX");
}

TEST_F(KoordexWindowTest, PanelsOfTheListsPresentAreLitAndStayLit) {
    // The content is of no matter for lighting, the name is. The second list also shows that lower
    // case is accepted.
    folder.Put("XYZ_1989", "x");
    folder.Put("xyz_2000.1", "x");
    std::filesystem::create_directory(folder / "XYZ_2005");  // a folder is no list
    // The first window saw an empty folder, so it has to be made anew to find these lists at
    // start.
    main.reset();
    Start();
    // In the order of kShownLists: the inputs 1989, 2005, 2000, then the results. XYZ_1989 and
    // xyz_2000.1 light the first and the last, and the other four keep the form's colours, which
    // are not the same for all of them.
    const std::vector<Colour> expected = {
        colours::clInfoBk,       colours::clInactiveBorder, colours::clActiveBorder,
        colours::clInactiveBorder, colours::clInactiveBorder, colours::clInfoBk};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(View().Background(Role(koordex::kShownLists[i].panel)), expected[i]) << i;
    }
    EXPECT_EQ(main->Presence().present, (std::array<bool, 6>{true, false, false, false, false, true}));
    std::filesystem::remove(folder / "XYZ_1989");
    // XYZ_2005 is a folder here, so the run has no input and stops early. The panel of the list
    // just removed must stay lit all the same.
    Choose(MainControl::Input2005, MainControl::Output1989);
    View().Click(Role(MainControl::Run));  // no input list: nothing is taken back
    EXPECT_EQ(View().Background(Role(MainControl::InputList1989)), colours::clInfoBk);
}

// The six XYZ panels at start: lit (clInfoBk) where their list is there, whatever the letter
// case of its name; the others keep the form's colour. Other lists light none of them.
struct LitCase {
    const char* name;
    std::vector<const char*> files;
    // In the order of the first six entries of kShownLists: three input lists, then three result
    // lists. An empty initializer leaves all six false.
    std::array<bool, 6> lit;
};

const LitCase kLitAtStart[] = {
    {"NoLists", {}, {}},
    {"OneInput", {"XYZ_2005"}, {false, true, false, false, false, false}},
    {"AnyLetterCase", {"xyz_1989", "Xyz_2000.1"}, {true, false, false, false, false, true}},
    {"AllSix",
     {"XYZ_1989", "XYZ_2005", "XYZ_2000", "XYZ_1989.1", "XYZ_2005.1", "XYZ_2000.1"},
     {true, true, true, true, true, true}},
    {"AdditionalListsLightNothing", {"blh_2000", "xy92_2000", "xy2000_2000", "XYZ_2000.2"}, {}},
};

class KoordexPanelsLitAtStart : public KoordexWindowTest,
                                public ::testing::WithParamInterface<LitCase> {};

TEST_P(KoordexPanelsLitAtStart, AreThoseOfTheListsPresent) {
    // The window of SetUp was made over an empty folder, so it is replaced once the lists are in
    // place.
    for (const char* name : GetParam().files) folder.Put(name, "P1 3664940.5 1409153.6 5009571.2\r\n");
    main.reset();
    Start();
    for (std::size_t i = 0; i < 6; ++i) {
        const int panel = Role(koordex::kShownLists[i].panel);
        // An unlit panel is compared with the form's own description instead of a fixed colour,
        // because unlit panels do not share one colour.
        const Colour expected =
            GetParam().lit[i] ? colours::clInfoBk : koordex::MainForm().Control(panel).background;
        EXPECT_EQ(View().Background(panel), expected) << koordex::kShownLists[i].name;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, KoordexPanelsLitAtStart, ::testing::ValuesIn(kLitAtStart),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty optional means that the button of that side is not clicked. The messages are the full
// sequence expected, in order.
struct FramesCase {
    const char* name;
    std::optional<MainControl> input;
    std::optional<MainControl> output;
    std::vector<std::string> messages;
};

// With both frames left out, the window tells of the input first and then of the output in the
// same press. In the last row both are chosen, but the folder has no XYZ_1989, so the one message
// is about the list.
const FramesCase kMissingFrames[] = {
    {"Both", std::nullopt, std::nullopt,
     {" *** ALE OKREŚL NAJPIERW ZBIÓR DANYCH ", " *** ALE OKREŚL NAJPIERW ZBIÓR WYNIKOWY "}},
    {"Input", std::nullopt, MainControl::Output2000, {" *** ALE OKREŚL NAJPIERW ZBIÓR DANYCH "}},
    {"Output", MainControl::Input2000, std::nullopt, {" *** ALE OKREŚL NAJPIERW ZBIÓR WYNIKOWY "}},
    {"NoInputList", MainControl::Input1989, MainControl::Output2000, {" *** BRAK ZBIORU DANYCH"}},
};

class KoordexMissingFrames : public KoordexWindowTest,
                             public ::testing::WithParamInterface<FramesCase> {};

// The folder holds the ETRF2000 input list and an old ETRF2000 result list: a run stopped
// before its work writes nothing, keeps the old result as it was and takes no panel back.
TEST_P(KoordexMissingFrames, AreToldInOrderAndNothingIsWritten) {
    const std::string input = SampleBytes("etrf", "XYZ_2000");
    folder.Put("XYZ_2000", input);
    folder.Put("XYZ_2000.1", "old\r\n");
    // A fresh window lights the panels of both lists at start. Without it the two colour checks at
    // the end would not show that a stopped run leaves lit panels alone.
    main.reset();
    Start();
    if (GetParam().input) View().Click(Role(*GetParam().input));
    if (GetParam().output) View().Click(Role(*GetParam().output));
    View().Click(Role(MainControl::Run));
    EXPECT_EQ(frontEnd.dialogs.MessageTexts(), GetParam().messages);
    // Each message is a plain one with an OK button. The error icon is kept for a run that breaks
    // off while writing.
    for (const Message& message : frontEnd.dialogs.messages) {
        EXPECT_EQ(message.caption, "KOORDEX");
        EXPECT_EQ(message.icon, MessageIcon::None);
        EXPECT_EQ(message.buttons, MessageButtons::Ok);
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        names.push_back(entry.path().filename().string());
    }
    // A directory is listed in no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"XYZ_2000", "XYZ_2000.1"}));
    // Names alone would not reveal a list rewritten in place, so the bytes are compared too.
    EXPECT_EQ(FileBytes(folder / "XYZ_2000"), input);
    EXPECT_EQ(FileBytes(folder / "XYZ_2000.1"), "old\r\n");
    EXPECT_EQ(View().Background(Role(MainControl::InputList2000)), colours::clInfoBk);
    EXPECT_EQ(View().Background(Role(MainControl::OutputList2000)), colours::clInfoBk);
}

INSTANTIATE_TEST_SUITE_P(Cases, KoordexMissingFrames, ::testing::ValuesIn(kMissingFrames),
                         [](const auto& info) { return std::string(info.param.name); });

// The window should add nothing of its own to the computation, so its lists are compared byte for
// byte with those of a direct run given the same settings.
TEST_F(KoordexWindowTest, ARunWritesWhatTheRunItselfWritesAndEndsWithKoniec) {
    folder.Put("XYZ_1989", SampleBytes("etrf", "XYZ_1989"));
    Choose(MainControl::Input1989, MainControl::Output2000);
    // Item 3 of this box is BLH with PUW 1992, and item 2 of the precision box is five decimals.
    // The settings further down repeat both by value.
    View().PickItem(Role(MainControl::ExtraLists), 3);
    View().PickItem(Role(MainControl::Precision), 2);
    View().Click(Role(MainControl::Run));
    EXPECT_EQ(frontEnd.dialogs.MessageTexts(), std::vector<std::string>{" KONIEC OBLICZEŃ"});
    // Stops the test before the first message is read if there is none.
    ASSERT_EQ(frontEnd.dialogs.messages.size(), 1u);
    EXPECT_EQ(frontEnd.dialogs.messages[0].caption, "KOORDEX");
    EXPECT_EQ(frontEnd.dialogs.messages[0].icon, MessageIcon::None);
    etrf::RunSettings settings;
    settings.InputFrame = geodesy::ReferenceFrame::Etrf89;
    settings.OutputFrame = geodesy::ReferenceFrame::Etrf2000;
    settings.OutputDecimals = 5;
    settings.AdditionalLists = etrf::kBlhAndPuw1992;
    for (const char* list : {"XYZ_2000.1", "blh_2000", "xy92_2000"}) {
        EXPECT_EQ(FileBytes(folder / list), Reference(list, settings)) << list;
    }
    // The result list did not exist when the run began: it lights at the next run.
    EXPECT_EQ(View().Background(Role(MainControl::OutputList2000)), colours::clInactiveBorder);
    // Now XYZ_2000.1 exists from the first run, so the second one finds it at its start and lights
    // the panel.
    View().Click(Role(MainControl::Run));
    EXPECT_EQ(View().Background(Role(MainControl::OutputList2000)), colours::clInfoBk);
}

// All the runs write the same XYZ_1989.1, so each comparison has to follow its run directly,
// before the next one replaces the list.
TEST_F(KoordexWindowTest, EachRunTakesThePrecisionChosenThenAndTypedTextKeepsIt) {
    folder.Put("XYZ_2005", SampleBytes("etrf", "XYZ_2005"));
    Choose(MainControl::Input2005, MainControl::Output1989);
    etrf::RunSettings settings;
    settings.InputFrame = geodesy::ReferenceFrame::Etrf2005;
    settings.OutputFrame = geodesy::ReferenceFrame::Etrf89;
    // Before any pick: the item the box shows at start, four decimals.
    View().Click(Role(MainControl::Run));
    settings.OutputDecimals = 4;
    EXPECT_EQ(FileBytes(folder / "XYZ_1989.1"), Reference("XYZ_1989.1", settings));
    // Item 1 comes up again although it was the start value, this time as a real pick after
    // another one.
    for (int item : {0, 1, 2}) {
        View().PickItem(Role(MainControl::Precision), item);
        View().Click(Role(MainControl::Run));
        settings.OutputDecimals = koordex::kPrecisionDecimals[item];
        EXPECT_EQ(main->OutputDecimals(), settings.OutputDecimals);
        EXPECT_EQ(FileBytes(folder / "XYZ_1989.1"), Reference("XYZ_1989.1", settings)) << item;
    }
    // Item 0 is picked but replaced by typed text before any run, so it never counts. The last run
    // used item 2, which means five decimals, and both the window and the settings still hold that
    // 5.
    View().PickItem(Role(MainControl::Precision), 0);
    View().TypeText(Role(MainControl::Precision), "0.1m");
    View().Click(Role(MainControl::Run));
    EXPECT_EQ(main->OutputDecimals(), 5);  // typed text: the last run's precision stays
    EXPECT_EQ(FileBytes(folder / "XYZ_1989.1"), Reference("XYZ_1989.1", settings));
}

// What one item of the additional lists box must bring about, in the panels and in the run.
struct ExtraCase {
    const char* name;
    int item;
    std::vector<bool> shown;
    // Without PL-2000, which the flag below tells. The test takes that kind out of the window's
    // choice before it compares the two.
    etrf::ListKindSet lists;
    bool pl2000 = false;  // the PL-2000 list and its three panels
};

// Each row stands at the index of its own item, and the test uses the size of the table as the
// number of items. Items 4 to 7 repeat the panels and lists of 0 to 3 with PL-2000 added: item 6
// is item 2 with it.
const ExtraCase kExtras[] = {
    {"None", 0, {false, false, false, false, false, false}, etrf::ListKindSet{}},
    {"Blh", 1, {true, true, true, false, false, false}, etrf::ListKindSet{etrf::ListKind::Blh}},
    {"Puw", 2, {false, false, false, true, true, true}, etrf::ListKindSet{etrf::ListKind::Puw1992}},
    {"Both", 3, {true, true, true, true, true, true}, etrf::kBlhAndPuw1992},
    {"Pl2000", 4, {false, false, false, false, false, false}, etrf::ListKindSet{}, true},
    {"BlhPl2000", 5, {true, true, true, false, false, false}, etrf::ListKindSet{etrf::ListKind::Blh}, true},
    {"PuwPl2000", 6, {false, false, false, true, true, true}, etrf::ListKindSet{etrf::ListKind::Puw1992}, true},
    {"All", 7, {true, true, true, true, true, true}, etrf::kBlhAndPuw1992, true},
};

class KoordexExtraLists : public KoordexWindowTest,
                          public ::testing::WithParamInterface<ExtraCase> {};

TEST_P(KoordexExtraLists, PanelsFollowTheBoxAndSoDoesTheRun) {
    folder.Put("XYZ_2000", SampleBytes("etrf", "XYZ_2000"));
    // From every item to this one (itself again too); the run takes the last.
    for (int before = 0; before < static_cast<int>(std::size(kExtras)); ++before) {
        View().PickItem(Role(MainControl::ExtraLists), before);
        View().PickItem(Role(MainControl::ExtraLists), GetParam().item);
        EXPECT_EQ(ExtraPanelsShown(), GetParam().shown) << "after " << before;
        EXPECT_EQ(Pl2000PanelsShown(), std::vector<bool>(3, GetParam().pl2000)) << "after " << before;
        EXPECT_EQ(main->ListKindsChosen().Without(etrf::ListKind::Pl2000), GetParam().lists)
            << "after " << before;
        EXPECT_EQ(main->ListKindsChosen().Has(etrf::ListKind::Pl2000), GetParam().pl2000)
            << "after " << before;
    }
    // The frames are chosen after all the picks, and a single run follows. It must use the last
    // item and none of those passed on the way.
    Choose(MainControl::Input2000, MainControl::Output2005);
    View().Click(Role(MainControl::Run));
    // Turns the expected set into what should lie in the folder. For item 5, BLH with PL-2000,
    // blh_2005 and xy2000_2005 must be there and xy92_2005 must not.
    const bool blh = GetParam().lists == etrf::ListKindSet{etrf::ListKind::Blh} ||
                     GetParam().lists == etrf::kBlhAndPuw1992;
    const bool puw = GetParam().lists == etrf::ListKindSet{etrf::ListKind::Puw1992} ||
                     GetParam().lists == etrf::kBlhAndPuw1992;
    EXPECT_EQ(Exists(folder / "blh_2005"), blh);
    EXPECT_EQ(Exists(folder / "xy92_2005"), puw);
    EXPECT_EQ(Exists(folder / "xy2000_2005"), GetParam().pl2000);
    // The other two kinds are compared with a direct run in a test of their own, so here the
    // content of just the PL-2000 list is checked.
    if (GetParam().pl2000) {
        etrf::RunSettings settings;
        settings.InputFrame = geodesy::ReferenceFrame::Etrf2000;
        settings.OutputFrame = geodesy::ReferenceFrame::Etrf2005;
        settings.AdditionalLists = GetParam().lists;
        // The result of With is assigned back, so the reference run makes PL-2000 along with the
        // other kinds of this case.
        settings.AdditionalLists = settings.AdditionalLists.With(etrf::ListKind::Pl2000);
        EXPECT_EQ(FileBytes(folder / "xy2000_2005"), Reference("xy2000_2005", settings));
    }
}

// The four items of the box keep their places and texts; the PL-2000 items follow them, each
// the item four places up with the PL-2000 list.
TEST(KoordexForm, TheFourItemsStayFirstAndThePl2000ItemsFollow) {
    // The box is looked up by its role, not by its place among the controls. If it were absent,
    // the assertion below would stop the test before the pointer is used.
    const ControlSpec* box = nullptr;
    for (const ControlSpec& control : koordex::MainForm().controls) {
        if (control.role == Role(MainControl::ExtraLists)) box = &control;
    }
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->name, "ComboBox2");
    const std::vector<std::string_view> expected = {
        "bez dodatków",  "BLH     ",      "PUW_92",          "BLH oraz  PUW92",
        "PL-2000",       "BLH + PL-2000", "PUW92 + PL-2000", "wszystkie trzy"};
    EXPECT_EQ(box->items, expected);
    EXPECT_EQ(box->chosenItem, -1);
    // This number has to match the place of "PL-2000" in the list above. Inserting an item before
    // it would shift both.
    EXPECT_EQ(koordex::kFirstPl2000Item, 4);
}

INSTANTIATE_TEST_SUITE_P(Cases, KoordexExtraLists, ::testing::ValuesIn(kExtras),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KoordexWindowTest, TypingHidesThePanelsAndPickingTheSameItemAgainBringsThemBack) {
    View().PickItem(Role(MainControl::ExtraLists), 3);
    // One letter more than the text of item 3, so it matches no item. The panels go by what the
    // box shows, while the choice goes by the last item picked.
    View().TypeText(Role(MainControl::ExtraLists), "BLH oraz  PUW92x");
    EXPECT_EQ(ExtraPanelsShown(), std::vector<bool>(6, false));
    EXPECT_EQ(main->ListKindsChosen().Without(etrf::ListKind::Pl2000), etrf::kBlhAndPuw1992);  // typed text keeps the choice
    // The same number as before the typing. It must still act as a new pick, or the panels would
    // stay hidden.
    View().PickItem(Role(MainControl::ExtraLists), 3);
    EXPECT_EQ(ExtraPanelsShown(), std::vector<bool>(6, true));
    EXPECT_EQ(main->ListKindsChosen().Without(etrf::ListKind::Pl2000), etrf::kBlhAndPuw1992);
}

// Typing hides the three panels but leaves the choice, while a pick replaces the choice as a
// whole. Item 6 gives PUW 1992 with PL-2000, the typed text keeps both, and item 2 leaves PUW 1992
// alone.
TEST_F(KoordexWindowTest, TypingKeepsThePl2000ChoiceAndPickingAnOldItemDropsIt) {
    EXPECT_EQ(Pl2000PanelsShown(), std::vector<bool>(3, false));
    EXPECT_FALSE(main->ListKindsChosen().Has(etrf::ListKind::Pl2000));
    View().PickItem(Role(MainControl::ExtraLists), 6);
    EXPECT_EQ(Pl2000PanelsShown(), std::vector<bool>(3, true));
    View().TypeText(Role(MainControl::ExtraLists), "PUW92 + PL");
    EXPECT_EQ(Pl2000PanelsShown(), std::vector<bool>(3, false));
    EXPECT_TRUE(main->ListKindsChosen().Has(etrf::ListKind::Pl2000));
    EXPECT_EQ(main->ListKindsChosen().Without(etrf::ListKind::Pl2000), etrf::ListKindSet{etrf::ListKind::Puw1992});
    View().PickItem(Role(MainControl::ExtraLists), 2);
    EXPECT_EQ(Pl2000PanelsShown(), std::vector<bool>(3, false));
    EXPECT_FALSE(main->ListKindsChosen().Has(etrf::ListKind::Pl2000));
    EXPECT_EQ(main->ListKindsChosen().Without(etrf::ListKind::Pl2000), etrf::ListKindSet{etrf::ListKind::Puw1992});
}

TEST_F(KoordexWindowTest, AListThatCannotBeWrittenStopsTheRunWithAnErrorMessage) {
    folder.Put("XYZ_1989", SampleBytes("etrf", "XYZ_1989"));
    // A folder under the name of the result list makes the writing fail on any platform, without
    // the need to change access rights.
    std::filesystem::create_directory(folder / "XYZ_2005.1");
    Choose(MainControl::Input1989, MainControl::Output2005);
    View().Click(Role(MainControl::Run));
    ASSERT_EQ(frontEnd.dialogs.messages.size(), 1u);
    EXPECT_EQ(frontEnd.dialogs.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(frontEnd.dialogs.messages[0].caption, "KOORDEX");
    // Looks for parts of the text instead of the whole: that the computation broke off, and which
    // list was the cause.
    EXPECT_NE(frontEnd.dialogs.messages[0].text.find("OBLICZENIA PRZERWANE"), std::string::npos);
    EXPECT_NE(frontEnd.dialogs.messages[0].text.find("XYZ_2005.1"), std::string::npos)
        << frontEnd.dialogs.messages[0].text;
    // The folder was empty when the window was made, so it was this run that lit the panel, and
    // the failure does not undo it.
    EXPECT_EQ(View().Background(Role(MainControl::InputList1989)), colours::clInfoBk);
}

// The parameter is an entry of the window's own table, so a list added there is tested without a
// change here.
class KoordexPanelOpensItsList : public KoordexWindowTest,
                                 public ::testing::WithParamInterface<koordex::ShownList> {};

TEST_P(KoordexPanelOpensItsList, EvenBeforeAnyRunMadeIt) {
    // Item 7 shows the panels of all three additional kinds, so whichever panel the case names is
    // visible when it is clicked.
    View().PickItem(Role(MainControl::ExtraLists), 7);
    View().Click(Role(GetParam().panel));
    ASSERT_EQ(main->Program().Editors().Count(), 1u);
    EXPECT_EQ(main->Program().Editors().At(0).Caption(), folder / GetParam().name);
    // A list that does not exist opens as a single space and counts as unchanged.
    EXPECT_EQ(main->Program().Editors().At(0).View().Text().Text(), " ");
    EXPECT_FALSE(main->Program().Editors().At(0).Modified());
    // A list whose name differs in every letter's case (as the run writes the BLH lists in
    // lower case): the panel reaches it and the editor names it as it is stored.
    std::string stored(GetParam().name);
    // The names mix upper and lower case, so each letter is turned to the other one: XYZ_1989.1
    // becomes xyz_1989.1 and blh_2000 becomes BLH_2000. The character goes through unsigned char
    // because the functions of cctype are not defined for negative values.
    for (char& c : stored) {
        const unsigned char u = static_cast<unsigned char>(c);
        c = static_cast<char>(std::isupper(u) ? std::tolower(u) : std::toupper(u));
    }
    folder.Put(stored, "list");
    // The second click opens a second editor, although the first is still open for the same panel.
    // That one was captioned with the name from the table, the new one with the name found in the
    // folder.
    View().Click(Role(GetParam().panel));
    EXPECT_EQ(main->Program().Editors().At(1).Caption(), folder / stored);
    EXPECT_EQ(main->Program().Editors().At(1).View().Text().Text(), "list");
}

INSTANTIATE_TEST_SUITE_P(Lists, KoordexPanelOpensItsList,
                         ::testing::ValuesIn(koordex::kShownLists), [](const auto& info) {
                             std::string name;
                             // The dot of the result lists is not allowed in a test name, so
                             // XYZ_1989.1 becomes XYZ_1989_1 and stays distinct from XYZ_1989.
                             for (char c : info.param.name) name += std::isalnum(c) ? c : '_';
                             return name;
                         });

// The second click must not reuse the first window, so the window at index 1 is the one looked at.
TEST_F(KoordexWindowTest, InfoOpensAHelpWindowPerClick) {
    View().Click(Role(MainControl::Info));
    View().Click(Role(MainControl::Info));
    ASSERT_EQ(main->Program().HelpWindowCount(), 2u);
    auto& help = dynamic_cast<FakeFormView&>(main->Program().HelpWindowAt(1).View());
    // Compares addresses: the window has to use the very form kept for this program, not an equal
    // copy.
    EXPECT_EQ(&help.form, &help::HelpForm(help::HelpProgram::Koordex));
    EXPECT_TRUE(help.shown);
}

// Each way out asks about the editor's unsaved text: Cancel keeps the program, Yes saves the
// list, No ends without writing it.
class KoordexClosing : public KoordexWindowTest,
                       public ::testing::WithParamInterface<MessageAnswer> {};

TEST_P(KoordexClosing, AsksTheEditorsFirst) {
    View().Click(Role(MainControl::InputList1989));
    auto& editor = dynamic_cast<FakeEditorView&>(main->Program().Editors().At(0).View());
    // The list does not exist yet, so the editor starts with one space. The typed text goes in
    // front of it and leaves it at the end, which is why the saved bytes below end in a space.
    editor.text.Type("1 3600000 1400000 5000000");
    // One answer for each way out: Cancel meets the Exit button, and the answer of the case meets
    // the closing of the window.
    frontEnd.dialogs.answers = {MessageAnswer::Cancel, GetParam()};
    View().Click(Role(MainControl::Exit));
    // After Cancel the program goes on and the editor stays open with its text, so the second
    // attempt has something to ask about.
    EXPECT_EQ(frontEnd.endProgramCalls, 0);
    EXPECT_TRUE(editor.shown);
    View().PressClose();
    EXPECT_EQ(frontEnd.endProgramCalls, 1);
    // The question comes once per attempt. A Cancel is not remembered, and the second attempt does
    // not skip the question.
    EXPECT_EQ(frontEnd.dialogs.MessageTexts(),
              (std::vector<std::string>{"Czy zapisać zmiany ?", "Czy zapisać zmiany ?"}));
    if (GetParam() == MessageAnswer::Yes) {
        EXPECT_EQ(FileBytes(folder / "XYZ_1989"), "1 3600000 1400000 5000000 ");
    } else {
        EXPECT_FALSE(Exists(folder / "XYZ_1989"));
    }
}

// Cancel is not among the answers because each case already gives it to the first question.
INSTANTIATE_TEST_SUITE_P(Answers, KoordexClosing,
                         ::testing::Values(MessageAnswer::Yes, MessageAnswer::No),
                         [](const auto& info) {
                             return std::string(info.param == MessageAnswer::Yes ? "Yes" : "No");
                         });

}  // namespace
}  // namespace ui::testing
