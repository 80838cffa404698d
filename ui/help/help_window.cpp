#include "ui/help/help_window.h"

#include "ui/program_windows.h"

namespace ui::help {
namespace {

std::string JoinedText(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += "\r\n";
        text += lines[i];
    }
    return text;
}

}  // namespace

HelpWindow::HelpWindow(ProgramWindows& program, HelpProgram helpProgram)
    : program_(program),
      view_(program.frontEnd().CreateForm(HelpForm(helpProgram), *this, nullptr)) {
    view_->SetControlText(RoleNumber(HelpControl::Text), JoinedText(HelpText(helpProgram)));
    view_->Show();
}

void HelpWindow::OnCloseRequest() {
    view_->Hide();
    program_.ForgetHelpWindow(this);
}

}  // namespace ui::help
