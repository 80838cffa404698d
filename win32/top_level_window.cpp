#include "win32/top_level_window.h"

#include "win32/dpi.h"
#include "win32/pictures.h"

namespace win32 {

void RegisterTopLevelClass(const wchar_t* className, WNDPROC procedure, HBRUSH background) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    if (GetClassInfoExW(instance, className, &windowClass)) return;
    windowClass = WNDCLASSEXW{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = className;
    RegisterClassExW(&windowClass);
}

void MoveIntoWorkArea(HWND window, RECT outer) {
    const RECT placed = InWorkArea(outer);
    SetWindowPos(window, nullptr, placed.left, placed.top, placed.right - placed.left,
                 placed.bottom - placed.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TopLevelWindow::SetIcons(HWND window, ui::Picture picture, int dpi) {
    if (picture == ui::Picture::None) return;
    IconHandle big(Pictures::LoadIconPicture(picture, SM_CXICON, dpi));
    IconHandle small(Pictures::LoadIconPicture(picture, SM_CXSMICON, dpi));
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big.get()));
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small.get()));
    bigIcon_ = std::move(big);
    smallIcon_ = std::move(small);
}

bool TopLevelWindow::OnActivate(HWND window, WPARAM w) {
    if (LOWORD(w) != WA_INACTIVE) return true;
    const HWND focus = GetFocus();
    if (focus && IsChild(window, focus)) focus_ = focus;
    return false;
}

HWND TopLevelWindow::RememberedFocus() const {
    return focus_ && IsWindow(focus_) ? focus_ : nullptr;
}

}  // namespace win32
