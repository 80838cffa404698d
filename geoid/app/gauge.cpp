#include "geoid/app/gauge.h"

#include <QPainter>

#include <algorithm>

namespace geoid::app {

TGauge::TGauge(QWidget* parent) : QWidget(parent) {}

void TGauge::SetMaxValue(int max_value) {
    max_value_ = std::max(max_value, min_value_ + 1);
    progress_ = std::min(progress_, max_value_);
    update();
}

void TGauge::SetProgress(int progress) {
    const int before = PercentDone();
    progress_ = std::clamp(progress, min_value_, max_value_);
    if (PercentDone() != before) {
        ++repaints_;
        repaint();  // at once: the load that advances the bar handles no other events
    }
}

int TGauge::PercentDone() const {
    const long long done = static_cast<long long>(progress_ - min_value_) * 100;
    return static_cast<int>(done / (max_value_ - min_value_));
}

QString TGauge::Text() const { return QString::number(PercentDone()) + QLatin1Char('%'); }

void TGauge::paintEvent(QPaintEvent*) {
    // White bar filled black from the left; the text is black on white and white on black.
    QPainter painter(this);
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const int filled = static_cast<int>(static_cast<long long>(inner.width()) *
                                        (progress_ - min_value_) / (max_value_ - min_value_));
    const QRect done(inner.left(), inner.top(), filled, inner.height());
    const QRect left_to_do(inner.left() + filled, inner.top(), inner.width() - filled,
                           inner.height());
    painter.fillRect(left_to_do, Qt::white);
    painter.fillRect(done, Qt::black);

    painter.setClipRect(left_to_do);
    painter.setPen(Qt::black);
    painter.drawText(inner, Qt::AlignCenter, Text());
    painter.setClipRect(done);
    painter.setPen(Qt::white);
    painter.drawText(inner, Qt::AlignCenter, Text());
}

}  // namespace geoid::app
