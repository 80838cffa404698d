#pragma once
// What the front-end's top-level windows (forms, the editor, the map) share: their window
// class, registered once; their big and small icons, made for the scale they are shown at
// and owned here; the control that had the focus when the window was left; and, when the
// scale changes, the move to the rectangle the system suggests, kept in the work area.
#include "ui/look.h"
#include "win32/windows_api.h"

#include <memory>
#include <type_traits>

namespace win32 {

struct IconDeleter {
    void operator()(HICON icon) const { DestroyIcon(icon); }
};
using IconHandle = std::unique_ptr<std::remove_pointer_t<HICON>, IconDeleter>;

// Registers the class `className` of this program with `procedure`, the arrow cursor and
// `background` (null: the window paints its own), unless it is registered already.
void RegisterTopLevelClass(const wchar_t* className, WNDPROC procedure, HBRUSH background);

// Moves the window to the outer rectangle `outer` (WM_DPICHANGED's suggestion, a place of
// its own), kept in the work area of its monitor.
void MoveIntoWorkArea(HWND window, RECT outer);

class TopLevelWindow {
public:
    // The big and small icons of `picture` for `dpi` (in dots per inch); the ones made before
    // go once the window holds the new ones. Nothing for Picture::None.
    void SetIcons(HWND window, ui::Picture picture, int dpi);
    // WM_ACTIVATE: when the window is left, its focused child is remembered; true when it is
    // being activated (the caller gives the focus back then).
    bool OnActivate(HWND window, WPARAM w);
    // The child remembered, while it still exists; else null.
    HWND RememberedFocus() const;

private:
    IconHandle bigIcon_;
    IconHandle smallIcon_;
    HWND focus_ = nullptr;
};

}  // namespace win32
