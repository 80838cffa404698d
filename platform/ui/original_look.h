#pragma once
// Colours and fonts of the original windows by their original names. System colours come
// from the platform's palette (clInfoBk is the tooltip background, clBtnFace the button
// face); fixed colours are the RGB values the names stand for. Windows fonts are shown in
// their metric twins from the Liberation family, so texts take the same room.
#include <QColor>
#include <QFont>
#include <QString>

namespace platform::ui {

QColor clBtnFace();
QColor clInfoBk();
QColor clWindow();
QColor clWindowText();
QColor clActiveBorder();
QColor clInactiveBorder();
QColor clAqua();    // 0, 255, 255
QColor clNavy();    // 0, 0, 128
QColor clWhite();
QColor clBlack();

// Family installed here that stands in for a Windows family: Arial and MS Sans Serif ->
// Liberation Sans, Courier New -> Liberation Mono, Times New Roman -> Liberation Serif;
// any other name is kept.
QString SubstituteFamily(const QString& windows_family);

// A Windows font given by its character height in pixels (a negative VCL Height).
QFont FontWithPixelHeight(const QString& windows_family, int pixels, bool bold = false);

// A Windows font given by its size in points (VCL Size).
QFont FontWithPointSize(const QString& windows_family, int points, bool bold = false);

}  // namespace platform::ui
