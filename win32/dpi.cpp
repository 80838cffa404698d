#include "win32/dpi.h"

#include "ui/screen_fit.h"

namespace win32 {
namespace {

using GetDpiForWindowCall = UINT(WINAPI*)(HWND);
using GetSystemMetricsForDpiCall = int(WINAPI*)(int, UINT);
using AdjustWindowRectExForDpiCall = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

template <class Call>
Call User32Call(const char* name) {
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    return user32 ? reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(user32, name)))
                  : nullptr;
}

int ScreenDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : kDesignDpi;
}

}  // namespace

int WindowDpi(HWND window) {
    static const auto call = User32Call<GetDpiForWindowCall>("GetDpiForWindow");
    if (call && window) {
        const UINT dpi = call(window);
        if (dpi > 0) return static_cast<int>(dpi);
    }
    return ScreenDpi();
}

int SystemMetricForDpi(int index, int dpi) {
    static const auto call = User32Call<GetSystemMetricsForDpiCall>("GetSystemMetricsForDpi");
    if (call) return call(index, static_cast<UINT>(dpi));
    return MulDiv(GetSystemMetrics(index), dpi, ScreenDpi());
}

RECT OuterRectForClient(SIZE client, DWORD style, DWORD exStyle, bool menu, int dpi) {
    static const auto call = User32Call<AdjustWindowRectExForDpiCall>("AdjustWindowRectExForDpi");
    RECT rect{0, 0, client.cx, client.cy};
    if (call) {
        call(&rect, style, menu ? TRUE : FALSE, exStyle, static_cast<UINT>(dpi));
    } else {
        AdjustWindowRectEx(&rect, style, menu ? TRUE : FALSE, exStyle);
    }
    return rect;
}

RECT InWorkArea(RECT outer) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    if (!GetMonitorInfoW(MonitorFromRect(&outer, MONITOR_DEFAULTTONEAREST), &monitor)) {
        return outer;
    }
    const RECT& work = monitor.rcWork;
    const ui::Rect placed = ui::PlaceInWorkArea(
        {outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top},
        {work.left, work.top, work.right - work.left, work.bottom - work.top});
    return {placed.left, placed.top, placed.left + placed.width, placed.top + placed.height};
}

}  // namespace win32
