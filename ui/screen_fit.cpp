#include "ui/screen_fit.h"

#include <algorithm>
#include <cstdint>

namespace ui {
namespace {

int Right(Rect rect) { return rect.left + rect.width; }
int Bottom(Rect rect) { return rect.top + rect.height; }

bool OverlapVertically(Rect a, Rect b) { return a.top < Bottom(b) && b.top < Bottom(a); }

// A frame's own line lies inside its rectangle: what it holds stays clear of it.
int FrameLine(ControlKind kind, int dpi) {
    return kind == ControlKind::GroupBox || kind == ControlKind::Bevel ? ScaledPixels(2, dpi) : 0;
}

// Where a control lies at 96 DPI for the question what it overlapped there: a control sized
// to its text by the front-end has no size in the table, so its top-left pixel stands for it.
Rect Footprint(const FormSpec& form, const ControlSpec& control) {
    Rect rect = RectOnWindow(form, control);
    if (control.autoSize) {
        rect.width = std::max(rect.width, 1);
        rect.height = std::max(rect.height, 1);
    }
    return rect;
}

}  // namespace

int ScaledPixels(int pixels, int dpi) {
    const std::int64_t product = static_cast<std::int64_t>(pixels) * dpi;
    const std::int64_t half = 48;
    return static_cast<int>(product >= 0 ? (product + half) / 96 : -((-product + half) / 96));
}

Rect ScaledRect(Rect rect, int dpi) {
    const int left = ScaledPixels(rect.left, dpi);
    const int top = ScaledPixels(rect.top, dpi);
    return {left, top, ScaledPixels(Right(rect), dpi) - left, ScaledPixels(Bottom(rect), dpi) - top};
}

Rect RectOnWindow(const FormSpec& form, const ControlSpec& control) {
    Rect rect = control.rect;
    for (int parent = control.parent; parent != kWindowRole;) {
        const ControlSpec& holder = form.Control(parent);
        rect.left += holder.rect.left;
        rect.top += holder.rect.top;
        parent = holder.parent;
    }
    return rect;
}

bool Overlap(Rect a, Rect b) {
    return a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0 && a.left < Right(b) &&
           b.left < Right(a) && OverlapVertically(a, b);
}

bool Contains(Rect outer, Rect inner) {
    return inner.left >= outer.left && inner.top >= outer.top && Right(inner) <= Right(outer) &&
           Bottom(inner) <= Bottom(outer);
}

bool ShowsOneLineText(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label:
        case ControlKind::ClickLabel:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton: return true;
        default: return false;
    }
}

Rect PlaceInWorkArea(Rect window, Rect workArea) {
    Rect placed = window;
    // First the right and bottom edges in, then the top-left corner, which wins.
    placed.left = std::min(placed.left, Right(workArea) - window.width);
    placed.top = std::min(placed.top, Bottom(workArea) - window.height);
    placed.left = std::max(placed.left, workArea.left);
    placed.top = std::max(placed.top, workArea.top);
    return placed;
}

int WidestRoom(const FormSpec& form, int dpi, const std::vector<Rect>& rects, std::size_t index,
               Size client) {
    const ControlSpec& control = form.controls[index];
    const Rect at96 = Footprint(form, control);
    const Rect here = rects[index];
    int right = client.width;
    for (std::size_t other = 0; other < form.controls.size(); ++other) {
        if (other == index) continue;
        const ControlSpec& neighbour = form.controls[other];
        const Rect neighbour96 = Footprint(form, neighbour);
        const Rect there = rects[other];
        if (Overlap(at96, neighbour96)) {
            // A control that held it (a group box, a bevel) still does.
            if (Contains(neighbour96, at96)) {
                right = std::min(right, Right(there) - FrameLine(neighbour.kind, dpi));
            }
            continue;
        }
        if (there.left > here.left && OverlapVertically(here, there)) {
            right = std::min(right, there.left);
        }
    }
    return std::max(right - here.left, here.width);
}

FittedControls FitControls(const FormSpec& form, int dpi, std::span<const int> textWidths,
                           Size client) {
    FittedControls fitted;
    fitted.rects.reserve(form.controls.size());
    for (const ControlSpec& control : form.controls) {
        fitted.rects.push_back(ScaledRect(RectOnWindow(form, control), dpi));
    }
    for (std::size_t index = 0; index < form.controls.size(); ++index) {
        const ControlSpec& control = form.controls[index];
        const int needed = index < textWidths.size() ? textWidths[index] : 0;
        Rect& rect = fitted.rects[index];
        if (control.autoSize || !ShowsOneLineText(control.kind) || needed <= rect.width) continue;
        const int room = WidestRoom(form, dpi, fitted.rects, index, client);
        rect.width = std::min(needed, room);
        if (rect.width < needed) {
            fitted.shortRooms.push_back({control.role, control.name, needed, rect.width});
        }
    }
    return fitted;
}

std::vector<std::pair<std::size_t, std::size_t>> NewOverlaps(const FormSpec& form,
                                                             const std::vector<Rect>& rects) {
    std::vector<std::pair<std::size_t, std::size_t>> found;
    for (std::size_t i = 0; i < form.controls.size() && i < rects.size(); ++i) {
        for (std::size_t j = i + 1; j < form.controls.size() && j < rects.size(); ++j) {
            if (Overlap(rects[i], rects[j]) &&
                !Overlap(Footprint(form, form.controls[i]), Footprint(form, form.controls[j]))) {
                found.emplace_back(i, j);
            }
        }
    }
    return found;
}

}  // namespace ui
