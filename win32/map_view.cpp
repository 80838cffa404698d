#include "win32/map_view.h"

#include "win32/control_ids.h"
#include "win32/dpi.h"
#include "win32/top_level_window.h"
#include "win32/wide_text.h"

#include <windowsx.h>

#include <cmath>
#include <stdexcept>

namespace win32 {
namespace {

using ui::map::PixelPoint;
using ui::map::Rgb;

constexpr int kButtonRowPx = 32;  // at 96 DPI
constexpr int kButtonWidthPx = 130;
// Beyond this many pixels off the area a position is left out, as the software renderer does.
constexpr double kFarPx = 1.0e6;

COLORREF ToColorRef(Rgb colour) { return RGB(colour.red, colour.green, colour.blue); }

POINT ToPixel(PixelPoint p) {
    return {static_cast<LONG>(std::floor(p.xPx)), static_cast<LONG>(std::floor(p.yPx))};
}

bool Far(PixelPoint p) { return std::abs(p.xPx) > kFarPx || std::abs(p.yPx) > kFarPx; }

HFONT MakeButtonFont(int dpi) {
    return CreateFontW(-Scaled(11, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, L"Tahoma");
}

PixelPoint PointerOf(LPARAM l) { return {double(GET_X_LPARAM(l)), double(GET_Y_LPARAM(l))}; }

}  // namespace

MapCanvas::MapCanvas(HDC dc, int widthPx, int heightPx, int dpi)
    : dc_(dc),
      width_(widthPx),
      height_(heightPx),
      font_(CreateFontW(-Scaled(11, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                        DEFAULT_PITCH | FF_SWISS, L"Tahoma")),
      oldFont_(SelectObject(dc, font_)) {
    SetBkMode(dc_, TRANSPARENT);
    SetPolyFillMode(dc_, ALTERNATE);
}

MapCanvas::~MapCanvas() {
    SelectObject(dc_, oldFont_);
    DeleteObject(font_);
}

void MapCanvas::Clear(Rgb colour) { FillRectangle(0, 0, width_, height_, colour); }

void MapCanvas::FillRectangle(int left, int top, int width, int height, Rgb colour) {
    const RECT rect{left, top, left + width, top + height};
    const HBRUSH brush = CreateSolidBrush(ToColorRef(colour));
    FillRect(dc_, &rect, brush);
    DeleteObject(brush);
}

void MapCanvas::DrawPolyline(const std::vector<PixelPoint>& points, Rgb colour, int widthPx) {
    std::vector<POINT> line;
    line.reserve(points.size());
    for (const PixelPoint& p : points) {
        if (!Far(p)) line.push_back(ToPixel(p));
    }
    if (line.size() < 2) return;
    const HPEN pen = CreatePen(PS_SOLID, widthPx, ToColorRef(colour));
    const HGDIOBJ before = SelectObject(dc_, pen);
    Polyline(dc_, line.data(), static_cast<int>(line.size()));
    // GDI leaves a line's last pixel out; the software renderer draws it.
    SetPixel(dc_, line.back().x, line.back().y, ToColorRef(colour));
    SelectObject(dc_, before);
    DeleteObject(pen);
}

void MapCanvas::FillPolygon(const std::vector<PixelPoint>& points, Rgb fill, Rgb outline) {
    std::vector<POINT> polygon;
    for (const PixelPoint& p : points) {
        if (!Far(p)) polygon.push_back(ToPixel(p));
    }
    if (polygon.size() < 3) return;
    const HBRUSH brush = CreateSolidBrush(ToColorRef(fill));
    const HGDIOBJ oldBrush = SelectObject(dc_, brush);
    const HGDIOBJ oldPen = SelectObject(dc_, GetStockObject(NULL_PEN));
    Polygon(dc_, polygon.data(), static_cast<int>(polygon.size()));
    SelectObject(dc_, oldPen);
    SelectObject(dc_, oldBrush);
    DeleteObject(brush);
    std::vector<PixelPoint> closed = points;
    closed.push_back(points.front());
    DrawPolyline(closed, outline, 1);
}

void MapCanvas::DrawMark(PixelPoint centre, ui::map::MarkShape shape, int sizePx, Rgb colour) {
    if (Far(centre)) return;
    const POINT c = ToPixel(centre);
    const int half = sizePx / 2;
    const HBRUSH brush = CreateSolidBrush(ToColorRef(colour));
    const HGDIOBJ oldBrush = SelectObject(dc_, brush);
    const HGDIOBJ oldPen = SelectObject(dc_, GetStockObject(BLACK_PEN));
    switch (shape) {
        case ui::map::MarkShape::Circle:
            Ellipse(dc_, c.x - half, c.y - half, c.x + half + 1, c.y + half + 1);
            break;
        case ui::map::MarkShape::Square:
            Rectangle(dc_, c.x - half, c.y - half, c.x + half + 1, c.y + half + 1);
            break;
        case ui::map::MarkShape::Triangle: {
            const POINT corners[] = {
                {c.x, c.y - half}, {c.x + half, c.y + half}, {c.x - half, c.y + half}};
            Polygon(dc_, corners, 3);
            break;
        }
        case ui::map::MarkShape::Diamond: {
            const POINT corners[] = {
                {c.x, c.y - half}, {c.x + half, c.y}, {c.x, c.y + half}, {c.x - half, c.y}};
            Polygon(dc_, corners, 4);
            break;
        }
    }
    SelectObject(dc_, oldPen);
    SelectObject(dc_, oldBrush);
    DeleteObject(brush);
}

void MapCanvas::DrawText(PixelPoint anchor, ui::map::TextAnchor placing, const std::string& text,
                         Rgb colour) {
    const std::wstring shown = Widen(text);
    SIZE size{};
    GetTextExtentPoint32W(dc_, shown.c_str(), static_cast<int>(shown.size()), &size);
    POINT at = ToPixel(anchor);
    switch (placing) {
        case ui::map::TextAnchor::TopLeft: break;
        case ui::map::TextAnchor::TopCentre: at.x -= size.cx / 2; break;
        case ui::map::TextAnchor::CentreLeft: at.y -= size.cy / 2; break;
        case ui::map::TextAnchor::CentreRight:
            at.x -= size.cx;
            at.y -= size.cy / 2;
            break;
    }
    if (at.x > width_ || at.y > height_ || at.x + size.cx < 0 || at.y + size.cy < 0) return;
    SetTextColor(dc_, ToColorRef(colour));
    TextOutW(dc_, at.x, at.y, shown.c_str(), static_cast<int>(shown.size()));
}

int MapCanvas::TextWidthPx(const std::string& text) const {
    const std::wstring shown = Widen(text);
    SIZE size{};
    GetTextExtentPoint32W(dc_, shown.c_str(), static_cast<int>(shown.size()), &size);
    return size.cx;
}

int MapCanvas::TextHeightPx() const {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc_, &metrics);
    return metrics.tmHeight;
}

MapView::MapView(ui::map::MapEvents& events, HWND owner) : events_(events) {
    RegisterTopLevelClass(kMapClass, &OwnedWindowProcedure<MapView>,
                          GetSysColorBrush(COLOR_BTNFACE));
    static const bool registered = [] {
        WNDCLASSEXW areaClass{};
        areaClass.cbSize = sizeof(areaClass);
        areaClass.lpfnWndProc = &MapView::AreaProcedure;
        areaClass.hInstance = GetModuleHandleW(nullptr);
        areaClass.hCursor = LoadCursorW(nullptr, IDC_HAND);
        areaClass.lpszClassName = kMapAreaClass;
        return RegisterClassExW(&areaClass) != 0;
    }();
    (void)registered;

    const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    CreateWindowExW(0, kMapClass, L"", style, CW_USEDEFAULT, CW_USEDEFAULT, 100, 100, owner,
                    nullptr, GetModuleHandleW(nullptr), this);
    if (!window_) throw std::runtime_error("the map window cannot be made");
    dpi_ = WindowDpi(window_);
    buttonFont_ = MakeButtonFont(dpi_);
    for (const ui::map::MapCommandButton& button : ui::map::kMapCommandButtons) {
        const std::wstring caption = Widen(std::string(button.caption));
        const HWND push = CreateWindowExW(
            0, L"BUTTON", caption.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0,
            0, 0, window_,
            reinterpret_cast<HMENU>(
                static_cast<INT_PTR>(kMapCommandIdBase + static_cast<int>(button.command))),
            GetModuleHandleW(nullptr), nullptr);
        SendMessageW(push, WM_SETFONT, reinterpret_cast<WPARAM>(buttonFont_), TRUE);
    }
    area_ = CreateWindowExW(0, kMapAreaClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, window_,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kMapAreaId)),
                            GetModuleHandleW(nullptr), this);
    status_ =
        CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0,
                        0, window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kMapStatusId)),
                        GetModuleHandleW(nullptr), nullptr);
    // The area at its start size: the window's client is the area plus the rows around it.
    RECT statusRect{};
    GetWindowRect(status_, &statusRect);
    const SIZE client{Scaled(ui::map::kMapStartWidthPx, dpi_),
                      Scaled(ui::map::kMapStartHeightPx, dpi_) + Scaled(kButtonRowPx, dpi_) +
                          (statusRect.bottom - statusRect.top)};
    const RECT outer = OuterRectForClient(client, style, 0, false, dpi_);
    SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Layout();
}

MapView::~MapView() {
    if (window_) DestroyWindow(window_);
    if (buttonFont_) DeleteObject(buttonFont_);
}

void MapView::Show() { ShowTopLevel(window_); }
void MapView::Hide() { HideTopLevel(window_); }
bool MapView::IsShown() const { return IsTopLevelShown(window_); }
void MapView::SetCaption(const std::string& caption) { SetTopLevelCaption(window_, caption); }

void MapView::SetStatusText(const std::string& text) {
    SendMessageW(status_, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(Widen(text).c_str()));
}

void MapView::Repaint() { InvalidateRect(area_, nullptr, FALSE); }

void MapView::Layout() {
    RECT client{};
    GetClientRect(window_, &client);
    SendMessageW(status_, WM_SIZE, 0, 0);
    RECT statusRect{};
    GetWindowRect(status_, &statusRect);
    const int statusHeight = statusRect.bottom - statusRect.top;
    const int row = Scaled(kButtonRowPx, dpi_);
    int left = Scaled(4, dpi_);
    for (const ui::map::MapCommandButton& button : ui::map::kMapCommandButtons) {
        const HWND push = GetDlgItem(window_, kMapCommandIdBase + static_cast<int>(button.command));
        MoveWindow(push, left, Scaled(4, dpi_), Scaled(kButtonWidthPx, dpi_), row - Scaled(8, dpi_),
                   TRUE);
        left += Scaled(kButtonWidthPx + 4, dpi_);
    }
    const int height = std::max<int>(client.bottom - row - statusHeight, 1);
    MoveWindow(area_, 0, row, std::max<int>(client.right, 1), height, TRUE);
}

LRESULT MapView::Handle(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_SIZE: Layout(); return 0;
        case WM_COMMAND: {
            const int id = LOWORD(w);
            if (HIWORD(w) == BN_CLICKED && id >= kMapCommandIdBase &&
                id < kMapCommandIdBase + static_cast<int>(std::size(ui::map::kMapCommandButtons))) {
                events_.OnCommand(static_cast<ui::map::MapCommand>(id - kMapCommandIdBase));
                return 0;
            }
            break;
        }
        case WM_CLOSE: events_.OnCloseRequest(); return 0;
        case WM_DPICHANGED: {
            // Another monitor's scale: the buttons' font and rows, and the drawing through
            // ScreenScale() at the area's next size.
            dpi_ = HIWORD(w);
            const HFONT old = buttonFont_;
            buttonFont_ = MakeButtonFont(dpi_);
            for (const ui::map::MapCommandButton& button : ui::map::kMapCommandButtons) {
                SendMessageW(
                    GetDlgItem(window_, kMapCommandIdBase + static_cast<int>(button.command)),
                    WM_SETFONT, reinterpret_cast<WPARAM>(buttonFont_), TRUE);
            }
            if (old) DeleteObject(old);
            MoveIntoWorkArea(window_, *reinterpret_cast<const RECT*>(l));
            Layout();
            RECT area{};
            GetClientRect(area_, &area);
            events_.OnResize(std::max<int>(area.right, 1), std::max<int>(area.bottom, 1));
            Repaint();
            return 0;
        }
        default: break;
    }
    return DefWindowProcW(window_, message, w, l);
}

LRESULT CALLBACK MapView::AreaProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        auto* owner = static_cast<MapView*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
    }
    auto* owner = reinterpret_cast<MapView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!owner || message == WM_NCDESTROY || owner->area_ != window) {
        return DefWindowProcW(window, message, w, l);
    }
    return owner->HandleArea(message, w, l);
}

void MapView::PaintArea() {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(area_, &paint);
    RECT rect{};
    GetClientRect(area_, &rect);
    const int width = std::max<int>(rect.right, 1), height = std::max<int>(rect.bottom, 1);
    const HDC memory = CreateCompatibleDC(dc);
    const HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
    const HGDIOBJ before = SelectObject(memory, bitmap);
    {
        MapCanvas canvas(memory, width, height, dpi_);
        events_.OnPaint(canvas);
    }
    BitBlt(dc, 0, 0, width, height, memory, 0, 0, SRCCOPY);
    SelectObject(memory, before);
    DeleteObject(bitmap);
    DeleteDC(memory);
    EndPaint(area_, &paint);
}

LRESULT MapView::HandleArea(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_PAINT: PaintArea(); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_SIZE: events_.OnResize(LOWORD(l), HIWORD(l)); return 0;
        case WM_MOUSEWHEEL: {
            POINT at{GET_X_LPARAM(l), GET_Y_LPARAM(l)};
            ScreenToClient(area_, &at);
            events_.OnWheel({double(at.x), double(at.y)},
                            GET_WHEEL_DELTA_WPARAM(w) / double(WHEEL_DELTA));
            return 0;
        }
        case WM_LBUTTONDOWN:
            SetFocus(area_);
            SetCapture(area_);
            events_.OnPointerPress(PointerOf(l));
            return 0;
        case WM_MOUSEMOVE: events_.OnPointerMove(PointerOf(l)); return 0;
        case WM_LBUTTONUP:
            if (GetCapture() == area_) ReleaseCapture();
            events_.OnPointerRelease(PointerOf(l));
            return 0;
        default: break;
    }
    return DefWindowProcW(area_, message, w, l);
}

}  // namespace win32
