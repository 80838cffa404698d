// The help window: each click on INFO opens one more, with the program's text on aqua,
// wrapped at words, scrolling vertically; closing one leaves the others.
#include "ui/help/help_form.h"
#include "ui/koordex/main_window.h"
#include "ui/quasimod/main_window.h"
#include "win32/tests/test_support.h"

namespace win32::testing {
namespace {

using ui::RoleNumber;

// Drives the help window from outside, through window messages, in both programs. A click on a
// main window's INFO button has to bring up a window captioned "Pomoc", which the tests find by
// that caption and then ask for its text control. JoinedLines builds the text to expect from the
// program's help lines: "\r\n" stands between lines and not after the last, so {"a", "b"} gives
// "a\r\nb" and an empty list gives "".
std::string JoinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + lines[i];
    return text;
}

class HelpTest : public WindowTest {
protected:
    HelpTest() : work_("help") {}
    ScratchFolder work_;
};

TEST_F(HelpTest, EachClickOnInfoOpensAnotherHelpWindow) {
    ui::quasimod::MainWindow main(frontEnd_, work_.Path());
    main.View().Show();
    const HWND info = FormOf(main.View()).ControlHandle(RoleNumber(ui::quasimod::MainControl::Info));
    Click(info);
    Click(info);
    std::vector<HWND> shown = ShownWindowsCaptioned("Pomoc");
    ASSERT_EQ(shown.size(), 2u);

    const HWND text = GetDlgItem(shown[0], ControlId(RoleNumber(ui::help::HelpControl::Text)));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(TextOf(text), JoinedLines(ui::help::HelpText(ui::help::HelpProgram::Quasimod)));
    // The form itself is asked which background it gives the control whose id is in wParam, so no
    // pixels have to be read.
    EXPECT_EQ(static_cast<COLORREF>(SendMessageW(shown[0], kFormGetControlBackground,
                                                 static_cast<WPARAM>(GetDlgCtrlID(text)), 0)),
              RGB(0, 255, 255));
    const LONG_PTR style = GetWindowLongPtrW(text, GWL_STYLE);
    EXPECT_TRUE(style & WS_VSCROLL);
    EXPECT_FALSE(style & WS_HSCROLL);
    EXPECT_FALSE(style & ES_AUTOHSCROLL) << "lines must wrap at words";
    RECT client{};
    GetClientRect(shown[0], &client);
    // 577 is the client width at 96 DPI; at 144 DPI MulDiv rounds 865.5 up to 866.
    EXPECT_EQ(client.right, MulDiv(577, FormOf(main.View()).Dpi(), 96));

    SendMessageW(shown[0], WM_CLOSE, 0, 0);
    Pump();
    // Both counts have to fall: a window merely hidden on closing would leave the screen but still
    // be held by the program.
    EXPECT_EQ(ShownWindowsCaptioned("Pomoc").size(), 1u);
    EXPECT_EQ(main.Program().HelpWindowCount(), 1u);
}

TEST_F(HelpTest, KoordexShowsItsOwnText) {
    ui::koordex::MainWindow main(frontEnd_, work_.Path());
    main.View().Show();
    Click(FormOf(main.View()).ControlHandle(RoleNumber(ui::koordex::MainControl::Info)));
    const std::vector<HWND> shown = ShownWindowsCaptioned("Pomoc");
    ASSERT_EQ(shown.size(), 1u);
    const HWND text = GetDlgItem(shown[0], ControlId(RoleNumber(ui::help::HelpControl::Text)));
    EXPECT_EQ(TextOf(text), JoinedLines(ui::help::HelpText(ui::help::HelpProgram::Koordex)));
}

}  // namespace
}  // namespace win32::testing
