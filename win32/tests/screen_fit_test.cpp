// The windows at 96, 120, 144 and 192 DPI under Wine: each told of its DPI as Windows tells
// it when it moves to a monitor of that scale, then read back: the window inside the work
// area of its monitor, every text control at least as wide as its text in its font (or, where
// there was no room, as wide as it may be and named), and no two controls overlapping that
// did not at 96 DPI. Also Tab reaching each radio group, and a typed character the list
// cannot hold.
#include "ui/screen_fit.h"
#include "tests/case_name.h"
#include "ui/editor/editor_form.h"
#include "ui/help/help_form.h"
#include "ui/koordex/main_form.h"
#include "ui/koordex/main_window.h"
#include "ui/quasimod/main_form.h"
#include "ui/quasimod/main_window.h"
#include "win32/control_ids.h"
#include "win32/dpi.h"
#include "win32/editor_view.h"
#include "win32/form_view.h"
#include "win32/tests/test_support.h"
#include "win32/wide_text.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace win32::testing {
namespace {

// Takes a form's events and drops them, since these tests look at layout and focus. CreateForm
// gets it by reference, so each test declares it ahead of the view, which is then destroyed first.
class NoFormEvents final : public ui::FormEvents {
public:
    void OnClick(int) override {}
    void OnCloseRequest() override {}
};

class NoEditorEvents final : public ui::EditorEvents {
public:
    void OnCommand(ui::EditorCommand) override {}
    void OnTrackBarChange(int) override {}
    void OnSizeBoxEnter() override {}
    void OnFindNext() override {}
    void OnCloseRequest() override {}
};

RECT WorkAreaOf(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

// Inside the work area; one larger than it with its top-left corner inside.
void ExpectInsideWorkArea(HWND window, const std::string& what) {
    RECT outer{};
    GetWindowRect(window, &outer);
    const RECT work = WorkAreaOf(window);
    EXPECT_GE(outer.left, work.left) << what;
    EXPECT_GE(outer.top, work.top) << what;
    // The far edges count only when the window could fit: one 900 px wide in a work area of 800
    // must have its left edge inside, but its right edge is not tested. Width and height are
    // judged apart.
    if (outer.right - outer.left <= work.right - work.left) {
        EXPECT_LE(outer.right, work.right) << what;
    }
    if (outer.bottom - outer.top <= work.bottom - work.top) {
        EXPECT_LE(outer.bottom, work.bottom) << what;
    }
}

// What Windows does when a window reaches a monitor of `dpi`: a suggested rectangle of the
// new size at the window's scaled place, and WM_DPICHANGED.
void MoveToDpi(HWND window, int dpi, POINT at96, SIZE outerSize) {
    // The position is given in 96 DPI units, the size already in pixels of the new scale. A window
    // at 100, 50 moved to 144 DPI is suggested 150, 75.
    RECT suggested{MulDiv(at96.x, dpi, 96), MulDiv(at96.y, dpi, 96), 0, 0};
    suggested.right = suggested.left + outerSize.cx;
    suggested.bottom = suggested.top + outerSize.cy;
    // The DPI goes in both words of wParam, one for each axis. Sending instead of posting keeps
    // the local rectangle alive until the window has dealt with it.
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
}

struct FormCase {
    const char* name;
    const ui::FormSpec& (*form)();
    // Texts that must be whole at every DPI (no short room): the datum's line and its buttons.
    std::vector<std::string_view> whole = {};
};

const ui::FormSpec& QuasimodMain() { return ui::quasimod::MainForm(); }
const ui::FormSpec& KoordexMain() { return ui::koordex::MainForm(); }
// HelpForm needs an argument, so this wrapper and the next bind it and give the signature that
// FormCase::form points to.
const ui::FormSpec& QuasimodHelp() { return ui::help::HelpForm(ui::help::HelpProgram::Quasimod); }
const ui::FormSpec& KoordexHelp() { return ui::help::HelpForm(ui::help::HelpProgram::Koordex); }

class FormAtEveryDpi : public WindowTest, public ::testing::WithParamInterface<FormCase> {};

// One window goes through all four scales in turn, so each step starts from what the step before
// left. At each scale it is resized, its controls are measured, and the rectangles are compared
// with the form's table.
TEST_P(FormAtEveryDpi, StaysInTheWorkAreaWithItsTextsWholeAndNoNewOverlaps) {
    const ui::FormSpec& form = GetParam().form();
    NoFormEvents events;
    std::unique_ptr<ui::FormView> view = frontEnd_.CreateForm(form, events, nullptr);
    FormView& window = FormOf(*view);
    view->Show();
    Pump();
    for (const int dpi : {96, 120, 144, 192}) {
        const std::string at = std::string(GetParam().name) + " at " + std::to_string(dpi);
        const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(window.Handle(), GWL_STYLE));
        const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrW(window.Handle(), GWL_EXSTYLE));
        // The table gives the client size at 96 DPI; the frame for the window's own styles is
        // added after scaling. A client of 400 x 300 becomes 600 x 450 at 144 DPI, plus the frame.
        const RECT outer = OuterRectForClient(
            {MulDiv(form.clientSize.width, dpi, 96), MulDiv(form.clientSize.height, dpi, 96)},
            style, exStyle, false, dpi);
        MoveToDpi(window.Handle(), dpi, {form.position.left, form.position.top},
                  {outer.right - outer.left, outer.bottom - outer.top});
        Pump(20);
        // Everything below scales by dpi, so a window that did not take the new DPI ends the test
        // here.
        ASSERT_EQ(window.Dpi(), dpi);
        ExpectInsideWorkArea(window.Handle(), at);

        // Holds one rectangle for each entry of form.controls, in the same order: NewOverlaps
        // answers with indices, which are used below to look up the names. Skipping a control
        // without pushing would shift those after it.
        std::vector<ui::Rect> rects;
        for (const ui::ControlSpec& control : form.controls) {
            const HWND handle = window.ControlHandle(control.role);
            if (!handle) {  // drawn by the window: where the table puts it
                rects.push_back(ui::ScaledRect(ui::RectOnWindow(form, control), dpi));
                continue;
            }
            RECT rect{};
            GetWindowRect(handle, &rect);
            // Turns screen coordinates into the window's client coordinates, passing the RECT as
            // its two corner points, so that they can be compared with the rectangles of the drawn
            // controls.
            MapWindowPoints(nullptr, window.Handle(), reinterpret_cast<POINT*>(&rect), 2);
            int height = rect.bottom - rect.top;
            // A combo box's window reaches down over its dropped list: its field counts.
            if (control.kind == ui::ControlKind::ComboBox) {
                // Taken from the table: a field 21 high gives 32 at 144 DPI, as MulDiv rounds 31.5
                // up.
                height = MulDiv(control.rect.height, dpi, 96);
            }
            rects.push_back({rect.left, rect.top, rect.right - rect.left, height});
            const int text = window.TextWidth(control.role);
            const bool mustBeWhole =
                std::find(GetParam().whole.begin(), GetParam().whole.end(), control.name) !=
                GetParam().whole.end();
            if (mustBeWhole) {
                std::printf("[ room ] %s at %d DPI: %.*s %ld px for a text of %d px\n",
                            GetParam().name, dpi, static_cast<int>(control.name.size()),
                            control.name.data(), rect.right - rect.left, text);
                // These controls fail when cut even if the window lists them among its short
                // rooms; for the others that listing is enough.
                EXPECT_LE(text, rect.right - rect.left) << at << ": " << control.name << " cut";
            }
            if (text <= rect.right - rect.left) continue;
            bool named = false;
            for (const ui::ShortRoom& room : window.ShortRooms()) {
                // The width must match too, so an entry noted for another width does not excuse
                // this control.
                named |= room.role == control.role && room.width == rect.right - rect.left;
            }
            EXPECT_TRUE(named) << at << ": " << control.name << " is " << rect.right - rect.left
                               << " px for a text of " << text << " px";
        }
        for (const auto& [first, second] : ui::NewOverlaps(form, rects)) {
            ADD_FAILURE() << at << ": " << form.controls[first].name << " now overlaps "
                          << form.controls[second].name;
        }
        for (const ui::ShortRoom& room : window.ShortRooms()) {
            std::printf("[ short room ] %s at %d DPI: %.*s %d px of %d\n", GetParam().name, dpi,
                        static_cast<int>(room.name.size()), room.name.data(), room.width,
                        room.textWidth);
        }
        RECT placed{};
        GetWindowRect(window.Handle(), &placed);
        std::printf("[ window ] %s at %d DPI: %ld x %ld at %ld, %ld\n", GetParam().name, dpi,
                    placed.right - placed.left, placed.bottom - placed.top, placed.left,
                    placed.top);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, FormAtEveryDpi,
                         ::testing::Values(FormCase{"QuasimodMain", &QuasimodMain,
                                                    {"Label3", "Label4", "RadioButton4",
                                                     "RadioButton5"}},
                                           FormCase{"KoordexMain", &KoordexMain},
                                           FormCase{"QuasimodHelp", &QuasimodHelp},
                                           FormCase{"KoordexHelp", &KoordexHelp}),
                         test_names::ByName());

class EditorOnScreen : public WindowTest {};

TEST_F(EditorOnScreen, StaysInTheWorkAreaAtEveryDpi) {
    NoEditorEvents events;
    std::unique_ptr<ui::EditorView> view = frontEnd_.CreateEditor(ui::ListEditorForm(), events);
    view->Show();
    Pump();
    const HWND window = EditorOf(*view).Handle();
    ExpectInsideWorkArea(window, "as made");
    const ui::Size outer = ui::ListEditorForm().outerSize;
    for (const int dpi : {96, 120, 144, 192}) {
        RECT now{};
        GetWindowRect(window, &now);
        // The window may have been shifted to fit, so its place is read anew and taken back to 96
        // DPI by the DPI it still has. A left edge of 150 at 120 DPI is 120 at 96, and MoveToDpi
        // makes it 180 for 144.
        MoveToDpi(window, dpi, {MulDiv(now.left, 96, EditorOf(*view).Dpi()),
                                MulDiv(now.top, 96, EditorOf(*view).Dpi())},
                  {MulDiv(outer.width, dpi, 96), MulDiv(outer.height, dpi, 96)});
        Pump(20);
        ExpectInsideWorkArea(window, "editor at " + std::to_string(dpi));
    }
}

TEST_F(EditorOnScreen, ATypedCharacterTheListCannotHoldShowsAsAQuestionMark) {
    NoEditorEvents events;
    std::unique_ptr<ui::EditorView> view = frontEnd_.CreateEditor(ui::ListEditorForm(), events);
    view->Show();
    Pump();
    const HWND edit = GetDlgItem(EditorOf(*view).Handle(), kEditorTextId);
    ASSERT_NE(edit, nullptr);
    // Omega, a Polish letter, a euro sign (in the code page), and a pair of surrogates.
    for (const wchar_t unit : std::wstring(L"a\u03A9\u0105\u20AC\xD83D\xDE00z")) {
        // One message for each UTF-16 unit, so the surrogate pair comes as two. Seven units go in
        // and six characters are expected: omega turns into one question mark, and so does the
        // whole pair, while the Polish letter and the euro sign stay.
        SendMessageW(edit, WM_CHAR, unit, 1);
    }
    Pump();
    EXPECT_EQ(view->Text().Text(), "a?ą€?z");
}

class MainWindowKeys : public WindowTest {};

TEST_F(MainWindowKeys, TabFromTheFirstControlReachesEachRadioGroup) {
    struct Program {
        const char* name;
        const ui::FormSpec& form;
    };
    for (const Program& program : {Program{"quasimod", ui::quasimod::MainForm()},
                                   Program{"KOORDEX", ui::koordex::MainForm()}}) {
        NoFormEvents events;
        std::unique_ptr<ui::FormView> view = frontEnd_.CreateForm(program.form, events, nullptr);
        FormView& window = FormOf(*view);
        view->Show();
        SetForegroundWindow(window.Handle());
        Pump();
        // Every group's first button (quasimod's datum starts with its choice made).
        std::vector<HWND> firsts;
        const ui::ControlSpec* previous = nullptr;
        for (const ui::ControlSpec& control : program.form.controls) {
            // A group starts at a radio button whose predecessor in the table is not a radio
            // button of the same parent. For a text box, buttons A and B in one parent and button
            // C in another, the firsts are A and C.
            if (control.kind == ui::ControlKind::RadioButton &&
                !(previous && previous->kind == ui::ControlKind::RadioButton &&
                  previous->parent == control.parent)) {
                firsts.push_back(window.ControlHandle(control.role));
            }
            previous = &control;
        }
        ASSERT_FALSE(firsts.empty());
        std::vector<LRESULT> checkedAtStart;
        for (const HWND first : firsts) {
            // Noted before the focus is moved, because a radio button can become checked merely by
            // receiving it.
            checkedAtStart.push_back(SendMessageW(first, BM_GETCHECK, 0, 0));
        }
        HWND firstStop = GetNextDlgTabItem(window.Handle(), nullptr, FALSE);
        ASSERT_NE(firstStop, nullptr);
        SetFocus(firstStop);
        std::vector<HWND> reached;
        // Twenty presses bound the walk, each starting from wherever the focus now is. A first
        // button more than twenty stops away would count as not reached.
        for (int press = 0; press < 20; ++press) {
            const HWND focus = GetFocus();
            // Posted so that it goes through the message queue, where a loop can turn Tab into a
            // move of the focus; a sent message would go straight to the control's window
            // procedure.
            PostMessageW(focus, WM_KEYDOWN, VK_TAB, 0);
            Pump(10);
            reached.push_back(GetFocus());
        }
        for (std::size_t group = 0; group < firsts.size(); ++group) {
            const HWND first = firsts[group];
            EXPECT_NE(std::find(reached.begin(), reached.end(), first), reached.end())
                << program.name << ": Tab never reaches the group of control "
                << GetDlgCtrlID(first);
            EXPECT_EQ(SendMessageW(first, BM_GETCHECK, 0, 0), checkedAtStart[group])
                << program.name << ": the focus alone changed the choice of control "
                << GetDlgCtrlID(first);
        }
    }
}

}  // namespace
}  // namespace win32::testing
