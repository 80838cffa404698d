#include "win32/front_end.h"

#include "win32/control_ids.h"
#include "win32/editor_view.h"
#include "win32/form_view.h"
#include "win32/map_view.h"
#include "win32/native_window.h"

namespace win32 {
namespace {

// The window that takes the dialog keys for `message`, if any: a form that asked for them,
// or a modeless dialog of the system (the find dialog).
HWND DialogKeysWindow(const MSG& message) {
    if (!message.hwnd || message.message < WM_KEYFIRST || message.message > WM_KEYLAST) {
        return nullptr;
    }
    const HWND root = GetAncestor(message.hwnd, GA_ROOT);
    if (!root) return nullptr;
    if (GetPropW(root, kDialogKeysProperty)) return root;
    wchar_t name[16] = {};
    GetClassNameW(root, name, 16);
    return wcscmp(name, L"#32770") == 0 ? root : nullptr;
}

}  // namespace

FrontEnd::FrontEnd() {
    INITCOMMONCONTROLSEX controls{sizeof(controls),
                                  ICC_WIN95_CLASSES | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
}

std::unique_ptr<ui::FormView> FrontEnd::CreateForm(const ui::FormSpec& form,
                                                   ui::FormEvents& events,
                                                   const ui::Window* owner) {
    return std::make_unique<FormView>(pictures_, form, events, HandleOf(owner));
}

std::unique_ptr<ui::EditorView> FrontEnd::CreateEditor(const ui::EditorFormSpec& form,
                                                       ui::EditorEvents& events) {
    return std::make_unique<EditorView>(pictures_, form, events);
}

std::unique_ptr<ui::map::MapView> FrontEnd::CreateMap(ui::map::MapEvents& events,
                                                     const ui::Window* owner) {
    return std::make_unique<MapView>(events, HandleOf(owner));
}

void FrontEnd::Defer(std::function<void()> call) {
    deferred_.push_back(std::move(call));
    // Wakes the loop up should it be waiting.
    PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
}

void FrontEnd::EndProgram() {
    ended_ = true;
    PostQuitMessage(0);
}

void FrontEnd::Run() {
    MSG message;
    while (!ended_) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0 || got == -1) break;
        Dispatch(message);
        RunDeferred();
    }
    RunDeferred();
}

bool FrontEnd::HandlePendingMessages() {
    MSG message;
    RunDeferred();
    while (!ended_ && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            ended_ = true;
            break;
        }
        Dispatch(message);
        RunDeferred();
    }
    return !ended_;
}

void FrontEnd::Dispatch(MSG& message) {
    if (const HWND dialog = DialogKeysWindow(message)) {
        if (IsDialogMessageW(dialog, &message)) return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void FrontEnd::RunDeferred() {
    while (!deferred_.empty()) {
        std::function<void()> call = std::move(deferred_.front());
        deferred_.pop_front();
        call();
    }
}

}  // namespace win32
