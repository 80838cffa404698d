#pragma once
// The native Windows front-end of the window core: it makes the windows from their tables,
// gives the system's dialogs, and runs the message loop (with the dialog keys for the
// windows that take them and for the modeless find dialogs, and the calls deferred until
// the message being handled is over).
#include "ui/views.h"
#include "win32/pictures.h"
#include "win32/system_dialogs.h"

#include "win32/windows_api.h"

#include <deque>
#include <functional>

namespace win32 {

class FrontEnd final : public ui::FrontEnd {
public:
    // Starts the common controls and decodes the pictures.
    FrontEnd();

    std::unique_ptr<ui::FormView> CreateForm(const ui::FormSpec& form, ui::FormEvents& events,
                                             const ui::Window* owner) override;
    std::unique_ptr<ui::EditorView> CreateEditor(const ui::EditorFormSpec& form,
                                                 ui::EditorEvents& events) override;
    std::unique_ptr<ui::map::MapView> CreateMap(ui::map::MapEvents& events,
                                                const ui::Window* owner) override;
    ui::Dialogs& SystemDialogs() override { return dialogs_; }
    void Defer(std::function<void()> call) override;
    void EndProgram() override;

    // The message loop, until EndProgram.
    void Run();
    // Handles every message waiting now, and what they defer; returns at once when there is
    // none. False once the program has ended.
    bool HandlePendingMessages();
    bool Ended() const { return ended_; }

private:
    void Dispatch(MSG& message);
    void RunDeferred();

    Pictures pictures_;
    win32::SystemDialogs dialogs_;
    std::deque<std::function<void()>> deferred_;
    bool ended_ = false;
};

}  // namespace win32
