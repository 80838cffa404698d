// KOORDEX's choice of the input form through a recording front-end: XYZ at start as always;
// each form renames the left group's buttons, lights and opens that form's lists, and runs
// with that form; back to XYZ everything is as it was; the refusal of a run over its own
// input list is told.
#include "etrf/transformation_run.h"
#include "recording_front_end.h"
#include "ui/editor/list_editor.h"
#include "ui/koordex/main_window.h"
#include "work_folder_fixture.h"

#include <gtest/gtest.h>

namespace ui::testing {
namespace {

using koordex::MainControl;
using test_kit::FileBytes;

// Form views and form descriptions are addressed by the plain number of a control, so the tests
// turn each enumerator into that number here.
int Role(MainControl control) { return RoleNumber(control); }

// The order 1989, 2005, 2000 is that of the captions and lists in FormCase. One index therefore
// names the same frame in all three, and the panel loop of the test relies on that.
constexpr MainControl kInputPanels[3] = {MainControl::InputList1989, MainControl::InputList2005,
                                         MainControl::InputList2000};

// One row per item of the input form box. The item is the position to pick, the form is the kind
// the window must then report, and both arrays run 1989, 2005, 2000.
struct FormCase {
    const char* name;
    int item;
    etrf::ListKind form;
    std::array<const char*, 3> captions;  // of RadioButton1..3
    std::array<const char*, 3> lists;     // what Panel1..3 open
};

const FormCase kForms[] = {
    {"Xyz", 0, etrf::ListKind::Xyz, {" XYZ_1989     ", " XYZ_2005     ", " XYZ_2000     "},
     {"XYZ_1989", "XYZ_2005", "XYZ_2000"}},
    {"Blh", 1, etrf::ListKind::Blh, {" blh_1989     ", " blh_2005     ", " blh_2000     "},
     {"blh_1989", "blh_2005", "blh_2000"}},
    {"Puw1992", 2, etrf::ListKind::Puw1992,
     {" xy92_1989    ", " xy92_2005    ", " xy92_2000    "}, {"xy92_1989", "xy92_2005", "xy92_2000"}},
    {"Pl2000", 3, etrf::ListKind::Pl2000,
     {" xy2000_1989  ", " xy2000_2005  ", " xy2000_2000  "},
     {"xy2000_1989", "xy2000_2005", "xy2000_2000"}},
};

class KoordexInputFormWindow : public ::testing::Test {
protected:
    // A failed assertion in SetUp keeps the test body from running, so no test goes on with a
    // window that was not made.
    void SetUp() override {
        // A list of each form in ETRF2005 only, made by a run from the sample list.
        test_kit::ScratchFolder source;
        source.Put("XYZ_2005", SampleBytes("etrf", "XYZ_2005"));
        etrf::RunSettings settings;
        settings.WorkFolder = source.path();
        // With the same frame in and out, the additional lists come out in ETRF2005 as well, under
        // names such as blh_2005. They can then stand as input lists of their own forms.
        settings.InputFrame = settings.OutputFrame = geodesy::ReferenceFrame::Etrf2005;
        settings.AdditionalLists = {etrf::ListKind::Blh, etrf::ListKind::Puw1992,
                                    etrf::ListKind::Pl2000};
        ASSERT_EQ(etrf::RunTransformation(settings).status, etrf::Status::Completed);
        // Just these four lists are copied. The run's own result stays behind in the source
        // folder, which lets the refusal test take a XYZ_2005.1 in this folder as a sign that
        // something was written.
        for (const char* list : {"XYZ_2005", "blh_2005", "xy92_2005", "xy2000_2005"}) {
            folder.Put(list, FileBytes(source / list));
        }
        // The window comes last because it lights its panels from the lists it finds when it is
        // made.
        main = std::make_unique<koordex::MainWindow>(frontEnd, folder.path());
    }
    // Runs after each test of the fixture, so a count raised at any point fails the test even if
    // its body never looks at the dialogs.
    void TearDown() override { EXPECT_EQ(frontEnd.dialogs.unexpected, 0); }
    FakeFormView& View() { return dynamic_cast<FakeFormView&>(main->View()); }

    RecordingFrontEnd frontEnd;
    test_kit::ScratchFolder folder;
    // Declared last, so it is destroyed first, while the front-end and the folder it was given
    // still exist.
    std::unique_ptr<koordex::MainWindow> main;
};

class KoordexInputForm : public KoordexInputFormWindow,
                         public ::testing::WithParamInterface<FormCase> {};

// This reads the form's description alone and needs no window. The order of the items matters,
// since the item numbers in kForms are positions in this list.
TEST(KoordexInputFormBox, OffersTheFourFormsWithXyzChosenAtStart) {
    const ControlSpec& box = koordex::MainForm().Control(Role(MainControl::InputForm));
    EXPECT_EQ(box.name, "ComboBox3");
    EXPECT_EQ(box.items, (std::vector<std::string_view>{"XYZ", "BLH", "PUW 1992", "PL-2000"}));
    EXPECT_EQ(box.chosenItem, 0);
}

// The steps build on one another in a single window: pick the form, open its lists, run with it,
// then go back to XYZ. For the Xyz case the picks of item 0 must change nothing.
TEST_P(KoordexInputForm, NamesOpensAndRunsThatFormsListsAndXyzComesBackAsItWas) {
    const FormCase& form = GetParam();
    EXPECT_EQ(main->InputFormChosen(), etrf::ListKind::Xyz);
    // Kept for the last step, where the panel has to return to this very colour.
    const Colour xyz2005 = View().Background(Role(MainControl::InputList2005));
    EXPECT_EQ(xyz2005, colours::clInfoBk);
    EXPECT_EQ(View().Background(Role(MainControl::InputList1989)), colours::clActiveBorder);

    View().PickItem(Role(MainControl::InputForm), form.item);
    EXPECT_EQ(main->InputFormChosen(), form.form);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(View().Text(Role(koordex::kInputButtons[i])), form.captions[i]) << i;
    }
    // Only the ETRF2005 list of each form is there.
    EXPECT_EQ(View().Background(Role(MainControl::InputList1989)), colours::clActiveBorder);
    EXPECT_EQ(View().Background(Role(MainControl::InputList2005)), colours::clInfoBk);
    EXPECT_EQ(View().Background(Role(MainControl::InputList2000)), colours::clActiveBorder);
    for (std::size_t i = 0; i < 3; ++i) {
        View().Click(Role(kInputPanels[i]));
        // Each click must add an editor, also for the 1989 and 2000 lists that are not in the
        // folder. The assertion stops the test before At(i) could reach past the last editor.
        ASSERT_EQ(main->Program().Editors().Count(), i + 1);
        EXPECT_EQ(main->Program().Editors().At(i).Caption(), folder / form.lists[i]);
    }

    // A run from ETRF2005 to ETRF89 with the PUW 1992 list: what the run writes for the form.
    View().Click(Role(MainControl::Input2005));
    View().Click(Role(MainControl::Output1989));
    // Item 2 asks for the PUW 1992 list. Even with PUW 1992 as input form nothing collides: the
    // run reads xy92_2005 and writes xy92_1989.
    View().PickItem(Role(MainControl::ExtraLists), 2);
    View().Click(Role(MainControl::Run));
    EXPECT_EQ(frontEnd.dialogs.MessageTexts(), std::vector<std::string>{" KONIEC OBLICZEŃ"});
    // The expected bytes come from a direct run in a folder holding just the ETRF2005 list of the
    // chosen form, so that run has no other list to read. Its decimals are left at their default,
    // which has to agree with the precision the window starts with.
    test_kit::ScratchFolder other;
    other.Put(form.lists[1], FileBytes(folder / form.lists[1]));
    etrf::RunSettings settings;
    settings.WorkFolder = other.path();
    settings.InputFrame = geodesy::ReferenceFrame::Etrf2005;
    settings.OutputFrame = geodesy::ReferenceFrame::Etrf89;
    settings.InputForm = form.form;
    settings.AdditionalLists = {etrf::ListKind::Puw1992};
    ASSERT_EQ(etrf::RunTransformation(settings).status, etrf::Status::Completed);
    for (const char* list : {"XYZ_1989.1", "xy92_1989"}) {
        EXPECT_EQ(FileBytes(folder / list), FileBytes(other / list)) << list;
    }

    View().PickItem(Role(MainControl::InputForm), 0);
    EXPECT_EQ(main->InputFormChosen(), etrf::ListKind::Xyz);
    EXPECT_EQ(View().Text(Role(MainControl::Input1989)), " XYZ_1989     ");
    EXPECT_EQ(View().Background(Role(MainControl::InputList2005)), xyz2005);
    EXPECT_EQ(View().Background(Role(MainControl::InputList2000)), colours::clActiveBorder);
}

// The test framework accepts letters, digits and underscores in these names and needs them to be
// unique, hence the separate name field.
INSTANTIATE_TEST_SUITE_P(Forms, KoordexInputForm, ::testing::ValuesIn(kForms),
                         [](const auto& info) { return std::string(info.param.name); });

// With ETRF2005 on both sides and the BLH list asked for, the additional list would be blh_2005,
// the very list being read. An XYZ input does not meet this, as its result gets the ending .1.
TEST_F(KoordexInputFormWindow, ARunThatWouldWriteOverItsInputListIsRefusedWithAMessage) {
    View().PickItem(Role(MainControl::InputForm), 1);
    View().Click(Role(MainControl::Input2005));
    View().Click(Role(MainControl::Output2005));
    View().PickItem(Role(MainControl::ExtraLists), 1);
    const std::string before = FileBytes(folder / "blh_2005");
    View().Click(Role(MainControl::Run));
    EXPECT_EQ(frontEnd.dialogs.MessageTexts(),
              std::vector<std::string>{" *** WYKAZ DODATKOWY ZASTĄPIŁBY ZBIÓR DANYCH - WYBIERZ "
                                       "INNY ZBIÓR WYNIKOWY LUB INNE WYKAZY"});
    // The refusal has to come before any writing: the input keeps its bytes and no result list
    // appears.
    EXPECT_EQ(FileBytes(folder / "blh_2005"), before);
    EXPECT_FALSE(Exists(folder / "XYZ_2005.1"));
}

}  // namespace
}  // namespace ui::testing
