#include "ui/map/map_drawing.h"

#include "geodesy/arithmetic_error.h"
#include "ui/map/map_inset.h"
#include "ui/map/poland_outline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace ui::map {
namespace {

constexpr Rgb kSea{222, 234, 246};
constexpr Rgb kLand{250, 246, 232};
constexpr Rgb kBorder{100, 100, 100};
constexpr Rgb kGraticule{176, 188, 204};
constexpr Rgb kGraticuleText{70, 80, 110};
constexpr Rgb kAreaLine{150, 0, 150};
constexpr Rgb kZoneLine{200, 90, 0};
constexpr Rgb kLegendBack{255, 255, 255};
constexpr Rgb kLegendText{0, 0, 0};
constexpr int kFirstPl2000Zone = 5;  // zone numbers, 3 deg of longitude apart
constexpr int kLastPl2000Zone = 8;
// The points' outcomes, counted by their enumerator's value; a run gives the last three.
constexpr std::size_t kPointOutcomes = static_cast<std::size_t>(PointOutcome::Outside) + 1;
constexpr PointOutcome kRunOutcomes[] = {PointOutcome::Computed, PointOutcome::BadRecord,
                                         PointOutcome::Outside};

// Sizes at 96 DPI, pixels; the drawing scales them with the screen.
constexpr double kLegendRowPx = 16;
constexpr double kLegendInsetPx = 8;  // from the area's corner
// Graticule lines at least this far apart on the screen.
constexpr double kGraticuleSpacingPx = 70;
constexpr int kSegmentsPerLine = 64;
// The least room kept between two labels.
constexpr double kLabelGapPx = 4;

// The texts drawn over the map, placed after every line so that no line crosses one, and
// each only where it covers no label placed before it: the program's own lines' labels
// first, then the PL-2000 zones', then the graticule's. A label that would cover another is
// left out (zoomed out, "PL-2000 strefa 6" gives way to "strefa 5"; a meridian's degrees to
// the parallels' beside them).
enum class LabelRank : std::uint8_t { ProgramLine, Zone, Graticule };

struct Label {
    LabelRank rank;
    PixelPoint anchor;
    TextAnchor placing;
    std::string text;
    Rgb colour;
};

struct Box {
    double left, top, right, bottom;
    bool Overlaps(const Box& other, double gap) const {
        return left < other.right + gap && other.left < right + gap && top < other.bottom + gap &&
               other.top < bottom + gap;
    }
};

Box BoxOf(const Canvas& canvas, const Label& label) {
    const double width = canvas.TextWidthPx(label.text), height = canvas.TextHeightPx();
    double left = label.anchor.xPx, top = label.anchor.yPx;
    switch (label.placing) {
        case TextAnchor::TopLeft: break;
        case TextAnchor::TopCentre: left -= width / 2; break;
        case TextAnchor::CentreLeft: top -= height / 2; break;
        case TextAnchor::CentreRight:
            left -= width;
            top -= height / 2;
            break;
    }
    return {left, top, left + width, top + height};
}

int ScaledWidth(const MapViewState& view, int widthPx) {
    return std::max(1, static_cast<int>(std::lround(view.Scaled(widthPx))));
}

// The pixel of B, L; false for the point opposite the map's centre, which has none (a line
// through it leaves it out).
bool TryPixel(const MapViewState& view, long double latitude, long double longitude,
              PixelPoint& pixel) {
    try {
        pixel = view.DegreesToPixel(latitude, longitude);
        return true;
    } catch (const geodesy::ArithmeticError&) {
        return false;
    }
}

std::vector<PixelPoint> ParallelPixels(const MapViewState& view, long double latitude,
                                       long double west, long double east) {
    std::vector<PixelPoint> line;
    PixelPoint p;
    for (int i = 0; i <= kSegmentsPerLine; ++i) {
        if (TryPixel(view, latitude, west + (east - west) * i / kSegmentsPerLine, p)) {
            line.push_back(p);
        }
    }
    return line;
}

std::vector<PixelPoint> MeridianPixels(const MapViewState& view, long double longitude,
                                       long double south, long double north) {
    std::vector<PixelPoint> line;
    PixelPoint p;
    for (int i = 0; i <= kSegmentsPerLine; ++i) {
        if (TryPixel(view, south + (north - south) * i / kSegmentsPerLine, longitude, p)) {
            line.push_back(p);
        }
    }
    return line;
}

// A quadrangle of parallels and meridians, as one closed line.
std::vector<PixelPoint> QuadranglePixels(const MapViewState& view, long double south,
                                         long double north, long double west, long double east) {
    std::vector<PixelPoint> line = ParallelPixels(view, south, west, east);
    for (const PixelPoint& p : MeridianPixels(view, east, south, north)) line.push_back(p);
    std::vector<PixelPoint> top = ParallelPixels(view, north, west, east);
    line.insert(line.end(), top.rbegin(), top.rend());
    std::vector<PixelPoint> left = MeridianPixels(view, west, south, north);
    line.insert(line.end(), left.rbegin(), left.rend());
    return line;
}

// The mark's size on this screen, odd so that it centres on its pixel.
int MarkSizePx(const MapViewState& view) {
    return static_cast<int>(std::lround(view.Scaled(kMarkSizePx))) | 1;
}

bool Inside(const Canvas& canvas, PixelPoint p, double marginPx) {
    return p.xPx >= -marginPx && p.yPx >= -marginPx && p.xPx <= canvas.WidthPx() + marginPx &&
           p.yPx <= canvas.HeightPx() + marginPx;
}

void DrawLand(const MapViewState& view, Canvas& canvas) {
    std::vector<PixelPoint> outline;
    PixelPoint pixel;
    for (const LonLat& p : kPolandOutline) {
        if (TryPixel(view, p.lat, p.lon, pixel)) outline.push_back(pixel);
    }
    canvas.FillPolygon(outline, kLand, kBorder);
}

void DrawGraticule(const MapViewState& view, Canvas& canvas, std::vector<Label>& labels) {
    // The degrees the area spans, from its edges turned back into B, L.
    long double south = 90, north = -90, west = 360, east = -360;
    const int w = canvas.WidthPx(), h = canvas.HeightPx();
    for (int i = 0; i <= 8; ++i) {
        for (const PixelPoint p :
             {PixelPoint{w * i / 8.0, 0}, PixelPoint{w * i / 8.0, double(h)},
              PixelPoint{0, h * i / 8.0}, PixelPoint{double(w), h * i / 8.0}}) {
            DegreesPoint d;
            try {
                d = UnprojectToDegrees(view.PixelToPlane(p));
            } catch (const geodesy::ArithmeticError&) {
                continue;
            }
            south = std::min(south, d.latitudeDegrees);
            north = std::max(north, d.latitudeDegrees);
            west = std::min(west, d.longitudeDegrees);
            east = std::max(east, d.longitudeDegrees);
        }
    }
    // Far from Poland the map is only there to show a stray point: the graticule stops
    // short of the poles and the antimeridian.
    south = std::max(south, -80.0L);
    north = std::min(north, 85.0L);
    west = std::max(west, -179.0L);
    east = std::min(east, 179.0L);
    if (south >= north || west >= east) return;

    constexpr std::array<long double, 9> kSteps = {1.0L / 60, 5.0L / 60, 10.0L / 60, 0.5L, 1.0L,
                                                   2.0L,      5.0L,      10.0L,      30.0L};
    const long double metresPerDegree = 111000.0L;
    long double step = kSteps.back();
    for (long double s : kSteps) {
        if (s * metresPerDegree / view.MetresPerPixel() >= view.Scaled(kGraticuleSpacingPx)) {
            step = s;
            break;
        }
    }
    const int lineWidth = ScaledWidth(view, 1);
    const double textHeight = canvas.TextHeightPx();
    const double edge = view.Scaled(2);
    const long double firstLatitude = std::ceil(south / step) * step;
    const long double firstLongitude = std::ceil(west / step) * step;
    // Each parallel labelled where it meets the left edge, clear of the meridians' labels
    // along the bottom.
    for (long double b = firstLatitude; b <= north + 1e-9L; b += step) {
        const std::vector<PixelPoint> line = ParallelPixels(view, b, west, east);
        canvas.DrawPolyline(line, kGraticule, lineWidth);
        for (const PixelPoint& p : line) {
            if (p.xPx >= 0 && p.yPx >= textHeight / 2 + edge &&
                p.yPx <= h - 2 * textHeight - edge) {
                labels.push_back({LabelRank::Graticule, {edge, p.yPx}, TextAnchor::CentreLeft,
                                  DegreesLabel(b), kGraticuleText});
                break;
            }
        }
    }
    // Each meridian labelled along the bottom edge.
    for (long double l = firstLongitude; l <= east + 1e-9L; l += step) {
        const std::vector<PixelPoint> line = MeridianPixels(view, l, south, north);
        canvas.DrawPolyline(line, kGraticule, lineWidth);
        const std::string label = DegreesLabel(l);
        const double halfWidth = canvas.TextWidthPx(label) / 2.0;
        for (const PixelPoint& p : line) {
            if (p.yPx <= h && p.xPx - halfWidth >= 0 && p.xPx + halfWidth <= w) {
                labels.push_back({LabelRank::Graticule, {p.xPx, h - textHeight - edge},
                                  TextAnchor::TopCentre, label, kGraticuleText});
                break;
            }
        }
    }
}

void DrawProgramLines(const MapContent& content, const MapViewState& view, Canvas& canvas,
                      std::vector<Label>& labels) {
    const int lineWidth = ScaledWidth(view, 2);
    const double inset = view.Scaled(6), drop = view.Scaled(4);
    auto quadrangle = [&](long double south, long double north, long double west,
                          long double east, const char* name) {
        canvas.DrawPolyline(QuadranglePixels(view, south, north, west, east), kAreaLine,
                            lineWidth);
        // Labelled inside its frame, when the frame is wide enough for the name.
        PixelPoint corner, otherCorner;
        if (TryPixel(view, north, west, corner) && TryPixel(view, north, east, otherCorner) &&
            otherCorner.xPx - corner.xPx >= canvas.TextWidthPx(name) + 2 * inset) {
            labels.push_back({LabelRank::ProgramLine, {corner.xPx + inset, corner.yPx + drop},
                              TextAnchor::TopLeft, name, kAreaLine});
        }
    };
    if (content.modelArea) quadrangle(48, 56, 13, 25, "obszar modelu");
    if (content.puw1992Range) quadrangle(49, 55, 14, 24.5L, "PUW 1992");
    if (content.pl2000Zones) {
        for (long double boundary : {16.5L, 19.5L, 22.5L}) {
            canvas.DrawPolyline(MeridianPixels(view, boundary, 49, 55), kZoneLine, lineWidth);
        }
        // Zones 5 to 8 round their central meridians 15, 18, 21 and 24 deg E, labelled just
        // north of where their boundaries end (55 deg N), clear of the PUW 1992 range's label
        // inside its frame.
        for (int zone = kFirstPl2000Zone; zone <= kLastPl2000Zone; ++zone) {
            PixelPoint p;
            if (TryPixel(view, 55.0L, 15.0L + 3 * (zone - kFirstPl2000Zone), p)) {
                p.yPx -= canvas.TextHeightPx() + view.Scaled(3);
                labels.push_back({LabelRank::Zone, p, TextAnchor::TopCentre,
                                  "PL-2000 strefa " + std::to_string(zone), kZoneLine});
            }
        }
    }
}

// Draws the labels that cover none placed before them (nor what `taken` holds already),
// rank by rank, each rank in the order its labels came.
void PlaceLabels(std::vector<Label> labels, std::vector<Box> taken, const MapViewState& view,
                 Canvas& canvas) {
    std::stable_sort(labels.begin(), labels.end(),
                     [](const Label& a, const Label& b) { return a.rank < b.rank; });
    const double gap = view.Scaled(kLabelGapPx);
    for (const Label& label : labels) {
        const Box box = BoxOf(canvas, label);
        const bool covers = std::any_of(taken.begin(), taken.end(),
                                        [&](const Box& other) { return box.Overlaps(other, gap); });
        if (covers) continue;
        taken.push_back(box);
        // The graticule's degrees on a patch of sea: a line just beside a digit never turns
        // it into another ("60°" read as "50°").
        if (label.rank == LabelRank::Graticule) {
            const int left = static_cast<int>(std::floor(box.left));
            const int top = static_cast<int>(std::floor(box.top));
            canvas.FillRectangle(left, top, static_cast<int>(std::ceil(box.right)) - left,
                                 static_cast<int>(std::ceil(box.bottom)) - top, kSea);
        }
        canvas.DrawText(label.anchor, label.placing, label.text, label.colour);
    }
}

void DrawPoints(const MapContent& content, const MapViewState& view, Canvas& canvas) {
    const int markSize = MarkSizePx(view);
    for (const MapPoint& point : content.points) {
        const PixelPoint p = view.PlaneToPixel(point.plane);
        if (!Inside(canvas, p, markSize)) continue;
        canvas.DrawMark(p, content.lists[point.list].shape, markSize,
                        OutcomeColour(point.outcome));
    }
}

struct LegendRow {
    MarkShape shape;
    Rgb colour;
    std::string text;
};

std::vector<LegendRow> LegendRows(const MapContent& content) {
    std::vector<LegendRow> rows;
    std::array<std::size_t, kPointOutcomes> outcomes{};
    std::vector<std::size_t> perList(content.lists.size());
    for (const MapPoint& point : content.points) {
        ++outcomes[static_cast<int>(point.outcome)];
        ++perList[point.list];
    }
    for (std::size_t i = 0; i < content.lists.size(); ++i) {
        rows.push_back({content.lists[i].shape, OutcomeColour(PointOutcome::NotRun),
                        content.lists[i].name + ": " + std::to_string(perList[i]) + " pkt"});
    }
    bool afterRun = false;
    for (PointOutcome o : kRunOutcomes) afterRun = afterRun || outcomes[static_cast<int>(o)] > 0;
    if (afterRun) {
        for (PointOutcome o : kRunOutcomes) {
            if (outcomes[static_cast<int>(o)] == 0) continue;
            rows.push_back({MarkShape::Square, OutcomeColour(o),
                            std::string(OutcomeText(o)) + ": " +
                                std::to_string(outcomes[static_cast<int>(o)])});
        }
    }
    if (content.unplacedBadRecords > 0) {
        rows.push_back({MarkShape::Square, OutcomeColour(PointOutcome::BadRecord),
                        "bez położenia: " + std::to_string(content.unplacedBadRecords)});
    }
    return rows;
}

// The legend's box in the top right corner, as wide as its longest text.
std::optional<Box> LegendBox(const std::vector<LegendRow>& rows, const MapViewState& view,
                             const Canvas& canvas) {
    if (rows.empty()) return std::nullopt;
    int widest = 0;
    for (const LegendRow& row : rows) widest = std::max(widest, canvas.TextWidthPx(row.text));
    const double rowHeight = std::max(view.Scaled(kLegendRowPx), canvas.TextHeightPx() + 2.0);
    const double width = std::round(view.Scaled(24 + 8) + widest);
    const double height = std::round(rows.size() * rowHeight + view.Scaled(8));
    const double right = canvas.WidthPx() - std::round(view.Scaled(kLegendInsetPx));
    const double top = std::round(view.Scaled(kLegendInsetPx));
    return Box{right - width, top, right, top + height};
}

// Poland's points at their own scale in a framed box (ui/map/map_inset.h).
void DrawInset(const MapContent& content, const Inset& inset, Canvas& canvas) {
    const int width = inset.view.WidthPx(), height = inset.view.HeightPx();
    BoxCanvas box(canvas, inset.leftPx, inset.topPx, width, height);
    box.Clear(kSea);
    DrawLand(inset.view, box);
    std::vector<Label> unused;  // the inset is too small for the lines' labels
    DrawProgramLines(content, inset.view, box, unused);
    DrawPoints(content, inset.view, box);
    const int line = ScaledWidth(inset.view, 1);
    canvas.FillRectangle(inset.leftPx - line, inset.topPx - line, width + 2 * line, line, kBorder);
    canvas.FillRectangle(inset.leftPx - line, inset.topPx + height, width + 2 * line, line,
                         kBorder);
    canvas.FillRectangle(inset.leftPx - line, inset.topPx, line, height, kBorder);
    canvas.FillRectangle(inset.leftPx + width, inset.topPx, line, height, kBorder);
}

void DrawLegend(const std::vector<LegendRow>& rows, const Box& box, const MapViewState& view,
                Canvas& canvas) {
    const int left = static_cast<int>(box.left), top = static_cast<int>(box.top);
    const int width = static_cast<int>(box.right - box.left);
    const int height = static_cast<int>(box.bottom - box.top);
    canvas.FillRectangle(left, top, width, height, kBorder);
    canvas.FillRectangle(left + 1, top + 1, width - 2, height - 2, kLegendBack);
    const double rowHeight = std::max(view.Scaled(kLegendRowPx), canvas.TextHeightPx() + 2.0);
    const int markSize = static_cast<int>(std::lround(view.Scaled(kMarkSizePx + 2))) | 1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double y = top + view.Scaled(4) + rowHeight * (i + 0.5);
        canvas.DrawMark({left + view.Scaled(12), y}, rows[i].shape, markSize, rows[i].colour);
        canvas.DrawText({left + view.Scaled(24), y}, TextAnchor::CentreLeft, rows[i].text,
                        kLegendText);
    }
}

}  // namespace

std::string DegreesLabel(long double degrees) {
    const long long minutes = std::llround(degrees * 60.0L);
    const long long whole = minutes / 60;
    const long long rest = std::llabs(minutes % 60);
    std::string text = std::to_string(whole) + "°";
    if (rest != 0) {
        if (rest < 10) text += '0';
        text += std::to_string(rest);
        text += '\'';
    }
    return text;
}

void DrawMap(const MapContent& content, const MapViewState& view, Canvas& canvas) {
    // One test of the fault flags for the whole picture (a few thousand projected points),
    // as the runs test once per record; should one be raised, the picture is drawn again
    // with every routine testing.
    geodesy::ComputeWithOneFaultTest(
        [&] {
            canvas.Clear(kSea);
            DrawLand(view, canvas);
            std::vector<Label> labels;
            DrawGraticule(view, canvas, labels);
            DrawProgramLines(content, view, canvas, labels);
            const std::vector<LegendRow> rows = LegendRows(content);
            const std::optional<Box> legend = LegendBox(rows, view, canvas);
            const std::optional<Inset> inset = InsetOf(content, view);
            std::vector<Box> taken;
            if (legend) taken.push_back(*legend);
            if (inset) {
                taken.push_back({double(inset->leftPx), double(inset->topPx),
                                 double(inset->leftPx + inset->view.WidthPx()),
                                 double(inset->topPx + inset->view.HeightPx())});
            }
            PlaceLabels(std::move(labels), std::move(taken), view, canvas);
            DrawPoints(content, view, canvas);
            if (inset) DrawInset(content, *inset, canvas);
            if (legend) DrawLegend(rows, *legend, view, canvas);
        },
        [] {});
}

}  // namespace ui::map
