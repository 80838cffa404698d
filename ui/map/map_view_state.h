#pragma once
// What part of the plane the map window shows: the plane point at the area's centre and the
// scale, and the steps that change them (the wheel's zoom around the pointer, a drag, the
// points' extent). Pixels: x to the right, y down, from the area's top-left corner.
#include "ui/map/canvas.h"
#include "ui/map/map_projection.h"

#include <vector>

namespace ui::map {

class MapViewState {
public:
    // The whole of Poland and the model's area (48-56 N, 13-25 E) in an area of the size.
    MapViewState(int widthPx, int heightPx);

    int WidthPx() const { return widthPx_; }
    int HeightPx() const { return heightPx_; }
    long double MetresPerPixel() const { return metresPerPixel_; }
    PlanePoint Centre() const { return centre_; }
    // Pixels of the area per pixel at 96 DPI (1.5 at 144 DPI): what the drawing's lines,
    // marks, texts and margins are scaled by.
    double ScreenScale() const { return screenScale_; }
    void SetScreenScale(double pixelsPer96DpiPixel);
    // `px` pixels at 96 DPI in the area's pixels.
    double Scaled(double px) const { return px * screenScale_; }

    // A new size of the area; the plane point at its centre stays there.
    void Resize(int widthPx, int heightPx);
    // The plane point at the area's centre, `metresPerPixel` (> 0) metres across one pixel.
    void Show(PlanePoint centre, long double metresPerPixel);

    PixelPoint PlaneToPixel(PlanePoint point) const;
    PlanePoint PixelToPlane(PixelPoint pixel) const;
    PixelPoint DegreesToPixel(long double latitudeDegrees, long double longitudeDegrees) const;

    // The wheel: the scale times 1/`factor` (factor > 1 zooms in), with the plane point under
    // `pointer` staying under it. The scale stays within 1 m .. 10^8 km per pixel (enough
    // for any point the projection places, however far from Poland).
    void ZoomAt(PixelPoint pointer, long double factor);
    // A drag by (dxPx, dyPx): what was under the pointer follows it.
    void Pan(double dxPx, double dyPx);
    // All of `points` (plane) inside the area with a margin of `marginPx` on each side; one
    // point alone (or points closer than 1 km) is shown at 50 m per pixel; none: no change.
    void ZoomToExtent(const std::vector<PlanePoint>& points, int marginPx);

private:
    int widthPx_;
    int heightPx_;
    PlanePoint centre_;
    long double metresPerPixel_;
    double screenScale_ = 1.0;
};

// The wheel's step: one notch zooms in or out by this factor.
inline constexpr long double kWheelZoomFactor = 1.25L;

}  // namespace ui::map
