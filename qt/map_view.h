#pragma once
// The map window on Qt: the map's area drawn with QPainter through the core's drawing
// interface, the command buttons above it and the status bar below. The wheel, the left
// button and the pointer's moves go to the controller in the area's pixels.
#include "qt/native_window.h"
#include "ui/map/map_view.h"

#include <QImage>
#include <QMainWindow>
#include <QWidget>

#include <map>
#include <tuple>

class QPainter;
class QStatusBar;

namespace qtui {

// The drawing interface over a QPainter, without smoothing, as the software renderer draws.
class MapCanvas final : public ui::map::Canvas {
public:
    MapCanvas(QPainter& painter, int widthPx, int heightPx);
    int WidthPx() const override { return width_; }
    int HeightPx() const override { return height_; }
    void Clear(ui::map::Rgb colour) override;
    void DrawPolyline(const std::vector<ui::map::PixelPoint>& points, ui::map::Rgb colour,
                      int widthPx) override;
    void FillPolygon(const std::vector<ui::map::PixelPoint>& points, ui::map::Rgb fill,
                     ui::map::Rgb outline) override;
    void FillRectangle(int leftPx, int topPx, int widthPx, int heightPx,
                       ui::map::Rgb colour) override;
    void DrawMark(ui::map::PixelPoint centre, ui::map::MarkShape shape, int sizePx,
                  ui::map::Rgb colour) override;
    void DrawText(ui::map::PixelPoint anchor, ui::map::TextAnchor placing, const std::string& text,
                  ui::map::Rgb colour) override;
    int TextWidthPx(const std::string& text) const override;
    int TextHeightPx() const override;

private:
    using MarkKey = std::tuple<ui::map::MarkShape, int, int, int, int>;  // shape, size, colour
    QPainter& painter_;
    int width_;
    int height_;
    std::map<MarkKey, QImage> marks_;
};

// The map's area: it paints through the controller and reports the pointer.
class MapArea final : public QWidget {
    Q_OBJECT
public:
    MapArea(ui::map::MapEvents& events, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ui::map::MapEvents& events_;
};

class MapWindow final : public QMainWindow {
    Q_OBJECT
public:
    MapWindow(ui::map::MapEvents& events, QWidget* owner);
    MapArea* Area() const { return area_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ui::map::MapEvents& events_;
    MapArea* area_;
};

class MapView final : public ui::map::MapView, public NativeWindow {
public:
    MapView(ui::map::MapEvents& events, QWidget* owner);
    ~MapView() override;
    MapView(const MapView&) = delete;
    MapView& operator=(const MapView&) = delete;

    void Show() override;
    void Hide() override;
    bool IsShown() const override;
    void SetCaption(const std::string& caption) override;
    void SetStatusText(const std::string& text) override;
    void Repaint() override;
    QWidget* Widget() const override { return window_; }

private:
    MapWindow* window_;
};

}  // namespace qtui
