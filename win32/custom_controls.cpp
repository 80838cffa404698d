#include "win32/custom_controls.h"

#include "ui/gauge.h"
#include "win32/wide_text.h"

#include <string>

namespace win32 {
namespace {

struct PanelState {
    COLORREF background = GetSysColor(COLOR_BTNFACE);
    COLORREF caption = GetSysColor(COLOR_BTNTEXT);
    HFONT font = nullptr;
    HCURSOR cursor = nullptr;
    bool pressed = false;
};

struct PictureState {
    HBITMAP bitmap = nullptr;
    HCURSOR cursor = nullptr;
    bool pressed = false;
};

struct GaugeState {
    HFONT font = nullptr;
    int position = 0;
    int maximum = 100;
};

template <class State>
State* StateOf(HWND window) {
    return reinterpret_cast<State*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// Keeps one State per window from WM_NCCREATE to WM_NCDESTROY; true when `message` was one
// of those two and is handled.
template <class State>
void KeepState(HWND window, UINT message) {
    if (message == WM_NCCREATE) {
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new State));
    } else if (message == WM_NCDESTROY) {
        delete StateOf<State>(window);
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    }
}

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(),
                                                        static_cast<int>(text.size()))));
    return text;
}

void NotifyClick(HWND panel) {
    SendMessageW(GetParent(panel), WM_COMMAND,
                 MAKEWPARAM(GetDlgCtrlID(panel), BN_CLICKED), reinterpret_cast<LPARAM>(panel));
}

// A press and a release inside the control (or BM_CLICK) tell its parent of a click, as a
// button does. True when `message` was one of those.
bool HandleClick(HWND window, UINT message, LPARAM l, bool& pressed) {
    switch (message) {
        case WM_LBUTTONDOWN:
            pressed = true;
            SetCapture(window);
            return true;
        case WM_LBUTTONUP: {
            const bool wasPressed = pressed;
            pressed = false;
            if (GetCapture() == window) ReleaseCapture();
            RECT rect;
            GetClientRect(window, &rect);
            const POINT at{static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))};
            if (wasPressed && PtInRect(&rect, at)) NotifyClick(window);
            return true;
        }
        case WM_CAPTURECHANGED: pressed = false; return true;
        case BM_CLICK: NotifyClick(window); return true;
        default: return false;
    }
}

void PaintPanel(HWND window, const PanelState& state) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    RECT rect;
    GetClientRect(window, &rect);
    const HBRUSH face = CreateSolidBrush(state.background);
    FillRect(dc, &rect, face);
    DeleteObject(face);
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    if (style & kPanelRaised) {
        DrawEdge(dc, &rect, BDR_RAISEDINNER, BF_RECT);
        InflateRect(&rect, -1, -1);
    }
    const std::wstring caption = WindowText(window);
    const HGDIOBJ before = state.font ? SelectObject(dc, state.font) : nullptr;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, state.caption);
    const UINT format = (style & kPanelCentred) ? DT_CENTER | DT_VCENTER | DT_SINGLELINE
                                                 : DT_LEFT | DT_TOP | DT_SINGLELINE;
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &rect,
              format | DT_NOPREFIX);
    if (before) SelectObject(dc, before);
    EndPaint(window, &paint);
}

LRESULT CALLBACK PanelProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    KeepState<PanelState>(window, message);
    PanelState* state = StateOf<PanelState>(window);
    if (!state) return DefWindowProcW(window, message, w, l);
    switch (message) {
        case WM_PAINT: PaintPanel(window, *state); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_SETFONT:
            state->font = reinterpret_cast<HFONT>(w);
            if (LOWORD(l)) InvalidateRect(window, nullptr, TRUE);
            return 0;
        case WM_GETFONT: return reinterpret_cast<LRESULT>(state->font);
        case WM_SETTEXT: {
            const LRESULT result = DefWindowProcW(window, message, w, l);
            InvalidateRect(window, nullptr, TRUE);
            return result;
        }
        case kPanelSetColours:
            state->background = static_cast<COLORREF>(w);
            state->caption = static_cast<COLORREF>(l);
            InvalidateRect(window, nullptr, TRUE);
            return 0;
        case kPanelGetBackground: return static_cast<LRESULT>(state->background);
        case kPanelSetCursor: state->cursor = reinterpret_cast<HCURSOR>(w); return 0;
        case WM_SETCURSOR:
            if (LOWORD(l) == HTCLIENT && state->cursor) {
                SetCursor(state->cursor);
                return TRUE;
            }
            break;
        default:
            if (HandleClick(window, message, l, state->pressed)) return 0;
            break;
    }
    return DefWindowProcW(window, message, w, l);
}

LRESULT CALLBACK PictureProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    KeepState<PictureState>(window, message);
    PictureState* state = StateOf<PictureState>(window);
    if (!state) return DefWindowProcW(window, message, w, l);
    switch (message) {
        case kPictureSetBitmap:
            state->bitmap = reinterpret_cast<HBITMAP>(w);
            InvalidateRect(window, nullptr, TRUE);
            return 0;
        case kPanelSetCursor: state->cursor = reinterpret_cast<HCURSOR>(w); return 0;
        case WM_SETCURSOR:
            if (LOWORD(l) == HTCLIENT && state->cursor) {
                SetCursor(state->cursor);
                return TRUE;
            }
            break;
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            const HDC dc = BeginPaint(window, &paint);
            RECT rect;
            GetClientRect(window, &rect);
            if (state->bitmap) {
                BITMAP info{};
                GetObjectW(state->bitmap, sizeof(info), &info);
                const HDC source = CreateCompatibleDC(dc);
                const HGDIOBJ before = SelectObject(source, state->bitmap);
                SetStretchBltMode(dc, HALFTONE);
                SetBrushOrgEx(dc, 0, 0, nullptr);
                StretchBlt(dc, 0, 0, rect.right, rect.bottom, source, 0, 0, info.bmWidth,
                           info.bmHeight, SRCCOPY);
                SelectObject(source, before);
                DeleteDC(source);
            } else {
                FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
            }
            EndPaint(window, &paint);
            return 0;
        }
        // A click on the picture, as on a panel: the main windows open their map by it.
        default:
            if (HandleClick(window, message, l, state->pressed)) return 0;
            break;
    }
    return DefWindowProcW(window, message, w, l);
}

void PaintGauge(HWND window, const GaugeState& state) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    RECT rect;
    GetClientRect(window, &rect);
    FrameRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    RECT inner = rect;
    InflateRect(&inner, -1, -1);
    const int width = inner.right - inner.left;
    const int maximum = state.maximum > 0 ? state.maximum : 1;
    const int position = state.position < 0 ? 0 : state.position > maximum ? maximum : state.position;
    const int filled = static_cast<int>(static_cast<long long>(width) * position / maximum);
    RECT done = inner;
    done.right = inner.left + filled;
    RECT toDo = inner;
    toDo.left = done.right;
    FillRect(dc, &done, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    FillRect(dc, &toDo, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));

    const std::wstring text = Widen(ui::GaugeText(state.position, state.maximum));
    const HGDIOBJ before = state.font ? SelectObject(dc, state.font) : nullptr;
    SetBkMode(dc, TRANSPARENT);
    const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    const int length = static_cast<int>(text.size());
    // Black over the white part, white over the black part.
    const HRGN clip = CreateRectRgnIndirect(&toDo);
    SelectClipRgn(dc, clip);
    SetTextColor(dc, RGB(0, 0, 0));
    DrawTextW(dc, text.c_str(), length, &inner, format);
    SetRectRgn(clip, done.left, done.top, done.right, done.bottom);
    SelectClipRgn(dc, clip);
    SetTextColor(dc, RGB(255, 255, 255));
    DrawTextW(dc, text.c_str(), length, &inner, format);
    SelectClipRgn(dc, nullptr);
    DeleteObject(clip);
    if (before) SelectObject(dc, before);
    EndPaint(window, &paint);
}

LRESULT CALLBACK GaugeProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    KeepState<GaugeState>(window, message);
    GaugeState* state = StateOf<GaugeState>(window);
    if (!state) return DefWindowProcW(window, message, w, l);
    switch (message) {
        case WM_PAINT: PaintGauge(window, *state); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_SETFONT:
            state->font = reinterpret_cast<HFONT>(w);
            if (LOWORD(l)) InvalidateRect(window, nullptr, TRUE);
            return 0;
        case WM_GETFONT: return reinterpret_cast<LRESULT>(state->font);
        case kGaugeSetPosition:
            state->position = static_cast<int>(w);
            state->maximum = static_cast<int>(l);
            // At once: the run that moves the gauge handles no other message meanwhile.
            RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            return 0;
        case kGaugeGetPosition: return state->position;
        default: break;
    }
    return DefWindowProcW(window, message, w, l);
}

void Register(const wchar_t* name, WNDPROC procedure, HCURSOR cursor) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = cursor;
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

}  // namespace

void RegisterCustomControls() {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof(existing);
    if (GetClassInfoExW(GetModuleHandleW(nullptr), kPanelClass, &existing)) return;
    const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    Register(kPanelClass, PanelProcedure, arrow);
    Register(kPictureClass, PictureProcedure, arrow);
    Register(kGaugeClass, GaugeProcedure, arrow);
}

}  // namespace win32
