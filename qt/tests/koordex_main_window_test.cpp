// KOORDEX's main window in Qt: its widgets as the form's table gives them (places, texts,
// fonts, colours, cursors), the state the widgets show at start, clicks, picks and typing in
// the real combo boxes reaching the window, the input form renaming the radio buttons, the
// help label, and the window's close box and exit button asking the editors. What the window
// does with those events is tested once, in the window core's tests (ui/tests).
#include "program_fixture.h"
#include "qt/editor_view.h"
#include "qt/text_view.h"
#include "ui/koordex/main_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QtTest>

#include <memory>

using qt_tests::Background;
using qt_tests::Click;
using qt_tests::Colour;
using qt_tests::PickItem;
using qt_tests::TypeInto;
using qt_tests::WorkFolder;
using ui::MessageAnswer;
using Koordex = qt_tests::ProgramFixture<ui::koordex::MainWindow>;

namespace {

// One point with four decimals in each coordinate. A run with another precision has to print 3 or
// 5 decimals, so a result that merely copied the input digits would fail the checks on it.
const QByteArray kPoint = "P1 3664940.5000 1409153.6000 5009571.2000 komentarz\r\n";

// Frames count from 1 to 3; any other number would read outside the array. The array is local, but
// the pointer returned is to a string literal, which lives as long as the program does.
const char* InputButton(int frame) {
    const char* buttons[3] = {"RadioButton1", "RadioButton2", "RadioButton3"};
    return buttons[frame - 1];
}

// The output buttons carry on the numbering of the input ones: frame 1 is RadioButton4 here and
// RadioButton1 above. The same range of 1 to 3 applies.
const char* OutputButton(int frame) {
    const char* buttons[3] = {"RadioButton4", "RadioButton5", "RadioButton6"};
    return buttons[frame - 1];
}

// Decimals of the first coordinate of a result line.
int DecimalsOf(const QByteArray& list) {
    // The count is taken from the text of the second field, after the point's name. For "P1
    // 3664940.50000" the field has 13 characters with the point at index 7, so 13 - 7 - 1 = 5. A
    // field without a point would give its whole length, as indexOf then returns -1.
    const QStringList lines = qt_tests::ListLines(list);
    // An empty list gives -1, which equals none of the expected counts, so a run that wrote
    // nothing fails the comparison.
    if (lines.isEmpty()) return -1;
    const QString x = lines[0].split(QLatin1Char(' '), Qt::SkipEmptyParts).value(1);
    return static_cast<int>(x.size() - x.indexOf(QLatin1Char('.')) - 1);
}

// Reads each panel's own hidden flag and not isVisible(), which is false for every child of a
// window that has not been shown. StartState relies on this, as it never calls Show().
std::vector<bool> PanelsShown(const Koordex& program) {
    std::vector<bool> shown;
    // The result has six entries in panel order: index 0 stands for Panel7 and index 5 for
    // Panel12.
    for (int panel = 7; panel <= 12; ++panel) {
        shown.push_back(!program.Control(QStringLiteral("Panel%1").arg(panel))->isHidden());
    }
    return shown;
}

QComboBox* Precision(const Koordex& program) { return program.Control<QComboBox>("ComboBox1"); }
QComboBox* ExtraLists(const Koordex& program) { return program.Control<QComboBox>("ComboBox2"); }

}  // namespace

// Each test builds its own folder and program. The folder is declared first, so the program is
// destroyed before it and never outlives the files it works on.
class KoordexMainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void ControlsSitAtTheirPlaces_data();
    void ControlsSitAtTheirPlaces();
    void WindowLooksAsDesigned();
    void StartState();
    void PrecisionIsReadAtEachPress();
    void RepickingTheSameItemAfterTypingBringsThePanelsBack();
    void InfoOpensOneHelpWindowPerClick();
    void PlaneInputFormRenamesTheButtonsThatStillChooseTheFrames();
    void ClosingAsksEditorsWithUnsavedChanges();
};

// Qt Test runs this before the test of the same name and then calls that test once per row. The
// row's name is the control's object name, so a failure report names the control at fault.
void KoordexMainWindowTest::ControlsSitAtTheirPlaces_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    // Places are relative to the parent. Panel12 hangs on the form but continues the column of
    // Panel10 and Panel11 in GroupBox2: 416 + 296 = 712 and 208 + 176 = 384. The status bar ends
    // at the form's lower edge, 530 + 37 = 567.
    const struct {
        const char* name;
        const char* parent;
        QRect geometry;
    } controls[] = {
        {"Image2", "Form1", {8, 8, 113, 97}},
        {"StaticText5", "Form1", {144, 8, 202, 31}},
        {"StaticText4", "Form1", {144, 48, 477, 20}},
        {"Label2", "Form1", {144, 72, 407, 16}},
        {"Label1", "Form1", {144, 96, 558, 16}},
        {"StaticText8", "Form1", {8, 112, 114, 26}},
        {"Label9", "Form1", {424, 136, 159, 16}},
        {"ComboBox1", "Form1", {632, 128, 161, 24}},
        {"Label10", "Form1", {424, 168, 189, 16}},
        {"ComboBox2", "Form1", {632, 168, 161, 24}},
        {"Label11", "Form1", {16, 168, 209, 16}},
        {"ComboBox3", "Form1", {232, 168, 161, 24}},
        {"GroupBox1", "Form1", {16, 208, 377, 257}},
        {"GroupBox2", "Form1", {416, 208, 377, 257}},
        {"Panel1", "GroupBox1", {16, 32, 33, 49}},
        {"Panel2", "GroupBox1", {16, 112, 33, 49}},
        {"Panel3", "GroupBox1", {16, 192, 33, 49}},
        {"RadioButton1", "GroupBox1", {56, 32, 150, 17}},
        {"RadioButton2", "GroupBox1", {56, 112, 150, 17}},
        {"RadioButton3", "GroupBox1", {56, 192, 150, 17}},
        {"Panel4", "GroupBox2", {24, 32, 33, 49}},
        {"Panel5", "GroupBox2", {24, 112, 33, 49}},
        {"Panel6", "GroupBox2", {24, 192, 33, 49}},
        {"RadioButton4", "GroupBox2", {64, 32, 150, 17}},
        {"RadioButton5", "GroupBox2", {64, 112, 150, 17}},
        {"RadioButton6", "GroupBox2", {64, 192, 150, 17}},
        {"Panel7", "GroupBox2", {216, 16, 73, 33}},
        {"Panel8", "GroupBox2", {216, 96, 73, 33}},
        {"Panel9", "GroupBox2", {216, 176, 73, 33}},
        {"Panel10", "GroupBox2", {296, 16, 73, 33}},
        {"Panel11", "GroupBox2", {296, 96, 73, 33}},
        {"Panel12", "Form1", {712, 384, 73, 33}},
        {"BitBtn1", "Form1", {304, 480, 193, 41}},
        {"BitBtn2", "Form1", {592, 480, 121, 41}},
        {"Panel13", "Form1", {800, 224, 81, 33}},
        {"Panel14", "Form1", {800, 304, 81, 33}},
        {"Panel15", "Form1", {800, 384, 81, 33}},
        {"StatusBar1", "Form1", {0, 530, 888, 37}},
    };
    for (const auto& control : controls) {
        QTest::newRow(control.name) << QString::fromLatin1(control.parent) << control.geometry;
    }
    const struct {
        const char* name;
        const char* parent;
        QPoint place;
    } placed[] = {
        {"Label3", "GroupBox1", {80, 56}}, {"Label4", "GroupBox1", {80, 136}},
        {"Label5", "GroupBox1", {72, 216}}, {"Label7", "GroupBox2", {80, 56}},
        {"Label6", "GroupBox2", {80, 136}}, {"Label8", "GroupBox2", {80, 216}},
    };
    // Labels whose size follows their text: only the place is given (size -1 x -1).
    for (const auto& control : placed) {
        // A rectangle of size -1 x -1 keeps its top left corner and reports a width of -1. The
        // test takes that negative width as the sign to check the place alone.
        QTest::newRow(control.name) << QString::fromLatin1(control.parent)
                                    << QRect(control.place, QSize(-1, -1));
    }
}

void KoordexMainWindowTest::ControlsSitAtTheirPlaces() {
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    WorkFolder folder;
    Koordex program(folder);
    // The tag of the current row is the object name to look up, so a row needs no separate name
    // column.
    QWidget* control = program.Control(QString::fromLatin1(QTest::currentDataTag()));
    // The parent comes first because the geometry below is measured from it: the same numbers
    // under another parent would be another place on the screen.
    QCOMPARE(control->parentWidget()->objectName(), parent);
    if (geometry.width() < 0) {
        QCOMPARE(control->pos(), geometry.topLeft());
        // Comparing with the size hint keeps the check independent of how wide the installed font
        // draws the text.
        QCOMPARE(control->size(), control->sizeHint());  // as large as its text
        // Within its group box, right of its panel.
        QVERIFY(control->geometry().right() < control->parentWidget()->width());
    } else {
        QCOMPARE(control->geometry(), geometry);
    }
}

void KoordexMainWindowTest::WindowLooksAsDesigned() {
    WorkFolder folder;
    Koordex program(folder);
    QWidget* form = program.Form();
    // 816 x 601 with the window's frame was 808 x 567 inside it; 80 more hold the PL-2000
    // panels.
    QCOMPARE(form->size(), QSize(888, 567));
    // Equal minimum and maximum sizes are what keep the user from resizing the window; the fixed
    // places of the controls depend on that.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QCOMPARE(form->pos(), QPoint(260, 174));
    // The two literals join into one title, and the runs of spaces belong to it, since the
    // comparison is exact. The same holds for the padded button and label texts below.
    QCOMPARE(form->windowTitle(), QStringLiteral(" KOORDEX   v. 1.0     (11. Czerwiec 2012)"
                                                 "     transformacje XYZ  ETRF89 - ETRF2000 - ETRF2005"));
    QVERIFY(!form->windowIcon().isNull());
    QVERIFY(!program.Control<QLabel>("Image2")->pixmap().isNull());
    QVERIFY(!program.Control<QPushButton>("BitBtn1")->icon().isNull());
    QCOMPARE(program.Control<QPushButton>("BitBtn1")->text(), QStringLiteral("OBLICZAJ"));
    QCOMPARE(program.Control<QPushButton>("BitBtn2")->text(), QStringLiteral("   Wyjście =>"));
    QCOMPARE(program.Control<QLabel>("StaticText4")->text(),
             QStringLiteral("PROGRAM TRANSFORMACJI WSPÓŁRZĘDNYCH GEOCENTRYCZNYCH  XYZ "));
    QCOMPARE(program.Control<QGroupBox>("GroupBox1")->title(), QStringLiteral("ZBIÓR WEJŚCIOWY"));
    QCOMPARE(program.Control<QGroupBox>("GroupBox2")->title(), QStringLiteral("ZBIÓR WYNIKOWY"));
    QCOMPARE(program.Control<QRadioButton>("RadioButton6")->text(),
             QStringLiteral(" XYZ_2000.1     "));
    QCOMPARE(program.Control<QLabel>("Label5")->text(),
             QStringLiteral(" [ ETRF'2000 / ep. 2011.0  (rekomendowany) ]  "));
    // The text for frame 3 is spelled out once, for the input side. The output side must match
    // that label, so a change of wording has to be made on both.
    QCOMPARE(program.Control<QLabel>("Label8")->text(), program.Control<QLabel>("Label5")->text());
    QVERIFY(!program.Control("Label5")->font().bold());
    QCOMPARE(Background(program.Control("StaticText5")), QColor(0, 255, 255));
    QCOMPARE(program.Control("StaticText8")->cursor().shape(), Qt::WhatsThisCursor);
    QVERIFY(!program.Control("StaticText4")->font().bold());
    QVERIFY(program.Control("Label9")->font().bold());
    QCOMPARE(program.Control<QLabel>("Panel9")->text(), QStringLiteral("BLH_2000"));
    QCOMPARE(program.Control<QLabel>("Panel12")->text(), QStringLiteral("xy92_2000"));
    QCOMPARE(program.Control<QLabel>("Panel15")->text(), QStringLiteral("xy2000_2000"));
    QCOMPARE(program.Control("Panel12")->font().pixelSize(), 11);
    QVERIFY(program.Control("Panel12")->font().bold());
    // Panel1 has no caption; the hand cursor is what tells the user that it can be clicked.
    // ClosingAsksEditorsWithUnsavedChanges uses such a click to open an editor.
    QCOMPARE(program.Control<QLabel>("Panel1")->text(), QString());
    QCOMPARE(program.Control("Panel1")->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(Precision(program)->isEditable());
    QVERIFY(ExtraLists(program)->isEditable());
    // With NoInsert, pressing Enter on typed text adds no item. The list keeps its length, and the
    // item numbers the window works with keep their meaning.
    QCOMPARE(ExtraLists(program)->insertPolicy(), QComboBox::NoInsert);
}

void KoordexMainWindowTest::StartState() {
    WorkFolder folder;
    Koordex program(folder);
    // The status text sits in a label inside the bar and not in the bar's own message, so it is
    // looked up as a child. It ends with the path of this test's folder.
    QCOMPARE(program.Control<QStatusBar>("StatusBar1")->findChild<QLabel*>("StatusBar1Panel")->text(),
             QStringLiteral(" Folder roboczy = ") + QString::fromStdString(folder.Path()));
    QCOMPARE(Precision(program)->currentIndex(), 1);
    QCOMPARE(Precision(program)->currentText(), QStringLiteral("0.0001m"));
    // The box shows a text at start, yet the window is told that no item is chosen. Both halves
    // are checked, as the text alone would suggest a pick.
    QCOMPARE(program.main.View().ComboBox(ui::RoleNumber(ui::koordex::MainControl::ExtraLists))
                 .chosenItem,
             -1);
    QCOMPARE(ExtraLists(program)->currentText(), QStringLiteral("bez dodatków"));
    QCOMPARE(ExtraLists(program)->count(), 8);
    QCOMPARE(ExtraLists(program)->itemText(3), QStringLiteral("BLH oraz  PUW92"));
    QCOMPARE(ExtraLists(program)->itemText(7), QStringLiteral("wszystkie trzy"));
    // No frame is preselected on either side, so a test that wants a run has to click one button
    // in each group first.
    for (int frame = 1; frame <= 3; ++frame) {
        QVERIFY(!program.Control<QRadioButton>(InputButton(frame))->isChecked());
        QVERIFY(!program.Control<QRadioButton>(OutputButton(frame))->isChecked());
    }
    // The parentheses build six copies of one value. Braces would be taken as a list of elements
    // instead.
    QCOMPARE(PanelsShown(program), std::vector<bool>(6, false));
    // Initial colours with no list present.
    QCOMPARE(Background(program.Control("Panel1")), Colour(ui::colours::clActiveBorder));
    // The middle input panel starts in another colour than its two neighbours, so the three are
    // compared one by one and not in a loop.
    QCOMPARE(Background(program.Control("Panel2")), Colour(ui::colours::clInactiveBorder));
    QCOMPARE(Background(program.Control("Panel3")), Colour(ui::colours::clActiveBorder));
    for (const char* panel : {"Panel4", "Panel5", "Panel6"}) {
        QCOMPARE(Background(program.Control(panel)), Colour(ui::colours::clInactiveBorder));
    }
    for (int panel = 7; panel <= 12; ++panel) {
        QCOMPARE(Background(program.Control(QStringLiteral("Panel%1").arg(panel))),
                 QColor(255, 255, 255));
    }
}

// Picks from the real list reach the window at each press; text typed into the box is
// reported as no item, so the precision of the last press stays.
void KoordexMainWindowTest::PrecisionIsReadAtEachPress() {
    WorkFolder folder;
    folder.Write("XYZ_2000", kPoint);
    Koordex program(folder);
    program.Show();
    // Frame 3 serves as input and as output. The result goes to XYZ_2000.1, apart from the input
    // XYZ_2000, so each press reads the same source.
    Click(program.Control("RadioButton3"));
    Click(program.Control("RadioButton6"));
    const struct {
        int item;
        int decimals;
    } presses[] = {{2, 5}, {0, 3}, {2, 5}};
    // The picks leave the starting item 1, go down and come back, so a precision read only once,
    // at start or at the first press, would fail. DecimalsOf looks at the first line, so each run
    // must also replace the old result and not add to it.
    for (const auto& press : presses) {
        PickItem(Precision(program), press.item);
        Click(program.Control("BitBtn1"));
        QCOMPARE(DecimalsOf(folder.Read("XYZ_2000.1")), press.decimals);
    }
    TypeInto(Precision(program), "0.01m");
    const ui::ComboBoxState typed =
        program.main.View().ComboBox(ui::RoleNumber(ui::koordex::MainControl::Precision));
    QCOMPARE(typed.chosenItem, -1);
    QCOMPARE(typed.text, std::string("0.01m"));
    Click(program.Control("BitBtn1"));
    // The last item picked was number 2, which gave 5 decimals, and the typed text has not changed
    // that.
    QCOMPARE(DecimalsOf(folder.Read("XYZ_2000.1")), 5);
    // Three presses in the loop and one after the typing make four closing messages, so the run
    // with the typed text also went through to its end.
    QCOMPARE(program.front.dialogs.MessageTexts().count(QStringLiteral(" KONIEC OBLICZEŃ")), 4);
}

// Qt reports no change when the item it still holds is chosen again: the pick from the list
// must reach the window all the same.
void KoordexMainWindowTest::RepickingTheSameItemAfterTypingBringsThePanelsBack() {
    WorkFolder folder;
    Koordex program(folder);
    program.Show();
    PickItem(ExtraLists(program), 3);
    QCOMPARE(PanelsShown(program), std::vector<bool>(6, true));
    // One character typed: the text is no item's, every panel hides.
    ExtraLists(program)->lineEdit()->end(false);
    QTest::keyClicks(ExtraLists(program)->lineEdit(), "x");
    QCOMPARE(PanelsShown(program), std::vector<bool>(6, false));
    QCOMPARE(ExtraLists(program)->currentIndex(), 3);  // Qt keeps the index meanwhile
    // The same item picked again: its text is back, and the panels follow what the box shows.
    PickItem(ExtraLists(program), 3);
    QCOMPARE(ExtraLists(program)->currentText(), QStringLiteral("BLH oraz  PUW92"));
    QCOMPARE(PanelsShown(program), std::vector<bool>(6, true));
}

void KoordexMainWindowTest::InfoOpensOneHelpWindowPerClick() {
    WorkFolder folder;
    Koordex program(folder);
    program.Show();
    Click(program.Control("StaticText8"));
    Click(program.Control("StaticText8"));
    const auto help = program.ShownHelpWindows();
    // The second click adds a window and does not bring back or replace the first.
    QCOMPARE(help.size(), std::size_t{2});
    QCOMPARE(help[0]->pos(), QPoint(196, 208));  // the transformation program's place
    // The number is tied to the length of the help text: adding or removing a line there changes
    // it.
    QCOMPARE(help[0]->findChild<QPlainTextEdit*>("Memo1")->document()->blockCount(), 176);
}

void KoordexMainWindowTest::ClosingAsksEditorsWithUnsavedChanges() {
    WorkFolder folder;
    Koordex program(folder);
    program.Show();
    Click(program.Control("Panel1"));
    auto editors = program.ShownEditors();
    QCOMPARE(editors.size(), std::size_t{1});
    // The cast is unchecked and holds only while the shown editors are EditorWindow objects. The
    // pointer is read again after the Cancel, which must leave the editor in place.
    auto* text = static_cast<qtui::EditorWindow*>(editors[0])->Text();
    QTest::keyClicks(text, "A 1 2 3");

    qt_tests::ScriptedDialogs& dialogs = program.front.dialogs;
    dialogs.answers.push_back(MessageAnswer::Cancel);
    // This closes the form the way the window system does. The handle exists because Show() has
    // created the native window.
    program.Form()->windowHandle()->close();
    QVERIFY(program.Form()->isVisible());
    QVERIFY(text->Modified());
    // Cancel must stop the whole way out: the form stays, the typed text stays unsaved, and the
    // front end is not told to end the program.
    QCOMPARE(program.front.frontEnd.EndProgramCalls(), 0);

    // The same unsaved text is still there, so the exit button raises the question again. No drops
    // the changes and the program ends exactly once.
    dialogs.answers.push_back(MessageAnswer::No);
    Click(program.Control("BitBtn2"));
    QCOMPARE(program.front.frontEnd.EndProgramCalls(), 1);
    QVERIFY(!program.Form()->isVisible());
    // Both ways out reached the window, which asked each time.
    QCOMPARE(dialogs.MessageTexts(), (QStringList{QStringLiteral("Czy zapisać zmiany ?"),
                                                  QStringLiteral("Czy zapisać zmiany ?")}));
}

// The input form PL-2000 picked in ComboBox3: the radio buttons show the xy2000 lists' names
// and, renamed, still choose their frames for a run by clicks; Panel3 shows and opens
// xy2000_2000.
void KoordexMainWindowTest::PlaneInputFormRenamesTheButtonsThatStillChooseTheFrames() {
    WorkFolder folder;
    // These points have two plane coordinates and no height. In PL-2000 the leading digit of the
    // second one is the zone, so the two lie in zones 7 and 6 and a single run has to handle both.
    folder.Write("xy2000_2000", "P1 5788453.8178 7500835.5228\r\nP2 5737117.7623 6600519.3136\r\n");
    Koordex program(folder);
    program.Show();
    QComboBox* form = program.Control<QComboBox>("ComboBox3");
    QCOMPARE(form->currentText(), QStringLiteral("XYZ"));
    PickItem(form, 3);
    QCOMPARE(program.Control<QRadioButton>("RadioButton1")->text(), QStringLiteral(" xy2000_1989  "));
    QCOMPARE(program.Control<QRadioButton>("RadioButton3")->text(), QStringLiteral(" xy2000_2000  "));
    // The panel's list exists here, so its colour differs from the clActiveBorder that StartState
    // finds in an empty folder.
    QCOMPARE(Background(program.Control("Panel3")), Colour(ui::colours::clInfoBk));
    Click(program.Control("RadioButton3"));
    // RadioButton4 is output frame 1, so the run goes from frame 3 to XYZ_1989.1. The output name
    // stays an XYZ one although the input is a plane list.
    Click(program.Control("RadioButton4"));
    Click(program.Control("BitBtn1"));
    // Comparing the whole list of messages also shows that no question or error came up on the
    // way.
    QCOMPARE(program.front.dialogs.MessageTexts(), QStringList{QStringLiteral(" KONIEC OBLICZEŃ")});
    QVERIFY(folder.Exists("XYZ_1989.1"));
    Click(program.Control("Panel3"));
    const auto editors = program.ShownEditors();
    QCOMPARE(editors.size(), std::size_t{1});
    QCOMPARE(editors[0]->windowTitle(), folder.FilePath("xy2000_2000"));
}

// The macro supplies main() with a QApplication, which widgets need. The moc file is included
// because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(KoordexMainWindowTest)
#include "koordex_main_window_test.moc"
