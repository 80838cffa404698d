// quasimod_2008R's main window without runs: its controls, the panels lit at start, the
// status bar, the message for a run without a frame, the panels opening their lists, the
// help window, the keyboard, and the question to the editors when the program ends.
#include "program_fixture.h"
#include "qt/editor_view.h"
#include "qt/text_view.h"
#include "ui/quasimod/main_window.h"

#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QtTest>

#include <memory>

using qt_tests::Background;
using qt_tests::Click;
using qt_tests::Colour;
using qt_tests::WorkFolder;
using ui::MessageAnswer;
using Quasimod = qt_tests::ProgramFixture<ui::quasimod::MainWindow>;

namespace {

QByteArray EditorText(QWidget* editor) {
    return QByteArray::fromStdString(static_cast<qtui::EditorWindow*>(editor)->Text()->Text());
}

}  // namespace

class QuasimodMainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void ControlsSitAtTheirPlaces_data();
    void ControlsSitAtTheirPlaces();
    void WindowLooksAsDesigned();
    void StartState();
    void PanelsLitAtStart_data();
    void PanelsLitAtStart();
    void RunWithoutFrameOnlyTellsSo();
    void FrameButtonsSetTheFrame();
    void KeyboardMovesThroughTheControls();
    void PanelOpensItsList_data();
    void PanelOpensItsList();
    void PanelOpensNewTextWhenListIsMissing_data();
    void PanelOpensNewTextWhenListIsMissing();
    void LongWorkFolderIsNotCut();
    void InfoOpensOneHelpWindowPerClick();
    void ClosingAsksEditorsWithUnsavedChanges();
    void WindowCloseAsksToo();
};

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
        {"RadioButton4", {590, 135, 102, 17}}, {"RadioButton5", {590, 159, 89, 17}},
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
        {"StatusBar1", {0, 640, 757, 37}},
    };
    for (const auto& control : controls) QTest::newRow(control.name) << control.geometry;
}

void QuasimodMainWindowTest::ControlsSitAtTheirPlaces() {
    QFETCH(QRect, geometry);
    WorkFolder folder;
    Quasimod program(folder);
    QWidget* control = program.Control(QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(control->parentWidget(), program.Form());
    QCOMPARE(control->geometry(), geometry);
}

void QuasimodMainWindowTest::WindowLooksAsDesigned() {
    WorkFolder folder;
    Quasimod program(folder);
    QWidget* form = program.Form();
    QCOMPARE(form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form->size(), QSize(757, 677));
    QCOMPARE(form->minimumSize(), form->maximumSize());  // no resizing
    QCOMPARE(form->pos(), QPoint(260, 174));
    QCOMPARE(form->windowTitle(),
             QStringLiteral(" QUASIMOD_2008R -  program -  wersja  3.0                    "
                            "(c) 2012  autorzy programu"));
    QVERIFY(!form->windowIcon().isNull());
    QVERIFY(!program.Control<QLabel>("Image2")->pixmap().isNull());
    auto* run = program.Control<QPushButton>("BitBtn1");
    QVERIFY(!run->icon().isNull());
    QCOMPARE(run->text(), QStringLiteral("OBLICZAJ"));
    QCOMPARE(program.Control<QPushButton>("BitBtn2")->text(), QStringLiteral("   Wyjście =>"));
    auto* info = program.Control<QLabel>("StaticText8");
    QCOMPARE(info->text(), QStringLiteral("       INFO      "));
    auto* label3 = program.Control<QLabel>("Label3");
    QCOMPARE(label3->text(),
             QStringLiteral("  UKŁAD ODNIESIENIA WYSOKOŚCI NORMALNYCH:  Kronstadt ' 86  "));
    // Colours and fonts that carry meaning: the info background of the two headings, the
    // aqua title and INFO, navy result panels, bold Arial 13 as the window's font.
    QCOMPARE(Background(label3), Colour(ui::colours::clInfoBk));
    QVERIFY(label3->autoFillBackground());
    auto* title = program.Control<QLabel>("StaticText5");
    QCOMPARE(Background(title), QColor(0, 255, 255));
    QCOMPARE(title->font().family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(title->font().weight(), QFont::Black);
    QCOMPARE(title->font().pixelSize(), 19);
    QCOMPARE(Background(info), QColor(0, 255, 255));
    QCOMPARE(info->font().pixelSize(), 19);
    QCOMPARE(info->cursor().shape(), Qt::WhatsThisCursor);
    QCOMPARE(info->frameShape(), QFrame::NoFrame);
    auto* resultPanel = program.Control<QLabel>("Panel5");
    QCOMPARE(resultPanel->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QCOMPARE(resultPanel->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(resultPanel->frameShadow(), QFrame::Raised);
    QCOMPARE(resultPanel->alignment(), Qt::AlignCenter);
    QCOMPARE(program.Control<QLabel>("Panel2")->palette().color(QPalette::WindowText),
             QColor(0, 0, 0));
    QCOMPARE(form->font().family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(form->font().pixelSize(), 13);
    QVERIFY(form->font().bold());
    auto* address = program.Control<QLabel>("Label2");
    QVERIFY(!address->font().bold());
    QCOMPARE(address->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QCOMPARE(Background(program.Control("StaticText1")), QColor(255, 255, 255));
    QCOMPARE(program.Control<QFrame>("Bevel1")->frameShadow(), QFrame::Raised);
}

void QuasimodMainWindowTest::StartState() {
    WorkFolder folder;
    Quasimod program(folder);
    QCOMPARE(program.main.Program().ApplicationTitle(), std::string("Ravora"));
    // The title is the core's: Qt adds nothing to the windows' titles.
    QVERIFY(QGuiApplication::applicationDisplayName() != QStringLiteral("Ravora"));
    QCOMPARE(program.Control<QStatusBar>("StatusBar1")->findChild<QLabel*>("StatusBar1Panel")->text(),
             QStringLiteral(" Folder roboczy = ") + QString::fromStdString(folder.Path()));
    QCOMPARE(program.main.ReferenceFrame(), geodesy::ReferenceFrame::None);
    for (const char* frame : {"RadioButton1", "RadioButton2", "RadioButton3"}) {
        QVERIFY(!program.Control<QRadioButton>(frame)->isChecked());
    }
    for (const char* tick : {"CheckBox1", "CheckBox2", "CheckBox3"}) {
        QVERIFY(program.Control<QCheckBox>(tick)->isChecked());
    }
    // Nothing but the main window at start.
    QCOMPARE(program.main.ProgressWindowCount(), size_t(0));
    QVERIFY(program.ShownEditors().empty());
    QVERIFY(program.ShownHelpWindows().empty());
}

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
    QTest::newRow("inputs in capitals") << QStringList{"BL", "BLH_E", "BLH_N"} << QStringList{}
                                        << QList<int>{1, 2, 3};
    QTest::newRow("all six") << QStringList{"bl", "blh_e", "blh_n", "bln", "BLH_n.1", "BLH_e.1"}
                             << QStringList{} << QList<int>{1, 2, 3, 4, 5, 6};
    QTest::newRow("a folder is no list") << QStringList{"blh_e"} << QStringList{"bl", "bln"}
                                         << QList<int>{2};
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
    Quasimod program(folder);
    for (int i = 1; i <= 6; ++i) {
        const QColor expected =
            Colour(lit.contains(i) ? ui::colours::clInfoBk : ui::colours::clBtnFace);
        QWidget* panel = program.Control(QStringLiteral("Panel%1").arg(i));
        QVERIFY2(Background(panel) == expected, qPrintable(panel->objectName()));
        QVERIFY(panel->autoFillBackground());
    }
}

void QuasimodMainWindowTest::RunWithoutFrameOnlyTellsSo() {
    WorkFolder folder;
    folder.Write("bl", "P1 52 0 0 19 0 0\r\n");
    Quasimod program(folder);
    program.Show();
    Click(program.Control("BitBtn1"));
    qt_tests::ScriptedDialogs& dialogs = program.front.dialogs;
    QCOMPARE(dialogs.MessageTexts(),
             QStringList{QStringLiteral(" ALE WYBIERZ NAJPIERW UKLAD ODNIESIENIA ")});
    QCOMPARE(dialogs.messages.front().caption, std::string("Ravora"));
    QCOMPARE(dialogs.messages.front().icon, ui::MessageIcon::None);
    QCOMPARE(dialogs.messageWidgets.front(), program.Form());
    QCOMPARE(program.main.ProgressWindowCount(), size_t(0));
    QCOMPARE(program.main.Program().ApplicationTitle(), std::string("Ravora"));
    QVERIFY(!folder.Exists("bln"));
}

void QuasimodMainWindowTest::FrameButtonsSetTheFrame() {
    WorkFolder folder;
    Quasimod program(folder);
    program.Show();
    Click(program.Control("RadioButton2"));
    QCOMPARE(program.main.ReferenceFrame(), geodesy::ReferenceFrame::Etrf2005);
    Click(program.Control("RadioButton3"));
    QCOMPARE(program.main.ReferenceFrame(), geodesy::ReferenceFrame::Etrf2000);
    QVERIFY(!program.Control<QRadioButton>("RadioButton2")->isChecked());  // one group
    Click(program.Control("RadioButton1"));
    QCOMPARE(program.main.ReferenceFrame(), geodesy::ReferenceFrame::Etrf89);
    QVERIFY(!program.Control<QRadioButton>("RadioButton3")->isChecked());
    // The keyboard moves the group's choice, and the frame follows.
    QVERIFY(QTest::qWaitForWindowActive(program.Form()));
    program.Control("RadioButton1")->setFocus();
    QTest::keyClick(program.Control("RadioButton1"), Qt::Key_Down);
    QVERIFY(program.Control<QRadioButton>("RadioButton2")->isChecked());
    QCOMPARE(program.main.ReferenceFrame(), geodesy::ReferenceFrame::Etrf2005);
}

void QuasimodMainWindowTest::KeyboardMovesThroughTheControls() {
    WorkFolder folder;
    Quasimod program(folder);
    program.Show();
    QVERIFY(QTest::qWaitForWindowActive(program.Form()));
    // Tab goes through the controls that take the focus, in the order of the table.
    program.Control("RadioButton1")->setFocus();
    QStringList order{"RadioButton1"};
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order, (QStringList{"RadioButton1", "CheckBox1", "CheckBox2", "CheckBox3",
                                 "BitBtn1", "BitBtn2"}));
    // Enter on the run button presses it: without a frame it only tells so.
    program.Control("BitBtn1")->setFocus();
    QTest::keyClick(program.Control("BitBtn1"), Qt::Key_Return);
    QCOMPARE(program.front.dialogs.messages.size(), size_t(1));
    // Escape does not close the window.
    QTest::keyClick(program.Form(), Qt::Key_Escape);
    QVERIFY(program.Form()->isVisible());
    QCOMPARE(program.front.frontEnd.EndProgramCalls(), 0);
}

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
    const QStringList lists = {"bl", "blh_e", "BLH_N", "bln", "blh_n.1", "blh_e.1"};
    for (const QString& name : lists) folder.Write(name, ("list " + name + "\r\n").toLatin1());
    Quasimod program(folder);
    program.Show();
    QWidget* target = program.Control(QStringLiteral("Panel%1").arg(panel));
    Click(target);
    const auto editors = program.ShownEditors();
    QCOMPARE(editors.size(), std::size_t{1});
    QCOMPARE(editors[0]->windowTitle(), folder.FilePath(stored));
    QCOMPARE(EditorText(editors[0]), ("list " + stored + "\r\n").toLatin1());
    QVERIFY(!program.main.Program().Editors().At(0).Modified());
    // Each click one more editor.
    Click(target);
    QCOMPARE(program.ShownEditors().size(), std::size_t{2});
}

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
    Quasimod program(folder);
    program.Show();
    Click(program.Control(QStringLiteral("Panel%1").arg(panel)));
    const auto editors = program.ShownEditors();
    QCOMPARE(editors.size(), std::size_t{1});
    QCOMPARE(editors[0]->windowTitle(), folder.FilePath(name));
    QCOMPARE(EditorText(editors[0]), QByteArray(" "));
    QVERIFY(!program.main.Program().Editors().At(0).Modified());
    QVERIFY(!folder.Exists(name));
}

void QuasimodMainWindowTest::LongWorkFolderIsNotCut() {
    WorkFolder top;
    QString nested = QString::fromStdString(top.Path());
    for (int level = 0; level < 4; ++level) {
        nested += QStringLiteral("/folder_with_a_long_name_number_%1_").arg(level) +
                  QString(40, QLatin1Char('x'));
        QVERIFY(QDir().mkpath(nested));
    }
    QFile list(nested + QStringLiteral("/bl"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("P1 52 0 0 19 0 0\r\n");
    list.close();
    QVERIFY(QFile::encodeName(list.fileName()).size() > 255);

    qt_tests::ScriptedFrontEnd front;
    ui::quasimod::MainWindow main(front.frontEnd, qtui::PathFromQString(nested));
    QWidget* form = qtui::WidgetOf(main.View());
    QWidget* panel = form->findChild<QWidget*>("Panel1");
    QCOMPARE(Background(panel), Colour(ui::colours::clInfoBk));
    main.View().Show();
    Click(panel);
    QCOMPARE(main.Program().Editors().Count(), std::size_t{1});
    QWidget* editor = qtui::WidgetOf(main.Program().Editors().At(0).View());
    QCOMPARE(editor->windowTitle(), list.fileName());
    QCOMPARE(EditorText(editor), QByteArray("P1 52 0 0 19 0 0\r\n"));
}

void QuasimodMainWindowTest::InfoOpensOneHelpWindowPerClick() {
    WorkFolder folder;
    Quasimod program(folder);
    program.Show();
    Click(program.Control("StaticText8"));
    QCOMPARE(program.ShownHelpWindows().size(), std::size_t{1});
    Click(program.Control("StaticText8"));
    const auto help = program.ShownHelpWindows();
    QCOMPARE(help.size(), std::size_t{2});
    // The quasi-geoid program's text and place.
    QCOMPARE(help[0]->pos(), QPoint(192, 107));
    QCOMPARE(help[0]->findChild<QPlainTextEdit*>("Memo1")->document()->blockCount(), 296);
}

void QuasimodMainWindowTest::ClosingAsksEditorsWithUnsavedChanges() {
    WorkFolder folder;
    folder.Write("bl", "P1 52 0 0 19 0 0\r\n");
    Quasimod program(folder);
    program.Show();
    Click(program.Control("Panel1"));  // unchanged: asks nothing
    Click(program.Control("Panel4"));  // changed below
    auto editors = program.ShownEditors();
    QCOMPARE(editors.size(), std::size_t{2});
    auto* text = static_cast<qtui::EditorWindow*>(editors[1])->Text();
    QTest::keyClicks(text, "X1 52 0 0 19 0 0");
    QVERIFY(text->Modified());

    // Cancel keeps the program running, with the changes.
    qt_tests::ScriptedDialogs& dialogs = program.front.dialogs;
    dialogs.answers.push_back(MessageAnswer::Cancel);
    Click(program.Control("BitBtn2"));
    QCOMPARE(dialogs.MessageTexts(), QStringList{QStringLiteral("Czy zapisać zmiany ?")});
    QVERIFY(program.Form()->isVisible());
    QVERIFY(editors[1]->isVisible());
    QVERIFY(text->Modified());
    QCOMPARE(program.front.frontEnd.EndProgramCalls(), 0);

    // Yes saves the list, and the program ends with all its windows.
    dialogs.answers.push_back(MessageAnswer::Yes);
    Click(program.Control("BitBtn2"));
    QCOMPARE(program.front.frontEnd.EndProgramCalls(), 1);
    QVERIFY(!program.Form()->isVisible());
    QVERIFY(!editors[0]->isVisible());
    QCOMPARE(dialogs.messages.size(), std::size_t{2});
    QVERIFY(folder.Read("bln").contains("X1 52 0 0 19 0 0"));
}

void QuasimodMainWindowTest::WindowCloseAsksToo() {
    WorkFolder folder;
    Quasimod program(folder);
    program.Show();
    Click(program.Control("Panel1"));
    auto* editor = static_cast<qtui::EditorWindow*>(program.ShownEditors().at(0));
    QTest::keyClicks(editor->Text(), "A");
    program.front.dialogs.answers = {MessageAnswer::Cancel, MessageAnswer::No};
    program.Form()->windowHandle()->close();  // the title-bar button
    QVERIFY(program.Form()->isVisible());
    QCOMPARE(program.front.frontEnd.EndProgramCalls(), 0);
    program.Form()->windowHandle()->close();
    QCOMPARE(program.front.frontEnd.EndProgramCalls(), 1);
    QVERIFY(!folder.Exists("bl"));
}

QTEST_MAIN(QuasimodMainWindowTest)
#include "quasimod_main_window_test.moc"
