// Runs started from quasimod_2008R's main window: progress windows and the latest frame,
// the ticks read when the tasks are prepared, the model missing, a list failing, the result
// panels, the gauge, and the run's messages in boxes captioned with the application title.
#include "program_fixture.h"
#include "qt/gauge_widget.h"
#include "ui/quasimod/main_window.h"
#include "ui/quasimod/progress_window.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>

#include <cstdint>
#include <memory>

using qt_tests::Background;
using qt_tests::Click;
using qt_tests::Colour;
using qt_tests::WorkFolder;
using ui::MessageIcon;
using Quasimod = qt_tests::ProgramFixture<ui::quasimod::MainWindow>;

namespace {

// A model file whose every node holds `value` (0.00001 m): N is value / 100000 m anywhere
// in the area, in ETRF2000; in the other frames it moves by centimetres.
QByteArray FlatModel(std::int32_t value) {
    QByteArray bytes;
    bytes.resize(qsizetype{4} * 801 * 1201);
    for (qsizetype k = 0; k < bytes.size(); k += 4) {
        const auto u = static_cast<std::uint32_t>(value);
        bytes[k] = static_cast<char>(u & 0xFF);
        bytes[k + 1] = static_cast<char>((u >> 8) & 0xFF);
        bytes[k + 2] = static_cast<char>((u >> 16) & 0xFF);
        bytes[k + 3] = static_cast<char>((u >> 24) & 0xFF);
    }
    return bytes;
}

const QByteArray kBl = "P1 52 0 0.0 19 0 0.0\r\n";
const QByteArray kBlhE = "P2 52 0 0.0 19 0 0.0 100.000\r\n";
const QByteArray kBlhN = "P3 52 0 0.0 19 0 0.0 70.000\r\n";

// A work folder holding the flat model of 30 m and `lists`.
void PutModelAndLists(const WorkFolder& folder,
                      std::initializer_list<std::pair<const char*, QByteArray>> lists) {
    folder.Write("quasimod_2008R.bin", FlatModel(3000000));
    for (const auto& [name, bytes] : lists) folder.Write(name, bytes);
}

// The user picks a frame and presses OBLICZAJ: the progress window this opened.
QWidget* PressRun(Quasimod& program, const char* frame) {
    const std::size_t before = program.main.ProgressWindowCount();
    Click(program.Control(frame));
    Click(program.Control("BitBtn1"));
    if (program.main.ProgressWindowCount() != before + 1) return nullptr;
    return qtui::WidgetOf(program.main.ProgressWindowAt(before).View());
}

QPushButton* OkOf(QWidget* progress) { return progress->findChild<QPushButton*>("Button1"); }
qtui::GaugeWidget* GaugeOf(QWidget* progress) {
    return progress->findChild<qtui::GaugeWidget*>("Gauge1");
}

// The frame label at the end of a result line.
QString FrameLabelOf(const QByteArray& list) {
    const QStringList lines = qt_tests::ListLines(list);
    if (lines.size() != 1) return QStringLiteral("(%1 lines)").arg(lines.size());
    return lines[0].mid(55);
}

}  // namespace

class QuasimodRunTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { qt_tests::CloseStrayDialogs(); }

    void RunButtonOpensProgressWindow();
    void ProgressWindowComesAboveAnOpenEditor();
    void OkRunsWithTheLatestPress_data();
    void OkRunsWithTheLatestPress();
    void TicksCountWhenTasksArePrepared_data();
    void TicksCountWhenTasksArePrepared();
    void MissingModelKeepsWindowOpenAndOkRetries();
    void CompletedRunLightsResultPanels();
    void DatumChangeOnPl2000ByClicks();
    void ListFailureIsReported();
    void ProgressWindowCloseBoxPutsItAway();
    void GaugeShowsWholePercent_data();
    void GaugeShowsWholePercent();
    void GaugePaintsAtOnceWhenItsPictureChanges();
    void GaugeFullAfterLoad();
};

void QuasimodRunTest::RunButtonOpensProgressWindow() {
    WorkFolder folder;
    Quasimod program(folder);
    program.Show();
    QWidget* progress = PressRun(program, "RadioButton3");
    QVERIFY(progress != nullptr);
    QVERIFY(progress->isVisible());
    QVERIFY(!progress->isModal());
    QCOMPARE(progress->objectName(), QStringLiteral("Form2"));
    QCOMPARE(progress->parentWidget(), program.Form());  // stays above the main window
    QCOMPARE(progress->windowTitle(), QStringLiteral("Czytanie geoidy"));
    QCOMPARE(progress->size(), QSize(215, 46));
    QCOMPARE(progress->minimumSize(), progress->maximumSize());
    QCOMPARE(GaugeOf(progress)->geometry(), QRect(0, 0, 215, 20));
    QCOMPARE(GaugeOf(progress)->Maximum(), 190000);
    QCOMPARE(GaugeOf(progress)->Position(), 0);
    QCOMPARE(OkOf(progress)->text(), QStringLiteral("OK"));
    QCOMPARE(OkOf(progress)->geometry(), QRect(70, 22, 75, 23));
    QVERIFY(OkOf(progress)->isDefault());
    QCOMPARE(progress->findChild<QLabel*>("Label1")->text(), QString());
    QCOMPARE(progress->findChild<QLabel*>("Label1")->geometry(), QRect(8, 26, 50, 13));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QVERIFY((progress->frameGeometry().center() - screen.center()).manhattanLength() <= 1);
    QCOMPARE(program.main.Program().ApplicationTitle(), std::string("RAVORA"));
    QVERIFY(program.front.dialogs.messages.empty());  // nothing runs before OK
    QTest::keyClick(progress, Qt::Key_Escape);
    QVERIFY(progress->isVisible());  // it waits for OK
    // The main window stays usable: the frame can change meanwhile.
    Click(program.Control("RadioButton1"));
    QCOMPARE(program.main.ReferenceFrame(), geodesy::ReferenceFrame::Etrf89);
}

// An editor stays on top of the program's windows; the progress window opened after it must
// not be hidden under it (OBLICZAJ would seem to do nothing).
void QuasimodRunTest::ProgressWindowComesAboveAnOpenEditor() {
    WorkFolder folder;
    folder.Write("bl", kBl);
    Quasimod program(folder);
    program.Show();
    Click(program.Control("Panel1"));
    QCOMPARE(program.ShownEditors().size(), std::size_t{1});
    QWidget* editor = program.ShownEditors().front();
    QVERIFY(editor->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QWidget* progress = PressRun(program, "RadioButton3");
    QVERIFY(progress != nullptr);
    QVERIFY(progress->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(progress->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(progress));
}

void QuasimodRunTest::OkRunsWithTheLatestPress_data() {
    QTest::addColumn<int>("window");
    QTest::newRow("OK in the first window") << 0;
    QTest::newRow("OK in the second window") << 1;
}

void QuasimodRunTest::OkRunsWithTheLatestPress() {
    QFETCH(int, window);
    WorkFolder folder;
    PutModelAndLists(folder, {{"bl", kBl}});
    Quasimod program(folder);
    program.Show();
    QWidget* windows[2] = {PressRun(program, "RadioButton1"), PressRun(program, "RadioButton2")};
    QVERIFY(windows[0] != nullptr && windows[1] != nullptr);
    QVERIFY(windows[0]->isVisible() && windows[1]->isVisible());

    Click(OkOf(windows[window]));
    QCOMPARE(FrameLabelOf(folder.Read("bln")), QStringLiteral(" ETRF-2005 ep.2008.13"));
    QVERIFY(!windows[window]->isVisible());
    QVERIFY(windows[1 - window]->isVisible());
    const QString work = QString::fromStdString(folder.Path());
    qt_tests::ScriptedDialogs& dialogs = program.front.dialogs;
    QCOMPARE(dialogs.MessageTexts(),
             (QStringList{work + "/bl->" + work + "/bln", QStringLiteral(" koniec obliczeń ")}));
    for (const auto& message : dialogs.messages) {
        QCOMPARE(message.caption, std::string("RAVORA"));
        QCOMPARE(message.icon, MessageIcon::None);
    }

    // The window left open runs too, with the same latest pair; Enter is its OK.
    folder.Write("bln", "");
    OkOf(windows[1 - window])->setFocus();
    QTest::keyClick(windows[1 - window], Qt::Key_Return);
    QCOMPARE(FrameLabelOf(folder.Read("bln")), QStringLiteral(" ETRF-2005 ep.2008.13"));
}

void QuasimodRunTest::TicksCountWhenTasksArePrepared_data() {
    QTest::addColumn<bool>("tickAtPress");
    QTest::addColumn<bool>("tickAtOk");
    QTest::newRow("removed after the press") << true << false;
    QTest::newRow("set after the press") << false << true;
}

void QuasimodRunTest::TicksCountWhenTasksArePrepared() {
    QFETCH(bool, tickAtPress);
    QFETCH(bool, tickAtOk);
    WorkFolder folder;
    PutModelAndLists(folder, {{"bl", kBl}, {"blh_e", kBlhE}});
    Quasimod program(folder);
    program.Show();
    auto* tick = program.Control<QCheckBox>("CheckBox2");
    if (!tickAtPress) Click(tick);
    QWidget* progress = PressRun(program, "RadioButton3");
    Click(tick);  // the user changes the tick
    QCOMPARE(tick->isChecked(), tickAtOk);
    Click(OkOf(progress));

    QCOMPARE(qt_tests::ListLines(folder.Read("bln")).size(), 1);
    QCOMPARE(folder.Exists("blh_n.1"), tickAtOk);
    QCOMPARE(Background(program.Control("Panel5")) == Colour(ui::colours::clInfoBk), tickAtOk);
    QCOMPARE(Background(program.Control("Panel4")), Colour(ui::colours::clInfoBk));
    QCOMPARE(program.front.dialogs.messages.size(), std::size_t{tickAtOk ? 3u : 2u});
    if (tickAtOk) {
        // Hn = He - N = 100 - 30 in ETRF2000.
        QVERIFY(folder.Read("blh_n.1").contains("  70.000  KRONSTADT-86 z  ETRF-2000 ep.2011 "));
    }
}

void QuasimodRunTest::MissingModelKeepsWindowOpenAndOkRetries() {
    WorkFolder folder;
    folder.Write("bl", kBl);
    Quasimod program(folder);
    program.Show();
    QWidget* progress = PressRun(program, "RadioButton3");
    qt_tests::ScriptedDialogs& dialogs = program.front.dialogs;

    Click(OkOf(progress));
    QCOMPARE(dialogs.MessageTexts(),
             QStringList{QStringLiteral("*** Brak pliku: quasimod_2008R.bin")});
    QCOMPARE(dialogs.messages[0].icon, MessageIcon::Information);
    QCOMPARE(dialogs.messages[0].caption, std::string("RAVORA"));
    QCOMPARE(dialogs.messageWidgets[0], progress);  // over the progress window while it shows
    QVERIFY(progress->isVisible());
    QCOMPARE(GaugeOf(progress)->Position(), 0);
    QVERIFY(!folder.Exists("bln"));
    QCOMPARE(Background(program.Control("Panel4")), Colour(ui::colours::clBtnFace));

    // Again without the model: the same message, the window still there.
    Click(OkOf(progress));
    QCOMPARE(dialogs.messages.size(), std::size_t{2});
    QVERIFY(progress->isVisible());

    // The model put beside the program: OK now runs.
    PutModelAndLists(folder, {});
    Click(OkOf(progress));
    QVERIFY(!progress->isVisible());
    QCOMPARE(dialogs.messages.back().text, std::string(" koniec obliczeń "));
    QCOMPARE(dialogs.messageWidgets.back(), program.Form());  // the progress window is gone
    QVERIFY(folder.Read("bln").contains("  30.000  ETRF-2000 ep.2011 "));
}

void QuasimodRunTest::CompletedRunLightsResultPanels() {
    WorkFolder folder;
    PutModelAndLists(folder, {{"bl", kBl}, {"blh_e", kBlhE}, {"blh_n", kBlhN}});
    Quasimod program(folder);
    program.Show();
    for (const char* panel : {"Panel4", "Panel5", "Panel6"}) {
        QCOMPARE(Background(program.Control(panel)), Colour(ui::colours::clBtnFace));
    }
    Click(OkOf(PressRun(program, "RadioButton3")));
    for (const char* panel : {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel6"}) {
        QCOMPARE(Background(program.Control(panel)), Colour(ui::colours::clInfoBk));
    }
    const QString work = QString::fromStdString(folder.Path());
    QCOMPARE(program.front.dialogs.MessageTexts(),
             (QStringList{work + "/bl->" + work + "/bln",
                          work + "/blh_e->" + work + "/blh_n.1",
                          work + "/blh_n->" + work + "/blh_e.1",
                          QStringLiteral(" koniec obliczeń ")}));
    QVERIFY(folder.Read("blh_e.1").contains(" 100.000  ETRF-2000 ep.2011 "));

    // Highlighting stays when a list goes away meanwhile.
    QFile::remove(folder.FilePath("bln"));
    QCOMPARE(Background(program.Control("Panel4")), Colour(ui::colours::clInfoBk));
}

// Task 4 ticked and PL-2000 chosen by clicks: the row's result list on x, y, its panel lit,
// task 5's row left alone (unticked at start), the position group apart from the frames.
void QuasimodRunTest::DatumChangeOnPl2000ByClicks() {
    WorkFolder folder;
    PutModelAndLists(folder, {{"blh_n86", "W 5788000.000 7500000.000 100.000\r\n"
                                          "X 5788000 4500000 1\r\n"},
                              {"blh_n07", "W 5788000 7500000 100.166\r\n"}});
    folder.Write("quasimod_K86_EVRF2007.bin", FlatModel(16600));
    Quasimod program(folder);
    program.Show();
    auto* task4 = program.Control<QCheckBox>("CheckBox4");
    auto* task5 = program.Control<QCheckBox>("CheckBox5");
    auto* bl = program.Control<QRadioButton>("RadioButton6");
    auto* pl2000 = program.Control<QRadioButton>("RadioButton7");
    QVERIFY(!task4->isChecked());
    QVERIFY(!task5->isChecked());
    QVERIFY(bl->isChecked());
    Click(task4);
    Click(pl2000);
    QWidget* progress = PressRun(program, "RadioButton3");
    QVERIFY(pl2000->isChecked());  // the frame's click leaves the position alone
    QVERIFY(!bl->isChecked());
    Click(OkOf(progress));
    QCOMPARE(folder.Read("blh_n07.1"),
             QByteArray("               W 5788000.000 7500000.000  100.166  PL-EVRF2007-NH z KRONSTADT-86\r\n"
                        "X *** y nie wskazuje strefy PL-2000 (4)\r\n"));
    QVERIFY(!folder.Exists("blh_n86.1"));
    QCOMPARE(Background(program.Control("Panel8")), Colour(ui::colours::clInfoBk));
    QCOMPARE(Background(program.Control("Panel10")), Colour(ui::colours::clBtnFace));
}

void QuasimodRunTest::ListFailureIsReported() {
    WorkFolder folder;
    PutModelAndLists(folder, {{"bl", kBl}});
    folder.MakeFolder("bln");  // the result list cannot be created
    Quasimod program(folder);
    program.Show();
    Click(OkOf(PressRun(program, "RadioButton3")));
    qt_tests::ScriptedDialogs& dialogs = program.front.dialogs;
    QCOMPARE(dialogs.messages.size(), std::size_t{1});
    QCOMPARE(dialogs.messages[0].icon, MessageIcon::Error);
    QCOMPARE(dialogs.messages[0].caption, std::string("RAVORA"));
    QVERIFY2(qtui::ToQString(dialogs.messages[0].text).contains(QStringLiteral("bln")),
             dialogs.messages[0].text.c_str());
    QVERIFY(!dialogs.MessageTexts().contains(QStringLiteral(" koniec obliczeń ")));
}

void QuasimodRunTest::ProgressWindowCloseBoxPutsItAway() {
    WorkFolder folder;
    Quasimod program(folder);
    program.Show();
    QWidget* progress = PressRun(program, "RadioButton3");
    progress->windowHandle()->close();
    QVERIFY(!progress->isVisible());
    QVERIFY(program.Form()->isVisible());
    QCOMPARE(program.front.frontEnd.EndProgramCalls(), 0);
}

void QuasimodRunTest::GaugeShowsWholePercent_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("shown");  // position after clamping
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << 0 << 0 << "0%";
    QTest::newRow("just below 1 %") << 1899 << 1899 << "0%";
    QTest::newRow("1 %") << 1900 << 1900 << "1%";
    QTest::newRow("half") << 95000 << 95000 << "50%";
    QTest::newRow("one value short") << 189999 << 189999 << "99%";
    QTest::newRow("190000 values") << 190000 << 190000 << "100%";
    QTest::newRow("past the maximum") << 961201 << 190000 << "100%";
    QTest::newRow("below the minimum") << -5 << 0 << "0%";
}

void QuasimodRunTest::GaugeShowsWholePercent() {
    QFETCH(int, position);
    QFETCH(int, shown);
    QFETCH(QString, text);
    qtui::GaugeWidget gauge;
    gauge.SetGauge(position, 190000);
    QCOMPARE(gauge.Position(), shown);
    QCOMPARE(gauge.Text(), text);
}

void QuasimodRunTest::GaugePaintsAtOnceWhenItsPictureChanges() {
    qtui::GaugeWidget gauge;
    gauge.resize(215, 20);
    gauge.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gauge));
    QCoreApplication::processEvents();
    const int before = gauge.Paints();
    gauge.SetGauge(95000, 190000);  // painted before SetGauge returns, no event loop needed
    QCOMPARE(gauge.Paints(), before + 1);
    gauge.SetGauge(95001, 190000);  // the same picture: no painting
    QCOMPARE(gauge.Paints(), before + 1);
    // The picture: filled black up to the position, white after it.
    const QImage picture = gauge.grab().toImage();
    QCOMPARE(QColor(picture.pixel(10, 3)), QColor(Qt::black));
    QCOMPARE(QColor(picture.pixel(200, 3)), QColor(Qt::white));
}

void QuasimodRunTest::GaugeFullAfterLoad() {
    WorkFolder folder;
    PutModelAndLists(folder, {{"bl", kBl}});
    Quasimod program(folder);
    program.Show();
    QWidget* progress = PressRun(program, "RadioButton3");
    QVERIFY(QTest::qWaitForWindowExposed(progress));
    QCoreApplication::processEvents();
    const int before = GaugeOf(progress)->Paints();
    Click(OkOf(progress));
    QCOMPARE(GaugeOf(progress)->Position(), 190000);
    QCOMPARE(GaugeOf(progress)->Text(), QStringLiteral("100%"));
    // Every whole percent of the load painted while the load ran.
    QCOMPARE(GaugeOf(progress)->Paints() - before, 100);
}

QTEST_MAIN(QuasimodRunTest)
#include "quasimod_run_test.moc"
