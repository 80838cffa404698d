// Runs started from quasimod_2008R's main window: progress windows and the latest frame,
// the ticks read when the tasks are prepared, the model missing or unusable, the result
// panels, the gauge, and the run's messages in boxes captioned with the application title.
#include "geoid/app/gauge.h"
#include "geoid/app/program_start.h"
#include "geoid/app/unit1_main_window.h"
#include "geoid/app/unit2_progress_window.h"
#include "platform/ui/original_look.h"
#include "program_test_support.h"
#include "windows/program_window_parts.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <cstdint>
#include <memory>

using geoid::app::TForm1;
using geoid::app::TForm2;
using geoid::app::TGauge;
using platform::ui::MessageIcon;
using program_tests::WorkFolder;

namespace {

// A model file whose every node holds `value` (0.00001 m): N is value / 100000 m anywhere
// in the area, in ETRF2000; in the other frames it moves by centimetres.
QByteArray FlatModel(std::int32_t value) {
    // The file is 801 * 1201 = 962001 values of 4 bytes, 3848004 bytes in all, with no header.
    QByteArray bytes;
    bytes.resize(qsizetype{4} * 801 * 1201);
    for (qsizetype k = 0; k < bytes.size(); k += 4) {
        // Shifting is done on the unsigned value, so a negative one also splits into its two's
        // complement bytes. The lowest byte goes first: 3000000 is 0x2DC6C0 and is stored as C0 C6
        // 2D 00.
        const auto u = static_cast<std::uint32_t>(value);
        bytes[k] = static_cast<char>(u & 0xFF);
        bytes[k + 1] = static_cast<char>((u >> 8) & 0xFF);
        bytes[k + 2] = static_cast<char>((u >> 16) & 0xFF);
        bytes[k + 3] = static_cast<char>((u >> 24) & 0xFF);
    }
    return bytes;
}

// One point per list, all at 52 and 19 degrees. The heights fit the 30 m model: in ETRF2000 the
// ellipsoidal 100.000 becomes 70.000 and the normal 70.000 becomes 100.000, so each list's result
// is the other's input.
const QByteArray kBl = "P1 52 0 0.0 19 0 0.0\r\n";
const QByteArray kBlhE = "P2 52 0 0.0 19 0 0.0 100.000\r\n";
const QByteArray kBlhN = "P3 52 0 0.0 19 0 0.0 70.000\r\n";

// Finds the form's progress windows whether shown or hidden, so a window that has closed after its
// run still counts as long as it exists.
std::vector<TForm2*> ProgressWindows(const TForm1& form) {
    std::vector<TForm2*> windows;
    for (TForm2* window : form.findChildren<TForm2*>()) windows.push_back(window);
    return windows;
}

// A work folder holding the flat model of 30 m and `lists`.
void PutModelAndLists(const WorkFolder& folder,
                      std::initializer_list<std::pair<const char*, QByteArray>> lists) {
    // 3000000 units of 0.00001 m are 30 m. An empty set of lists puts just the model in place.
    folder.Write("quasimod_2008R.bin", FlatModel(3000000));
    for (const auto& [name, bytes] : lists) folder.Write(name, bytes);
}

// The user picks a frame and presses OBLICZAJ: the progress window this opened.
TForm2* PressRun(TForm1& form, QRadioButton* frame) {
    // Counted before the press, because windows of earlier presses stay children of the form.
    const std::size_t before = ProgressWindows(form).size();
    QTest::mouseClick(frame, Qt::LeftButton);
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    const auto after = ProgressWindows(form);
    // A new child is appended to its parent's list, so the last one found is the window just
    // opened. Null means that the press did not add exactly one window.
    return after.size() == before + 1 ? after.back() : nullptr;
}

// The frame label at the end of a result line.
QString FrameLabelOf(const QByteArray& list) {
    const QStringList lines = program_tests::ListLines(list);
    // The wrong number of lines comes back as text, such as "(0 lines)", so that a failed
    // comparison shows what happened.
    if (lines.size() != 1) return QStringLiteral("(%1 lines)").arg(lines.size());
    // The label starts after the first 55 characters; a change in the width of any column before
    // it moves this position.
    return lines[0].mid(55);
}

}  // namespace

// Drives whole runs through the two windows: a press of the main button opens a progress window,
// and its OK loads the model and computes the lists. The results are then read from disk, and the
// messages from the scripted dialogs.
class QuasimodRunTest : public QObject {
    Q_OBJECT

private slots:
    // The application name is shared by the whole process and a run leaves it as "RAVORA", so it
    // is set back before every test; otherwise the change to capitals could not be seen.
    void init() {
        geoid::app::SetUpApplication();
        scripted_ = std::make_unique<program_tests::ScriptedDialogsInPlace>();
        dialogs_ = &scripted_->dialogs;
    }
    // Leftover editors, help and message windows go before the scripted dialogs. Progress windows
    // are not among them; they belong to the form and end with it.
    void cleanup() {
        program_tests::CloseStrayWindows();
        scripted_.reset();
    }

    void RunButtonOpensProgressWindow();
    void OkRunsWithTheLatestPress_data();
    void OkRunsWithTheLatestPress();
    void FrameChosenWithoutPressDoesNotCount();
    void TicksCountWhenTasksArePrepared_data();
    void TicksCountWhenTasksArePrepared();
    void MissingModelKeepsWindowOpenAndOkRetries();
    void UnusableModelIsReportedAndWindowStays();
    void ModelNameInAnyLetterCase();
    void CompletedRunLightsResultPanels();
    void NoInputListIsReported();
    void ListFailureIsReported();
    void GaugeShowsWholePercent_data();
    void GaugeShowsWholePercent();
    void GaugeRepaintsOncePerPercent();
    void GaugeFullAfterLoad();

private:
    std::unique_ptr<program_tests::ScriptedDialogsInPlace> scripted_;
    // Valid only while scripted_ holds its object, that is from init() to cleanup().
    windows::testing::ScriptedDialogs* dialogs_ = nullptr;
};

void QuasimodRunTest::RunButtonOpensProgressWindow() {
    WorkFolder folder;
    TForm1 form(folder.Path());
    form.show();
    TForm2* progress = PressRun(form, form.RadioButton3);
    QVERIFY(progress != nullptr);
    QVERIFY(progress->isVisible());
    // Not modal, so the main window can still take clicks and a second progress window can be
    // opened.
    QVERIFY(!progress->isModal());
    QCOMPARE(progress->windowTitle(), QStringLiteral("Czytanie geoidy"));
    QCOMPARE(progress->size(), QSize(215, 46));
    QCOMPARE(progress->Gauge1->geometry(), QRect(0, 0, 215, 20));
    // The gauge's maximum is far below the model's 962001 values, so it is full after about a
    // fifth of them.
    QCOMPARE(progress->Gauge1->MaxValue(), 190000);
    QCOMPARE(progress->Gauge1->Progress(), 0);
    QCOMPARE(progress->Button1->text(), QStringLiteral("OK"));
    QCOMPARE(progress->Label1->text(), QString());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Centres are rounded to whole pixels, so a distance of 1 is allowed. The frame's geometry is
    // used, so the title bar counts in the centring.
    QVERIFY((progress->frameGeometry().center() - screen.center()).manhattanLength() <= 1);
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("RAVORA"));
    QVERIFY(dialogs_->messages.empty());  // nothing runs before OK
    // Escape would dismiss an ordinary dialog; here only OK goes on.
    QTest::keyClick(progress, Qt::Key_Escape);
    QVERIFY(progress->isVisible());  // it waits for OK
    // The main window stays usable: the frame can change meanwhile.
    QTest::mouseClick(form.RadioButton1, Qt::LeftButton);
    QCOMPARE(form.ReferenceFrame(), geodesy::ReferenceFrame::Etrf89);
}

// Both rows expect the same result, since the frame belongs to the latest press and not to the
// window in which OK is clicked.
void QuasimodRunTest::OkRunsWithTheLatestPress_data() {
    QTest::addColumn<int>("window");
    QTest::newRow("OK in the first window") << 0;
    QTest::newRow("OK in the second window") << 1;
}

void QuasimodRunTest::OkRunsWithTheLatestPress() {
    QFETCH(int, window);
    WorkFolder folder;
    PutModelAndLists(folder, {{"bl", kBl}});
    TForm1 form(folder.Path());
    form.show();
    // A braced list is evaluated from left to right, so windows[0] comes from the ETRF89 press and
    // windows[1] from the later ETRF2005 one.
    TForm2* windows[2] = {PressRun(form, form.RadioButton1), PressRun(form, form.RadioButton2)};
    QVERIFY(windows[0] != nullptr && windows[1] != nullptr);
    QVERIFY(windows[0]->isVisible() && windows[1]->isVisible());

    QTest::mouseClick(windows[window]->Button1, Qt::LeftButton);
    // ETRF2005 even when OK was clicked in the window opened for ETRF89.
    QCOMPARE(FrameLabelOf(folder.Read("bln")), QStringLiteral(" ETRF-2005 ep.2008.13"));
    QVERIFY(!windows[window]->isVisible());
    // With two windows, 1 - window is the index of the other one, which must not close along with
    // it.
    QVERIFY(windows[1 - window]->isVisible());
    const QString work = QString::fromStdString(folder.Path());
    QCOMPARE(dialogs_->MessageTexts(),
             (QStringList{work + "/bl->" + work + "/bln", QStringLiteral(" koniec obliczeń ")}));
    // The title was changed to capitals by the press, so every message of the run already carries
    // it.
    for (const auto& message : dialogs_->messages) {
        QCOMPARE(message.caption, QStringLiteral("RAVORA"));
        QCOMPARE(message.icon, MessageIcon::None);
    }

    // The window left open runs too, with the same latest pair.
    folder.Write("bln", "");
    // The result was emptied just before, so the old line cannot pass for a new one; if this
    // window wrote nothing, the label would read "(0 lines)".
    QTest::mouseClick(windows[1 - window]->Button1, Qt::LeftButton);
    QCOMPARE(FrameLabelOf(folder.Read("bln")), QStringLiteral(" ETRF-2005 ep.2008.13"));
}

void QuasimodRunTest::FrameChosenWithoutPressDoesNotCount() {
    WorkFolder folder;
    PutModelAndLists(folder, {{"bl", kBl}});
    TForm1 form(folder.Path());
    form.show();
    TForm2* progress = PressRun(form, form.RadioButton1);
    // Changes the form's frame without a press. The run must keep the frame read when the main
    // button was pressed, ETRF89.
    QTest::mouseClick(form.RadioButton3, Qt::LeftButton);
    QTest::mouseClick(progress->Button1, Qt::LeftButton);
    QCOMPARE(FrameLabelOf(folder.Read("bln")), QStringLiteral(" ETRF-89(PL)"));
}

// In each row the tick at the press is the opposite of the tick at OK, so a result follows one
// moment or the other and never fits both.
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
    TForm1 form(folder.Path());
    form.show();
    form.CheckBox2->setChecked(tickAtPress);
    TForm2* progress = PressRun(form, form.RadioButton3);
    // Clicking flips the box from tickAtPress to tickAtOk, which the next line confirms before OK
    // is pressed.
    QTest::mouseClick(form.CheckBox2, Qt::LeftButton);  // the user changes the tick
    QCOMPARE(form.CheckBox2->isChecked(), tickAtOk);
    QTest::mouseClick(progress->Button1, Qt::LeftButton);

    // The first task's tick is never touched, so its result is there in both rows and shows that
    // the run itself took place.
    QCOMPARE(program_tests::ListLines(folder.Read("bln")).size(), 1);
    QCOMPARE(folder.Exists("blh_n.1"), tickAtOk);
    QCOMPARE(form.Panel5->Colour() == platform::ui::clInfoBk(), tickAtOk);
    QCOMPARE(form.Panel4->Colour(), platform::ui::clInfoBk());
    // One message per task and one for the end: 3 with the second task, 2 without it.
    QCOMPARE(dialogs_->messages.size(), std::size_t{tickAtOk ? 3u : 2u});
    if (tickAtOk) {
        // Hn = He - N = 100 - 30 in ETRF2000.
        QVERIFY(folder.Read("blh_n.1").contains("  70.000  KRONSTADT-86 z  ETRF-2000 ep.2011 "));
    }
}

// A missing model is treated as something the user can put right: the window stays and OK can be
// pressed again without a new press in the main window.
void QuasimodRunTest::MissingModelKeepsWindowOpenAndOkRetries() {
    WorkFolder folder;
    folder.Write("bl", kBl);
    TForm1 form(folder.Path());
    form.show();
    TForm2* progress = PressRun(form, form.RadioButton3);

    QTest::mouseClick(progress->Button1, Qt::LeftButton);
    QCOMPARE(dialogs_->MessageTexts(),
             QStringList{QStringLiteral("*** Brak pliku: quasimod_2008R.bin")});
    // A missing file is reported as information; a file that is there but cannot be used is
    // reported as an error.
    QCOMPARE(dialogs_->messages[0].icon, MessageIcon::Information);
    QCOMPARE(dialogs_->messages[0].caption, QStringLiteral("RAVORA"));
    QVERIFY(progress->isVisible());
    // The gauge has not moved, so the later attempt starts from zero.
    QCOMPARE(progress->Gauge1->Progress(), 0);
    QVERIFY(!folder.Exists("bln"));
    QCOMPARE(form.Panel4->Colour(), platform::ui::clBtnFace());

    // Again without the model: the same message, the window still there.
    QTest::mouseClick(progress->Button1, Qt::LeftButton);
    QCOMPARE(dialogs_->messages.size(), std::size_t{2});
    QVERIFY(progress->isVisible());

    // The model put beside the program: OK now runs.
    PutModelAndLists(folder, {});
    // The model is searched for again at every OK, so the same window succeeds once the file is
    // there.
    QTest::mouseClick(progress->Button1, Qt::LeftButton);
    QVERIFY(!progress->isVisible());
    QCOMPARE(dialogs_->messages.back().text, QStringLiteral(" koniec obliczeń "));
    // N itself is the result of the first task: 3000000 / 100000 = 30.000 m, unshifted in
    // ETRF2000.
    QVERIFY(folder.Read("bln").contains("  30.000  ETRF-2000 ep.2011 "));
}

// The model is cut to its first 1000 bytes, 250 of 962001 values. The file is found, so this takes
// a different path from a missing one, yet the window must stay in the same way.
void QuasimodRunTest::UnusableModelIsReportedAndWindowStays() {
    WorkFolder folder;
    folder.Write("bl", kBl);
    folder.Write("quasimod_2008R.bin", FlatModel(3000000).left(1000));
    TForm1 form(folder.Path());
    form.show();
    TForm2* progress = PressRun(form, form.RadioButton3);
    QTest::mouseClick(progress->Button1, Qt::LeftButton);
    QCOMPARE(dialogs_->messages.size(), std::size_t{1});
    QCOMPARE(dialogs_->messages[0].icon, MessageIcon::Error);
    QCOMPARE(dialogs_->messages[0].caption, QStringLiteral("RAVORA"));
    // The message must name the file, as the user has no other hint about what failed.
    QVERIFY(dialogs_->messages[0].text.contains(QStringLiteral("quasimod_2008R.bin")));
    QVERIFY(progress->isVisible());
    QVERIFY(!folder.Exists("bln"));
}

void QuasimodRunTest::ModelNameInAnyLetterCase() {
    WorkFolder folder;
    folder.Write("QUASIMOD_2008R.BIN", FlatModel(3000000));
    folder.Write("bl", kBl);
    TForm1 form(folder.Path());
    form.show();
    // The whole name is in capitals here, extension included, which matters where file names are
    // case-sensitive.
    QTest::mouseClick(PressRun(form, form.RadioButton3)->Button1, Qt::LeftButton);
    QCOMPARE(dialogs_->messages.back().text, QStringLiteral(" koniec obliczeń "));
    QVERIFY(folder.Read("bln").contains("  30.000  ETRF-2000 ep.2011 "));
}

void QuasimodRunTest::CompletedRunLightsResultPanels() {
    WorkFolder folder;
    PutModelAndLists(folder, {{"bl", kBl}, {"blh_e", kBlhE}, {"blh_n", kBlhN}});
    TForm1 form(folder.Path());
    form.show();
    // Just the result panels are checked as dark: the three inputs are already on disk, so panels
    // 1 to 3 may be lit from the start.
    for (auto* panel : {form.Panel4, form.Panel5, form.Panel6}) {
        QCOMPARE(panel->Colour(), platform::ui::clBtnFace());
    }
    QTest::mouseClick(PressRun(form, form.RadioButton3)->Button1, Qt::LeftButton);
    for (auto* panel : {form.Panel1, form.Panel2, form.Panel3, form.Panel4, form.Panel5,
                        form.Panel6}) {
        QCOMPARE(panel->Colour(), platform::ui::clInfoBk());
    }
    const QString work = QString::fromStdString(folder.Path());
    // The order is part of the check: each task reports its input and output path in turn, and the
    // closing message comes last.
    QCOMPARE(dialogs_->MessageTexts(),
             (QStringList{work + "/bl->" + work + "/bln",
                          work + "/blh_e->" + work + "/blh_n.1",
                          work + "/blh_n->" + work + "/blh_e.1",
                          QStringLiteral(" koniec obliczeń ")}));
    // Task 3 adds N back: 70 + 30 = 100.000.
    QVERIFY(folder.Read("blh_e.1").contains(" 100.000  ETRF-2000 ep.2011 "));

    // Highlighting stays when a list goes away meanwhile.
    QFile::remove(folder.FilePath("bln"));
    // The colour is not tied to the file afterwards; removing the list does not darken the panel.
    QCOMPARE(form.Panel4->Colour(), platform::ui::clInfoBk());
}

// Closing the progress window depends on loading the model, not on having anything to compute. The
// lack of lists is found afterwards and gives one message without the closing one.
void QuasimodRunTest::NoInputListIsReported() {
    WorkFolder folder;
    PutModelAndLists(folder, {});
    TForm1 form(folder.Path());
    form.show();
    TForm2* progress = PressRun(form, form.RadioButton2);
    QTest::mouseClick(progress->Button1, Qt::LeftButton);
    QCOMPARE(dialogs_->MessageTexts(), QStringList{QStringLiteral("*** Brak zbioru danych ")});
    QCOMPARE(dialogs_->messages[0].icon, MessageIcon::Information);
    QCOMPARE(dialogs_->messages[0].caption, QStringLiteral("RAVORA"));
    QVERIFY(!progress->isVisible());  // the model was loaded
}

void QuasimodRunTest::ListFailureIsReported() {
    WorkFolder folder;
    PutModelAndLists(folder, {{"bl", kBl}});
    folder.MakeFolder("bln");  // the result list cannot be created
    TForm1 form(folder.Path());
    form.show();
    // A folder already occupies the name "bln", so opening the result for writing fails although
    // the input and the model are good.
    QTest::mouseClick(PressRun(form, form.RadioButton3)->Button1, Qt::LeftButton);
    QCOMPARE(dialogs_->messages.size(), std::size_t{1});
    QCOMPARE(dialogs_->messages[0].icon, MessageIcon::Error);
    QCOMPARE(dialogs_->messages[0].caption, QStringLiteral("RAVORA"));
    QVERIFY2(dialogs_->messages[0].text.contains(QStringLiteral("bln")),
             qPrintable(dialogs_->messages[0].text));
    // A failed run must not also announce that the computation has ended.
    QVERIFY(!dialogs_->MessageTexts().contains(QStringLiteral(" koniec obliczeń ")));
}

// Percent is rounded down: 1899 of 190000 is 0.9995 % and shows 0%, 1900 is exactly 1 %, and
// 189999 still shows 99%. Positions outside the range are brought to its nearer end before the
// text is made.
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
    TGauge gauge;
    // The maximum is set before the position, because the position is clamped against it.
    gauge.SetMaxValue(190000);
    gauge.SetProgress(position);
    QCOMPARE(gauge.Progress(), shown);
    QCOMPARE(gauge.Text(), text);
}

void QuasimodRunTest::GaugeRepaintsOncePerPercent() {
    TGauge gauge;
    gauge.SetMaxValue(190000);
    gauge.resize(215, 20);
    // One step for each value of the model. The first 190000 steps carry the text from 0% to 100%;
    // the other 772001 hit the clamp and change nothing.
    for (int value = 0; value < 801 * 1201; ++value) gauge.AddProgress(1);
    // A repaint is counted when the whole percent changes, at 1900, 3800 and so on to 190000,
    // which makes 100. Repainting at every step would count far more and slow the load.
    QCOMPARE(gauge.Repaints(), 100);
    QCOMPARE(gauge.Text(), QStringLiteral("100%"));
}

void QuasimodRunTest::GaugeFullAfterLoad() {
    WorkFolder folder;
    PutModelAndLists(folder, {{"bl", kBl}});
    TForm1 form(folder.Path());
    form.show();
    TForm2* progress = PressRun(form, form.RadioButton3);
    QTest::mouseClick(progress->Button1, Qt::LeftButton);
    // The window is hidden by now but not destroyed, so its gauge can still be read.
    QCOMPARE(progress->Gauge1->Progress(), 190000);
    QCOMPARE(progress->Gauge1->Text(), QStringLiteral("100%"));
    // The same count as with steps of 1, so the load does not jump over a percent or draw one
    // twice.
    QCOMPARE(progress->Gauge1->Repaints(), 100);
}

// Creates the QApplication the windows need and runs the private slots, with init() and cleanup()
// around each.
QTEST_MAIN(QuasimodRunTest)
#include "quasimod_run_test.moc"
