#pragma once
// The windows of one program and what they share: the front-end that makes them, the
// application title (the caption of plain message boxes), the list editors and the help
// windows. A program's main window controller owns one.
#include "ui/editor/editor_windows.h"
#include "ui/help/help_form.h"
#include "ui/views.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

namespace help {
class HelpWindow;
}

class ProgramWindows {
public:
    ProgramWindows(FrontEnd& frontEnd, std::string applicationTitle,
                   help::HelpProgram helpProgram);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    FrontEnd& frontEnd() { return frontEnd_; }
    Dialogs& dialogs() { return frontEnd_.SystemDialogs(); }

    const std::string& ApplicationTitle() const { return applicationTitle_; }
    void SetApplicationTitle(std::string title) { applicationTitle_ = std::move(title); }

    // A plain message box captioned with the application title, with one OK button, modal
    // to `owner`; returns when the user has closed it.
    void ShowProgramMessage(const Window* owner, const std::string& text,
                            MessageIcon icon = MessageIcon::None);

    EditorWindows& Editors() { return editors_; }

    // A new editor window on the list `name` of `workFolder`, found whatever the letter case
    // of its stored name (a new text under that path when there is none).
    void OpenWorkFolderList(const std::string& workFolder, std::string_view name);

    // The main window's close: each editor with unsaved changes is asked first, and a Cancel
    // keeps the program running; otherwise the program ends.
    void CloseProgram();

    // A new help window, which shows itself; every call makes another one.
    void OpenHelp();
    // Help windows open now.
    std::size_t HelpWindowCount() const { return helpWindows_.size(); }
    help::HelpWindow& HelpWindowAt(std::size_t index) { return *helpWindows_.at(index); }

private:
    friend class help::HelpWindow;
    // A help window that closed goes once its close event is over.
    void ForgetHelpWindow(const help::HelpWindow* window);

    FrontEnd& frontEnd_;
    std::string applicationTitle_;
    help::HelpProgram helpProgram_;
    EditorWindows editors_;
    std::vector<std::unique_ptr<help::HelpWindow>> helpWindows_;
};

}  // namespace ui
