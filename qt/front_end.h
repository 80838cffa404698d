#pragma once
// The Qt Widgets front-end of the window core: it builds the forms' and the editor's windows
// from their tables, gives the system dialogs (or the ones a test puts in their place), runs
// deferred calls after the current event, and ends the program.
#include "ui/views.h"

#include <QObject>

#include <functional>
#include <memory>

namespace qtui {

class SystemDialogs;

class FrontEnd final : public ui::FrontEnd {
public:
    struct Options {
        // The dialogs to use instead of the Qt ones (not owned); null: the Qt ones.
        ui::Dialogs* dialogs = nullptr;
        // What ending the program does; nothing given: the application's event loop ends.
        std::function<void()> endProgram;
    };

    FrontEnd();
    explicit FrontEnd(Options options);
    ~FrontEnd() override;
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    std::unique_ptr<ui::FormView> CreateForm(const ui::FormSpec& form, ui::FormEvents& events,
                                             const ui::Window* owner) override;
    std::unique_ptr<ui::EditorView> CreateEditor(const ui::EditorFormSpec& form,
                                                 ui::EditorEvents& events) override;
    std::unique_ptr<ui::map::MapView> CreateMap(ui::map::MapEvents& events,
                                                const ui::Window* owner) override;
    ui::Dialogs& SystemDialogs() override;
    void Defer(std::function<void()> call) override;
    // Hides every window of the program, then ends the event loop.
    void EndProgram() override;

    // Times the program was ended.
    int EndProgramCalls() const { return endProgramCalls_; }

private:
    std::unique_ptr<qtui::SystemDialogs> ownDialogs_;
    ui::Dialogs* dialogs_;
    std::function<void()> endProgram_;
    int endProgramCalls_ = 0;
    QObject lifetime_;  // deferred calls not yet run go with the front-end
};

}  // namespace qtui
