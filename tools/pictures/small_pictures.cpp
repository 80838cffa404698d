#include "small_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace pictures {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Vec3 {
    double x, y, z;
};

Vec3 TurnAboutZ(Vec3 v, double deg) {
    const double a = deg * kPi / 180, c = std::cos(a), s = std::sin(a);
    return {c * v.x - s * v.y, s * v.x + c * v.y, v.z};
}

Vec3 TurnAboutX(Vec3 v, double deg) {
    const double a = deg * kPi / 180, c = std::cos(a), s = std::sin(a);
    return {v.x, c * v.y - s * v.z, s * v.y + c * v.z};
}

// Oblique view: X comes towards the viewer (down left), Y goes right, Z up.
QPointF Project(Vec3 v, double scale) {
    return {scale * (-0.55 * v.x + 0.95 * v.y), scale * (0.42 * v.x + 0.10 * v.y - 1.0 * v.z)};
}

void DrawArrow(QPainter& painter, QPointF from, QPointF to, const QPen& pen, double head) {
    painter.setPen(pen);
    painter.drawLine(from, to);
    const QLineF back(to, from);
    const double angle = std::atan2(-back.dy(), back.dx());
    const QPointF left = to + QPointF(std::cos(angle + 0.4) * head, -std::sin(angle + 0.4) * head);
    const QPointF right = to + QPointF(std::cos(angle - 0.4) * head, -std::sin(angle - 0.4) * head);
    QPainterPath tip;
    tip.moveTo(to);
    tip.lineTo(left);
    tip.lineTo(right);
    tip.closeSubpath();
    painter.fillPath(tip, pen.color());
}

// `z_side`: -1 puts the Z label left of its arrow, +1 right of it.
void DrawTriad(QPainter& painter, QPointF origin, double scale, double turn_z, double tilt_x,
               const QPen& pen, const QString& suffix, const QFont* font, int z_side) {
    const std::array<Vec3, 3> axes = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    const char* names[3] = {"X", "Y", "Z"};
    for (int k = 0; k < 3; ++k) {
        const Vec3 turned = TurnAboutX(TurnAboutZ(axes[k], turn_z), tilt_x);
        const QPointF tip = origin + Project(turned, scale);
        DrawArrow(painter, origin, tip, pen, scale * 0.16);
        if (font != nullptr) {
            painter.setFont(*font);
            painter.setPen(pen.color());
            const QPointF away = tip - origin;
            const double length = std::hypot(away.x(), away.y());
            const QPointF at =
                k == 2 ? tip + QPointF(z_side * font->pixelSize() * 1.0, font->pixelSize() * 0.2)
                       : tip + away / length * (font->pixelSize() * 0.75);
            const QString text = QString::fromLatin1(names[k]) + suffix;
            const QRectF box(at.x() - 12, at.y() - 7, 24, 14);
            painter.drawText(box, Qt::AlignCenter, text);
        }
    }
}

}  // namespace

QImage PaintAxisTriads(QSize size, bool labels) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const double unit = std::min(size.width(), size.height());
    const double scale = unit * (labels ? 0.40 : 0.55);
    const QPointF origin1(size.width() * (labels ? 0.40 : 0.34),
                          size.height() * (labels ? 0.62 : 0.72));
    const QPointF origin2 = origin1 + QPointF(unit * 0.13, -unit * 0.09);

    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(std::max(8, static_cast<int>(unit / 9)));
    font.setBold(true);

    const QPen solid(QColor(0, 0, 128), labels ? 1.6 : 2.0, Qt::SolidLine, Qt::RoundCap);
    QPen dotted(QColor(200, 30, 30), labels ? 1.4 : 1.8, Qt::DotLine, Qt::RoundCap);
    DrawTriad(painter, origin1, scale, 0, 0, solid, QStringLiteral("1"), labels ? &font : nullptr,
              -1);
    DrawTriad(painter, origin2, scale, -18, 8, dotted, QStringLiteral("2"),
              labels ? &font : nullptr, +1);

    if (labels) {
        painter.setPen(QColor(90, 90, 90));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    }
    return image;
}

QImage PaintRunGlyph(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = size;

    // The list: a sheet with lines of numbers.
    const QRectF sheet(s * 0.06, s * 0.10, s * 0.56, s * 0.80);
    painter.setPen(QPen(QColor(80, 80, 80), 1.0));
    painter.setBrush(QColor(255, 255, 240));
    painter.drawRect(sheet);
    painter.setPen(QPen(QColor(0, 0, 128), 1.0));
    for (int row = 0; row < 4; ++row) {
        const double y = sheet.top() + sheet.height() * (0.22 + 0.19 * row);
        painter.drawLine(QPointF(sheet.left() + s * 0.08, y), QPointF(sheet.right() - s * 0.08, y));
    }

    // The run arrow over its right edge.
    QPainterPath arrow;
    arrow.moveTo(s * 0.42, s * 0.28);
    arrow.lineTo(s * 0.96, s * 0.58);
    arrow.lineTo(s * 0.42, s * 0.88);
    arrow.closeSubpath();
    painter.setPen(QPen(QColor(0, 90, 0), 1.0));
    painter.setBrush(QColor(40, 170, 40));
    painter.drawPath(arrow);
    return image;
}

}  // namespace pictures
