#pragma once
// The system headers of the front-end. The system's headers name three functions after
// methods of the window core (FindText, ChooseFont, the map canvas's DrawText) through
// macros: those go, and the code calls FindTextW, ChooseFontW and DrawTextW by their own
// names.
#include <windows.h>

#include <commctrl.h>
#include <commdlg.h>

#undef FindText
#undef ChooseFont
#undef DrawText

namespace win32 {

// The window procedure of a class whose windows each belong to an object of `Owner`: the
// object comes with CreateWindowExW's last argument, is kept in the window's user data, is
// told the window is gone at WM_NCDESTROY (its `window_` set to null), and handles every
// other message in `Owner::Handle`.
template <class Owner>
LRESULT CALLBACK OwnedWindowProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        auto* owner = static_cast<Owner*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
        owner->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
    }
    auto* owner = reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!owner) return DefWindowProcW(window, message, w, l);
    if (message == WM_NCDESTROY) {
        owner->window_ = nullptr;
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        return DefWindowProcW(window, message, w, l);
    }
    return owner->Handle(message, w, l);
}

}  // namespace win32
