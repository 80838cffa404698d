#pragma once
// The whole map, drawn through a Canvas: the sea, Poland's outline, the graticule with its
// degree labels, the program's lines, the points and the legend.
#include "ui/map/canvas.h"
#include "ui/map/map_content.h"
#include "ui/map/map_view_state.h"

#include <string>

namespace ui::map {

// Each point's mark, pixels across at 96 DPI (scaled with the screen).
inline constexpr int kMarkSizePx = 7;

void DrawMap(const MapContent& content, const MapViewState& view, Canvas& canvas);

// "52°" or "52°30'" for a graticule line at `degrees` (whole minutes).
std::string DegreesLabel(long double degrees);

}  // namespace ui::map
