#pragma once
// Which point lies under the pointer, and what the status bar says of it.
#include "ui/map/map_content.h"
#include "ui/map/map_view_state.h"

#include <optional>
#include <string>

namespace ui::map {

// How far from a point's centre the pointer still touches it, pixels at 96 DPI (scaled
// with the screen).
inline constexpr double kHitRadiusPx = 5.0;

// The index of the point nearest to `pointer` within kHitRadiusPx; of points equally near,
// the one drawn last (on top). Nothing when none is that near.
std::optional<std::size_t> FindPointAt(const MapContent& content, const MapViewState& view,
                                       PixelPoint pointer);

// "blh_e, wiersz 12: P0012  B = 52°13'45.1235"  L = 21°00'12.0000"  H = 123.456 m"
// (the value only when the point has one).
std::string PointStatusText(const MapContent& content, const MapPoint& point);

// B and L of the pointer itself: "B = 52°13'45"  L = 21°00'12"".
std::string PointerStatusText(const MapViewState& view, PixelPoint pointer);

// Degrees as 52°13'45.1235" with `decimals` decimals of the second (0..4).
std::string DegreesMinutesSeconds(long double degrees, int decimals);

}  // namespace ui::map
