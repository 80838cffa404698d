// quasimod_2008R's windows driven by messages: the main window's look, a run by clicks whose
// lists are byte for byte those of quasimod-batch (in each frame, and with the datum
// EVRF2007), the run button without a frame, the progress window's keys and its missing model.
#include "ui/editor/list_editor.h"
#include "ui/quasimod/main_window.h"
#include "ui/quasimod/progress_window.h"
#include "win32/custom_controls.h"
#include "win32/tests/test_support.h"

#include "geoid/model_file.h"
#include "platform/file_system.h"
#include "win32/wide_text.h"

namespace win32::testing {
namespace {

using ui::RoleNumber;
using ui::quasimod::MainControl;
using ui::quasimod::ProgressControl;

// Compared with the window's text character for character, so the leading space and the runs of
// spaces belong to the expected caption.
constexpr char kMainCaption[] =
    " QUASIMOD_2008R -  program -  wersja  3.0                    (c) 2012  autorzy programu";

// Fixture with a scratch work folder holding the three input lists and, once StartProgram has run,
// a main window working in that folder. The window is not made in the constructor, so a test can
// first add a model to the folder or copy the folder's files elsewhere.
class QuasimodWindowTest : public WindowTest {
protected:
    // Only the input lists are copied, no model. The test of the missing model depends on that,
    // and tests that need a model copy one in themselves.
    QuasimodWindowTest() : work_("quasimod") {
        for (const char* list : {"bl", "blh_e", "blh_n"}) {
            work_.CopyIn(platform::JoinPath(Settings().samples, std::string("geoid\\") + list));
        }
    }

    void StartProgram() {
        main_ = std::make_unique<ui::quasimod::MainWindow>(frontEnd_, work_.Path());
        main_->View().Show();
        Pump();
    }

    // Needs StartProgram first: until then main_ is null.
    HWND Control(MainControl role) { return FormOf(main_->View()).ControlHandle(RoleNumber(role)); }

    // Asks the form by its own message which background it gives the control, so no pixels have to
    // be read from the screen. The control is named by its id, not by its handle.
    COLORREF Background(MainControl role) {
        return static_cast<COLORREF>(SendMessageW(FormOf(main_->View()).Handle(),
                                                  kFormGetControlBackground,
                                                  ControlId(RoleNumber(role)), 0));
    }

    // Null stands both for no such window and for more than one, so a non-null result also proves
    // that exactly one is shown.
    HWND ProgressWindow() {
        const auto shown = ShownWindowsCaptioned("Czytanie geoidy");
        return shown.size() == 1 ? shown.front() : nullptr;
    }

    // Declared before main_ and therefore destroyed after it: the main window is gone before its
    // work folder is.
    ScratchFolder work_;
    std::unique_ptr<ui::quasimod::MainWindow> main_;
};

TEST_F(QuasimodWindowTest, ShowsTheWindowAsItsTableSays) {
    StartProgram();
    const HWND window = FormOf(main_->View()).Handle();
    EXPECT_EQ(TextOf(window), kMainCaption);
    RECT client{};
    GetClientRect(window, &client);
    const int dpi = FormOf(main_->View()).Dpi();
    // The size is given for 96 DPI and scaled with rounding: at 144 DPI, 757 x 567 becomes 1136 x
    // 851.
    EXPECT_EQ(client.right, MulDiv(757, dpi, 96));
    EXPECT_EQ(client.bottom, MulDiv(567, dpi, 96));
    EXPECT_EQ(TextOf(Control(MainControl::Run)), "OBLICZAJ");
    EXPECT_EQ(TextOf(Control(MainControl::ListBlhN1)), "BLH_n.1");
    // The status bar names the work folder.
    wchar_t status[512] = {};
    // SB_GETTEXTW is not told the buffer's length, so the 512 characters have to hold the whole
    // text, work folder path included.
    SendMessageW(Control(MainControl::Status), SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(status));
    EXPECT_EQ(Narrow(status), " Folder roboczy = " + work_.Path());
    for (MainControl tick : {MainControl::Task1, MainControl::Task2, MainControl::Task3}) {
        EXPECT_EQ(SendMessageW(Control(tick), BM_GETCHECK, 0, 0), BST_CHECKED);
    }
    // No frame is chosen at the start; the test of the run button without a frame builds on this.
    for (MainControl frame :
         {MainControl::FrameEtrf89, MainControl::FrameEtrf2005, MainControl::FrameEtrf2000}) {
        EXPECT_EQ(SendMessageW(Control(frame), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    }
    // The input lists are there, the results not yet.
    for (MainControl present : {MainControl::ListBl, MainControl::ListBlhE, MainControl::ListBlhN}) {
        // The background shows whether a list's file exists: the tool tip colour for a present
        // one, the button face for an absent one. Both are asked of the system, so the test holds
        // under other colour schemes.
        EXPECT_EQ(Background(present), GetSysColor(COLOR_INFOBK));
    }
    for (MainControl absent :
         {MainControl::ListBln, MainControl::ListBlhN1, MainControl::ListBlhE1}) {
        EXPECT_EQ(Background(absent), GetSysColor(COLOR_BTNFACE));
    }
    EXPECT_EQ(Background(MainControl::Title), RGB(0, 255, 255));
}

TEST_F(QuasimodWindowTest, ArrowKeysMoveTheFramesChoice) {
    StartProgram();
    Click(Control(MainControl::FrameEtrf89));
    EXPECT_EQ(main_->ReferenceFrame(), geodesy::ReferenceFrame::Etrf89);
    SetFocus(Control(MainControl::FrameEtrf89));
    // Posted, not sent: a sent message would go straight to the button's window procedure and
    // bypass the message loop, where dialog keys such as the arrows are handled.
    PostMessageW(Control(MainControl::FrameEtrf89), WM_KEYDOWN, VK_DOWN, 0);
    Pump();
    EXPECT_EQ(SendMessageW(Control(MainControl::FrameEtrf2005), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageW(Control(MainControl::FrameEtrf89), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(main_->ReferenceFrame(), geodesy::ReferenceFrame::Etrf2005);
}

TEST_F(QuasimodWindowTest, RunButtonWithoutFrameOnlyAsksForOne) {
    StartProgram();
    // The answer is set up before the click because the message box is modal and would otherwise
    // wait for somebody to close it.
    dialogs_.Press(IDOK);
    Click(Control(MainControl::Run));
    ASSERT_EQ(dialogs_.Seen().size(), 1u);
    // The caption's case matters: this message says "Ravora", while those of the progress window's
    // run say "RAVORA".
    EXPECT_EQ(dialogs_.Seen()[0].caption, "Ravora");
    EXPECT_EQ(dialogs_.Seen()[0].text, " ALE WYBIERZ NAJPIERW UKLAD ODNIESIENIA ");
    EXPECT_EQ(ProgressWindow(), nullptr);
}

TEST_F(QuasimodWindowTest, ProgressWindowIgnoresEscapeAndSaysWhenTheModelIsMissing) {
    StartProgram();
    Click(Control(MainControl::FrameEtrf2000));
    Click(Control(MainControl::Run));
    const HWND progress = ProgressWindow();
    ASSERT_NE(progress, nullptr);
    // An owned window stays above its owner and is destroyed with it.
    EXPECT_EQ(GetWindow(progress, GW_OWNER), FormOf(main_->View()).Handle());
    const HWND ok = GetDlgItem(progress, ControlId(RoleNumber(ProgressControl::Ok)));
    SetForegroundWindow(progress);
    SetFocus(ok);
    PostMessageW(ok, WM_KEYDOWN, VK_ESCAPE, 0);
    Pump();
    EXPECT_TRUE(IsWindowVisible(progress)) << "Escape put the progress window away";

    // Enter presses OK: no model in the folder, so the window stays for another try.
    dialogs_.Press(IDOK);
    PostMessageW(ok, WM_KEYDOWN, VK_RETURN, 0);
    Pump(200);
    ASSERT_EQ(dialogs_.Seen().size(), 1u);
    EXPECT_EQ(dialogs_.Seen()[0].caption, "RAVORA");
    EXPECT_EQ(dialogs_.Seen()[0].text, "*** Brak pliku: quasimod_2008R.bin");
    EXPECT_TRUE(IsWindowVisible(progress));
    const HWND gauge = GetDlgItem(progress, ControlId(RoleNumber(ProgressControl::Gauge)));
    // With no model to read, the gauge has not moved from zero.
    EXPECT_EQ(SendMessageW(gauge, kGaugeGetPosition, 0, 0), 0);
}

// Where `window` stands among the top-level windows: 0 for the topmost.
int ZOrderOf(HWND window) {
    int place = 0;
    // Counts the steps down from the top, so of two windows the one with the smaller number lies
    // above the other.
    for (HWND at = GetTopWindow(nullptr); at != nullptr; at = GetWindow(at, GW_HWNDNEXT), ++place) {
        if (at == window) return place;
    }
    // Not among the top-level windows. As -1 is less than every real place, comparing places makes
    // sense only for windows known to be top-level.
    return -1;
}

// Topmost windows are kept above all ordinary ones, whichever is active. The editor is one of
// them, so a window has to be topmost too before it can lie above the editor.
bool IsTopmost(HWND window) {
    return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

// An editor stays on top of the program's windows; the progress window opened after it and
// the run's messages (owned by the main window once the progress window is gone) come above
// it, so that OBLICZAJ never seems to do nothing.
TEST_F(QuasimodWindowTest, ProgressWindowAndRunMessagesComeAboveAnOpenEditor) {
    if (Settings().model.empty()) GTEST_SKIP() << "no model file given (--model=)";
    work_.CopyIn(Settings().model);
    StartProgram();
    Click(Control(MainControl::ListBl));
    // Asserted, not just expected, because the next line takes editor 0.
    ASSERT_EQ(main_->Program().Editors().Count(), 1u);
    const HWND editor = EditorOf(main_->Program().Editors().At(0).View()).Handle();
    EXPECT_TRUE(IsTopmost(editor));
    Click(Control(MainControl::FrameEtrf2000));
    Click(Control(MainControl::Run));
    const HWND progress = ProgressWindow();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(IsTopmost(progress));
    EXPECT_LT(ZOrderOf(progress), ZOrderOf(editor));
    std::vector<bool> boxesAbove;
    dialogs_.PressForAllOthers(IDOK);
    // Four boxes: one for each of the three tasks, ticked from the start, and one for the end of
    // the run.
    for (int i = 0; i < 4; ++i) {
        dialogs_.Then([&](HWND box) {
            // Measured while the box is open, before the button is pressed; afterwards its window
            // no longer exists to be asked.
            boxesAbove.push_back(IsTopmost(box) && ZOrderOf(box) < ZOrderOf(editor));
            PressButton(box, IDOK);
        });
    }
    Click(GetDlgItem(progress, ControlId(RoleNumber(ProgressControl::Ok))));
    ASSERT_EQ(dialogs_.Texts().size(), 4u);
    EXPECT_EQ(dialogs_.Texts().back(), " koniec obliczeń ");
    // Compares the length as well, so a box that never came fails the test just like one below the
    // editor.
    EXPECT_EQ(boxesAbove, std::vector<bool>(4, true));
}

// Each frame: every task ticked, run by clicks; the lists are those of quasimod-batch.
class QuasimodRunTest : public QuasimodWindowTest,
                        public ::testing::WithParamInterface<std::pair<MainControl, const char*>> {
};

TEST_P(QuasimodRunTest, WritesTheListsTheBatchToolWrites) {
    if (Settings().model.empty()) GTEST_SKIP() << "no model file given (--model=)";
    work_.CopyIn(Settings().model);
    ScratchFolder batch("quasimod-batch");
    // Copied before the program runs, so that both folders start with the same lists and model and
    // the batch folder holds no results of the window's run.
    for (const std::string& name : FileNames(work_.Path())) batch.CopyIn(work_.File(name));

    StartProgram();
    Click(Control(GetParam().first));
    Click(Control(MainControl::Run));
    const HWND progress = ProgressWindow();
    ASSERT_NE(progress, nullptr);
    const HWND gauge = GetDlgItem(progress, ControlId(RoleNumber(ProgressControl::Gauge)));
    // The first message comes once the model is read: the gauge shows it full.
    LRESULT gaugeAtFirstMessage = -1;
    // The gauge is read inside the handler, while the first box holds up the run, because the
    // progress window is put away by the end. The starting value of -1 would remain if no message
    // came.
    dialogs_.Then([&](HWND box) {
        gaugeAtFirstMessage = SendMessageW(gauge, kGaugeGetPosition, 0, 0);
        PressButton(box, IDOK);
    });
    dialogs_.PressForAllOthers(IDOK);
    Click(GetDlgItem(progress, ControlId(RoleNumber(ProgressControl::Ok))));

    EXPECT_EQ(gaugeAtFirstMessage, geoid::ModelLoadProgress::kMaximum);
    EXPECT_FALSE(IsWindowVisible(progress));
    // The order counts: the tasks report in turn, each naming its input and its result, and the
    // closing text comes last.
    const std::vector<std::string> expected = {
        work_.File("bl") + "->" + work_.File("bln"),
        work_.File("blh_e") + "->" + work_.File("blh_n.1"),
        work_.File("blh_n") + "->" + work_.File("blh_e.1"),
        " koniec obliczeń ",
    };
    EXPECT_EQ(dialogs_.Texts(), expected);
    for (const SeenDialog& seen : dialogs_.Seen()) EXPECT_EQ(seen.caption, "RAVORA");
    for (MainControl result :
         {MainControl::ListBln, MainControl::ListBlhN1, MainControl::ListBlhE1}) {
        EXPECT_EQ(Background(result), GetSysColor(COLOR_INFOBK));
    }

    // The batch tool runs in its own folder with the same frame and all three tasks. It must
    // succeed before comparing the folders means anything.
    ASSERT_EQ(RunTool("quasimod-batch", std::string("--frame ") + GetParam().second + " --tasks 123",
                      batch.Path()),
              0);
    EXPECT_TRUE(SameFiles(batch.Path(), work_.Path()));
}

// Each pair joins the button to click with the matching --frame value. That value also names the
// case, so "1989" gives Etrf1989.
INSTANTIATE_TEST_SUITE_P(
    Frames, QuasimodRunTest,
    ::testing::Values(std::pair{MainControl::FrameEtrf89, "1989"},
                      std::pair{MainControl::FrameEtrf2005, "2005"},
                      std::pair{MainControl::FrameEtrf2000, "2000"}),
    [](const auto& info) { return std::string("Etrf") + info.param.second; });

// The datum EVRF2007 chosen by a click: the texts name it, the run reads its own model and
// names the datum in every message; the lists are those of quasimod-batch --datum evrf2007.
TEST_F(QuasimodWindowTest, Evrf2007ByClicksWritesTheListsTheBatchToolWrites) {
    if (Settings().evrf2007Model.empty()) GTEST_SKIP() << "no EVRF2007 model given (--evrf2007-model=)";
    work_.CopyIn(Settings().evrf2007Model);
    ScratchFolder batch("quasimod-batch-evrf2007");
    for (const std::string& name : FileNames(work_.Path())) batch.CopyIn(work_.File(name));

    StartProgram();
    // Kronstadt86 is the choice at the start, so the runs in the other tests use it without a
    // click.
    EXPECT_EQ(SendMessageW(Control(MainControl::DatumKronstadt86), BM_GETCHECK, 0, 0), BST_CHECKED);
    Click(Control(MainControl::DatumEvrf2007));
    EXPECT_EQ(main_->HeightDatum(), geoid::HeightDatum::Evrf2007);
    EXPECT_EQ(SendMessageW(Control(MainControl::DatumKronstadt86), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(TextOf(Control(MainControl::NormalHeightDatum)),
              "  UKŁAD ODNIESIENIA WYSOKOŚCI NORMALNYCH:  EVRF 2007  ");
    EXPECT_EQ(TextOf(Control(MainControl::Task2Text)),
              "      H elipsoidalne =>  H normalne [ EVRF 2007 ]");
    EXPECT_EQ(TextOf(Control(MainControl::Task3Text)),
              "  H normalne [ EVRF 2007 ]  =>  H elipsoidalne");
    Click(Control(MainControl::FrameEtrf2005));
    // A group of its own: the frame leaves the datum's choice alone.
    EXPECT_EQ(SendMessageW(Control(MainControl::DatumEvrf2007), BM_GETCHECK, 0, 0), BST_CHECKED);
    Click(Control(MainControl::Run));
    const HWND progress = ProgressWindow();
    ASSERT_NE(progress, nullptr);
    dialogs_.PressForAllOthers(IDOK);
    Click(GetDlgItem(progress, ControlId(RoleNumber(ProgressControl::Ok))));

    // Appended to every message, the closing one included, where it follows the trailing space.
    const std::string note = "\nwysokości normalne w układzie PL-EVRF2007-NH";
    const std::vector<std::string> expected = {
        work_.File("bl") + "->" + work_.File("bln") + note,
        work_.File("blh_e") + "->" + work_.File("blh_n.1") + note,
        work_.File("blh_n") + "->" + work_.File("blh_e.1") + note,
        " koniec obliczeń " + note,
    };
    EXPECT_EQ(dialogs_.Texts(), expected);
    // Has to repeat the choices clicked above, frame 2005 and datum EVRF2007, or the lists would
    // come from different computations.
    ASSERT_EQ(RunTool("quasimod-batch", "--frame 2005 --tasks 123 --datum evrf2007", batch.Path()), 0);
    EXPECT_TRUE(SameFiles(batch.Path(), work_.Path()));
}

}  // namespace
}  // namespace win32::testing
