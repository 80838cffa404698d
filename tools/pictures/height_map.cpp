#include "height_map.h"

#include "ui/map/poland_outline.h"

#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace pictures {

namespace {

using ui::map::kPolandOutline;
using ui::map::LonLat;

constexpr int kRows = 801;
constexpr int kColumns = 1201;

// The picture's area and its plate carree scale: a degree of longitude shortened by the
// cosine of the middle latitude, so that Poland keeps its shape.
constexpr double kWest = 13.75, kEast = 24.45, kSouth = 48.85, kNorth = 55.05;
const double kLonScale = std::cos(52.0 * 3.14159265358979323846 / 180.0);

struct MapFrame {
    double pixels_per_unit;
    double left;
    double top;

    QPointF ToPixel(double lon, double lat) const {
        return {left + (lon - kWest) * kLonScale * pixels_per_unit,
                top + (kNorth - lat) * pixels_per_unit};
    }
    double Lon(double x) const { return kWest + (x - left) / (kLonScale * pixels_per_unit); }
    double Lat(double y) const { return kNorth - (y - top) / pixels_per_unit; }
};

MapFrame FrameFor(QSize size) {
    const double width_units = (kEast - kWest) * kLonScale;
    const double height_units = kNorth - kSouth;
    const double scale = std::min(size.width() / width_units, size.height() / height_units);
    return {scale, (size.width() - width_units * scale) / 2,
            (size.height() - height_units * scale) / 2};
}

QPolygonF OutlineIn(const MapFrame& frame) {
    QPolygonF outline;
    for (const LonLat& p : kPolandOutline) outline << frame.ToPixel(p.lon, p.lat);
    outline << outline.front();
    return outline;
}

// Blue (low) through cyan, green and yellow to red (high).
QColor RampColour(double t) {
    static constexpr std::array<std::array<int, 3>, 5> stops = {{
        {{40, 70, 200}}, {{40, 190, 230}}, {{70, 190, 80}}, {{245, 225, 60}}, {{220, 60, 40}},
    }};
    t = std::clamp(t, 0.0, 1.0) * (stops.size() - 1);
    const std::size_t i = std::min<std::size_t>(static_cast<std::size_t>(t), stops.size() - 2);
    const double f = t - static_cast<double>(i);
    auto mix = [&](int c) {
        return static_cast<int>(std::lround(stops[i][c] + (stops[i + 1][c] - stops[i][c]) * f));
    };
    return QColor(mix(0), mix(1), mix(2));
}

QColor Faded(const QColor& colour) {
    constexpr double keep = 0.35;
    auto fade = [](int c) { return static_cast<int>(std::lround(255 - (255 - c) * keep)); };
    return QColor(fade(colour.red()), fade(colour.green()), fade(colour.blue()));
}

struct Segment {
    QPointF a;
    QPointF b;
};

// Marching squares over the values at the pixel corners: the pieces of the level line.
std::vector<Segment> LevelLine(const std::vector<double>& corner, int width, int height,
                               double level) {
    std::vector<Segment> pieces;
    auto at = [&](int x, int y) { return corner[static_cast<std::size_t>(y) * (width + 1) + x]; };
    auto cross = [&](QPointF p, double vp, QPointF q, double vq) {
        const double f = (level - vp) / (vq - vp);
        return p + (q - p) * f;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QPointF p[4] = {{double(x), double(y)}, {double(x + 1), double(y)},
                                  {double(x + 1), double(y + 1)}, {double(x), double(y + 1)}};
            const double v[4] = {at(x, y), at(x + 1, y), at(x + 1, y + 1), at(x, y + 1)};
            std::vector<QPointF> hits;
            for (int e = 0; e < 4; ++e) {
                const int n = (e + 1) % 4;
                if ((v[e] < level) != (v[n] < level)) hits.push_back(cross(p[e], v[e], p[n], v[n]));
            }
            if (hits.size() == 2) pieces.push_back({hits[0], hits[1]});
            if (hits.size() == 4) {
                pieces.push_back({hits[0], hits[1]});
                pieces.push_back({hits[2], hits[3]});
            }
        }
    }
    return pieces;
}

QPainterPath TextPath(const QString& text, const QFont& font, QPointF centre) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    path.translate(centre - box.center());
    return path;
}

void DrawHaloText(QPainter& painter, const QPainterPath& path) {
    painter.setPen(QPen(QColor(255, 255, 255, 230), 2.2, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPath(path);
}

}  // namespace

std::optional<AnomalyGrid> AnomalyGrid::Load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (bytes.size() != qsizetype{4} * kRows * kColumns) return std::nullopt;
    AnomalyGrid grid;
    grid.values_.resize(static_cast<std::size_t>(kRows) * kColumns);
    for (std::size_t k = 0; k < grid.values_.size(); ++k) {
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData()) + 4 * k;
        const std::uint32_t u = b[0] | (b[1] << 8) | (b[2] << 16) | (std::uint32_t{b[3]} << 24);
        std::int32_t v;
        std::memcpy(&v, &u, sizeof v);
        grid.values_[k] = v;
    }
    return grid;
}

double AnomalyGrid::AnomalyMetres(double lon_deg, double lat_deg) const {
    const double u = (lat_deg - 48.0) * 100.0;
    const double v = (lon_deg - 13.0) * 100.0;
    const int i = std::clamp(static_cast<int>(u), 0, kRows - 2);
    const int j = std::clamp(static_cast<int>(v), 0, kColumns - 2);
    const double p = u - i, q = v - j;
    auto node = [&](int r, int c) {
        return values_[static_cast<std::size_t>(r) * kColumns + c] * 0.00001;
    };
    return (1 - p) * (1 - q) * node(i, j) + p * (1 - q) * node(i + 1, j) +
           p * q * node(i + 1, j + 1) + (1 - p) * q * node(i, j + 1);
}

QImage PaintHeightMap(const AnomalyGrid& grid, QSize size, bool labels) {
    const MapFrame frame = FrameFor(size);
    const QPolygonF outline = OutlineIn(frame);
    const int width = size.width(), height = size.height();

    // Anomalies at the pixel corners; their range over Poland sets the colours.
    std::vector<double> corner(static_cast<std::size_t>(width + 1) * (height + 1));
    double low = std::numeric_limits<double>::max(), high = std::numeric_limits<double>::lowest();
    for (int y = 0; y <= height; ++y) {
        for (int x = 0; x <= width; ++x) {
            const double n = grid.AnomalyMetres(frame.Lon(x), frame.Lat(y));
            corner[static_cast<std::size_t>(y) * (width + 1) + x] = n;
            if (outline.containsPoint(QPointF(x, y), Qt::OddEvenFill)) {
                low = std::min(low, n);
                high = std::max(high, n);
            }
        }
    }

    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double n =
                grid.AnomalyMetres(frame.Lon(x + 0.5), frame.Lat(y + 0.5));
            const QColor colour = RampColour((n - low) / (high - low));
            const bool inside = outline.containsPoint(QPointF(x + 0.5, y + 0.5), Qt::OddEvenFill);
            image.setPixelColor(x, y, inside ? colour : Faded(colour));
        }
    }

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath inside_path;
    inside_path.addPolygon(outline);

    // Contour lines every 2 m (every metre on a small range), inside Poland only.
    const double step = high - low > 8 ? 2.0 : 1.0;
    std::vector<std::pair<double, std::vector<Segment>>> levels;
    for (double level = std::ceil(low / step) * step; level < high; level += step) {
        levels.emplace_back(level, LevelLine(corner, width, height, level));
    }
    painter.save();
    painter.setClipPath(inside_path);
    painter.setPen(QPen(QColor(40, 40, 40, 200), labels ? 0.7 : 0.5));
    for (const auto& [level, pieces] : levels) {
        for (const Segment& s : pieces) painter.drawLine(s.a, s.b);
    }
    painter.restore();

    painter.setPen(QPen(QColor(30, 30, 30), labels ? 1.0 : 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(outline);

    if (labels) {
        // One label per level, on the line, inside Poland, clear of the other labels; the
        // place nearest to a line across the country from south-west to north-east (across
        // the contours) is taken first, so the labels read as a scale.
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(std::max(8, height / 13));
        font.setBold(true);
        const QLineF across(frame.ToPixel(16.3, 50.7), frame.ToPixel(22.3, 53.9));
        auto off_line = [&](QPointF p) {
            const QPointF d = across.p2() - across.p1();
            const double t = std::clamp(QPointF::dotProduct(p - across.p1(), d) /
                                            QPointF::dotProduct(d, d), 0.0, 1.0);
            return QLineF(p, across.p1() + d * t).length();
        };
        std::vector<QRectF> taken;
        for (const auto& [level, pieces] : levels) {
            const QString text = QString::number(static_cast<int>(std::lround(level)));
            std::vector<QPointF> places;
            for (const Segment& s : pieces) places.push_back((s.a + s.b) / 2);
            std::sort(places.begin(), places.end(), [&](QPointF a, QPointF b) {
                return off_line(a) < off_line(b);
            });
            for (QPointF place : places) {
                const QPainterPath path = TextPath(text, font, place);
                const QRectF box = path.boundingRect().adjusted(-1.5, -1.5, 1.5, 1.5);
                const bool inside = outline.containsPoint(box.topLeft(), Qt::OddEvenFill) &&
                                    outline.containsPoint(box.topRight(), Qt::OddEvenFill) &&
                                    outline.containsPoint(box.bottomLeft(), Qt::OddEvenFill) &&
                                    outline.containsPoint(box.bottomRight(), Qt::OddEvenFill);
                const bool clear = std::none_of(taken.begin(), taken.end(), [&](const QRectF& r) {
                    return r.intersects(box);
                });
                if (!inside || !clear) continue;
                taken.push_back(box);
                DrawHaloText(painter, path);
                break;
            }
        }
        QFont unit_font = font;
        unit_font.setBold(false);
        QPainterPath unit;
        unit.addText(2, font.pixelSize(), unit_font, QStringLiteral("N [m]"));
        DrawHaloText(painter, unit);
    }

    painter.setPen(QColor(90, 90, 90));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0.5, 0.5, width - 1, height - 1));
    return image;
}

}  // namespace pictures
