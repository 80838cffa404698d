// KOORDEX's main window: its controls, the panels lit at start and after runs, the two
// radio groups, the precision and additional-list combo boxes, the outcome messages, the
// panels opening their lists, the help window and the question to the editors at the end.
#include "etrf/app/program_start.h"
#include "etrf/app/unit1_main_window.h"
#include "platform/ui/original_look.h"
#include "program_test_support.h"
#include "windows/list_text_edit.h"
#include "windows/program_window_parts.h"
#include "windows/unit3_help_window.h"
#include "windows/unit4_list_editor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QtTest>

#include <memory>

using etrf::app::TForm1;
using platform::ui::MessageAnswer;
using platform::ui::MessageIcon;
using program_tests::WorkFolder;
using windows::ClickPanel;

namespace {

const QByteArray kPoint = "P1 3664940.5000 1409153.6000 5009571.2000 komentarz\r\n";

QRadioButton* InputButton(TForm1& form, int frame) {
    QRadioButton* buttons[3] = {form.RadioButton1, form.RadioButton2, form.RadioButton3};
    return buttons[frame - 1];
}

QRadioButton* OutputButton(TForm1& form, int frame) {
    QRadioButton* buttons[3] = {form.RadioButton4, form.RadioButton5, form.RadioButton6};
    return buttons[frame - 1];
}

// Decimals of the first coordinate of a result line.
int DecimalsOf(const QByteArray& list) {
    const QStringList lines = program_tests::ListLines(list);
    if (lines.isEmpty()) return -1;
    const QString x = lines[0].split(QLatin1Char(' '), Qt::SkipEmptyParts).value(1);
    return static_cast<int>(x.size() - x.indexOf(QLatin1Char('.')) - 1);
}

std::vector<bool> PanelsShown(TForm1& form) {
    std::vector<bool> shown;
    for (auto* panel : {form.Panel7, form.Panel8, form.Panel9, form.Panel10, form.Panel11,
                        form.Panel12}) {
        shown.push_back(!panel->isHidden());
    }
    return shown;
}

}  // namespace

class KoordexMainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        etrf::app::SetUpApplication();
        scripted_ = std::make_unique<program_tests::ScriptedDialogsInPlace>();
        dialogs_ = &scripted_->dialogs;
    }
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
    void MissingFramesAreTold_data();
    void MissingFramesAreTold();
    void MissingInputListIsTold();
    void PrecisionIsReadAtEachPress();
    void AdditionalListsShowPanels_data();
    void AdditionalListsShowPanels();
    void AdditionalListsChooseWhatTheRunWrites();
    void TypedAdditionalListTextHidesPanelsKeepsChoice();
    void ResultListLightsAtTheNextRun();
    void ListFailureIsTold();
    void PanelOpensItsList_data();
    void PanelOpensItsList();
    void Panel9BeforeAnyRunOpensNewText();
    void InfoOpensOneHelpWindowPerClick();
    void ClosingAsksEditorsWithUnsavedChanges();

private:
    std::unique_ptr<program_tests::ScriptedDialogsInPlace> scripted_;
    windows::testing::ScriptedDialogs* dialogs_ = nullptr;
};

void KoordexMainWindowTest::ControlsSitAtTheirPlaces_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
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
        {"GroupBox1", "Form1", {16, 208, 377, 257}},
        {"GroupBox2", "Form1", {416, 208, 377, 257}},
        {"Panel1", "GroupBox1", {16, 32, 33, 49}},
        {"Panel2", "GroupBox1", {16, 112, 33, 49}},
        {"Panel3", "GroupBox1", {16, 192, 33, 49}},
        {"Panel4", "GroupBox2", {24, 32, 33, 49}},
        {"Panel5", "GroupBox2", {24, 112, 33, 49}},
        {"Panel6", "GroupBox2", {24, 192, 33, 49}},
        {"Panel7", "GroupBox2", {216, 16, 73, 33}},
        {"Panel8", "GroupBox2", {216, 96, 73, 33}},
        {"Panel9", "GroupBox2", {216, 176, 73, 33}},
        {"Panel10", "GroupBox2", {296, 16, 73, 33}},
        {"Panel11", "GroupBox2", {296, 96, 73, 33}},
        {"Panel12", "Form1", {712, 384, 73, 33}},
        {"BitBtn1", "Form1", {304, 480, 193, 41}},
        {"BitBtn2", "Form1", {592, 480, 121, 41}},
        {"StatusBar1", "Form1", {0, 530, 808, 37}},
    };
    for (const auto& control : controls) {
        QTest::newRow(control.name) << QString::fromLatin1(control.parent) << control.geometry;
    }
    const struct {
        const char* name;
        const char* parent;
        QPoint place;
    } placed[] = {
        {"RadioButton1", "GroupBox1", {56, 32}},  {"RadioButton2", "GroupBox1", {56, 112}},
        {"RadioButton3", "GroupBox1", {56, 192}}, {"Label3", "GroupBox1", {80, 56}},
        {"Label4", "GroupBox1", {80, 136}},       {"Label5", "GroupBox1", {72, 216}},
        {"RadioButton4", "GroupBox2", {64, 32}},  {"RadioButton5", "GroupBox2", {64, 112}},
        {"RadioButton6", "GroupBox2", {64, 192}}, {"Label7", "GroupBox2", {80, 56}},
        {"Label6", "GroupBox2", {80, 136}},       {"Label8", "GroupBox2", {80, 216}},
    };
    // Controls whose size follows their text: only the place is given (size -1 x -1).
    for (const auto& control : placed) {
        QTest::newRow(control.name) << QString::fromLatin1(control.parent)
                                    << QRect(control.place, QSize(-1, -1));
    }
}

void KoordexMainWindowTest::ControlsSitAtTheirPlaces() {
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    WorkFolder folder;
    TForm1 form(folder.Path());
    auto* control = form.findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control != nullptr);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    if (geometry.width() < 0) {
        QCOMPARE(control->pos(), geometry.topLeft());
        // Within its group box, right of its panel.
        QVERIFY(control->geometry().right() < control->parentWidget()->width());
    } else {
        QCOMPARE(control->geometry(), geometry);
    }
}

void KoordexMainWindowTest::WindowLooksAsDesigned() {
    WorkFolder folder;
    TForm1 form(folder.Path());
    // 816 x 601 with the window's frame: the client area left inside it.
    QCOMPARE(form.size(), QSize(808, 567));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QCOMPARE(form.pos(), QPoint(260, 174));
    QVERIFY(form.windowTitle().startsWith(QStringLiteral(" KOORDEX   v. 1.0     (11. Czerwiec 2012)")));
    QVERIFY(!form.windowIcon().isNull());
    QVERIFY(!form.Image2->pixmap().isNull());
    QVERIFY(!form.BitBtn1->icon().isNull());
    QCOMPARE(form.BitBtn1->text(), QStringLiteral("OBLICZAJ"));
    QCOMPARE(form.BitBtn2->text(), QStringLiteral("   Wyjście =>"));
    QCOMPARE(form.StaticText4->text(),
             QStringLiteral("PROGRAM TRANSFORMACJI WSPÓŁRZĘDNYCH GEOCENTRYCZNYCH  XYZ "));
    QCOMPARE(form.GroupBox1->title(), QStringLiteral("ZBIÓR WEJŚCIOWY"));
    QCOMPARE(form.GroupBox2->title(), QStringLiteral("ZBIÓR WYNIKOWY"));
    QCOMPARE(form.RadioButton6->text(), QStringLiteral(" XYZ_2000.1     "));
    QCOMPARE(form.Label5->text(), QStringLiteral(" [ ETRF'2000 / ep. 2011.0  (rekomendowany) ]  "));
    QCOMPARE(form.Label8->text(), form.Label5->text());
    QCOMPARE(form.StaticText5->palette().color(QPalette::Window), platform::ui::clAqua());
    QCOMPARE(form.StaticText8->cursor().shape(), Qt::WhatsThisCursor);
    QVERIFY(!form.StaticText4->font().bold());
    QCOMPARE(form.Panel9->text(), QStringLiteral("BLH_2000"));
    QCOMPARE(form.Panel12->text(), QStringLiteral("xy92_2000"));
    QCOMPARE(form.Panel12->font().pixelSize(), 11);
    QCOMPARE(form.Panel1->text(), QString());
}

void KoordexMainWindowTest::StartState() {
    WorkFolder folder;
    TForm1 form(folder.Path());
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("KOORDEX"));
    QCOMPARE(windows::StatusText(form.StatusBar1),
             QStringLiteral(" Folder roboczy = ") + QString::fromStdString(folder.Path()));
    QCOMPARE(form.OutputDecimals(), 4);
    QCOMPARE(form.ExtraListsChosen(), etrf::ExtraLists::None);
    QCOMPARE(form.ComboBox1->currentIndex(), 1);
    QCOMPARE(form.ComboBox1->currentText(), QStringLiteral("0.0001m"));
    QCOMPARE(etrf::app::ChosenItem(form.ComboBox2), -1);
    QCOMPARE(form.ComboBox2->currentText(), QStringLiteral("bez dodatków"));
    QCOMPARE(form.ComboBox2->count(), 4);
    QCOMPARE(form.ComboBox2->itemText(3), QStringLiteral("BLH oraz  PUW92"));
    for (auto* button : {form.RadioButton1, form.RadioButton2, form.RadioButton3,
                         form.RadioButton4, form.RadioButton5, form.RadioButton6}) {
        QVERIFY(!button->isChecked());
    }
    QCOMPARE(PanelsShown(form), std::vector<bool>(6, false));
    // Initial colours with no list present.
    QCOMPARE(form.Panel1->Colour(), platform::ui::clActiveBorder());
    QCOMPARE(form.Panel2->Colour(), platform::ui::clInactiveBorder());
    QCOMPARE(form.Panel3->Colour(), platform::ui::clActiveBorder());
    for (auto* panel : {form.Panel4, form.Panel5, form.Panel6}) {
        QCOMPARE(panel->Colour(), platform::ui::clInactiveBorder());
    }
    for (auto* panel : {form.Panel7, form.Panel8, form.Panel9, form.Panel10, form.Panel11,
                        form.Panel12}) {
        QCOMPARE(panel->Colour(), platform::ui::clWhite());
    }
}

void KoordexMainWindowTest::PanelsLitAtStart_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QList<int>>("lit");
    QTest::newRow("no lists") << QStringList{} << QList<int>{};
    QTest::newRow("one input") << QStringList{"XYZ_2005"} << QList<int>{2};
    QTest::newRow("any letter case") << QStringList{"xyz_1989", "Xyz_2000.1"} << QList<int>{1, 6};
    QTest::newRow("all six") << QStringList{"XYZ_1989", "XYZ_2005", "XYZ_2000", "XYZ_1989.1",
                                            "XYZ_2005.1", "XYZ_2000.1"}
                             << QList<int>{1, 2, 3, 4, 5, 6};
    QTest::newRow("additional lists light nothing")
        << QStringList{"blh_2000", "xy92_2000", "XYZ_2000.2"} << QList<int>{};
}

void KoordexMainWindowTest::PanelsLitAtStart() {
    QFETCH(QStringList, files);
    QFETCH(QList<int>, lit);
    WorkFolder folder;
    for (const QString& name : files) folder.Write(name, kPoint);
    TForm1 form(folder.Path());
    const ClickPanel* panels[6] = {form.Panel1, form.Panel2, form.Panel3,
                                   form.Panel4, form.Panel5, form.Panel6};
    for (int i = 0; i < 6; ++i) {
        QVERIFY2((panels[i]->Colour() == platform::ui::clInfoBk()) == lit.contains(i + 1),
                 qPrintable(QStringLiteral("Panel%1").arg(i + 1)));
    }
}

void KoordexMainWindowTest::MissingFramesAreTold_data() {
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("output");
    QTest::addColumn<QStringList>("messages");
    const QString data = QStringLiteral(" *** ALE OKREŚL NAJPIERW ZBIÓR DANYCH ");
    const QString result = QStringLiteral(" *** ALE OKREŚL NAJPIERW ZBIÓR WYNIKOWY ");
    QTest::newRow("both groups empty") << 0 << 0 << QStringList{data, result};
    QTest::newRow("no input list chosen") << 0 << 2 << QStringList{data};
    QTest::newRow("no result list chosen") << 3 << 0 << QStringList{result};
}

void KoordexMainWindowTest::MissingFramesAreTold() {
    QFETCH(int, input);
    QFETCH(int, output);
    QFETCH(QStringList, messages);
    WorkFolder folder;
    folder.Write("XYZ_2000", kPoint);
    TForm1 form(folder.Path());
    form.show();
    if (input != 0) QTest::mouseClick(InputButton(form, input), Qt::LeftButton);
    if (output != 0) QTest::mouseClick(OutputButton(form, output), Qt::LeftButton);
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    QCOMPARE(dialogs_->MessageTexts(), messages);
    for (const auto& message : dialogs_->messages) {
        QCOMPARE(message.caption, QStringLiteral("KOORDEX"));
        QCOMPARE(message.buttons, platform::ui::MessageButtons::Ok);
    }
    QVERIFY(!folder.Exists("XYZ_2005.1"));
    QCOMPARE(form.Panel3->Colour(), platform::ui::clInfoBk());
}

void KoordexMainWindowTest::MissingInputListIsTold() {
    WorkFolder folder;
    folder.Write("XYZ_2005.1", "old\r\n");
    TForm1 form(folder.Path());
    form.show();
    QTest::mouseClick(form.RadioButton1, Qt::LeftButton);
    QTest::mouseClick(form.RadioButton5, Qt::LeftButton);
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    QCOMPARE(dialogs_->MessageTexts(), QStringList{QStringLiteral(" *** BRAK ZBIORU DANYCH")});
    QCOMPARE(folder.Read("XYZ_2005.1"), QByteArray("old\r\n"));
}

void KoordexMainWindowTest::PrecisionIsReadAtEachPress() {
    WorkFolder folder;
    folder.Write("XYZ_2000", kPoint);
    TForm1 form(folder.Path());
    form.show();
    QTest::mouseClick(form.RadioButton3, Qt::LeftButton);
    QTest::mouseClick(form.RadioButton6, Qt::LeftButton);
    const struct {
        int item;
        int decimals;
    } presses[] = {{-1, 4}, {0, 3}, {2, 5}, {1, 4}, {0, 3}};
    for (const auto& press : presses) {
        if (press.item >= 0) form.ComboBox1->setCurrentIndex(press.item);
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
        QCOMPARE(DecimalsOf(folder.Read("XYZ_2000.1")), press.decimals);
        QCOMPARE(form.OutputDecimals(), press.decimals);
    }
    // Text typed into the box chooses no item: the precision of the last press stays.
    form.ComboBox1->setCurrentIndex(2);
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    form.ComboBox1->lineEdit()->selectAll();
    QTest::keyClicks(form.ComboBox1->lineEdit(), "0.01m");
    QCOMPARE(etrf::app::ChosenItem(form.ComboBox1), -1);
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    QCOMPARE(DecimalsOf(folder.Read("XYZ_2000.1")), 5);
    QCOMPARE(dialogs_->MessageTexts().count(QStringLiteral(" KONIEC OBLICZEŃ")), 7);
}

void KoordexMainWindowTest::AdditionalListsShowPanels_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("extra");
    QTest::addColumn<std::vector<bool>>("shown");
    QTest::newRow("bez dodatków") << 0 << 0 << std::vector<bool>(6, false);
    QTest::newRow("BLH") << 1 << 1 << std::vector<bool>{true, true, true, false, false, false};
    QTest::newRow("PUW_92") << 2 << 2 << std::vector<bool>{false, false, false, true, true, true};
    QTest::newRow("BLH oraz PUW92") << 3 << 3 << std::vector<bool>(6, true);
}

void KoordexMainWindowTest::AdditionalListsShowPanels() {
    QFETCH(int, item);
    QFETCH(int, extra);
    QFETCH(std::vector<bool>, shown);
    WorkFolder folder;
    TForm1 form(folder.Path());
    form.show();
    // From every other choice to this one.
    for (int before = 0; before < 4; ++before) {
        form.ComboBox2->setCurrentIndex(before);
        form.ComboBox2->setCurrentIndex(item);
        QCOMPARE(PanelsShown(form), shown);
        QCOMPARE(static_cast<int>(form.ExtraListsChosen()), extra);
    }
}

void KoordexMainWindowTest::AdditionalListsChooseWhatTheRunWrites() {
    WorkFolder folder;
    folder.Write("XYZ_1989", kPoint);
    TForm1 form(folder.Path());
    form.show();
    QTest::mouseClick(form.RadioButton1, Qt::LeftButton);
    QTest::mouseClick(form.RadioButton6, Qt::LeftButton);
    form.ComboBox2->setCurrentIndex(3);
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    QCOMPARE(program_tests::ListLines(folder.Read("blh_2000")).size(), 4);
    QCOMPARE(program_tests::ListLines(folder.Read("xy92_2000")).size(), 4);

    // Back to none: the panels hide and the next run writes no additional list.
    QFile::remove(folder.FilePath("blh_2000"));
    QFile::remove(folder.FilePath("xy92_2000"));
    form.ComboBox2->setCurrentIndex(0);
    QCOMPARE(PanelsShown(form), std::vector<bool>(6, false));
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    QVERIFY(folder.Exists("XYZ_2000.1"));
    QVERIFY(!folder.Exists("blh_2000"));
    QVERIFY(!folder.Exists("xy92_2000"));

    form.ComboBox2->setCurrentIndex(2);
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    QVERIFY(!folder.Exists("blh_2000"));
    QVERIFY(folder.Exists("xy92_2000"));
}

void KoordexMainWindowTest::TypedAdditionalListTextHidesPanelsKeepsChoice() {
    WorkFolder folder;
    TForm1 form(folder.Path());
    form.show();
    form.ComboBox2->setCurrentIndex(1);
    form.ComboBox2->lineEdit()->selectAll();
    QTest::keyClicks(form.ComboBox2->lineEdit(), "cos");
    QCOMPARE(PanelsShown(form), std::vector<bool>(6, false));
    QCOMPARE(form.ExtraListsChosen(), etrf::ExtraLists::Blh);
}

void KoordexMainWindowTest::ResultListLightsAtTheNextRun() {
    WorkFolder folder;
    folder.Write("XYZ_1989", kPoint);
    TForm1 form(folder.Path());
    form.show();
    QTest::mouseClick(form.RadioButton1, Qt::LeftButton);
    QTest::mouseClick(form.RadioButton5, Qt::LeftButton);
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    QVERIFY(folder.Exists("XYZ_2005.1"));
    QCOMPARE(form.Panel1->Colour(), platform::ui::clInfoBk());
    QCOMPARE(form.Panel5->Colour(), platform::ui::clInactiveBorder());
    QCOMPARE(dialogs_->MessageTexts(), QStringList{QStringLiteral(" KONIEC OBLICZEŃ")});
    QCOMPARE(dialogs_->messages[0].caption, QStringLiteral("KOORDEX"));

    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    QCOMPARE(form.Panel5->Colour(), platform::ui::clInfoBk());
    // Highlighting is only ever added.
    QFile::remove(folder.FilePath("XYZ_1989"));
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    QCOMPARE(dialogs_->MessageTexts().back(), QStringLiteral(" *** BRAK ZBIORU DANYCH"));
    QCOMPARE(form.Panel1->Colour(), platform::ui::clInfoBk());
}

void KoordexMainWindowTest::ListFailureIsTold() {
    WorkFolder folder;
    folder.Write("XYZ_1989", kPoint);
    folder.MakeFolder("XYZ_2000.1");
    TForm1 form(folder.Path());
    form.show();
    QTest::mouseClick(form.RadioButton1, Qt::LeftButton);
    QTest::mouseClick(form.RadioButton6, Qt::LeftButton);
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    QCOMPARE(dialogs_->messages.size(), std::size_t{1});
    QCOMPARE(dialogs_->messages[0].icon, MessageIcon::Error);
    QCOMPARE(dialogs_->messages[0].caption, QStringLiteral("KOORDEX"));
    QVERIFY2(dialogs_->messages[0].text.contains(QStringLiteral("XYZ_2000.1")),
             qPrintable(dialogs_->messages[0].text));
}

void KoordexMainWindowTest::PanelOpensItsList_data() {
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("stored");  // the name the list has on disk
    const char* stored[12] = {"XYZ_1989",   "XYZ_2005",   "xyz_2000",  "XYZ_1989.1",
                              "XYZ_2005.1", "XYZ_2000.1", "blh_1989",  "blh_2005",
                              "blh_2000",   "xy92_1989",  "xy92_2005", "XY92_2000"};
    for (int i = 0; i < 12; ++i) {
        QTest::addRow("Panel%d", i + 1) << i + 1 << QString::fromLatin1(stored[i]);
    }
}

void KoordexMainWindowTest::PanelOpensItsList() {
    QFETCH(int, panel);
    QFETCH(QString, stored);
    WorkFolder folder;
    const QStringList lists = {"XYZ_1989",   "XYZ_2005",   "xyz_2000",  "XYZ_1989.1",
                               "XYZ_2005.1", "XYZ_2000.1", "blh_1989",  "blh_2005",
                               "blh_2000",   "xy92_1989",  "xy92_2005", "XY92_2000"};
    for (const QString& name : lists) {
        folder.Write(name, ("list " + name + "\r\n").toLatin1());
    }
    TForm1 form(folder.Path());
    form.show();
    form.ComboBox2->setCurrentIndex(3);  // panels 7 to 12 shown
    QTest::mouseClick(form.findChild<ClickPanel*>(QStringLiteral("Panel%1").arg(panel)),
                      Qt::LeftButton);
    const auto editors = program_tests::ShownEditors();
    QCOMPARE(editors.size(), std::size_t{1});
    QCOMPARE(editors[0]->Caption(), folder.FilePath(stored));
    QCOMPARE(editors[0]->Memo1->Bytes(), ("list " + stored + "\r\n").toLatin1());
}

void KoordexMainWindowTest::Panel9BeforeAnyRunOpensNewText() {
    WorkFolder folder;
    folder.Write("XYZ_1989", kPoint);
    TForm1 form(folder.Path());
    form.show();
    form.ComboBox2->setCurrentIndex(1);
    QTest::mouseClick(form.Panel9, Qt::LeftButton);
    auto editors = program_tests::ShownEditors();
    QCOMPARE(editors.size(), std::size_t{1});
    QCOMPARE(editors[0]->Caption(), folder.FilePath("BLH_2000"));
    QCOMPARE(editors[0]->Memo1->Bytes(), QByteArray(" "));
    QVERIFY(!editors[0]->Modified());

    // After a run has written it (in lower case), the same panel opens what was written.
    QTest::mouseClick(form.RadioButton1, Qt::LeftButton);
    QTest::mouseClick(form.RadioButton6, Qt::LeftButton);
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    QTest::mouseClick(form.Panel9, Qt::LeftButton);
    editors = program_tests::ShownEditors();
    QCOMPARE(editors.size(), std::size_t{2});
    QCOMPARE(editors[1]->Caption(), folder.FilePath("blh_2000"));
    QCOMPARE(editors[1]->Memo1->Bytes(), folder.Read("blh_2000"));
}

void KoordexMainWindowTest::InfoOpensOneHelpWindowPerClick() {
    WorkFolder folder;
    TForm1 form(folder.Path());
    form.show();
    QTest::mouseClick(form.StaticText8, Qt::LeftButton);
    QTest::mouseClick(form.StaticText8, Qt::LeftButton);
    const auto help = program_tests::ShownHelpWindows();
    QCOMPARE(help.size(), std::size_t{2});
    QCOMPARE(help[0]->pos(), QPoint(196, 208));  // the transformation program's place
}

void KoordexMainWindowTest::ClosingAsksEditorsWithUnsavedChanges() {
    WorkFolder folder;
    TForm1 form(folder.Path());
    form.show();
    QTest::mouseClick(form.Panel1, Qt::LeftButton);
    auto editors = program_tests::ShownEditors();
    QCOMPARE(editors.size(), std::size_t{1});
    QTest::keyClicks(editors[0]->Memo1, "A 1 2 3");

    dialogs_->answers.push_back(MessageAnswer::Cancel);
    QVERIFY(!form.close());
    QVERIFY(form.isVisible());
    QVERIFY(editors[0]->Modified());

    dialogs_->answers.push_back(MessageAnswer::No);
    QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
    QVERIFY(!form.isVisible());
    QCOMPARE(dialogs_->MessageTexts(), (QStringList{QStringLiteral("Czy zapisać zmiany ?"),
                                                    QStringLiteral("Czy zapisać zmiany ?")}));
    QVERIFY(!folder.Exists("XYZ_1989"));
}

QTEST_MAIN(KoordexMainWindowTest)
#include "koordex_main_window_test.moc"
