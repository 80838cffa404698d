#pragma once
// The map window on Windows: the map's area drawn with GDI through the core's drawing
// interface (into a bitmap first, so that a pan never flickers), the command buttons above
// it and the status bar below. The wheel, the left button and the pointer's moves go to the
// controller in the area's pixels.
#include "ui/map/map_view.h"
#include "win32/native_window.h"

namespace win32 {

// The drawing interface over a device context, without smoothing, as the software renderer
// draws.
class MapCanvas final : public ui::map::Canvas {
public:
    // `dpi`: the monitor's; the map's font is scaled by it.
    MapCanvas(HDC dc, int widthPx, int heightPx, int dpi = 96);
    ~MapCanvas() override;
    MapCanvas(const MapCanvas&) = delete;
    MapCanvas& operator=(const MapCanvas&) = delete;

    int WidthPx() const override { return width_; }
    int HeightPx() const override { return height_; }
    void Clear(ui::map::Rgb colour) override;
    void DrawPolyline(const std::vector<ui::map::PixelPoint>& points, ui::map::Rgb colour,
                      int widthPx) override;
    void FillPolygon(const std::vector<ui::map::PixelPoint>& points, ui::map::Rgb fill,
                     ui::map::Rgb outline) override;
    void FillRectangle(int leftPx, int topPx, int widthPx, int heightPx,
                       ui::map::Rgb colour) override;
    void DrawMark(ui::map::PixelPoint centre, ui::map::MarkShape shape, int sizePx,
                  ui::map::Rgb colour) override;
    void DrawText(ui::map::PixelPoint anchor, ui::map::TextAnchor placing, const std::string& text,
                  ui::map::Rgb colour) override;
    int TextWidthPx(const std::string& text) const override;
    int TextHeightPx() const override;

private:
    HDC dc_;
    int width_;
    int height_;
    HFONT font_;
    HGDIOBJ oldFont_;
};

class MapView final : public ui::map::MapView, public NativeWindow {
public:
    // Made hidden, owned by `owner` (it stays above it).
    MapView(ui::map::MapEvents& events, HWND owner);
    ~MapView() override;
    MapView(const MapView&) = delete;
    MapView& operator=(const MapView&) = delete;

    void Show() override;
    void Hide() override;
    bool IsShown() const override;
    void SetCaption(const std::string& caption) override;
    void SetStatusText(const std::string& text) override;
    void Repaint() override;
    double ScreenScale() const override { return dpi_ / 96.0; }
    HWND Handle() const override { return window_; }
    HWND Area() const { return area_; }

private:
    template <class Owner>
    friend LRESULT CALLBACK OwnedWindowProcedure(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT Handle(UINT message, WPARAM w, LPARAM l);
    static LRESULT CALLBACK AreaProcedure(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT HandleArea(UINT message, WPARAM w, LPARAM l);
    void Layout();
    void PaintArea();

    ui::map::MapEvents& events_;
    HWND window_ = nullptr;
    HWND area_ = nullptr;
    HWND status_ = nullptr;
    HFONT buttonFont_ = nullptr;
    int dpi_ = 96;
};

}  // namespace win32
