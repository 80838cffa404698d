// quasimod_2008R's main window without runs: its controls, the panels lit at start, the
// status bar, the message for a run without a frame, the panels opening their lists, the
// help window and the question to the editors when the program ends.
#include "geoid/app/program_start.h"
#include "geoid/app/unit1_main_window.h"
#include "platform/ui/original_look.h"
#include "program_test_support.h"
#include "windows/list_text_edit.h"
#include "windows/program_window_parts.h"
#include "windows/unit3_help_window.h"
#include "windows/unit4_list_editor.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QtTest>

#include <memory>

using geoid::app::TForm1;
using platform::ui::MessageAnswer;
using program_tests::WorkFolder;
using windows::ClickPanel;

// Tests the window against scripted dialogs, so no message box waits for a user. Each test builds
// its own work folder and then the form on it; lists must be on disk before the form is built when
// the panels' colours are checked.
class QuasimodMainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again for every data row, so answers and
    // recorded messages never carry over from one row to the next.
    void init() {
        geoid::app::SetUpApplication();
        scripted_ = std::make_unique<program_tests::ScriptedDialogsInPlace>();
        dialogs_ = &scripted_->dialogs;
    }
    // Editors and help windows are top-level and may outlive the form of the test that opened
    // them. They are destroyed while the scripted dialogs still stand in, and only then do those
    // go.
    void cleanup() {
        program_tests::CloseStrayWindows();
        scripted_.reset();
    }

    void ControlsSitAtTheirPlaces_data();
    void ControlsSitAtTheirPlaces();
    void WindowLooksAsDesigned();
    void StartState();
    void PanelsLitAtStart_data();
    void PanelsLitAtStart();
    void RunWithoutFrameOnlyTellsSo();
    void FrameButtonsSetTheFrame();
    void PanelOpensItsList_data();
    void PanelOpensItsList();
    void PanelOpensNewTextWhenListIsMissing_data();
    void PanelOpensNewTextWhenListIsMissing();
    void LongWorkFolderIsNotCut();
    void InfoOpensOneHelpWindowPerClick();
    void ClosingAsksEditorsWithUnsavedChanges();

private:
    std::unique_ptr<program_tests::ScriptedDialogsInPlace> scripted_;
    // Points into scripted_, so it is valid from init() to cleanup() and dangles in between.
    windows::testing::ScriptedDialogs* dialogs_ = nullptr;
};

// Rectangles are x, y, width, height in the form's client area. StatusBar1 at y 530 with height 37
// ends at 567, the height of the window, and its width 757 is the whole width.
void QuasimodMainWindowTest::ControlsSitAtTheirPlaces_data() {
    QTest::addColumn<QRect>("geometry");
    const struct {
        const char* name;
        QRect geometry;
    } controls[] = {
        {"Image2", {8, 8, 113, 113}},        {"StaticText5", {144, 8, 406, 31}},
        {"StaticText4", {144, 48, 241, 20}}, {"Label2", {144, 72, 458, 16}},
        {"Label1", {144, 96, 451, 16}},      {"StaticText8", {8, 128, 114, 26}},
        {"Label3", {136, 136, 424, 16}},     {"Label4", {136, 160, 440, 16}},
        {"RadioButton1", {168, 192, 377, 17}}, {"RadioButton2", {168, 216, 369, 17}},
        {"RadioButton3", {168, 240, 385, 17}}, {"Bevel1", {24, 280, 713, 185}},
        {"StaticText1", {40, 288, 91, 20}},  {"StaticText2", {608, 288, 91, 20}},
        {"Panel1", {40, 320, 89, 33}},       {"CheckBox1", {136, 328, 25, 17}},
        {"StaticText3", {248, 328, 210, 20}}, {"Panel4", {608, 320, 89, 33}},
        {"Panel2", {40, 368, 89, 33}},       {"CheckBox2", {136, 376, 25, 17}},
        {"StaticText6", {200, 376, 322, 20}}, {"Panel5", {608, 368, 89, 33}},
        {"Panel3", {40, 416, 89, 33}},       {"CheckBox3", {136, 424, 33, 17}},
        {"StaticText7", {208, 424, 310, 20}}, {"Panel6", {608, 416, 89, 33}},
        {"BitBtn1", {272, 480, 193, 41}},    {"BitBtn2", {592, 480, 121, 41}},
        {"StatusBar1", {0, 530, 757, 37}},
    };
    // The row's name is also the control's object name, by which the test looks it up; renaming a
    // row breaks the lookup.
    for (const auto& control : controls) QTest::newRow(control.name) << control.geometry;
}

void QuasimodMainWindowTest::ControlsSitAtTheirPlaces() {
    QFETCH(QRect, geometry);
    WorkFolder folder;
    TForm1 form(folder.Path());
    auto* control = form.findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control != nullptr);
    // geometry() is relative to the parent, so the numbers hold only for direct children of the
    // form. That includes the panels drawn inside Bevel1: they are its siblings, not its children.
    QCOMPARE(control->parentWidget(), &form);
    QCOMPARE(control->geometry(), geometry);
}

void QuasimodMainWindowTest::WindowLooksAsDesigned() {
    WorkFolder folder;
    TForm1 form(folder.Path());
    QCOMPARE(form.size(), QSize(757, 567));
    QCOMPARE(form.minimumSize(), form.maximumSize());  // no resizing
    QCOMPARE(form.pos(), QPoint(260, 174));
    // Only the beginning of the title is compared; the rest may vary without failing here.
    QVERIFY(form.windowTitle().startsWith(
        QStringLiteral(" QUASIMOD_2008R -  program -  wersja  3.0")));
    QVERIFY(!form.windowIcon().isNull());
    QVERIFY(!form.Image2->pixmap().isNull());
    QVERIFY(!form.BitBtn1->icon().isNull());
    QCOMPARE(form.BitBtn1->text(), QStringLiteral("OBLICZAJ"));
    QCOMPARE(form.BitBtn2->text(), QStringLiteral("   Wyjście =>"));
    QCOMPARE(form.StaticText8->text(), QStringLiteral("       INFO      "));
    QCOMPARE(form.Label3->text(),
             QStringLiteral("  UKŁAD ODNIESIENIA WYSOKOŚCI NORMALNYCH:  Kronstadt ' 86  "));
    // Colours and fonts that carry meaning: the info background of the two headings, the
    // aqua title and INFO, navy result panels, bold Arial 13 as the window's font.
    QCOMPARE(form.Label3->palette().color(QPalette::Window), platform::ui::clInfoBk());
    // A label paints its palette's window colour only with this flag on; the palette check alone
    // would pass with an invisible background.
    QVERIFY(form.Label3->autoFillBackground());
    QCOMPARE(form.StaticText5->palette().color(QPalette::Window), platform::ui::clAqua());
    QCOMPARE(form.StaticText8->palette().color(QPalette::Window), platform::ui::clAqua());
    QCOMPARE(form.StaticText8->font().pixelSize(), 19);
    QCOMPARE(form.StaticText8->cursor().shape(), Qt::WhatsThisCursor);
    QCOMPARE(form.Panel5->palette().color(QPalette::WindowText), platform::ui::clNavy());
    QCOMPARE(form.Panel5->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(form.font().pixelSize(), 13);
    QVERIFY(form.font().bold());
    // The form's font is bold and children inherit it, so a plain label must have switched it off
    // itself.
    QVERIFY(!form.Label2->font().bold());
    QCOMPARE(form.Label2->palette().color(QPalette::WindowText), platform::ui::clNavy());
}

void QuasimodMainWindowTest::StartState() {
    WorkFolder folder;
    TForm1 form(folder.Path());
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Ravora"));
    QCOMPARE(windows::StatusText(form.StatusBar1),
             QStringLiteral(" Folder roboczy = ") + QString::fromStdString(folder.Path()));
    // No frame is preselected, which is what lets a run without a choice be refused. The three
    // ticks, by contrast, start set.
    QCOMPARE(form.ReferenceFrame(), geodesy::ReferenceFrame::None);
    QVERIFY(!form.RadioButton1->isChecked());
    QVERIFY(!form.RadioButton2->isChecked());
    QVERIFY(!form.RadioButton3->isChecked());
    QVERIFY(form.CheckBox1->isChecked());
    QVERIFY(form.CheckBox2->isChecked());
    QVERIFY(form.CheckBox3->isChecked());
    // Nothing but the main window at start.
    QVERIFY(form.findChildren<QDialog*>().isEmpty());
    QVERIFY(program_tests::ShownEditors().empty());
}

// "lit" holds panel numbers from 1 to 6: inputs bl, blh_e and blh_n belong to panels 1 to 3,
// results bln, blh_n.1 and blh_e.1 to panels 4 to 6. Panels missing from the list must stay in the
// button colour.
void QuasimodMainWindowTest::PanelsLitAtStart_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QList<int>>("lit");
    QTest::newRow("no lists") << QStringList{} << QStringList{} << QList<int>{};
    QTest::newRow("bl and bln") << QStringList{"bl", "bln"} << QStringList{}
                                << QList<int>{1, 4};
    // The run writes the results in lower case, the window names them BLH_n.1 and BLH_e.1.
    QTest::newRow("results as the run spells them")
        << QStringList{"blh_n.1", "blh_e.1"} << QStringList{} << QList<int>{5, 6};
    // Letter case does not count in finding a list: BL, BLH_E and BLH_N light the same panels as
    // the small-letter names would.
    QTest::newRow("inputs in capitals") << QStringList{"BL", "BLH_E", "BLH_N"} << QStringList{}
                                        << QList<int>{1, 2, 3};
    QTest::newRow("all six") << QStringList{"bl", "blh_e", "blh_n", "bln", "BLH_n.1", "BLH_e.1"}
                             << QStringList{} << QList<int>{1, 2, 3, 4, 5, 6};
    // Folders named bl and bln leave panels 1 and 4 dark, so a matching name is not enough; only
    // the file blh_e lights its panel.
    QTest::newRow("a folder is no list") << QStringList{"blh_e"} << QStringList{"bl", "bln"}
                                         << QList<int>{2};
    // A name must match whole: "bl.txt" starts like a list and still lights nothing.
    QTest::newRow("other files") << QStringList{"deltah.gps", "blh.grs", "bl.txt"}
                                 << QStringList{} << QList<int>{};
}

void QuasimodMainWindowTest::PanelsLitAtStart() {
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(QList<int>, lit);
    WorkFolder folder;
    for (const QString& name : files) folder.Write(name, "P1 52 0 0 19 0 0\r\n");
    for (const QString& name : folders) folder.MakeFolder(name);
    // The form comes after the files because the colours are checked straight after construction,
    // without showing the window.
    TForm1 form(folder.Path());
    const ClickPanel* panels[6] = {form.Panel1, form.Panel2, form.Panel3,
                                   form.Panel4, form.Panel5, form.Panel6};
    // All six are compared, so a panel lit by mistake fails as surely as one left dark. Index 0 is
    // Panel1, hence i + 1.
    for (int i = 0; i < 6; ++i) {
        const QColor expected =
            lit.contains(i + 1) ? platform::ui::clInfoBk() : platform::ui::clBtnFace();
        QVERIFY2(panels[i]->Colour() == expected, qPrintable(QStringLiteral("Panel%1").arg(i + 1)));
    }
}

void QuasimodMainWindowTest::RunWithoutFrameOnlyTellsSo() {
    WorkFolder folder;
    folder.Write("bl", "P1 52 0 0 19 0 0\r\n");
    TForm1 form(folder.Path());
    form.show();
    // No radio button has been chosen. The list "bl" exists, so the missing frame is the one thing
    // that stops this press.
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    QCOMPARE(dialogs_->MessageTexts(),
             QStringList{QStringLiteral(" ALE WYBIERZ NAJPIERW UKLAD ODNIESIENIA ")});
    QCOMPARE(dialogs_->messages.front().caption, QStringLiteral("Ravora"));
    QCOMPARE(dialogs_->messages.front().icon, platform::ui::MessageIcon::None);
    QVERIFY(form.findChildren<QDialog*>().isEmpty());
    // The title changes to capitals with the first accepted run; a refused press must leave it
    // alone.
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Ravora"));
    // The input was there to be computed, so a missing "bln" shows that no task ran.
    QVERIFY(!folder.Exists("bln"));
}

void QuasimodMainWindowTest::FrameButtonsSetTheFrame() {
    WorkFolder folder;
    TForm1 form(folder.Path());
    form.show();
    // The presses go 2, 3, 1, so every expected frame differs from the one before it and a click
    // without effect would be noticed.
    QTest::mouseClick(form.RadioButton2, Qt::LeftButton);
    QCOMPARE(form.ReferenceFrame(), geodesy::ReferenceFrame::Etrf2005);
    QTest::mouseClick(form.RadioButton3, Qt::LeftButton);
    QCOMPARE(form.ReferenceFrame(), geodesy::ReferenceFrame::Etrf2000);
    QVERIFY(!form.RadioButton2->isChecked());  // one group
    QTest::mouseClick(form.RadioButton1, Qt::LeftButton);
    QCOMPARE(form.ReferenceFrame(), geodesy::ReferenceFrame::Etrf89);
    QVERIFY(!form.RadioButton3->isChecked());
}

// The stored names mix spellings, such as "BLH_N" beside "blh_e", because the editor must be
// opened with the name found on disk and not with the one the window uses.
void QuasimodMainWindowTest::PanelOpensItsList_data() {
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("stored");  // the name the list has on disk
    QTest::newRow("Panel1 BL") << 1 << "bl";
    QTest::newRow("Panel2 BLH_e") << 2 << "blh_e";
    QTest::newRow("Panel3 BLH_n") << 3 << "BLH_N";
    QTest::newRow("Panel4 BLN") << 4 << "bln";
    QTest::newRow("Panel5 what task 2 writes") << 5 << "blh_n.1";
    QTest::newRow("Panel6 what task 3 writes") << 6 << "blh_e.1";
}

void QuasimodMainWindowTest::PanelOpensItsList() {
    QFETCH(int, panel);
    QFETCH(QString, stored);
    WorkFolder folder;
    // Every list present, each with its own text, so that a wrong panel shows.
    const QStringList others = {"bl", "blh_e", "BLH_N", "bln", "blh_n.1", "blh_e.1"};
    // For "bl" the file holds "list bl" and a line end, so the text shown identifies the list that
    // was opened.
    for (const QString& name : others) folder.Write(name, ("list " + name + "\r\n").toLatin1());
    TForm1 form(folder.Path());
    form.show();
    auto* target = form.findChild<ClickPanel*>(QStringLiteral("Panel%1").arg(panel));
    QTest::mouseClick(target, Qt::LeftButton);
    const auto editors = program_tests::ShownEditors();
    QCOMPARE(editors.size(), std::size_t{1});
    // The caption is the full path in the disk's own spelling: for panel 3 it ends in "BLH_N".
    QCOMPARE(editors[0]->Caption(), folder.FilePath(stored));
    // Compared as bytes, so the CR LF must come through the editor unchanged.
    QCOMPARE(editors[0]->Memo1->Bytes(), ("list " + stored + "\r\n").toLatin1());
    QVERIFY(!editors[0]->Modified());
    // Each click one more editor.
    QTest::mouseClick(target, Qt::LeftButton);
    // An editor already open on the same list is not reused; the count goes from 1 to 2.
    QCOMPARE(program_tests::ShownEditors().size(), std::size_t{2});
}

// With nothing on disk to take the spelling from, the window's own names are expected: "BLH_n.1"
// for panel 5, where the run would write "blh_n.1".
void QuasimodMainWindowTest::PanelOpensNewTextWhenListIsMissing_data() {
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("name");
    QTest::newRow("Panel1") << 1 << "bl";
    QTest::newRow("Panel4") << 4 << "bln";
    QTest::newRow("Panel5") << 5 << "BLH_n.1";
    QTest::newRow("Panel6") << 6 << "BLH_e.1";
}

void QuasimodMainWindowTest::PanelOpensNewTextWhenListIsMissing() {
    QFETCH(int, panel);
    QFETCH(QString, name);
    WorkFolder folder;
    TForm1 form(folder.Path());
    form.show();
    QTest::mouseClick(form.findChild<ClickPanel*>(QStringLiteral("Panel%1").arg(panel)),
                      Qt::LeftButton);
    const auto editors = program_tests::ShownEditors();
    QCOMPARE(editors.size(), std::size_t{1});
    QCOMPARE(editors[0]->Caption(), folder.FilePath(name));
    // A new text starts as a single space, not as an empty text, and still counts as unmodified.
    QCOMPARE(editors[0]->Memo1->Bytes(), QByteArray(" "));
    QVERIFY(!editors[0]->Modified());
    // Opening a missing list must not create it. An empty file left here would light the panel at
    // the next start.
    QVERIFY(!folder.Exists(name));
}

void QuasimodMainWindowTest::LongWorkFolderIsNotCut() {
    WorkFolder top;
    QString nested = QString::fromStdString(top.Path());
    // Each level adds 74 characters, 34 of them the numbered name with its slash and 40 the
    // filler. Four levels make 296, so the path passes 255 wherever the temporary folder lies,
    // while each single name stays at 73.
    for (int level = 0; level < 4; ++level) {
        nested += QStringLiteral("/folder_with_a_long_name_number_%1_").arg(level) +
                  QString(40, QLatin1Char('x'));
        QVERIFY(QDir().mkpath(nested));
    }
    QFile list(nested + QStringLiteral("/bl"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("P1 52 0 0 19 0 0\r\n");
    list.close();
    // Checks the test's own setup: with a shorter path the rest would pass without proving
    // anything.
    QVERIFY(QFile::encodeName(list.fileName()).size() > 255);

    TForm1 form(QFile::encodeName(nested).toStdString());
    // The list must be found through the long path before the editor is asked to open it, so a cut
    // path would show here first.
    QCOMPARE(form.Panel1->Colour(), platform::ui::clInfoBk());
    form.show();
    QTest::mouseClick(form.Panel1, Qt::LeftButton);
    const auto editors = program_tests::ShownEditors();
    QCOMPARE(editors.size(), std::size_t{1});
    QCOMPARE(editors[0]->Caption(), list.fileName());
    QCOMPARE(editors[0]->Memo1->Bytes(), QByteArray("P1 52 0 0 19 0 0\r\n"));
}

void QuasimodMainWindowTest::InfoOpensOneHelpWindowPerClick() {
    WorkFolder folder;
    TForm1 form(folder.Path());
    form.show();
    QTest::mouseClick(form.StaticText8, Qt::LeftButton);
    QCOMPARE(program_tests::ShownHelpWindows().size(), std::size_t{1});
    QTest::mouseClick(form.StaticText8, Qt::LeftButton);
    const auto help = program_tests::ShownHelpWindows();
    // The second click leaves the first help window open and adds another.
    QCOMPARE(help.size(), std::size_t{2});
    // The quasi-geoid program's text and place.
    QCOMPARE(help[0]->pos(), QPoint(192, 107));
}

void QuasimodMainWindowTest::ClosingAsksEditorsWithUnsavedChanges() {
    WorkFolder folder;
    folder.Write("bl", "P1 52 0 0 19 0 0\r\n");
    TForm1 form(folder.Path());
    form.show();
    QTest::mouseClick(form.Panel1, Qt::LeftButton);  // unchanged: asks nothing
    QTest::mouseClick(form.Panel4, Qt::LeftButton);  // changed below
    // Ordered by creation: editors[0] holds "bl" from Panel1, editors[1] the new text for the
    // missing "bln" from Panel4.
    auto editors = program_tests::ShownEditors();
    QCOMPARE(editors.size(), std::size_t{2});
    // The keys go into a text that already holds one space, which is why the saved file is later
    // searched for the line and not compared whole.
    QTest::keyClicks(editors[1]->Memo1, "X1 52 0 0 19 0 0");
    QVERIFY(editors[1]->Modified());

    // Cancel keeps the program running, with the changes.
    dialogs_->answers.push_back(MessageAnswer::Cancel);
    // The answer has to be queued before the click, since the question is asked and answered
    // inside it.
    QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
    // One question for two open editors: the unmodified one is passed over.
    QCOMPARE(dialogs_->MessageTexts(), QStringList{QStringLiteral("Czy zapisać zmiany ?")});
    QVERIFY(form.isVisible());
    QVERIFY(editors[1]->isVisible());
    QVERIFY(editors[1]->Modified());

    // Yes saves the list, and the program ends.
    dialogs_->answers.push_back(MessageAnswer::Yes);
    // close() returns true only if the window accepted it. The Cancel before left no lasting
    // state, so the modified editor is asked about again.
    QVERIFY(form.close());
    QVERIFY(!form.isVisible());
    // Two in total: one question from the cancelled attempt and one from this one.
    QCOMPARE(dialogs_->messages.size(), std::size_t{2});
    QVERIFY(folder.Read("bln").contains("X1 52 0 0 19 0 0"));
}

// Supplies main() with a QApplication, which widgets need. The include after it brings in the
// meta-object code of a Q_OBJECT class defined in a source file.
QTEST_MAIN(QuasimodMainWindowTest)
#include "quasimod_main_window_test.moc"
