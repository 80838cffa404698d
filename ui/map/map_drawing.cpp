#include "ui/map/map_drawing.h"

#include "geodesy/arithmetic_error.h"
#include "ui/map/poland_outline.h"

#include <algorithm>
#include <array>
#include <cmath>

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

constexpr int kLegendWidthPx = 190;
constexpr int kLegendRowPx = 16;
// Graticule lines at least this far apart on the screen.
constexpr double kGraticuleSpacingPx = 70;
constexpr int kSegmentsPerLine = 64;
// About how wide a character of a label is, pixels (the labels are digits and signs).
constexpr double kLabelCharacterPx = 6;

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

void DrawGraticule(const MapViewState& view, Canvas& canvas) {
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
        if (s * metresPerDegree / view.MetresPerPixel() >= kGraticuleSpacingPx) {
            step = s;
            break;
        }
    }
    const long double firstLatitude = std::ceil(south / step) * step;
    const long double firstLongitude = std::ceil(west / step) * step;
    double lastLabelY = 1e9;  // northward the labels go up the left edge
    for (long double b = firstLatitude; b <= north + 1e-9L; b += step) {
        const std::vector<PixelPoint> line = ParallelPixels(view, b, west, east);
        canvas.DrawPolyline(line, kGraticule, 1);
        for (const PixelPoint& p : line) {
            // Clear of the meridians' labels along the bottom and of the label before.
            if (p.xPx >= 0 && p.yPx >= 8 && p.yPx <= h - 24 && p.yPx <= lastLabelY - 14) {
                canvas.DrawText({2, p.yPx}, TextAnchor::CentreLeft, DegreesLabel(b),
                                kGraticuleText);
                lastLabelY = p.yPx;
                break;
            }
        }
    }
    // Each label at least its own width from the one before: meridians converge.
    double lastLabelRight = 30;  // clear of the parallels' labels
    for (long double l = firstLongitude; l <= east + 1e-9L; l += step) {
        const std::vector<PixelPoint> line = MeridianPixels(view, l, south, north);
        canvas.DrawPolyline(line, kGraticule, 1);
        const std::string label = DegreesLabel(l);
        const double halfWidth = kLabelCharacterPx * static_cast<double>(label.size()) / 2;
        for (const PixelPoint& p : line) {
            if (p.yPx <= h && p.xPx - halfWidth >= lastLabelRight + 6 && p.xPx + halfWidth <= w) {
                canvas.DrawText({p.xPx, h - 14.0}, TextAnchor::TopCentre, label, kGraticuleText);
                lastLabelRight = p.xPx + halfWidth;
                break;
            }
        }
    }
}

void DrawProgramLines(const MapContent& content, const MapViewState& view, Canvas& canvas) {
    if (content.modelArea) {
        canvas.DrawPolyline(QuadranglePixels(view, 48, 56, 13, 25), kAreaLine, 2);
        PixelPoint corner;
        if (TryPixel(view, 56, 13, corner)) {
            canvas.DrawText({corner.xPx + 6, corner.yPx + 4}, TextAnchor::TopLeft, "obszar modelu",
                            kAreaLine);
        }
    }
    if (content.puw1992Range) {
        canvas.DrawPolyline(QuadranglePixels(view, 49, 55, 14, 24.5L), kAreaLine, 2);
        PixelPoint corner;
        if (TryPixel(view, 55, 14, corner)) {
            canvas.DrawText({corner.xPx + 6, corner.yPx + 4}, TextAnchor::TopLeft, "PUW 1992",
                            kAreaLine);
        }
    }
    if (content.pl2000Zones) {
        for (long double boundary : {16.5L, 19.5L, 22.5L}) {
            canvas.DrawPolyline(MeridianPixels(view, boundary, 49, 55), kZoneLine, 2);
        }
        // Zones 5 to 8 round their central meridians 15, 18, 21 and 24 deg E.
        for (int zone = kFirstPl2000Zone; zone <= kLastPl2000Zone; ++zone) {
            PixelPoint p;
            if (TryPixel(view, 55.2L, 15.0L + 3 * (zone - kFirstPl2000Zone), p)) {
                canvas.DrawText(p, TextAnchor::TopCentre, "PL-2000 strefa " + std::to_string(zone),
                                kZoneLine);
            }
        }
    }
}

void DrawPoints(const MapContent& content, const MapViewState& view, Canvas& canvas) {
    for (const MapPoint& point : content.points) {
        const PixelPoint p = view.PlaneToPixel(point.plane);
        if (!Inside(canvas, p, kMarkSizePx)) continue;
        canvas.DrawMark(p, content.lists[point.list].shape, kMarkSizePx,
                        OutcomeColour(point.outcome));
    }
}

void DrawLegend(const MapContent& content, Canvas& canvas) {
    struct Row {
        MarkShape shape;
        Rgb colour;
        std::string text;
    };
    std::vector<Row> rows;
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
    if (rows.empty()) return;
    const int height = static_cast<int>(rows.size()) * kLegendRowPx + 8;
    const int left = canvas.WidthPx() - kLegendWidthPx - 8;
    const int top = 8;
    canvas.FillRectangle(left, top, kLegendWidthPx, height, kBorder);
    canvas.FillRectangle(left + 1, top + 1, kLegendWidthPx - 2, height - 2, kLegendBack);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double y = top + 4 + kLegendRowPx * (i + 0.5);
        canvas.DrawMark({left + 12.0, y}, rows[i].shape, kMarkSizePx + 2, rows[i].colour);
        canvas.DrawText({left + 24.0, y}, TextAnchor::CentreLeft, rows[i].text, kLegendText);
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
            DrawGraticule(view, canvas);
            DrawProgramLines(content, view, canvas);
            DrawPoints(content, view, canvas);
            DrawLegend(content, canvas);
        },
        [] {});
}

}  // namespace ui::map
