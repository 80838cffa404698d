/*
 * Decides whether a view zoomed far out gets an inset, finds its corner and builds its view; it
 * also supplies the canvas that confines drawing to such a box. InsetOf keeps no state, so drawing
 * and hit testing get the same box as long as they pass the same content and view. BoxCanvas takes
 * positions counted from the box's corner, tests or cuts them against the box's size, and only
 * then adds the corner's offset for the target canvas.
 */
#include "ui/map/map_inset.h"

#include "geodesy/arithmetic_error.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ui::map {
namespace {

// The region the lists belong to, degrees: the model's area and a margin.
constexpr long double kRegionSouth = 47.5L, kRegionNorth = 56.5L;
constexpr long double kRegionWest = 12.5L, kRegionEast = 25.5L;
// Coarser than this the main view draws the region smaller than about 60 pixels across.
constexpr long double kInsetFromMetresPerPixel = 15000.0L;
// The box: this part of the area's width and height, and its distance from the corner
// (pixels at 96 DPI).
constexpr double kInsetPart = 0.34;
constexpr double kInsetCornerGapPx = 8;
// At this size the box is still 122 pixels across (360 * 0.34, rounded).
constexpr int kSmallestAreaPx = 360;
constexpr int kMarkRoomPx = 8;  // a point's mark this near the box counts as in it

bool InRegion(const MapPoint& point) {
    return point.latitudeDegrees >= kRegionSouth && point.latitudeDegrees <= kRegionNorth &&
           point.longitudeDegrees >= kRegionWest && point.longitudeDegrees <= kRegionEast;
}

// Where a segment from `a` to `b` lies inside the box [0, w] x [0, h] (Liang-Barsky): its
// parameters t0 <= t1 along it, nothing when it misses the box.
bool ClipSegment(PixelPoint a, PixelPoint b, double w, double h, double& t0, double& t1) {
    // Each edge limits the part kept: where p is negative the segment enters through that edge and
    // t0 rises, where positive it leaves and t1 falls. From (-10, 5) to (10, 5) in a 100 x 100
    // box, the left edge gives -10 / -20, so t0 = 0.5 and t1 stays 1.
    t0 = 0;
    t1 = 1;
    const double dx = b.xPx - a.xPx, dy = b.yPx - a.yPx;
    const std::array<double, 4> p = {-dx, dx, -dy, dy};
    const std::array<double, 4> q = {a.xPx, w - a.xPx, a.yPx, h - a.yPx};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this edge, so there is nothing to divide by; the sign of q
        // alone tells whether it lies on the outer side.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) return false;
    }
    return true;
}

PixelPoint Along(PixelPoint a, PixelPoint b, double t) {
    return {a.xPx + (b.xPx - a.xPx) * t, a.yPx + (b.yPx - a.yPx) * t};
}

// The polygon cut to the half plane where `inside` holds (Sutherland-Hodgman, one edge).
template <class Inside, class Cross>
std::vector<PixelPoint> CutPolygon(const std::vector<PixelPoint>& polygon, Inside inside,
                                   Cross cross) {
    std::vector<PixelPoint> out;
    // The last vertex pairs with the first, which closes the polygon. Cutting (-10, 0), (10, 0),
    // (10, 20) at x >= 0 gives (0, 0), (10, 0), (10, 20), (0, 10).
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const PixelPoint& a = polygon[i];
        const PixelPoint& b = polygon[(i + 1) % polygon.size()];
        if (inside(a)) out.push_back(a);
        if (inside(a) != inside(b)) out.push_back(cross(a, b));
    }
    return out;
}

}  // namespace

std::optional<Inset> InsetOf(const MapContent& content, const MapViewState& view) {
    if (view.MetresPerPixel() <= kInsetFromMetresPerPixel) return std::nullopt;
    if (view.WidthPx() < view.Scaled(kSmallestAreaPx) ||
        view.HeightPx() < view.Scaled(kSmallestAreaPx)) {
        return std::nullopt;
    }
    if (std::none_of(content.points.begin(), content.points.end(), InRegion)) return std::nullopt;
    // An area of 760 x 560 at 96 DPI gives a box of 258 x 190 with a gap of 8, so the corners
    // tried are (8, 362), (494, 362) and (8, 8).
    const int width = static_cast<int>(std::lround(view.WidthPx() * kInsetPart));
    const int height = static_cast<int>(std::lround(view.HeightPx() * kInsetPart));
    const int gap = static_cast<int>(std::lround(view.Scaled(kInsetCornerGapPx)));
    // Bottom left, bottom right, top left: the legend keeps the top right corner.
    const std::array<std::array<int, 2>, 3> corners = {{
        {gap, view.HeightPx() - height - gap},
        {view.WidthPx() - width - gap, view.HeightPx() - height - gap},
        {gap, gap},
    }};
    const double room = view.Scaled(kMarkRoomPx);
    // The first free corner wins. All points count here, those of the region too, so panning or
    // zooming can move the box or remove it.
    for (const auto& [left, top] : corners) {
        const bool free = std::none_of(
            content.points.begin(), content.points.end(), [&](const MapPoint& point) {
                const PixelPoint p = view.PlaneToPixel(point.plane);
                return p.xPx >= left - room && p.xPx <= left + width + room &&
                       p.yPx >= top - room && p.yPx <= top + height + room;
            });
        if (!free) continue;
        Inset inset{left, top, MapViewState(width, height)};
        // FindPointAt scales its hit radius by the view it searches, so the inset needs the main
        // view's screen scale.
        inset.view.SetScreenScale(view.ScreenScale());
        std::vector<PlanePoint> corners;
        for (long double b : {kRegionSouth, kRegionNorth}) {
            // The middle meridian is needed because parallels are curved on this projection: the
            // southern edge reaches furthest down at 19 degrees, below both of its corners.
            for (long double l : {kRegionWest, (kRegionWest + kRegionEast) / 2, kRegionEast}) {
                corners.push_back(ProjectDegrees(b, l));
            }
        }
        inset.view.ZoomToExtent(corners, static_cast<int>(std::lround(view.Scaled(4))));
        return inset;
    }
    return std::nullopt;
}

// Only a reference to the target is kept, so the target must outlive this canvas.
BoxCanvas::BoxCanvas(Canvas& target, int leftPx, int topPx, int widthPx, int heightPx)
    : target_(target), left_(leftPx), top_(topPx), width_(widthPx), height_(heightPx) {}

// Fills just the box, leaving the rest of the target as it was.
void BoxCanvas::Clear(Rgb colour) { target_.FillRectangle(left_, top_, width_, height_, colour); }

// Draws the part shared with the box: in a box 100 wide, a rectangle from -5 with width 20 becomes
// 0 to 15. Nothing is drawn when no part is shared.
void BoxCanvas::FillRectangle(int leftPx, int topPx, int widthPx, int heightPx, Rgb colour) {
    const int x0 = std::max(leftPx, 0), y0 = std::max(topPx, 0);
    const int x1 = std::min(leftPx + widthPx, width_), y1 = std::min(topPx + heightPx, height_);
    if (x1 > x0 && y1 > y0) target_.FillRectangle(left_ + x0, top_ + y0, x1 - x0, y1 - y0, colour);
}

void BoxCanvas::DrawPolyline(const std::vector<PixelPoint>& points, Rgb colour, int widthPx) {
    // Each run of the line inside the box, as one polyline.
    const double w = width_ - 1, h = height_ - 1;  // the last pixel's row and column
    std::vector<PixelPoint> run;
    // Hands over the collected run and empties it for the next one; a single point makes no line.
    auto flush = [&] {
        if (run.size() >= 2) target_.DrawPolyline(run, colour, widthPx);
        run.clear();
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        double t0 = 0, t1 = 0;
        if (!ClipSegment(points[i - 1], points[i], w, h, t0, t1)) {
            flush();
            continue;
        }
        const PixelPoint from = Moved(Along(points[i - 1], points[i], t0));
        // A start beyond t0 = 0 means the line has just come in from outside, so it must not be
        // joined to an earlier run.
        if (t0 > 0) flush();
        // Within a run, the start is already there as the end of the previous segment.
        if (run.empty()) run.push_back(from);
        run.push_back(Moved(Along(points[i - 1], points[i], t1)));
        if (t1 < 1) flush();
    }
    flush();
}

void BoxCanvas::FillPolygon(const std::vector<PixelPoint>& points, Rgb fill, Rgb outline) {
    const double w = width_ - 1, h = height_ - 1;
    std::vector<PixelPoint> cut = points;
    // The division needs ends with different x. CutPolygon ensures this by asking for a crossing
    // only when the ends lie on opposite sides of the edge; crossY relies on the same for y.
    auto crossX = [](double x) {
        return [x](PixelPoint a, PixelPoint b) {
            return Along(a, b, (x - a.xPx) / (b.xPx - a.xPx));
        };
    };
    auto crossY = [](double y) {
        return [y](PixelPoint a, PixelPoint b) {
            return Along(a, b, (y - a.yPx) / (b.yPx - a.yPx));
        };
    };
    // Each cut works on the result of the one before. The new edges along the box belong to the
    // polygon, so the outline follows them too.
    cut = CutPolygon(cut, [](PixelPoint p) { return p.xPx >= 0; }, crossX(0));
    cut = CutPolygon(cut, [w](PixelPoint p) { return p.xPx <= w; }, crossX(w));
    cut = CutPolygon(cut, [](PixelPoint p) { return p.yPx >= 0; }, crossY(0));
    cut = CutPolygon(cut, [h](PixelPoint p) { return p.yPx <= h; }, crossY(h));
    // A polygon wholly outside ends up with no vertices, and fewer than three enclose no area.
    if (cut.size() < 3) return;
    for (PixelPoint& p : cut) p = Moved(p);
    target_.FillPolygon(cut, fill, outline);
}

void BoxCanvas::DrawMark(PixelPoint centre, MarkShape shape, int sizePx, Rgb colour) {
    // Half the mark and one pixel to spare: a mark of 7 needs its centre at least 4.5 pixels from
    // each edge.
    const double half = sizePx / 2.0 + 1;
    if (centre.xPx < half || centre.yPx < half || centre.xPx > width_ - half ||
        centre.yPx > height_ - half) {
        return;
    }
    target_.DrawMark(Moved(centre), shape, sizePx, colour);
}

void BoxCanvas::DrawText(PixelPoint anchor, TextAnchor placing, const std::string& text,
                         Rgb colour) {
    const double w = TextWidthPx(text), h = TextHeightPx();
    // The top left corner is worked out only for the test below; the target receives the original
    // anchor and placing. For CentreRight at (50, 20), a text of 40 x 10 starts at (10, 15).
    double left = anchor.xPx, top = anchor.yPx;
    if (placing == TextAnchor::TopCentre) left -= w / 2;
    if (placing == TextAnchor::CentreLeft || placing == TextAnchor::CentreRight) top -= h / 2;
    if (placing == TextAnchor::CentreRight) left -= w;
    if (left < 0 || top < 0 || left + w > width_ || top + h > height_) return;
    target_.DrawText(Moved(anchor), placing, text, colour);
}

}  // namespace ui::map
