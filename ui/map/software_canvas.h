#pragma once
// The drawing interface done by hand into an RGB image, 8 bits a channel, rows from the top:
// the tests' view of the map, and the picture the map window saves. No smoothing: a pixel
// is in or out.
#include "ui/map/canvas.h"

#include <cstdint>
#include <vector>

namespace ui::map {

class SoftwareCanvas final : public Canvas {
public:
    // `textScale`: the screen's scale (1.5 at 144 DPI); the map's font grows by it.
    SoftwareCanvas(int widthPx, int heightPx, double textScale = 1.0);

    int WidthPx() const override { return width_; }
    int HeightPx() const override { return height_; }
    void Clear(Rgb colour) override;
    void DrawPolyline(const std::vector<PixelPoint>& points, Rgb colour, int widthPx) override;
    void FillPolygon(const std::vector<PixelPoint>& points, Rgb fill, Rgb outline) override;
    void FillRectangle(int leftPx, int topPx, int widthPx, int heightPx, Rgb colour) override;
    void DrawMark(PixelPoint centre, MarkShape shape, int sizePx, Rgb colour) override;
    void DrawText(PixelPoint anchor, TextAnchor placing, const std::string& text,
                  Rgb colour) override;

    Rgb Pixel(int xPx, int yPx) const;
    // Red, green, blue of each pixel, row by row from the top.
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

    int TextWidthPx(const std::string& text) const override;
    int TextHeightPx() const override;

private:
    void Put(int xPx, int yPx, Rgb colour);
    void Segment(PixelPoint from, PixelPoint to, Rgb colour, int widthPx);

    int width_;
    int height_;
    double textScale_;
    std::vector<std::uint8_t> bytes_;
};

// The pixel a real position falls in (its floor).
int PixelIndex(double positionPx);

}  // namespace ui::map
