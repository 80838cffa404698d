#include "ui/map/map_hit_test.h"

#include "geodesy/arithmetic_error.h"
#include "ui/map/map_inset.h"

#include <cmath>

namespace ui::map {
namespace {

std::string Padded(long long value, int width) {
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), '0');
    return text;
}

// Metres with three decimals, whatever the locale.
std::string Metres(long double value) {
    const long long millimetres = std::llround(value * 1000.0L);
    const long long whole = std::llabs(millimetres) / 1000;
    return std::string(millimetres < 0 ? "-" : "") + std::to_string(whole) + "." +
           Padded(std::llabs(millimetres) % 1000, 3) + " m";
}

}  // namespace

std::optional<std::size_t> FindPointAt(const MapContent& content, const MapViewState& view,
                                       PixelPoint pointer) {
    // Over the inset of Poland's points, its points are the ones under the pointer.
    if (const std::optional<Inset> inset = InsetOf(content, view);
        inset && inset->Contains(pointer)) {
        const PixelPoint at = inset->ToInset(pointer);
        const std::optional<std::size_t> found = FindPointAt(content, inset->view, at);
        if (found) {
            const PixelPoint p = inset->view.PlaneToPixel(content.points[*found].plane);
            if (!inset->Contains({p.xPx + inset->leftPx, p.yPx + inset->topPx})) return {};
        }
        return found;
    }
    std::optional<std::size_t> found;
    const double radius = view.Scaled(kHitRadiusPx);
    double best = radius * radius;
    for (std::size_t i = 0; i < content.points.size(); ++i) {
        const PixelPoint p = view.PlaneToPixel(content.points[i].plane);
        const double dx = p.xPx - pointer.xPx, dy = p.yPx - pointer.yPx;
        const double distance = dx * dx + dy * dy;
        if (distance <= best) {
            best = distance;
            found = i;
        }
    }
    return found;
}

std::string DegreesMinutesSeconds(long double degrees, int decimals) {
    long long scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const long long units = std::llround(std::abs(degrees) * 3600.0L * scale);
    const long long seconds = units / scale;
    std::string text = degrees < 0 ? "-" : "";
    text += std::to_string(seconds / 3600) + "°" + Padded(seconds / 60 % 60, 2) + "'" +
            Padded(seconds % 60, 2);
    if (decimals > 0) {
        text += '.';
        text += Padded(units % scale, decimals);
    }
    text += '"';
    return text;
}

std::string PointStatusText(const MapContent& content, const MapPoint& point) {
    const MapList& list = content.lists.at(point.list);
    std::string text = " " + list.name + ", wiersz " + std::to_string(point.lineNumber) + ": " +
                       point.name + "   B = " + DegreesMinutesSeconds(point.latitudeDegrees, 4) +
                       "   L = " + DegreesMinutesSeconds(point.longitudeDegrees, 4);
    if (point.hasValue) {
        text += "   ";
        text += list.valueLabel;
        text += " = " + Metres(point.valueMetres);
    }
    if (point.outcome != PointOutcome::NotRun)
        text += "   (" + std::string(OutcomeText(point.outcome)) + ")";
    return text;
}

std::string PointerStatusText(const MapViewState& view, PixelPoint pointer) {
    try {
        const DegreesPoint d = UnprojectToDegrees(view.PixelToPlane(pointer));
        return " B = " + DegreesMinutesSeconds(d.latitudeDegrees, 0) +
               "   L = " + DegreesMinutesSeconds(d.longitudeDegrees, 0);
    } catch (const geodesy::ArithmeticError&) {
        return "";
    }
}

}  // namespace ui::map
