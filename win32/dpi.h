#pragma once
// Pixels of the window tables are pixels at 96 DPI; each window scales them by its own DPI
// (per monitor, and anew when it moves to a monitor of another scale). The calls that know
// a window's DPI exist from Windows 10 1607 on; older systems get the screen's one DPI.
#include "win32/windows_api.h"

namespace win32 {

inline constexpr int kDesignDpi = 96;

// `pixels` at 96 DPI, at `dpi`.
inline int Scaled(int pixels, int dpi) { return MulDiv(pixels, dpi, kDesignDpi); }

int WindowDpi(HWND window);
int SystemMetricForDpi(int index, int dpi);
// The outer rectangle of a window whose client area is `client` (at 0, 0).
RECT OuterRectForClient(SIZE client, DWORD style, DWORD exStyle, bool menu, int dpi);
// `outer` moved into the work area of the monitor it lies on (the nearest one), as little as
// needed; larger than the work area, its top-left corner inside it.
RECT InWorkArea(RECT outer);

}  // namespace win32
