#include "ui/program_windows.h"

#include "ui/help/help_window.h"
#include "ui/work_folder.h"

#include <algorithm>

namespace ui {

ProgramWindows::ProgramWindows(FrontEnd& frontEnd, std::string applicationTitle,
                               help::HelpProgram helpProgram)
    : frontEnd_(frontEnd),
      applicationTitle_(std::move(applicationTitle)),
      helpProgram_(helpProgram),
      editors_(*this) {}

ProgramWindows::~ProgramWindows() = default;

void ProgramWindows::ShowProgramMessage(const Window* owner, const std::string& text,
                                        MessageIcon icon) {
    dialogs().ShowMessage(owner, Message{applicationTitle_, text, MessageButtons::Ok, icon});
}

void ProgramWindows::OpenWorkFolderList(const std::string& workFolder, std::string_view name) {
    editors_.OpenListInEditor(WorkFolderListPath(workFolder, name));
}

void ProgramWindows::CloseProgram() {
    if (editors_.CloseAllWithQuestion()) frontEnd_.EndProgram();
}

void ProgramWindows::OpenHelp() {
    helpWindows_.push_back(std::make_unique<help::HelpWindow>(*this, helpProgram_));
}

void ProgramWindows::ForgetHelpWindow(const help::HelpWindow* window) {
    frontEnd_.Defer([this, window] {
        const auto found = std::find_if(helpWindows_.begin(), helpWindows_.end(),
                                        [window](const auto& held) { return held.get() == window; });
        if (found != helpWindows_.end()) helpWindows_.erase(found);
    });
}

}  // namespace ui
