#pragma once
// The style of the editor's track bar: the desktop's style with the thumb's length, its
// extent across the track as the original track bar measures it, set to the table's value.
// (A style sheet on the handle would drop the tick marks, which Qt does not draw for a
// slider styled that way.)
#include <QProxyStyle>

namespace qtui {

class TrackBarStyle final : public QProxyStyle {
    Q_OBJECT
public:
    explicit TrackBarStyle(int thumbLength) : thumbLength_(thumbLength) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;

private:
    int thumbLength_;
};

}  // namespace qtui
