#pragma once
// TGauge: a horizontal progress bar that shows the whole percentage done as text inside
// the bar. The position is clamped to the range; the bar repaints at once, and only when
// its whole percentage changes.
#include <QWidget>

namespace geoid::app {

class TGauge : public QWidget {
    Q_OBJECT
public:
    explicit TGauge(QWidget* parent = nullptr);

    void SetMaxValue(int max_value);
    int MaxValue() const { return max_value_; }
    void SetProgress(int progress);
    void AddProgress(int step) { SetProgress(progress_ + step); }
    int Progress() const { return progress_; }
    // Whole percent done, truncated: 99 until the position reaches the maximum.
    int PercentDone() const;
    // What the bar shows, e.g. "37%".
    QString Text() const;
    // Times the bar repainted itself because its percentage changed.
    int Repaints() const { return repaints_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int min_value_ = 0;
    int max_value_ = 100;
    int progress_ = 0;
    int repaints_ = 0;
};

}  // namespace geoid::app
