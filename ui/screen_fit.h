#pragma once
// A window of the form tables on a real screen at 120 to 200 % scaling: its rectangles scaled
// edge by edge from 96 DPI, the window kept inside the work area of its monitor, and each
// one-line text control widened to its text, which grows faster than the rectangles (a 13 px
// font becomes 20 px at 144 DPI, while its rectangle grows by 1.5). The front-ends only
// measure the texts with their toolkit; what follows from the measures is computed here.
#include "ui/form.h"

#include <span>
#include <string_view>
#include <vector>

namespace ui {

// `pixels` at 96 DPI, at `dpi`, rounded to the nearest pixel (half away from zero), as the
// Windows front-end has always scaled them.
int ScaledPixels(int pixels, int dpi);

// A rectangle at 96 DPI, at `dpi`: each edge scaled, so that controls that touch at 96 DPI
// still touch and controls apart stay apart.
Rect ScaledRect(Rect rect, int dpi);

// The rectangle of `control` on the window's client area at 96 DPI: a group box's controls
// lie at the group box's place plus their own.
Rect RectOnWindow(const FormSpec& form, const ControlSpec& control);

bool Overlap(Rect a, Rect b);      // they share at least one pixel
bool Contains(Rect outer, Rect inner);

// Whether `kind` shows one line of text that has to fit the control's width (labels, static
// texts, check boxes and radio buttons).
bool ShowsOneLineText(ControlKind kind);

// The window's outer rectangle moved into `workArea` as little as needed; a window larger
// than the work area keeps its top-left corner inside it (its title bar stays reachable).
Rect PlaceInWorkArea(Rect window, Rect workArea);

// A text control for which there was no room to be as wide as its text.
struct ShortRoom {
    int role = 0;
    std::string_view name;
    int textWidth = 0;  // pixels, at the window's DPI
    int width = 0;      // what it got
};

struct FittedControls {
    std::vector<Rect> rects;             // per row of form.controls, on the window at the DPI
    std::vector<ShortRoom> shortRooms;
};

// The controls of `form` on the window at `dpi`, each text control widened to
// `textWidths[i]` (pixels at `dpi` that row i's text needs, check box and its gap included;
// 0 for a row with nothing to fit) without moving it and without reaching into a control it
// did not overlap at 96 DPI, out of a control that held it, or out of the client area
// (`client`, at `dpi`). Rows with autoSize keep their scaled rectangle: the front-end sizes
// them to their text. `textWidths` has one entry per row.
FittedControls FitControls(const FormSpec& form, int dpi, std::span<const int> textWidths,
                           Size client);

// The widest row `index` of `form` may be at `dpi` when the others lie at `rects`: its right
// edge at most at the first control on its right, the control that held it at 96 DPI, or
// the client area's edge.
int WidestRoom(const FormSpec& form, int dpi, const std::vector<Rect>& rects, std::size_t index,
               Size client);

// Index pairs (i < j) of rows that overlap in `rects` but not at 96 DPI (a row sized to its
// text by the front-end counts there as its top-left pixel).
std::vector<std::pair<std::size_t, std::size_t>> NewOverlaps(const FormSpec& form,
                                                             const std::vector<Rect>& rects);

}  // namespace ui
