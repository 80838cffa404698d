// Find next in the find dialog, printing on pages, the bold toggle, the font dialog and the
// character size controls of the editor window, driven as a user drives them.
#include "editor_fixture.h"
#include "qt/find_dialog.h"
#include "qt/look.h"

#include <QDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextBlock>

#include <cmath>
#include <memory>

using qt_tests::ActionOf;
using qt_tests::ButtonOf;
using qt_tests::Click;
using qt_tests::EditorFixture;
using qtui::EditorWindow;
using ui::MessageButtons;
using ui::MessageIcon;

namespace {

QLineEdit* FindText(EditorWindow* editor) {
    return editor->Find()->findChild<QLineEdit*>("FindText");
}

QPushButton* FindNextButton(EditorWindow* editor) {
    return editor->Find()->findChild<QPushButton*>("FindNextButton");
}

// The find dialog shown from the toolbar with `text` to find.
void LookFor(EditorWindow* editor, const QString& text) {
    Click(ButtonOf(editor, "SpeedButton5"));
    FindText(editor)->setText(text);
}

void PressFindNext(EditorWindow* editor) { Click(FindNextButton(editor)); }

ui::TextSelection SelectionOf(EditorWindow* editor) { return editor->Text()->Selection(); }

QSlider* TrackBar(EditorWindow* editor) { return editor->findChild<QSlider*>("TrackBar1"); }
QLineEdit* SizeBox(EditorWindow* editor) { return editor->findChild<QLineEdit*>("Edit1"); }

void EnterSize(EditorWindow* editor, const QString& text) {
    SizeBox(editor)->setFocus();
    SizeBox(editor)->selectAll();
    QTest::keyClicks(SizeBox(editor), text);
    QTest::keyClick(SizeBox(editor), Qt::Key_Return);
}

QString Run(const char* program, const QStringList& arguments) {
    QProcess process;
    process.start(QString::fromUtf8(program), arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool HavePdfTools() {
    return QFileInfo(QString::fromUtf8(PDFTOTEXT_PROGRAM)).isExecutable() &&
           QFileInfo(QString::fromUtf8(PDFINFO_PROGRAM)).isExecutable();
}

struct Word {
    QString text;
    double xMin, xMax;
    int page;
};

// Words of the PDF with their place on the page, in points, from pdftotext -bbox.
std::vector<Word> WordsOf(const QString& pdf) {
    const QString html = Run(PDFTOTEXT_PROGRAM, {"-bbox", pdf, "-"});
    std::vector<Word> words;
    int page = 0;
    static const QRegularExpression line(
        R"re(<page |<word xMin="([0-9.]+)" yMin="[-0-9.]+" xMax="([0-9.]+)" yMax="[-0-9.]+">([^<]*)</word>)re");
    for (auto it = line.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        if (match.captured(0).startsWith("<page")) {
            ++page;
            continue;
        }
        words.push_back({match.captured(3), match.captured(1).toDouble(),
                         match.captured(2).toDouble(), page});
    }
    return words;
}

ui::Font BoldItalicTimes() {
    ui::Font font = ui::PointFont("Times New Roman", 11, true);
    font.italic = true;
    font.underline = true;
    return font;
}

}  // namespace

class EditorFindPrintSizeTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EditorFixture> fx;

    EditorWindow* EditorWith(const QByteArray& bytes) { return fx->OpenList("BL", bytes); }

    void ExpectNotFoundOnce() {
        QCOMPARE(fx->dialogs.messages.size(), size_t(1));
        const ui::Message& message = fx->dialogs.messages.front();
        QCOMPARE(message.text, std::string("Nie można odnaleźć łańcucha"));
        QCOMPARE(message.caption, std::string("Informacja"));
        QCOMPARE(message.buttons, MessageButtons::Ok);
        QCOMPARE(message.icon, MessageIcon::None);
    }

private slots:
    void init() { fx = std::make_unique<EditorFixture>(); }
    void cleanup() {
        QCOMPARE(fx->dialogs.unexpected, 0);
        fx.reset();
    }

    void findNextResumesOnePastTheHit() {
        EditorWindow* editor = EditorWith("abab");
        LookFor(editor, "ab");
        QVERIFY(editor->Find()->isVisible());
        PressFindNext(editor);
        QCOMPARE(SelectionOf(editor), (ui::TextSelection{0, 2}));
        QVERIFY(fx->dialogs.messages.empty());
        PressFindNext(editor);  // from position 3: the second "ab" is passed over
        ExpectNotFoundOnce();
        QCOMPARE(SelectionOf(editor), (ui::TextSelection{0, 2}));
        PressFindNext(editor);  // no wrap-around
        QCOMPARE(fx->dialogs.messages.size(), size_t(2));
    }

    void findNextCountsLineBreaksAsTwoCharacters() {
        // "ab" right after a line break is found: one past the hit lands on the LF.
        EditorWindow* editor = EditorWith("ab\r\nab\r\nxab");
        ActionOf(editor, "Znajd2")->trigger();
        FindText(editor)->setText("ab");
        for (int start : {0, 4, 9}) {
            PressFindNext(editor);
            QCOMPARE(SelectionOf(editor), (ui::TextSelection{start, 2}));
            QCOMPARE(editor->Text()->textCursor().selectedText(), QString("ab"));
        }
        QVERIFY(fx->dialogs.messages.empty());
        PressFindNext(editor);
        ExpectNotFoundOnce();
        // The same in a list with lone LF line ends: positions still count two.
        EditorWindow* lf = fx->OpenList("lf", "ab\nab\n");
        LookFor(lf, "ab");
        PressFindNext(lf);
        PressFindNext(lf);
        QCOMPARE(SelectionOf(lf).start, 4);
    }

    void findNextStartsAtTheBeginningWhenTheSelectionIsElsewhere() {
        EditorWindow* editor = EditorWith("xx ab\r\nab yy");
        LookFor(editor, "ab");
        editor->Text()->Select({9, 2});  // "yy"
        PressFindNext(editor);
        QCOMPARE(SelectionOf(editor).start, 3);
        editor->Text()->Select({8, 0});  // caret after the second "ab"'s "a"
        PressFindNext(editor);
        QCOMPARE(SelectionOf(editor).start, 3);
        QVERIFY(fx->dialogs.messages.empty());
    }

    void findNextIsCaseSensitive() {
        EditorWindow* editor = EditorWith("BL\r\nbL Bl bl");
        LookFor(editor, "bl");
        PressFindNext(editor);
        QCOMPARE(SelectionOf(editor).start, 10);
        EditorWindow* upper = fx->OpenList("upper", "BL 1\r\nBL 2\r\n");
        LookFor(upper, "bl");
        PressFindNext(upper);
        ExpectNotFoundOnce();
        QCOMPARE(SelectionOf(upper).length, 0);
    }

    void findsPolishLettersAndCountsThemAsOneCharacter() {
        EditorWindow* editor = EditorWith("Z\xB3oty \xA3\xF3" "d\x9F\r\n\xA3\xF3" "d\x9F");
        LookFor(editor, QString::fromUtf8("Łódź"));
        PressFindNext(editor);
        QCOMPARE(SelectionOf(editor), (ui::TextSelection{6, 4}));
        PressFindNext(editor);
        QCOMPARE(SelectionOf(editor), (ui::TextSelection{12, 4}));
    }

    void theFindDialogIsModelessAndKeepsItsText() {
        EditorWindow* editor = EditorWith("12 ab 34 ab");
        Click(ButtonOf(editor, "SpeedButton5"));
        qtui::FindDialog* dialog = editor->Find();
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());
        QCOMPARE(dialog->windowTitle(), QString("Znajdowanie"));
        QVERIFY(!FindNextButton(editor)->isEnabled());  // nothing to find yet
        QTest::keyClicks(FindText(editor), "ab");
        PressFindNext(editor);
        QCOMPARE(SelectionOf(editor).start, 3);
        QTest::keyClick(FindText(editor), Qt::Key_Return);  // Enter is Find Next
        QCOMPARE(SelectionOf(editor).start, 9);
        Click(dialog->findChild<QPushButton*>("CancelButton"));
        QVERIFY(!dialog->isVisible());
        ActionOf(editor, "Znajd2")->trigger();
        QVERIFY(dialog->isVisible());
        QCOMPARE(FindText(editor)->text(), QString("ab"));
        QTest::keyClick(FindText(editor), Qt::Key_Escape);  // Escape is Cancel
        QVERIFY(!dialog->isVisible());
        Click(ButtonOf(editor, "SpeedButton5"));
        Click(ButtonOf(editor, "SpeedButton12"));  // closing the editor takes its find dialog along
        QVERIFY(!editor->isVisible());
        QVERIFY(!dialog->isVisible());
    }

    void sizeFromTheEditBox_data() {
        QTest::addColumn<int>("positionBefore");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("sizeAfter");
        QTest::addColumn<QString>("boxAfter");
        QTest::newRow("25 is refused") << 8 << "25" << 8 << "8";
        QTest::newRow("2 is refused") << 8 << "2" << 8 << "8";
        QTest::newRow("4 at 8 gives 5") << 8 << "4" << 5 << "5";
        QTest::newRow("4 at 5 changes nothing") << 5 << "4" << 5 << "4";
        QTest::newRow("3 at 5 changes nothing") << 5 << "3" << 5 << "3";
        QTest::newRow("12") << 8 << "12" << 12 << "12";
        QTest::newRow("20") << 8 << "20" << 20 << "20";
        QTest::newRow("8 at 8") << 8 << "8" << 8 << "8";
    }

    void sizeFromTheEditBox() {
        QFETCH(int, positionBefore);
        QFETCH(QString, typed);
        QFETCH(int, sizeAfter);
        QFETCH(QString, boxAfter);
        EditorWindow* editor = EditorWith("1 2 3\r\n");
        TrackBar(editor)->setValue(positionBefore);  // as a drag of the track bar does
        EnterSize(editor, typed);
        QCOMPARE(TrackBar(editor)->value(), sizeAfter);
        QCOMPARE(editor->Text()->font().pointSize(), sizeAfter);
        QCOMPARE(qt_tests::EditorOf(*fx, editor).DisplayFont().font.size, sizeAfter);
        QCOMPARE(SizeBox(editor)->text(), boxAfter);
        QVERIFY(fx->dialogs.messages.empty());
    }

    void sizeBoxActsOnEnterOnlyAndRefusesNonNumbers() {
        EditorWindow* editor = EditorWith("1 2 3\r\n");
        SizeBox(editor)->selectAll();
        QTest::keyClicks(SizeBox(editor), "12");
        QCOMPARE(editor->Text()->font().pointSize(), 8);  // no Enter yet
        EnterSize(editor, "1x");
        QCOMPARE(fx->dialogs.messages.size(), size_t(1));
        QCOMPARE(fx->dialogs.messages[0].icon, MessageIcon::Error);
        QCOMPARE(fx->dialogs.messages[0].text, std::string("'1x' nie jest poprawną wartością całkowitą"));
        QCOMPARE(TrackBar(editor)->value(), 8);
        QCOMPARE(editor->Text()->font().pointSize(), 8);
        QCOMPARE(SizeBox(editor)->text(), QString("1x"));
    }

    void trackBarSetsTheSizeAndGivesTheFocusBack() {
        EditorWindow* editor = EditorWith("1 2 3\r\n");
        QSlider* bar = TrackBar(editor);
        QCOMPARE(bar->minimum(), 5);
        QCOMPARE(bar->maximum(), 20);
        QCOMPARE(bar->tickInterval(), 3);
        QCOMPARE(bar->tickPosition(), QSlider::TicksBelow);
        QCOMPARE(SizeBox(editor)->text(), QString("8"));
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(bar->value(), 9);
        QCOMPARE(editor->Text()->font().pointSize(), 9);
        QCOMPARE(SizeBox(editor)->text(), QString("9"));
        QCOMPARE(editor->focusWidget(), static_cast<QWidget*>(editor->Text()));
    }

    void boldToggleAfterABoldItalicFont() {
        EditorWindow* editor = EditorWith("1 2 3\r\n");
        const ui::FontChoice chosen{BoldItalicTimes(), ui::colours::clNavy};
        fx->dialogs.fonts = {chosen};
        Click(ButtonOf(editor, "SpeedButton11"));
        // The dialog starts from its own font, not from the display font.
        QCOMPARE(fx->dialogs.fontStarts.size(), size_t(1));
        QCOMPARE(fx->dialogs.fontStarts[0].font, ui::PointFont("MS Sans Serif", 8));
        QCOMPARE(editor->Text()->font().family(), QString("Liberation Serif"));
        QCOMPARE(editor->Text()->font().pointSize(), 11);
        // The chosen colour is the colour of the text.
        QCOMPARE(editor->Text()->palette().color(QPalette::Active, QPalette::Text),
                 QColor(0, 0, 128));
        QCOMPARE(editor->Text()->palette().color(QPalette::Inactive, QPalette::Text),
                 QColor(0, 0, 128));
        QCOMPARE(TrackBar(editor)->value(), 8);  // the size controls are not updated
        QCOMPARE(SizeBox(editor)->text(), QString("8"));

        Click(ButtonOf(editor, "SpeedButton6"));
        QFont font = editor->Text()->font();
        QVERIFY(font.bold());
        QVERIFY(!font.italic());
        QVERIFY(!font.underline());
        Click(ButtonOf(editor, "SpeedButton6"));
        font = editor->Text()->font();
        QVERIFY(!font.bold());
        QVERIFY(!font.italic());
        Click(ButtonOf(editor, "SpeedButton6"));
        QVERIFY(editor->Text()->font().bold());

        // The next use starts from the font last chosen in the dialog.
        fx->dialogs.fonts = {std::nullopt};
        Click(ButtonOf(editor, "SpeedButton11"));
        QCOMPARE(fx->dialogs.fontStarts[1], chosen);
        QVERIFY(editor->Text()->font().bold() && !editor->Text()->font().italic());
    }

    void printsALongListOnPagesWithTheIndentAndTheTitle() {
        if (!HavePdfTools()) QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
        QByteArray list;
        for (int i = 1; i <= 150; ++i) list += "PUNKT" + QByteArray::number(i) + " 52 10 0.1\r\n";
        QByteArray longLine;
        for (int i = 1; i <= 60; ++i) longLine += "W" + QByteArray::number(i) + " ";
        list += longLine + "\r\nKONIEC\r\n";
        EditorWindow* editor = fx->OpenList("blh_e.1", list);
        TrackBar(editor)->setValue(12);
        const QString pdf = fx->folder.FilePath("print.pdf");
        fx->dialogs.pdfFiles = {pdf};
        Click(ButtonOf(editor, "SpeedButton2"));
        QVERIFY(fx->dialogs.messages.empty());

        const QString info = Run(PDFINFO_PROGRAM, {pdf});
        QVERIFY2(info.contains(QRegularExpression("Title:\\s+blh_e.1\\n")), qPrintable(info));
        const auto pages = QRegularExpression("Pages:\\s+(\\d+)").match(info);
        QVERIFY(pages.hasMatch());
        QVERIFY2(pages.captured(1).toInt() >= 3, qPrintable(info));  // 152 lines at 12 pt

        const std::vector<Word> words = WordsOf(pdf);
        QVERIFY(!words.empty());
        QCOMPARE(words.front().text, QString("PUNKT1"));
        QCOMPARE(words.front().page, 1);
        QCOMPARE(words.back().text, QString("KONIEC"));
        QVERIFY(words.back().page >= 3);
        int longLineWords = 0;
        for (const Word& word : words) {
            if (word.text.startsWith("W")) ++longLineWords;
            // Every word stays on the A4 page; lines start at the 35-point indent.
            QVERIFY2(word.xMax <= 595.0, qPrintable(word.text));
            QVERIFY2(word.xMin >= 35.0 - 0.5, qPrintable(word.text));
        }
        QCOMPARE(longLineWords, 60);  // wrapped, not cut
        QVERIFY(std::abs(words.front().xMin - 35.0) < 0.5);
        // The display font's size: six characters of 12-point Liberation Mono, 0.6 em each.
        QVERIFY(std::abs((words.front().xMax - words.front().xMin) - 6 * 7.2) < 0.5);
        // The long line wraps, and its continuation lines keep the indent.
        const auto atIndent = std::count_if(words.begin(), words.end(), [](const Word& w) {
            return w.text.startsWith("W") && std::abs(w.xMin - 35.0) < 0.5;
        });
        QVERIFY2(atIndent >= 3, qPrintable(QString::number(atIndent)));
    }

    void cancelledPrintDialogPrintsNothing() {
        EditorWindow* editor = EditorWith("1 2 3\r\n");
        fx->dialogs.pdfFiles = {std::nullopt};
        ActionOf(editor, "Drukuj1")->trigger();
        QCOMPARE(fx->folder.Entries(), QStringList{"BL"});
        QVERIFY(fx->dialogs.messages.empty());
        // The job was made before the dialog: the text, the display font, the indent.
        QCOMPARE(fx->dialogs.printJobs.size(), size_t(1));
        const ui::PrintJob& job = fx->dialogs.printJobs[0];
        QCOMPARE(job.title, std::string("BL"));
        QCOMPARE(job.lines, (std::vector<std::string>{"1 2 3", ""}));
        QCOMPARE(job.font.font, ui::PointFont("Courier New", 8));
        QCOMPARE(job.indentTwips, 700);
    }

    void eachWindowKeepsItsPrintChoices() {
        EditorWindow* first = EditorWith("1\r\n");
        EditorWindow* second = fx->OpenList("other", "2\r\n");
        fx->dialogs.pdfFiles = {fx->folder.FilePath("a.pdf"), fx->folder.FilePath("b.pdf"),
                                fx->folder.FilePath("c.pdf")};
        Click(ButtonOf(first, "SpeedButton2"));
        Click(ButtonOf(second, "SpeedButton2"));
        Click(ButtonOf(first, "SpeedButton2"));
        QCOMPARE(fx->dialogs.printers.size(), size_t(3));
        QCOMPARE(fx->dialogs.printers[2], fx->dialogs.printers[0]);
        QVERIFY(fx->dialogs.printers[1] != fx->dialogs.printers[0]);
        QVERIFY(fx->folder.Exists("c.pdf"));
    }

    void printerFailureIsReportedInPolish() {
        EditorWindow* editor = EditorWith("1 2 3\r\n");
        fx->dialogs.pdfFiles = {fx->folder.FilePath("no_such_folder/print.pdf")};
        Click(ButtonOf(editor, "SpeedButton2"));
        QCOMPARE(fx->dialogs.messages.size(), size_t(1));
        QCOMPARE(fx->dialogs.messages[0].icon, MessageIcon::Error);
        QCOMPARE(fx->dialogs.messages[0].caption, std::string("Ravora"));
        QCOMPARE(fx->dialogs.messages[0].text, std::string("Drukarka nie może rozpocząć wydruku."));
    }

    void trackBarThumbIsElevenPixelsLong() {
        // The thumb's length across the track, as the original's ThumbLength gives it, as
        // drawn: its run of pixels read from the slider's picture in a column inside the
        // thumb clear of its centre (where a tick mark lies below). The tick marks stay.
        EditorWindow* editor = EditorWith("1\r\n");
        QSlider* bar = TrackBar(editor);
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.tickPosition = bar->tickPosition();
        option.tickInterval = bar->tickInterval();
        option.subControls = QStyle::SC_All;
        const QRect thumb =
            bar->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, bar);
        QVERIFY(bar->rect().contains(thumb));
        const QImage picture = bar->grab().toImage();
        const int column = thumb.left() + thumb.width() / 4;
        const QRgb background = picture.pixel(column, 0);
        int top = thumb.center().y();
        while (top > 0 && picture.pixel(column, top - 1) != background) --top;
        int bottom = thumb.center().y();
        while (bottom + 1 < picture.height() && picture.pixel(column, bottom + 1) != background) {
            ++bottom;
        }
        QCOMPARE(bottom - top + 1, 11);
        QCOMPARE(bar->tickPosition(), QSlider::TicksBelow);
        QVERIFY(bar->styleSheet().isEmpty());
    }
};

QTEST_MAIN(EditorFindPrintSizeTest)
#include "editor_find_print_size_test.moc"
