#include "ui/map/map_view_state.h"

#include <algorithm>

namespace ui::map {
namespace {

constexpr long double kFinestMetresPerPixel = 1.0L;
// Coarse enough for any two points the projection places: the farthest lies 0.3" of arc from
// the antipode of the centre, about 1.8e13 m out on the plane, within 200 pixels of the
// centre at this scale. A sign error in a coordinate puts a point across the globe; the
// view that takes it in must not stop short of it.
constexpr long double kCoarsestMetresPerPixel = 1.0e11L;
constexpr long double kSinglePointMetresPerPixel = 50.0L;

// The model's area and Poland, plane metres (corners of 48-56 N, 13-25 E).
constexpr long double kStartWestMetres = -470000.0L;
constexpr long double kStartEastMetres = 470000.0L;
constexpr long double kStartSouthMetres = -490000.0L;
constexpr long double kStartNorthMetres = 490000.0L;

}  // namespace

MapViewState::MapViewState(int widthPx, int heightPx)
    : widthPx_(std::max(widthPx, 1)), heightPx_(std::max(heightPx, 1)) {
    const long double across = std::max((kStartEastMetres - kStartWestMetres) / widthPx_,
                                        (kStartNorthMetres - kStartSouthMetres) / heightPx_);
    Show({(kStartWestMetres + kStartEastMetres) / 2, (kStartSouthMetres + kStartNorthMetres) / 2},
         across);
}

void MapViewState::Resize(int widthPx, int heightPx) {
    widthPx_ = std::max(widthPx, 1);
    heightPx_ = std::max(heightPx, 1);
}

void MapViewState::SetScreenScale(double pixelsPer96DpiPixel) {
    screenScale_ = std::clamp(pixelsPer96DpiPixel, 1.0, 4.0);
}

void MapViewState::Show(PlanePoint centre, long double metresPerPixel) {
    centre_ = centre;
    metresPerPixel_ = std::clamp(metresPerPixel, kFinestMetresPerPixel, kCoarsestMetresPerPixel);
}

PixelPoint MapViewState::PlaneToPixel(PlanePoint point) const {
    const long double x =
        widthPx_ / 2.0L + (point.eastingMetres - centre_.eastingMetres) / metresPerPixel_;
    const long double y =
        heightPx_ / 2.0L - (point.northingMetres - centre_.northingMetres) / metresPerPixel_;
    return {static_cast<double>(x), static_cast<double>(y)};
}

PlanePoint MapViewState::PixelToPlane(PixelPoint pixel) const {
    return {centre_.eastingMetres + (pixel.xPx - widthPx_ / 2.0L) * metresPerPixel_,
            centre_.northingMetres - (pixel.yPx - heightPx_ / 2.0L) * metresPerPixel_};
}

PixelPoint MapViewState::DegreesToPixel(long double latitudeDegrees,
                                        long double longitudeDegrees) const {
    return PlaneToPixel(ProjectDegrees(latitudeDegrees, longitudeDegrees));
}

void MapViewState::ZoomAt(PixelPoint pointer, long double factor) {
    const PlanePoint under = PixelToPlane(pointer);
    const long double scale =
        std::clamp(metresPerPixel_ / factor, kFinestMetresPerPixel, kCoarsestMetresPerPixel);
    // The centre moves so that `under` lands on the pointer again at the new scale.
    metresPerPixel_ = scale;
    centre_.eastingMetres = under.eastingMetres - (pointer.xPx - widthPx_ / 2.0L) * scale;
    centre_.northingMetres = under.northingMetres + (pointer.yPx - heightPx_ / 2.0L) * scale;
}

void MapViewState::Pan(double dxPx, double dyPx) {
    centre_.eastingMetres -= dxPx * metresPerPixel_;
    centre_.northingMetres += dyPx * metresPerPixel_;
}

void MapViewState::ZoomToExtent(const std::vector<PlanePoint>& points, int marginPx) {
    if (points.empty()) return;
    long double west = points.front().eastingMetres, east = west;
    long double south = points.front().northingMetres, north = south;
    for (const PlanePoint& p : points) {
        west = std::min(west, p.eastingMetres);
        east = std::max(east, p.eastingMetres);
        south = std::min(south, p.northingMetres);
        north = std::max(north, p.northingMetres);
    }
    const long double usableWidth = std::max(widthPx_ - 2 * marginPx, 1);
    const long double usableHeight = std::max(heightPx_ - 2 * marginPx, 1);
    long double scale = std::max((east - west) / usableWidth, (north - south) / usableHeight);
    if (east - west < 1000.0L && north - south < 1000.0L) scale = kSinglePointMetresPerPixel;
    Show({(west + east) / 2, (south + north) / 2}, scale);
}

}  // namespace ui::map
