#include "qt/gauge_widget.h"

#include "qt/look.h"
#include "ui/gauge.h"

#include <QPainter>

#include <algorithm>

namespace qtui {

void GaugeWidget::SetGauge(int position, int maximum) {
    const int percentBefore = ui::GaugePercent(position_, maximum_);
    const int filledBefore = FilledWidth(width() - 2);
    maximum_ = std::max(maximum, 1);
    position_ = std::clamp(position, 0, maximum_);
    if (ui::GaugePercent(position_, maximum_) != percentBefore ||
        FilledWidth(width() - 2) != filledBefore) {
        repaint();
    }
}

QString GaugeWidget::Text() const { return ToQString(ui::GaugeText(position_, maximum_)); }

int GaugeWidget::FilledWidth(int innerWidth) const {
    return static_cast<int>(static_cast<long long>(std::max(innerWidth, 0)) * position_ / maximum_);
}

void GaugeWidget::paintEvent(QPaintEvent*) {
    ++paints_;
    QPainter painter(this);
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const int filled = FilledWidth(inner.width());
    const QRect done(inner.left(), inner.top(), filled, inner.height());
    const QRect leftToDo(inner.left() + filled, inner.top(), inner.width() - filled,
                         inner.height());
    painter.fillRect(leftToDo, Qt::white);
    painter.fillRect(done, Qt::black);

    painter.setClipRect(leftToDo);
    painter.setPen(Qt::black);
    painter.drawText(inner, Qt::AlignCenter, Text());
    painter.setClipRect(done);
    painter.setPen(Qt::white);
    painter.drawText(inner, Qt::AlignCenter, Text());
}

}  // namespace qtui
