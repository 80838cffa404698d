#include "qt/map_view.h"

#include <QCloseEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace qtui {
namespace {

using ui::map::PixelPoint;
using ui::map::Rgb;

QColor ToColor(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }

// The centre of the pixel a position falls in: QPainter's aliased drawing then lights the
// pixel the software renderer lights.
QPointF PixelCentre(PixelPoint p) { return {std::floor(p.xPx) + 0.5, std::floor(p.yPx) + 0.5}; }

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont MapFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Beyond this many pixels off the area a position is left out, as the software renderer does.
constexpr double kFarPx = 1.0e6;

bool Far(PixelPoint p) { return std::abs(p.xPx) > kFarPx || std::abs(p.yPx) > kFarPx; }

ui::map::PixelPoint PointerOf(const QPointF& position) { return {position.x(), position.y()}; }

}  // namespace

MapCanvas::MapCanvas(QPainter& painter, int widthPx, int heightPx)
    : painter_(painter), width_(widthPx), height_(heightPx) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setFont(MapFont());
}

void MapCanvas::Clear(Rgb colour) { painter_.fillRect(0, 0, width_, height_, ToColor(colour)); }

void MapCanvas::DrawPolyline(const std::vector<PixelPoint>& points, Rgb colour, int widthPx) {
    QPolygonF line;
    for (const PixelPoint& p : points) {
        if (Far(p)) continue;
        line << PixelCentre(p);
    }
    painter_.setPen(QPen(ToColor(colour), widthPx > 1 ? widthPx : 0));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPolyline(line);
}

void MapCanvas::FillPolygon(const std::vector<PixelPoint>& points, Rgb fill, Rgb outline) {
    QPolygonF polygon;
    for (const PixelPoint& p : points) polygon << QPointF(p.xPx, p.yPx);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(ToColor(fill));
    painter_.drawPolygon(polygon, Qt::OddEvenFill);
    std::vector<PixelPoint> closed = points;
    if (!points.empty()) closed.push_back(points.front());
    DrawPolyline(closed, outline, 1);
}

void MapCanvas::FillRectangle(int left, int top, int width, int height, Rgb colour) {
    painter_.fillRect(left, top, width, height, ToColor(colour));
}

void MapCanvas::DrawMark(PixelPoint centre, ui::map::MarkShape shape, int sizePx, Rgb colour) {
    if (Far(centre)) return;
    const int half = sizePx / 2;
    const int x = static_cast<int>(std::floor(centre.xPx)),
              y = static_cast<int>(std::floor(centre.yPx));
    if (x + half < 0 || y + half < 0 || x - half >= width_ || y - half >= height_) return;
    // Each mark is painted once into a small image and then copied: a list of 100,000 points
    // draws a few marks 100,000 times.
    const MarkKey key{shape, sizePx, colour.red, colour.green, colour.blue};
    auto found = marks_.find(key);
    if (found == marks_.end()) {
        const int side = 2 * half + 3;
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(QPen(Qt::black, 0));
            painter.setBrush(ToColor(colour));
            const double c = half + 1.5;
            switch (shape) {
                case ui::map::MarkShape::Circle:
                    painter.drawEllipse(QPointF(c, c), half, half);
                    break;
                case ui::map::MarkShape::Square:
                    painter.drawRect(QRectF(c - half, c - half, 2 * half, 2 * half));
                    break;
                case ui::map::MarkShape::Triangle: {
                    const QPointF corners[] = {
                        {c, c - half}, {c + half, c + half}, {c - half, c + half}};
                    painter.drawPolygon(corners, 3);
                    break;
                }
                case ui::map::MarkShape::Diamond: {
                    const QPointF corners[] = {
                        {c, c - half}, {c + half, c}, {c, c + half}, {c - half, c}};
                    painter.drawPolygon(corners, 4);
                    break;
                }
            }
        }
        found = marks_.emplace(key, image).first;
    }
    painter_.drawImage(x - half - 1, y - half - 1, found->second);
}

void MapCanvas::DrawText(PixelPoint anchor, ui::map::TextAnchor placing, const std::string& text,
                         Rgb colour) {
    const QString shown = FromUtf8(text);
    const QFontMetrics metrics(painter_.font());
    const int width = metrics.horizontalAdvance(shown);
    double left = std::floor(anchor.xPx), top = std::floor(anchor.yPx);
    switch (placing) {
        case ui::map::TextAnchor::TopLeft: break;
        case ui::map::TextAnchor::TopCentre: left -= width / 2; break;
        case ui::map::TextAnchor::CentreLeft: top -= metrics.height() / 2; break;
        case ui::map::TextAnchor::CentreRight:
            left -= width;
            top -= metrics.height() / 2;
            break;
    }
    if (left > width_ || top > height_ || left + width < 0 || top + metrics.height() < 0) return;
    painter_.setPen(ToColor(colour));
    painter_.drawText(QPointF(left, top + metrics.ascent()), shown);
}

int MapCanvas::TextWidthPx(const std::string& text) const {
    return QFontMetrics(painter_.font()).horizontalAdvance(FromUtf8(text));
}

int MapCanvas::TextHeightPx() const { return QFontMetrics(painter_.font()).height(); }

MapArea::MapArea(ui::map::MapEvents& events, QWidget* parent) : QWidget(parent), events_(events) {
    setObjectName(QStringLiteral("MapArea"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 150);
}

void MapArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    MapCanvas canvas(painter, width(), height());
    events_.OnPaint(canvas);
}

void MapArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    events_.OnResize(width(), height());
}

void MapArea::wheelEvent(QWheelEvent* event) {
    // One notch of an ordinary wheel is 120 eighths of a degree.
    events_.OnWheel(PointerOf(event->position()), event->angleDelta().y() / 120.0);
    event->accept();
}

void MapArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) events_.OnPointerPress(PointerOf(event->position()));
}

void MapArea::mouseMoveEvent(QMouseEvent* event) {
    events_.OnPointerMove(PointerOf(event->position()));
}

void MapArea::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) events_.OnPointerRelease(PointerOf(event->position()));
}

MapWindow::MapWindow(ui::map::MapEvents& events, QWidget* owner)
    : QMainWindow(owner, Qt::Window), events_(events) {
    setObjectName(QStringLiteral("MapWindow"));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(4, 4, 4, 4);
    for (const ui::map::MapCommandButton& button : ui::map::kMapCommandButtons) {
        auto* push = new QPushButton(
            QString::fromUtf8(button.caption.data(), static_cast<qsizetype>(button.caption.size())),
            central);
        push->setObjectName(button.command == ui::map::MapCommand::ZoomToPoints
                                ? QStringLiteral("ZoomToPoints")
                                : QStringLiteral("SavePicture"));
        const ui::map::MapCommand command = button.command;
        QObject::connect(push, &QPushButton::clicked, this,
                         [this, command] { events_.OnCommand(command); });
        buttons->addWidget(push);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);
    area_ = new MapArea(events, central);
    area_->resize(ui::map::kMapStartWidthPx, ui::map::kMapStartHeightPx);
    layout->addWidget(area_, 1);
    setCentralWidget(central);
    statusBar()->setObjectName(QStringLiteral("MapStatus"));
    statusBar()->setSizeGripEnabled(true);
    area_->setMinimumSize(ui::map::kMapStartWidthPx, ui::map::kMapStartHeightPx);
    adjustSize();
    area_->setMinimumSize(200, 150);
}

void MapWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    events_.OnCloseRequest();
}

MapView::MapView(ui::map::MapEvents& events, QWidget* owner)
    : window_(new MapWindow(events, owner)) {}

MapView::~MapView() { delete window_; }

void MapView::Show() {
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void MapView::Hide() { window_->hide(); }

bool MapView::IsShown() const { return window_->isVisible(); }

void MapView::SetCaption(const std::string& caption) { window_->setWindowTitle(FromUtf8(caption)); }

void MapView::SetStatusText(const std::string& text) {
    window_->statusBar()->showMessage(FromUtf8(text));
}

void MapView::Repaint() { window_->Area()->update(); }

}  // namespace qtui
