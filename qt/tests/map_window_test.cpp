// The map window on Qt, in both programs run by clicks: the picture at the top left opens
// it, the points are where the core puts them, the status bar names the point under the
// pointer, the wheel zooms around it, a click opens the point's list in the editor, and the
// picture saved as PNG (the software rendering) agrees with what QPainter drew on the screen
// within a small tolerance (their lines and texts are drawn by different hands).
#include "ui/map/map_window.h"
#include "program_fixture.h"
#include "qt/map_view.h"
#include "ui/koordex/main_window.h"
#include "ui/quasimod/main_window.h"
#include "ui/quasimod/progress_window.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <cstdlib>

using qt_tests::Click;
using qt_tests::WorkFolder;

namespace {

const QString kMapLists = QStringLiteral(MAP_LISTS_DIR);

QByteArray FlatModel(std::int32_t value) {
    QByteArray bytes(qsizetype{4} * 801 * 1201, '\0');
    const auto u = static_cast<std::uint32_t>(value);
    for (qsizetype k = 0; k < bytes.size(); k += 4) {
        for (int b = 0; b < 4; ++b) bytes[k + b] = static_cast<char>((u >> (8 * b)) & 0xFF);
    }
    return bytes;
}

QPointF PixelOf(ui::map::MapWindow& map, const ui::map::MapPoint& point) {
    const ui::map::PixelPoint p = map.ViewState().PlaneToPixel(point.plane);
    return {p.xPx, p.yPx};
}

void SendMouse(QWidget* area, QEvent::Type type, QPointF at, Qt::MouseButton button) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || button == Qt::NoButton
                                      ? Qt::NoButton
                                      : Qt::MouseButtons(button);
    QMouseEvent event(type, at, area->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(area, &event);
}

// A click on a tick's box itself (the ticks have no text: their middle may lie beside it).
void ClickTick(QWidget* tick) {
    QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(6, tick->height() / 2));
}

// Pixels whose colour differs by more than `slack` in a channel, as a share of all.
double DifferingShare(const QImage& a, const QImage& b, int slack) {
    qsizetype differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) > slack || std::abs(p.green() - q.green()) > slack ||
                std::abs(p.blue() - q.blue()) > slack) {
                ++differing;
            }
        }
    }
    return static_cast<double>(differing) / (a.width() * a.height());
}

// Opens the map by the picture and checks the window against the core's content.
template <class Program>
void CheckMap(Program& program, const WorkFolder& folder, int expectedPoints) {
    Click(program.Control("Image2"));
    ui::map::MapWindow* map = program.main.Map();
    QVERIFY(map != nullptr);
    QWidget* window = qtui::WidgetOf(map->View());
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("MAPA PUNKTÓW"));
    auto* area = window->findChild<qtui::MapArea*>("MapArea");
    QVERIFY(area != nullptr);
    QCOMPARE(area->width(), map->ViewState().WidthPx());
    QCOMPARE(area->height(), map->ViewState().HeightPx());
    QCOMPARE(static_cast<int>(map->Content().points.size()), expectedPoints);

    // What QPainter drew, beside the PNG saved by the button.
    const QImage shown = area->grab().toImage().convertToFormat(QImage::Format_RGB888);
    program.front.dialogs.AddFileName(folder.FilePath("mapa.png"));
    Click(window->findChild<QPushButton*>("SavePicture"));
    QImage saved;
    QVERIFY(saved.load(folder.FilePath("mapa.png"), "PNG"));
    saved = saved.convertToFormat(QImage::Format_RGB888);
    QCOMPARE(saved.size(), shown.size());
    const double share = DifferingShare(shown, saved, 40);
    qInfo("pixels differing between the screen and the PNG: %.3f %%", 100 * share);
    QVERIFY2(share < 0.03, qPrintable(QString::number(share)));
    // Every point's centre has the same colour in both.
    for (const ui::map::MapPoint& point : map->Content().points) {
        const QPointF at = PixelOf(*map, point);
        const int x = static_cast<int>(std::floor(at.x())),
                  y = static_cast<int>(std::floor(at.y()));
        if (x < 0 || y < 0 || x >= shown.width() || y >= shown.height()) continue;
        QCOMPARE(shown.pixelColor(x, y), saved.pixelColor(x, y));
        const ui::map::Rgb colour = ui::map::OutcomeColour(point.outcome);
        QCOMPARE(saved.pixelColor(x, y), QColor(colour.red, colour.green, colour.blue));
    }

    // The pointer over the first point: its list and line in the status bar.
    const ui::map::MapPoint& first = map->Content().points.front();
    const QPointF at = PixelOf(*map, first);
    SendMouse(area, QEvent::MouseMove, at, Qt::NoButton);
    const QString status = window->findChild<QStatusBar*>()->currentMessage();
    const QString expected = QString::fromStdString(" " + map->Content().lists[first.list].name +
                                                    ", wiersz " + std::to_string(first.lineNumber));
    QVERIFY2(status.startsWith(expected), qPrintable(status));

    // The wheel, one notch in, over that point: it stays under the pointer.
    const long double scale = map->ViewState().MetresPerPixel();
    QWheelEvent wheel(at, area->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(area, &wheel);
    QVERIFY(std::abs(static_cast<double>(map->ViewState().MetresPerPixel() * 1.25L - scale)) <
            1e-6);
    const QPointF after = PixelOf(*map, first);
    QVERIFY(std::abs(after.x() - at.x()) < 1e-6 && std::abs(after.y() - at.y()) < 1e-6);

    // A click on it opens its list in the editor.
    SendMouse(area, QEvent::MouseButtonPress, at, Qt::LeftButton);
    SendMouse(area, QEvent::MouseButtonRelease, at, Qt::LeftButton);
    QCOMPARE(program.ShownEditors().size(), std::size_t{1});
}

}  // namespace

class MapWindowTest : public QObject {
    Q_OBJECT
private slots:
    void QuasimodRunThenMap();
    void KoordexRunThenMap();
    void ThePictureShowsAHandAndATip();
    void cleanup() { qt_tests::CloseStrayDialogs(); }
};

void MapWindowTest::QuasimodRunThenMap() {
    WorkFolder folder;
    folder.CopyFrom(kMapLists + "/quasimod", {"bl", "blh_e", "blh_n"});
    folder.Write("quasimod_2008R.bin", FlatModel(3000000));
    qt_tests::ProgramFixture<ui::quasimod::MainWindow> program(folder);
    program.Show();
    // Task 1 only, so that its points are computed and the others wait for a run.
    ClickTick(program.Control("CheckBox2"));
    ClickTick(program.Control("CheckBox3"));
    Click(program.Control("RadioButton3"));
    Click(program.Control("BitBtn1"));
    QCOMPARE(program.main.ProgressWindowCount(), std::size_t{1});
    Click(qtui::WidgetOf(program.main.ProgressWindowAt(0).View())
              ->findChild<QPushButton*>("Button1"));
    QVERIFY(folder.Exists("bln"));
    Click(program.Control("Image2"));
    ui::map::MapWindow* map = program.main.Map();
    QVERIFY(map != nullptr);
    for (const ui::map::MapPoint& point : map->Content().points) {
        const bool bl = map->Content().lists[point.list].name == "bl";
        QVERIFY2((point.outcome == ui::map::PointOutcome::NotRun) == !bl,
                 qPrintable(QString::fromStdString(point.name) + " " +
                            QString::number(static_cast<int>(point.outcome)) + " " +
                            program.front.dialogs.MessageTexts().join(QStringLiteral(" | "))));
    }
    map->View().Hide();
    // Every task now: the open map takes each point's outcome when the run ends.
    ClickTick(program.Control("CheckBox2"));
    ClickTick(program.Control("CheckBox3"));
    Click(program.Control("BitBtn1"));
    Click(qtui::WidgetOf(program.main.ProgressWindowAt(1).View())
              ->findChild<QPushButton*>("Button1"));
    std::size_t outside = 0, bad = 0, computed = 0;
    Click(program.Control("Image2"));
    for (const ui::map::MapPoint& point : map->Content().points) {
        outside += point.outcome == ui::map::PointOutcome::Outside;
        bad += point.outcome == ui::map::PointOutcome::BadRecord;
        computed += point.outcome == ui::map::PointOutcome::Computed;
    }
    QCOMPARE(outside, std::size_t{1});
    QCOMPARE(bad, std::size_t{1});
    QCOMPARE(computed, std::size_t{6});
    CheckMap(program, folder, 8);
}

void MapWindowTest::KoordexRunThenMap() {
    WorkFolder folder;
    folder.CopyFrom(kMapLists + "/koordex", {"XYZ_1989"});
    qt_tests::ProgramFixture<ui::koordex::MainWindow> program(folder);
    program.Show();
    Click(program.Control("RadioButton1"));
    Click(program.Control("RadioButton6"));
    Click(program.Control("BitBtn1"));
    QCOMPARE(program.front.dialogs.MessageTexts(), QStringList{" KONIEC OBLICZEŃ"});
    CheckMap(program, folder, 3);
    for (const ui::map::MapPoint& point : program.main.Map()->Content().points) {
        QCOMPARE(static_cast<int>(point.outcome),
                 static_cast<int>(ui::map::PointOutcome::Computed));
    }
}

// Over the picture that opens the map: the hand and the tool tip, in both programs.
void MapWindowTest::ThePictureShowsAHandAndATip() {
    WorkFolder folder;
    qt_tests::ProgramFixture<ui::quasimod::MainWindow> quasimod(folder);
    qt_tests::ProgramFixture<ui::koordex::MainWindow> koordex(folder);
    for (QWidget* picture : {quasimod.Control("Image2"), koordex.Control("Image2")}) {
        QVERIFY(picture != nullptr);
        QCOMPARE(picture->toolTip(), QString::fromUtf8("Mapa punktów"));
        QCOMPARE(picture->cursor().shape(), Qt::PointingHandCursor);
    }
}

QTEST_MAIN(MapWindowTest)
#include "map_window_test.moc"
