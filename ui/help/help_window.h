#pragma once
// The help window: the program's fixed text, editable but never stored; it shows itself
// when made, and goes for good when closed.
#include "ui/help/help_form.h"
#include "ui/views.h"

#include <memory>

namespace ui {
class ProgramWindows;
}

namespace ui::help {

class HelpWindow final : public FormEvents {
public:
    HelpWindow(ProgramWindows& program, HelpProgram helpProgram);

    FormView& View() { return *view_; }

    void OnClick(int) override {}
    // Hides the window; it is destroyed once its close event is over.
    void OnCloseRequest() override;

private:
    ProgramWindows& program_;
    std::unique_ptr<FormView> view_;
};

}  // namespace ui::help
