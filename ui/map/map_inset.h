#pragma once
// Poland's points in a corner of their own when the view is zoomed far out (a point across
// the globe taken in with them makes them one blot): the inset shows the region of the
// lists (47.5-56.5 N, 12.5-25.5 E) at its own scale in a framed box, in a corner where no
// point of the main view lies. Its points are drawn, hit and named as the main view's.
#include "ui/map/canvas.h"
#include "ui/map/map_content.h"
#include "ui/map/map_view_state.h"

#include <optional>

namespace ui::map {

struct Inset {
    int leftPx = 0;  // the box on the area, pixels
    int topPx = 0;
    MapViewState view;  // the inset's own view, pixels from the box's corner
    bool Contains(PixelPoint pixel) const {
        return pixel.xPx >= leftPx && pixel.yPx >= topPx && pixel.xPx < leftPx + view.WidthPx() &&
               pixel.yPx < topPx + view.HeightPx();
    }
    PixelPoint ToInset(PixelPoint pixel) const { return {pixel.xPx - leftPx, pixel.yPx - topPx}; }
};

// The inset of `view` (an area of view.WidthPx() x view.HeightPx()), nothing when the view
// shows the region large enough itself, when no point lies in the region, when the area is
// too small or no corner is free of points.
std::optional<Inset> InsetOf(const MapContent& content, const MapViewState& view);

// A canvas onto a box of another: positions moved by the box's corner, and nothing drawn
// outside the box (lines and polygons cut at its edges; marks and texts not whole inside it
// left out).
class BoxCanvas final : public Canvas {
public:
    BoxCanvas(Canvas& target, int leftPx, int topPx, int widthPx, int heightPx);
    int WidthPx() const override { return width_; }
    int HeightPx() const override { return height_; }
    void Clear(Rgb colour) override;
    void DrawPolyline(const std::vector<PixelPoint>& points, Rgb colour, int widthPx) override;
    void FillPolygon(const std::vector<PixelPoint>& points, Rgb fill, Rgb outline) override;
    void FillRectangle(int leftPx, int topPx, int widthPx, int heightPx, Rgb colour) override;
    void DrawMark(PixelPoint centre, MarkShape shape, int sizePx, Rgb colour) override;
    void DrawText(PixelPoint anchor, TextAnchor placing, const std::string& text,
                  Rgb colour) override;
    int TextWidthPx(const std::string& text) const override { return target_.TextWidthPx(text); }
    int TextHeightPx() const override { return target_.TextHeightPx(); }

private:
    PixelPoint Moved(PixelPoint p) const { return {p.xPx + left_, p.yPx + top_}; }
    Canvas& target_;
    int left_, top_, width_, height_;
};

}  // namespace ui::map
