/*
 * Gives windows their colours and fonts under Windows names. System colours are read from the
 * application palette at each call, so a changed palette shows at the next one, while the rest are
 * fixed RGB values. Both font functions go through WithFamily, which swaps the family with
 * SubstituteFamily and sets weight and style hint, and then add only the size, in pixels or in
 * points.
 */
#include "platform/ui/original_look.h"

#include <QGuiApplication>
#include <QPalette>

namespace platform::ui {
namespace {

// The Active group is used whatever window asks, so the colours do not change when a window loses
// focus.
QColor PaletteColour(QPalette::ColorRole role) {
    return QGuiApplication::palette().color(QPalette::Active, role);
}

QFont WithFamily(const QString& windows_family, bool bold) {
    QFont font(SubstituteFamily(windows_family));
    font.setBold(bold);
    if (windows_family.compare(QStringLiteral("Arial Black"), Qt::CaseInsensitive) == 0) {
        font.setWeight(QFont::Black);  // no twin: the heaviest weight of the sans family
    }
    // The family compared is the one after substitution, so "Courier New" gets the typewriter hint
    // too. Qt uses the hint to choose a fallback when the family is not installed.
    font.setStyleHint(font.family() == QStringLiteral("Liberation Mono") ? QFont::TypeWriter
                                                                        : QFont::AnyStyle);
    return font;
}

}  // namespace

QColor clBtnFace() { return PaletteColour(QPalette::Button); }
QColor clInfoBk() { return PaletteColour(QPalette::ToolTipBase); }
QColor clWindow() { return PaletteColour(QPalette::Base); }
QColor clWindowText() { return PaletteColour(QPalette::WindowText); }
// Border colours have no palette role; these are the usual values of the desktop scheme.
QColor clActiveBorder() { return QColor(180, 180, 180); }
QColor clInactiveBorder() { return QColor(244, 247, 252); }
QColor clAqua() { return QColor(0, 255, 255); }
QColor clNavy() { return QColor(0, 0, 128); }
QColor clWhite() { return QColor(255, 255, 255); }
QColor clBlack() { return QColor(0, 0, 0); }

QString SubstituteFamily(const QString& windows_family) {
    struct Twin { const char* windows; const char* here; };
    static const Twin twins[] = {
        {"Arial", "Liberation Sans"},
        {"Arial Black", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"System", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},
        {"Times New Roman", "Liberation Serif"},
    };
    for (const auto& twin : twins) {
        // Whole names are compared without regard to case, so "arial" matches while "Arial Black"
        // does not stop at "Arial", whatever the order of the table.
        if (windows_family.compare(QLatin1String(twin.windows), Qt::CaseInsensitive) == 0) {
            return QString::fromLatin1(twin.here);
        }
    }
    return windows_family;
}

QFont FontWithPixelHeight(const QString& windows_family, int pixels, bool bold) {
    QFont font = WithFamily(windows_family, bold);
    font.setPixelSize(pixels);
    return font;
}

QFont FontWithPointSize(const QString& windows_family, int points, bool bold) {
    QFont font = WithFamily(windows_family, bold);
    font.setPointSize(points);
    return font;
}

}  // namespace platform::ui
