#include "qt/track_bar_style.h"

namespace qtui {
namespace {

constexpr int kThumbInset = 1;  // pixels

}  // namespace

int TrackBarStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                               const QWidget* widget) const {
    // The style draws the thumb one pixel inside the slider's thickness on either side.
    if (metric == PM_SliderThickness) return thumbLength_ + 2 * kThumbInset;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

}  // namespace qtui
