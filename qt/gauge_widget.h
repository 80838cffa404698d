#pragma once
// The progress gauge: a white bar filled black from the left, with the whole percent done as
// text inside it (black on white, white on black). It repaints at once when what it shows
// changes, since the run that moves it handles no other event meanwhile.
#include <QWidget>

namespace qtui {

class GaugeWidget : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // `position` of 0..`maximum`, clamped to that range.
    void SetGauge(int position, int maximum);
    int Position() const { return position_; }
    int Maximum() const { return maximum_; }
    // What the bar shows inside, e.g. "37%".
    QString Text() const;
    // Paintings of the bar so far (each SetGauge that changed the picture paints before it
    // returns while the gauge is on the screen).
    int Paints() const { return paints_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int FilledWidth(int innerWidth) const;
    int position_ = 0;
    int maximum_ = 100;
    int paints_ = 0;
};

}  // namespace qtui
