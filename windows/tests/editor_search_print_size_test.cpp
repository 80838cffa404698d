// Find next, printing through the print copy, the bold toggle and the character size
// controls of the editor window, driven as a user drives them.
#include "editor_fixture.h"
#include "platform/ui/qt_dialogs.h"
#include "windows/list_text_edit.h"
#include "windows/open_list_in_editor.h"
#include "windows/unit4_list_editor.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

using platform::ui::FontChoice;
using platform::ui::MessageButtons;
using platform::ui::MessageIcon;
using windows::OpenListInEditor;
using windows::TForm4;
using windows::testing::EditorFixture;
using windows::testing::ScriptedFindDialog;

namespace {

void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

ScriptedFindDialog* FindDialogOf(TForm4* editor) {
    return qobject_cast<ScriptedFindDialog*>(editor->fd1);
}

// Selecting the whole box first makes the typed text replace the old number: with 8 in the box,
// typing 12 gives 12 and not 812 or 128. Return is what hands the number over.
void EnterSize(TForm4* editor, const QString& text) {
    editor->Edit1->setFocus();
    editor->Edit1->selectAll();
    QTest::keyClicks(editor->Edit1, text);
    QTest::keyClick(editor->Edit1, Qt::Key_Return);
}

// Runs a tool to its end and gives its output. A tool that does not start, runs longer than 60
// seconds or exits with a code other than 0 gives an empty text, so the callers' checks on the
// output fail instead of hanging.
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
    double x_min, x_max;
    int page;
};

// Words of the PDF with their place on the page, in points, from pdftotext -bbox.
std::vector<Word> WordsOf(const QString& pdf) {
    const QString html = Run(PDFTOTEXT_PROGRAM, {"-bbox", pdf, "-"});
    std::vector<Word> words;
    int page = 0;
    // Two kinds of match in document order: a page start, or a word with its edges and text. The
    // order is what ties a word to its page, since the word element does not name one.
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

}  // namespace

// Each test function, and each row of a data-driven one, gets a new fixture, so message counts
// start afresh and a list written by one test is not seen by the next.
class EditorSearchPrintSizeTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EditorFixture> fx;

    // The name is the same on each call, so a second call in one test overwrites the file of the
    // first; the earlier editor keeps the text it has already loaded.
    TForm4* EditorWith(const QByteArray& bytes) {
        return OpenListInEditor(fx->WriteList("BL", bytes));
    }

    // Counts the messages since the test began, so it fits just the first miss of a test; a second
    // miss has to be counted by the caller. A failed QCOMPARE here leaves this helper, not the
    // calling test, which goes on.
    void ExpectNotFoundOnce() {
        QCOMPARE(fx->dialogs.messages.size(), size_t(1));
        const auto& message = fx->dialogs.messages.front();
        QCOMPARE(message.text, QString::fromUtf8("Nie można odnaleźć łańcucha"));
        QCOMPARE(message.caption, QString("Informacja"));
        QCOMPARE(message.buttons, MessageButtons::Ok);
        QCOMPARE(message.icon, MessageIcon::None);
    }

private slots:
    void init() { fx = std::make_unique<EditorFixture>(); }
    void cleanup() {
        QCOMPARE(fx->dialogs.unexpected, 0);
        fx.reset();
    }

    // Find next resumes at start + length + 1. The first hit in "abab" is at 0 with length 2, so
    // the next search begins at 0 + 2 + 1 = 3, while the second "ab" begins at 2. A miss leaves
    // the old selection standing, which is why pressing again gives the same miss.
    void findNextResumesOnePastTheHit() {
        TForm4* editor = EditorWith("abab");
        Click(editor->SpeedButton5);
        ScriptedFindDialog* fd1 = FindDialogOf(editor);
        QCOMPARE(fd1->shows, 1);
        fd1->text = "ab";
        fd1->PressFindNext();
        QCOMPARE(editor->Memo1->SelStart(), 0);
        QCOMPARE(editor->Memo1->SelLength(), 2);
        QVERIFY(fx->dialogs.messages.empty());
        fd1->PressFindNext();  // from position 3: the second "ab" is passed over
        ExpectNotFoundOnce();
        QCOMPARE(editor->Memo1->SelStart(), 0);
        QCOMPARE(editor->Memo1->SelLength(), 2);
        fd1->PressFindNext();  // no wrap-around
        QCOMPARE(fx->dialogs.messages.size(), size_t(2));
    }

    // With CR and LF both counted, the hits stand at 0, 4 and 9. After the hit at 4 the search
    // resumes at 4 + 2 + 1 = 7, the LF before "xab"; after the one at 9 it would resume at 12,
    // past the end at 11, so the fourth press reports a miss.
    void findNextCountsLineBreaksAsTwoCharacters() {
        // "ab" right after a line break is found: one past the hit lands on the LF.
        TForm4* editor = EditorWith("ab\r\nab\r\nxab");
        editor->Znajd2->trigger();
        ScriptedFindDialog* fd1 = FindDialogOf(editor);
        fd1->text = "ab";
        const int expected_starts[] = {0, 4, 9};
        for (int start : expected_starts) {
            fd1->PressFindNext();
            QCOMPARE(editor->Memo1->SelStart(), start);
            QCOMPARE(editor->Memo1->SelLength(), 2);
            QCOMPARE(editor->Memo1->textCursor().selectedText(), QString("ab"));
        }
        QVERIFY(fx->dialogs.messages.empty());
        fd1->PressFindNext();
        ExpectNotFoundOnce();
        // The same in a list with lone LF line ends: positions still count two.
        TForm4* lf = EditorWith("ab\nab\n");
        // The find dialog exists from the opening of the editor, so it can be driven without being
        // shown.
        auto* fd = FindDialogOf(lf);
        fd->text = "ab";
        fd->PressFindNext();
        fd->PressFindNext();
        QCOMPARE(lf->Memo1->SelStart(), 4);
    }

    // Both selections begin behind the start of the second "ab" at 7, so a search going on from
    // there would find nothing. Landing on 3 shows that a selection other than a hit sends the
    // search back to the top.
    void findNextStartsAtTheBeginningWhenTheSelectionIsElsewhere() {
        TForm4* editor = EditorWith("xx ab\r\nab yy");
        ScriptedFindDialog* fd1 = FindDialogOf(editor);
        fd1->text = "ab";
        editor->Memo1->SetSel(9, 2);  // "yy"
        fd1->PressFindNext();
        QCOMPARE(editor->Memo1->SelStart(), 3);
        editor->Memo1->SetSel(8, 0);  // caret after the second "ab"'s "a"
        fd1->PressFindNext();
        QCOMPARE(editor->Memo1->SelStart(), 3);
        QVERIFY(fx->dialogs.messages.empty());
    }

    // The three other spellings are passed over, "BL" at 0, "bL" at 4 and "Bl" at 7, so the hit is
    // at 10. In the second list nothing matches, and the miss leaves no selection behind.
    void findNextIsCaseSensitive() {
        TForm4* editor = EditorWith("BL\r\nbL Bl bl");
        ScriptedFindDialog* fd1 = FindDialogOf(editor);
        fd1->text = "bl";
        fd1->PressFindNext();
        QCOMPARE(editor->Memo1->SelStart(), 10);
        TForm4* upper = EditorWith("BL 1\r\nBL 2\r\n");
        auto* fd = FindDialogOf(upper);
        fd->text = "bl";
        fd->PressFindNext();
        ExpectNotFoundOnce();
        QCOMPARE(upper->Memo1->SelLength(), 0);
    }

    void theRealFindDialogIsModelessAndKeepsItsText() {
        // Set before the editor opens, because the editor has its find dialog from then on.
        fx->dialogs.real_find_dialog = true;
        TForm4* editor = EditorWith("12 ab 34 ab");
        Click(editor->SpeedButton5);
        auto* fd1 = qobject_cast<platform::ui::QtFindDialog*>(editor->fd1);
        QVERIFY(fd1);
        QVERIFY(fd1->Window()->isVisible());
        QVERIFY(!fd1->Window()->isModal());
        auto* text = fd1->Window()->findChild<QLineEdit*>("FindText");
        auto* next = fd1->Window()->findChild<QPushButton*>("FindNextButton");
        QVERIFY(!next->isEnabled());  // nothing to find yet
        QTest::keyClicks(text, "ab");
        Click(next);
        QCOMPARE(editor->Memo1->SelStart(), 3);
        Click(next);
        QCOMPARE(editor->Memo1->SelStart(), 9);
        Click(fd1->Window()->findChild<QPushButton*>("CancelButton"));
        QVERIFY(!fd1->Window()->isVisible());
        editor->Znajd2->trigger();
        QVERIFY(fd1->Window()->isVisible());
        QCOMPARE(fd1->FindText(), QString("ab"));
        Click(editor->SpeedButton12);  // closing the editor takes its find dialog along
        QVERIFY(!editor->isVisible());
        QVERIFY(!fd1->Window()->isVisible());
    }

    // Two outcomes look alike but come about differently. 2 and 25 are refused and the box goes
    // back to the size in force. 3 and 4 are accepted but lie below the track bar's minimum of 5:
    // from 8 the bar moves to 5 and the box follows, while at 5 the bar stays put, no change is
    // signalled and the typed number remains in the box.
    void sizeFromTheEditBox_data() {
        QTest::addColumn<int>("position_before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("size_after");
        QTest::addColumn<QString>("box_after");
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
        QFETCH(int, position_before);
        QFETCH(QString, typed);
        QFETCH(int, size_after);
        QFETCH(QString, box_after);
        TForm4* editor = EditorWith("1 2 3\r\n");
        editor->TrackBar1->setValue(position_before);
        EnterSize(editor, typed);
        QCOMPARE(editor->TrackBar1->value(), size_after);
        QCOMPARE(editor->Memo1->font().pointSize(), size_after);
        QCOMPARE(editor->r1->font().pointSize(), size_after);
        QCOMPARE(editor->Edit1->text(), box_after);
        QVERIFY(fx->dialogs.messages.empty());
    }

    // A text that is not a number is refused with a message and stays in the box, unlike a number
    // out of range, which is replaced by the size in force without a message.
    void sizeBoxActsOnEnterOnlyAndRefusesNonNumbers() {
        TForm4* editor = EditorWith("1 2 3\r\n");
        editor->Edit1->selectAll();
        QTest::keyClicks(editor->Edit1, "12");
        QCOMPARE(editor->Memo1->font().pointSize(), 8);  // no Enter yet
        EnterSize(editor, "1x");
        QCOMPARE(fx->dialogs.messages.size(), size_t(1));
        QCOMPARE(fx->dialogs.messages[0].icon, MessageIcon::Error);
        QVERIFY(fx->dialogs.messages[0].text.contains("1x"));
        QCOMPARE(editor->TrackBar1->value(), 8);
        QCOMPARE(editor->Memo1->font().pointSize(), 8);
        QCOMPARE(editor->Edit1->text(), QString("1x"));
    }

    void trackBarSetsTheSizeAndGivesTheFocusBack() {
        TForm4* editor = EditorWith("1 2 3\r\n");
        QCOMPARE(editor->TrackBar1->minimum(), 5);
        QCOMPARE(editor->TrackBar1->maximum(), 20);
        QCOMPARE(editor->TrackBar1->tickInterval(), 3);
        QCOMPARE(editor->Edit1->text(), QString("8"));
        editor->TrackBar1->setFocus();
        // One key step is one point, 8 to 9; the tick interval of 3 concerns the marks, not the
        // step.
        QTest::keyClick(editor->TrackBar1, Qt::Key_Right);
        QCOMPARE(editor->TrackBar1->value(), 9);
        QCOMPARE(editor->Memo1->font().pointSize(), 9);
        QCOMPARE(editor->r1->font().pointSize(), 9);
        QCOMPARE(editor->Edit1->text(), QString("9"));
        // Asked of the window, not of the application, so the check does not depend on the window
        // being active.
        QCOMPARE(editor->focusWidget(), static_cast<QWidget*>(editor->Memo1));
    }

    // The bold button behaves as if it compared the whole style and not the bold flag alone: bold,
    // italic and underlined together differ from plain bold, so the first click gives plain bold.
    // From there the clicks go to no style and back to bold.
    void boldToggleAfterABoldItalicFont() {
        TForm4* editor = EditorWith("1 2 3\r\n");
        QFont chosen("Liberation Serif", 11);
        chosen.setBold(true);
        chosen.setItalic(true);
        chosen.setUnderline(true);
        fx->dialogs.fonts = {FontChoice{chosen, QColor(0, 0, 128)}};
        Click(editor->SpeedButton11);
        // The dialog starts from its own font, not from the display font.
        QCOMPARE(fx->dialogs.font_starts.size(), size_t(1));
        QCOMPARE(fx->dialogs.font_starts[0].font.family(), QString("Liberation Sans"));
        QCOMPARE(fx->dialogs.font_starts[0].font.pointSize(), 8);
        QCOMPARE(editor->Memo1->font().family(), QString("Liberation Serif"));
        QCOMPARE(editor->Memo1->font().pointSize(), 11);
        QCOMPARE(editor->DisplayFont().colour, QColor(0, 0, 128));
        QCOMPARE(editor->TrackBar1->value(), 8);  // the size controls are not updated
        QCOMPARE(editor->Edit1->text(), QString("8"));

        Click(editor->SpeedButton6);
        QFont font = editor->Memo1->font();
        QVERIFY(font.bold());
        QVERIFY(!font.italic());
        QVERIFY(!font.underline());
        Click(editor->SpeedButton6);
        font = editor->Memo1->font();
        QVERIFY(!font.bold());
        QVERIFY(!font.italic());
        Click(editor->SpeedButton6);
        QVERIFY(editor->Memo1->font().bold());

        // The next use starts from the font last chosen in the dialog.
        fx->dialogs.fonts = {std::nullopt};
        // The dialog is cancelled this time, yet the font it started from is recorded. The cancel
        // leaves the display font plain bold, although the dialog started from the bold italic
        // one.
        Click(editor->SpeedButton11);
        QCOMPARE(fx->dialogs.font_starts[1].font, chosen);
        QVERIFY(editor->Memo1->font().bold() && !editor->Memo1->font().italic());
    }

    void printsALongListOnPagesWithTheIndentAndTheTitle() {
        if (!HavePdfTools()) QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
        QByteArray list;
        // With the long line and the last one this makes 152 lines. At 12 points or more a line
        // they need at least 1824 points, more than two A4 heights of 842, hence the three pages
        // expected below.
        for (int i = 1; i <= 150; ++i) list += "PUNKT" + QByteArray::number(i) + " 52 10 0.1\r\n";
        QByteArray long_line;
        // The line has 231 characters with the spaces, 7.2 points each at size 12, so about 1660
        // points. An A4 line right of the indent holds at most 595 - 35 = 560, so the text needs
        // at least three lines.
        for (int i = 1; i <= 60; ++i) long_line += "W" + QByteArray::number(i) + " ";
        list += long_line + "\r\nKONIEC\r\n";
        TForm4* editor = OpenListInEditor(fx->WriteList("blh_e.1", list));
        editor->TrackBar1->setValue(12);
        const QString pdf = fx->PathOf("print.pdf");
        fx->dialogs.pdf_files = {pdf};
        Click(editor->SpeedButton2);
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
        int long_line_words = 0;
        for (const Word& word : words) {
            if (word.text.startsWith("W")) ++long_line_words;
            // Every word stays on the A4 page; lines start at the 35-point indent.
            QVERIFY2(word.x_max <= 595.0, qPrintable(word.text));
            QVERIFY2(word.x_min >= 35.0 - 0.5, qPrintable(word.text));
        }
        QCOMPARE(long_line_words, 60);  // wrapped, not cut
        QVERIFY(std::abs(words.front().x_min - 35.0) < 0.5);
        // The display font's size: six characters of 12-point Liberation Mono, 0.6 em each.
        QVERIFY(std::abs((words.front().x_max - words.front().x_min) - 6 * 7.2) < 0.5);
        // The long line wraps, and its continuation lines keep the indent.
        const auto at_indent = std::count_if(words.begin(), words.end(), [](const Word& w) {
            return w.text.startsWith("W") && std::abs(w.x_min - 35.0) < 0.5;
        });
        QVERIFY2(at_indent >= 3, qPrintable(QString::number(at_indent)));
    }

    // The folder listing shows that a cancel leaves no file behind, not even an empty one.
    void cancelledPrintDialogPrintsNothing() {
        TForm4* editor = EditorWith("1 2 3\r\n");
        fx->dialogs.pdf_files = {std::nullopt};
        editor->Drukuj1->trigger();
        QCOMPARE(fx->FolderEntries(), QStringList{"BL"});
        QVERIFY(fx->dialogs.messages.empty());
        // The copy was made before the dialog: the text with the indent, in the display font.
        QCOMPARE(editor->r1->toPlainText(), QString("1 2 3\n"));
        QVERIFY(editor->r1->document()->firstBlock().blockFormat().leftMargin() > 0);
    }

    void printerFailureIsReported() {
        TForm4* editor = EditorWith("1 2 3\r\n");
        fx->dialogs.pdf_files = {fx->PathOf("no_such_folder/print.pdf")};
        Click(editor->SpeedButton2);
        QCOMPARE(fx->dialogs.messages.size(), size_t(1));
        QCOMPARE(fx->dialogs.messages[0].icon, MessageIcon::Error);
    }
};

QTEST_MAIN(EditorSearchPrintSizeTest)
#include "editor_search_print_size_test.moc"
