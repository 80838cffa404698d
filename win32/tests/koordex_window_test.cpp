// KOORDEX's main window driven by messages: its look, the combo boxes (a pick, the same item
// picked again, typed text), and runs by clicks whose lists are byte for byte those of
// koordex-batch.
#include "ui/koordex/main_window.h"
#include "win32/tests/test_support.h"

#include "platform/file_system.h"
#include "win32/wide_text.h"

namespace win32::testing {
namespace {

using ui::RoleNumber;
using ui::koordex::MainControl;

// Opens a KOORDEX main window on a scratch copy of three sample lists, sends it the messages a
// user's actions would cause, and checks the controls, the choices the program keeps and the files
// it writes. The fixture's helpers find controls by role and pump the message queue after acting,
// so a test reads settled state. Answers to dialogs are scripted before the click that raises
// them, since an unscripted dialog is cancelled. The run tests copy the input folder before
// clicking, then let the batch tool work on the copy and compare the two folders.
constexpr char kMainCaption[] = " KOORDEX   v. 1.0     (11. Czerwiec 2012)"
                                "     transformacje XYZ  ETRF89 - ETRF2000 - ETRF2005";

// The order matters: ExtraPanelsShown answers in it, the three BLH panels first and the three PUW
// panels after. {true, true, true, false, false, false} therefore means BLH alone.
constexpr MainControl kExtraPanels[6] = {
    MainControl::BlhList1989, MainControl::BlhList2005, MainControl::BlhList2000,
    MainControl::PuwList1989, MainControl::PuwList2005, MainControl::PuwList2000,
};
constexpr MainControl kPl2000Panels[3] = {
    MainControl::Xy2000List1989, MainControl::Xy2000List2005, MainControl::Xy2000List2000,
};

class KoordexWindowTest : public WindowTest {
protected:
    // The lists must be in the folder before the window is made on it. The window is shown here
    // because IsWindowVisible is false for a control whose parent is hidden, which would make the
    // panel checks meaningless.
    KoordexWindowTest() : work_("koordex") {
        for (const char* list : {"XYZ_1989", "XYZ_2005", "XYZ_2000"}) {
            work_.CopyIn(platform::JoinPath(Settings().samples, std::string("etrf\\") + list));
        }
        main_ = std::make_unique<ui::koordex::MainWindow>(frontEnd_, work_.Path());
        main_->View().Show();
        Pump();
    }

    HWND Window() { return FormOf(main_->View()).Handle(); }
    HWND Control(MainControl role) { return FormOf(main_->View()).ControlHandle(RoleNumber(role)); }

    // A pick from the list as the control reports it: the selection, then the notification.
    void Pick(MainControl role, int item) {
        const HWND box = Control(role);
        // CB_SETCURSEL changes the selection without notifying the parent, so the CBN_SELCHANGE
        // that a user's pick would cause is sent by hand. Without it the window would not learn of
        // the pick.
        SendMessageW(box, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
        SendMessageW(Window(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(box), CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(box));
        Pump();
    }

    // The item the list holds chosen, picked again from the dropped list: no change of
    // selection, so no CBN_SELCHANGE (the list keeps its choice while text is typed).
    void PickAgain(MainControl role, int item) {
        const HWND box = Control(role);
        COMBOBOXINFO info{};
        // GetComboBoxInfo fails unless cbSize is set first. A failed ASSERT leaves only this
        // helper; the calling test goes on.
        info.cbSize = sizeof(info);
        ASSERT_TRUE(GetComboBoxInfo(box, &info));
        // The selection goes straight to the list part, because CB_SETCURSEL would also rewrite
        // the text field. After typed text, the item's caption can then come back only through the
        // handling of the notifications below.
        SendMessageW(info.hwndList, LB_SETCURSEL, static_cast<WPARAM>(item), 0);
        SendMessageW(Window(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(box), CBN_DROPDOWN),
                     reinterpret_cast<LPARAM>(box));
        SendMessageW(Window(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(box), CBN_SELENDOK),
                     reinterpret_cast<LPARAM>(box));
        Pump();
    }

    // Typed into the box's field, key by key.
    void Type(MainControl role, const std::wstring& text) {
        COMBOBOXINFO info{};
        info.cbSize = sizeof(info);
        ASSERT_TRUE(GetComboBoxInfo(Control(role), &info));
        // The characters go to the edit control inside the combo box, so the box itself reports
        // the change of text to the window as it does for real typing.
        for (const wchar_t c : text) SendMessageW(info.hwndItem, WM_CHAR, c, 1);
        Pump();
    }

    std::vector<bool> ExtraPanelsShown() {
        std::vector<bool> shown;
        for (MainControl panel : kExtraPanels) shown.push_back(IsWindowVisible(Control(panel)));
        return shown;
    }
    std::vector<bool> Pl2000PanelsShown() {
        std::vector<bool> shown;
        for (MainControl panel : kPl2000Panels) shown.push_back(IsWindowVisible(Control(panel)));
        return shown;
    }

    // Declared before main_, so it is destroyed after it: the window is gone before its folder is.
    ScratchFolder work_;
    std::unique_ptr<ui::koordex::MainWindow> main_;
};

TEST_F(KoordexWindowTest, ShowsTheWindowAsItsTableSays) {
    EXPECT_EQ(TextOf(Window()), kMainCaption);
    RECT client{};
    GetClientRect(Window(), &client);
    const int dpi = FormOf(main_->View()).Dpi();
    // MulDiv rounds to the nearest pixel, so sizes hold at any DPI: at 120 the width is 888 * 120
    // / 96 = 1110, and the height 567 becomes 708.75, so 709.
    EXPECT_EQ(client.right, MulDiv(888, dpi, 96));  // 808 and the PL-2000 column
    EXPECT_EQ(client.bottom, MulDiv(567, dpi, 96));
    EXPECT_EQ(TextOf(Control(MainControl::Precision)), "0.0001m");
    // Item 1 is chosen without any pick. Run cases that leave the precision alone depend on this
    // and pass --decimals 4 to the batch tool.
    EXPECT_EQ(SendMessageW(Control(MainControl::Precision), CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(TextOf(Control(MainControl::ExtraLists)), "bez dodatków");
    EXPECT_EQ(SendMessageW(Control(MainControl::ExtraLists), CB_GETCOUNT, 0, 0), 8);
    EXPECT_EQ(TextOf(Control(MainControl::InputGroup)), "ZBIÓR WEJŚCIOWY");
    EXPECT_EQ(ExtraPanelsShown(), std::vector<bool>(6, false));
    EXPECT_EQ(Pl2000PanelsShown(), std::vector<bool>(3, false));
    // A group box's controls lie inside it.
    RECT group{};
    RECT button{};
    GetWindowRect(Control(MainControl::InputGroup), &group);
    GetWindowRect(Control(MainControl::Input2005), &button);
    const int dpiOffset = MulDiv(56, dpi, 96);
    // Both rectangles are in screen coordinates, so their difference does not depend on where the
    // window stands.
    EXPECT_EQ(button.left - group.left, dpiOffset);
}

TEST_F(KoordexWindowTest, ExtraListPanelsFollowEveryPickAndTyping) {
    Pick(MainControl::ExtraLists, 3);  // "BLH oraz  PUW92"
    EXPECT_EQ(ExtraPanelsShown(), std::vector<bool>(6, true));
    Pick(MainControl::ExtraLists, 1);  // "BLH     "
    EXPECT_EQ(ExtraPanelsShown(), (std::vector<bool>{true, true, true, false, false, false}));
    EXPECT_EQ(main_->ListKindsChosen().Without(etrf::ListKind::Pl2000), etrf::ListKindSet{etrf::ListKind::Blh});

    // Typed text is no item: every panel goes, the run's choice stays.
    Type(MainControl::ExtraLists, L"x");
    EXPECT_EQ(ExtraPanelsShown(), std::vector<bool>(6, false));
    // The view and the program differ here on purpose: the view reports no chosen item (-1), while
    // the list kinds for the run are still those of item 1.
    EXPECT_EQ(main_->View().ComboBox(RoleNumber(MainControl::ExtraLists)).chosenItem, -1);
    EXPECT_EQ(main_->ListKindsChosen().Without(etrf::ListKind::Pl2000), etrf::ListKindSet{etrf::ListKind::Blh});

    // The same item picked again shows its panels again.
    PickAgain(MainControl::ExtraLists, 1);
    EXPECT_EQ(TextOf(Control(MainControl::ExtraLists)), "BLH     ");
    EXPECT_EQ(ExtraPanelsShown(), (std::vector<bool>{true, true, true, false, false, false}));
    EXPECT_EQ(main_->View().ComboBox(RoleNumber(MainControl::ExtraLists)).chosenItem, 1);
}

TEST_F(KoordexWindowTest, Pl2000ItemsAddTheirPanelsToThoseOfTheFirstFour) {
    for (int item = 4; item < 8; ++item) {
        // Items 4 to 7 pair with items 0 to 3: item 6 must show the same six panels as item 2,
        // plus the PL-2000 three. From the second pass on, this pick also proves that the PL-2000
        // panels go away again.
        Pick(MainControl::ExtraLists, item - 4);
        const std::vector<bool> without = ExtraPanelsShown();
        EXPECT_EQ(Pl2000PanelsShown(), std::vector<bool>(3, false)) << item;
        Pick(MainControl::ExtraLists, item);
        EXPECT_EQ(ExtraPanelsShown(), without) << item;
        EXPECT_EQ(Pl2000PanelsShown(), std::vector<bool>(3, true)) << item;
        EXPECT_TRUE(main_->ListKindsChosen().Has(etrf::ListKind::Pl2000)) << item;
    }
    EXPECT_EQ(TextOf(Control(MainControl::ExtraLists)), "wszystkie trzy");
    EXPECT_EQ(TextOf(Control(MainControl::Xy2000List2000)), "xy2000_2000");
}

TEST_F(KoordexWindowTest, RunWithoutFramesNamesBoth) {
    // One click reports both missing choices, the input first, so two answers are queued.
    // Comparing the whole list of texts also catches a third dialog.
    dialogs_.Press(IDOK);
    dialogs_.Press(IDOK);
    Click(Control(MainControl::Run));
    EXPECT_EQ(dialogs_.Texts(), (std::vector<std::string>{" *** ALE OKREŚL NAJPIERW ZBIÓR DANYCH ",
                                                          " *** ALE OKREŚL NAJPIERW ZBIÓR WYNIKOWY "}));
    for (const SeenDialog& seen : dialogs_.Seen()) EXPECT_EQ(seen.caption, "KOORDEX");
}

TEST_F(KoordexWindowTest, TabMovesThroughTheControlsInTheTablesOrder) {
    SetForegroundWindow(Window());
    SetFocus(Control(MainControl::Run));
    // Posted, not sent: moving the focus by Tab is the work of the message loop, and a sent
    // message goes past the loop straight to the control.
    PostMessageW(Control(MainControl::Run), WM_KEYDOWN, VK_TAB, 0);
    Pump();
    EXPECT_EQ(GetFocus(), Control(MainControl::Exit));
    PostMessageW(Control(MainControl::Exit), WM_KEYDOWN, VK_TAB, 0);
    Pump();
    const HWND focus = GetFocus();
    // The focus may be on the combo box or on the edit control inside it, so either counts.
    EXPECT_TRUE(focus == Control(MainControl::Precision) ||
                IsChild(Control(MainControl::Precision), focus))
        << "Tab goes round to the first box";
}

TEST_F(KoordexWindowTest, ScalesItsLayoutWhenTheDpiChanges) {
    // The manifest makes the program aware of each monitor's DPI.
    using ContextCall = DPI_AWARENESS_CONTEXT(WINAPI*)();
    using AwarenessCall = DPI_AWARENESS(WINAPI*)(DPI_AWARENESS_CONTEXT);
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    const auto context = reinterpret_cast<ContextCall>(
        reinterpret_cast<void*>(GetProcAddress(user32, "GetThreadDpiAwarenessContext")));
    const auto awareness = reinterpret_cast<AwarenessCall>(
        reinterpret_cast<void*>(GetProcAddress(user32, "GetAwarenessFromDpiAwarenessContext")));
    // Both functions are looked up at run time and are null where user32 does not export them, so
    // this must stop the test before they are called.
    ASSERT_TRUE(context && awareness);
    EXPECT_EQ(awareness(context()), DPI_AWARENESS_PER_MONITOR_AWARE);

    RECT outer{};
    GetWindowRect(Window(), &outer);
    auto runButtonSize = [this] {
        RECT rect{};
        GetWindowRect(Control(MainControl::Run), &rect);
        return SIZE{rect.right - rect.left, rect.bottom - rect.top};
    };
    auto labelFontHeight = [this] {
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Control(MainControl::Purpose), WM_GETFONT, 0, 0)),
                   sizeof(font), &font);
        return font.lfHeight;
    };
    // The DPI goes up and down and ends at 96, where the exact table sizes must return. At 120 the
    // button is 193 * 1.25 = 241.25, so 241 wide, and 51 high; an error carried from one change to
    // the next would show.
    for (const int dpi : {192, 120, 96}) {
        RECT suggested{outer.left, outer.top, outer.left + MulDiv(816, dpi, 96),
                       outer.top + MulDiv(601, dpi, 96)};
        // WM_DPICHANGED carries the new DPI in both halves of wParam and the proposed window
        // rectangle in lParam.
        SendMessageW(Window(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&suggested));
        Pump();
        const SIZE size = runButtonSize();
        EXPECT_EQ(size.cx, MulDiv(193, dpi, 96)) << dpi;
        EXPECT_EQ(size.cy, MulDiv(41, dpi, 96)) << dpi;
        // A negative lfHeight gives the character height without internal leading: -26 at 192 DPI.
        EXPECT_EQ(labelFontHeight(), -MulDiv(13, dpi, 96)) << dpi;
    }
}

// The input form PUW 1992 picked: the buttons name the xy92 lists, and a run by clicks writes
// what koordex-batch --input puw92 writes.
TEST_F(KoordexWindowTest, PlaneInputFormRunByClicksWritesTheListsTheBatchToolWrites) {
    EXPECT_EQ(TextOf(Control(MainControl::InputForm)), "XYZ");
    EXPECT_EQ(SendMessageW(Control(MainControl::InputForm), CB_GETCOUNT, 0, 0), 4);
    // Written before the folder is copied below, so that the batch tool gets the same list.
    WriteBytes(work_.File("xy92_2000"), "P1 459309.2094 500000\r\nP2 720939.2894 477040.0825\r\n"
                                        "P3 2000000 500000\r\n");
    Pick(MainControl::InputForm, 2);
    EXPECT_EQ(TextOf(Control(MainControl::InputForm)), "PUW 1992");
    EXPECT_EQ(TextOf(Control(MainControl::Input2000)), " xy92_2000    ");
    EXPECT_EQ(main_->InputFormChosen(), etrf::ListKind::Puw1992);
    ScratchFolder batch("koordex-batch");
    // The copy is taken before Run. Taken later, it would already hold the window's results, and
    // the comparison would prove nothing.
    for (const std::string& name : FileNames(work_.Path())) batch.CopyIn(work_.File(name));
    Click(Control(MainControl::Input2000));
    Click(Control(MainControl::Output1989));
    Pick(MainControl::ExtraLists, 7);
    dialogs_.Press(IDOK);
    Click(Control(MainControl::Run));
    ASSERT_EQ(dialogs_.Seen().size(), 1u);
    EXPECT_EQ(dialogs_.Seen()[0].text, " KONIEC OBLICZEŃ");
    ASSERT_EQ(RunTool("koordex-batch", "--from 2000 --to 1989 --input puw92 --extra all",
                      batch.Path()),
              0);
    EXPECT_TRUE(SameFiles(batch.Path(), work_.Path()));
}

// One run told twice: as clicks and picks for the window, and as arguments for the batch tool. The
// two must agree, and a -1 still needs its default spelled out in the arguments.
struct TransformationCase {
    MainControl input;
    MainControl output;
    // The item is the number of decimals less 3: item 0 goes with --decimals 3, item 2 with
    // --decimals 5.
    int precisionItem;  // -1: left as it is (0.0001m)
    int extraItem;      // -1: left as it is (none)
    const char* arguments;
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
};

class KoordexRunTest : public KoordexWindowTest,
                       public ::testing::WithParamInterface<TransformationCase> {};

TEST_P(KoordexRunTest, WritesTheListsTheBatchToolWrites) {
    const TransformationCase& run = GetParam();
    ScratchFolder batch("koordex-batch");
    for (const std::string& name : FileNames(work_.Path())) batch.CopyIn(work_.File(name));

    Click(Control(run.input));
    Click(Control(run.output));
    if (run.precisionItem >= 0) Pick(MainControl::Precision, run.precisionItem);
    if (run.extraItem >= 0) Pick(MainControl::ExtraLists, run.extraItem);
    dialogs_.Press(IDOK);
    Click(Control(MainControl::Run));
    // Checked with ASSERT because the lines below index the first dialog. A second dialog, such as
    // an error report, fails here too.
    ASSERT_EQ(dialogs_.Seen().size(), 1u);
    EXPECT_EQ(dialogs_.Seen()[0].caption, "KOORDEX");
    EXPECT_EQ(dialogs_.Seen()[0].text, " KONIEC OBLICZEŃ");

    // The exit code comes first: after a failed tool run, comparing the folders would only
    // mislead.
    ASSERT_EQ(RunTool("koordex-batch", run.arguments, batch.Path()), 0);
    EXPECT_TRUE(SameFiles(batch.Path(), work_.Path()));
}

// The extra items map to --extra as 1 blh, 2 puw, 3 both, 4 puw2000 and 7 all. One case keeps the
// same frame for input and output. A new row must keep its items and its arguments in step.
INSTANTIATE_TEST_SUITE_P(
    Runs, KoordexRunTest,
    ::testing::Values(
        TransformationCase{MainControl::Input1989, MainControl::Output2000, 0, 3,
                           "--from 1989 --to 2000 --decimals 3 --extra both", "From1989To2000Both"},
        TransformationCase{MainControl::Input2005, MainControl::Output1989, 2, 1,
                           "--from 2005 --to 1989 --decimals 5 --extra blh", "From2005To1989Blh"},
        TransformationCase{MainControl::Input2000, MainControl::Output2005, -1, 2,
                           "--from 2000 --to 2005 --decimals 4 --extra puw", "From2000To2005Puw"},
        TransformationCase{MainControl::Input1989, MainControl::Output1989, -1, -1,
                           "--from 1989 --to 1989 --decimals 4 --extra none", "From1989To1989"},
        TransformationCase{MainControl::Input2005, MainControl::Output2000, 0, 4,
                           "--from 2005 --to 2000 --decimals 3 --extra puw2000",
                           "From2005To2000Pl2000"},
        TransformationCase{MainControl::Input1989, MainControl::Output2005, 2, 7,
                           "--from 1989 --to 2005 --decimals 5 --extra all", "From1989To2005All"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace win32::testing
