#pragma once
// The few controls Windows has no class for, as small window classes of their own:
// - the panel: a caption on a coloured face, raised by a one-pixel edge or flat, that
//   reports a click (a press and a release over it, or BM_CLICK) to its parent as
//   WM_COMMAND BN_CLICKED, like a button; the list panels and the INFO text;
// - the picture: a bitmap stretched over the whole control;
// - the gauge: a white bar filling black from the left, with the percent done centred in
//   it, black on white and white on black.
// Fonts come by WM_SETFONT, captions by WM_SETTEXT.
#include "win32/windows_api.h"

namespace win32 {

inline constexpr wchar_t kPanelClass[] = L"GeodeticListsPanel";
inline constexpr wchar_t kPictureClass[] = L"GeodeticListsPicture";
inline constexpr wchar_t kGaugeClass[] = L"GeodeticListsGauge";

// Panel styles (the low bits of the window style).
inline constexpr DWORD kPanelRaised = 0x0001;  // a raised one-pixel edge; flat without it
inline constexpr DWORD kPanelCentred = 0x0002; // the caption centred; left and top without it

// Panel: wParam background, lParam caption colour (COLORREFs); repaints.
inline constexpr UINT kPanelSetColours = WM_USER + 1;
// Panel: returns its background colour.
inline constexpr UINT kPanelGetBackground = WM_USER + 2;
// Panel and Picture: wParam the cursor shown over it (HCURSOR, shared).
inline constexpr UINT kPanelSetCursor = WM_USER + 3;
// Picture: wParam the bitmap (HBITMAP, kept by the caller while shown); repaints.
inline constexpr UINT kPictureSetBitmap = WM_USER + 4;
// Gauge: wParam position, lParam maximum; repaints at once.
inline constexpr UINT kGaugeSetPosition = WM_USER + 5;
// Gauge: returns the position shown.
inline constexpr UINT kGaugeGetPosition = WM_USER + 6;

// Registers the three classes for this module (once; later calls do nothing).
void RegisterCustomControls();

}  // namespace win32
