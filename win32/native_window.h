#pragma once
// A window of this front-end as the window core sees it (ui::Window), with its handle, so
// that dialogs can be made modal to it.
#include "ui/views.h"

#include "win32/wide_text.h"
#include "win32/windows_api.h"

#include <string>

namespace win32 {

class NativeWindow {
public:
    virtual ~NativeWindow() = default;
    virtual HWND Handle() const = 0;
};

// The handle of `window`, or null for no window (or one of another front-end).
inline HWND HandleOf(const ui::Window* window) {
    const auto* native = dynamic_cast<const NativeWindow*>(window);
    return native ? native->Handle() : nullptr;
}

// Showing, hiding and naming a top-level window, alike for the forms and the editor: a
// minimised window comes back as it was and to the front, since the user asked for it.
inline void ShowTopLevel(HWND window) {
    ShowWindow(window, IsIconic(window) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(window);
}
inline void HideTopLevel(HWND window) { ShowWindow(window, SW_HIDE); }
inline bool IsTopLevelShown(HWND window) { return IsWindowVisible(window) != FALSE; }
inline void SetTopLevelCaption(HWND window, const std::string& captionUtf8) {
    SetWindowTextW(window, Widen(captionUtf8).c_str());
}

}  // namespace win32
