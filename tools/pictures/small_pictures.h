#pragma once
// The pictures drawn without data: two cartesian axis triads, one solid (X1 Y1 Z1) and one
// dotted (X2 Y2 Z2), shifted and turned against each other; and the run button's glyph.
#include <QImage>
#include <QSize>

namespace pictures {

// `labels`: the axis names; off for the small window icon.
QImage PaintAxisTriads(QSize size, bool labels);

// A green run arrow over a small list, `size` pixels square, on a transparent ground.
QImage PaintRunGlyph(int size);

}  // namespace pictures
