// The help window of both programs: the fixed texts (their line counts, headings, rules
// and characters), the window's place and look, and windows that stand alone.
#include "editor_fixture.h"
#include "platform/windows1250.h"
#include "windows/help_texts.h"
#include "windows/unit3_help_window.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

using windows::HelpProgram;
using windows::OpenHelpWindow;
using windows::TForm3;

// Lets the enum travel through the data columns and QFETCH; the macro has to stand at global
// scope, outside the namespaces.
Q_DECLARE_METATYPE(HelpProgram)

namespace {

QStringList TextOf(HelpProgram program) {
    return program == HelpProgram::Quasigeoid ? windows::QuasigeoidHelpText()
                                              : windows::TransformationHelpText();
}

// A window that deletes itself on closing does so through a deferred delete, which waits for the
// event loop. The test runs no loop here, so those events are sent by hand; after this call the
// pointer must not be used.
void CloseAndDestroy(QWidget* window) {
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after a failed test too, so windows left open by an early return of QCOMPARE do not
    // reach the next test.
    void cleanup() { windows::testing::DeleteAllWindows(); }

    void textsHaveTheirLineCounts() {
        QCOMPARE(windows::QuasigeoidHelpText().size(), 208);
        QCOMPARE(windows::TransformationHelpText().size(), 118);
        TForm3* quasigeoid = OpenHelpWindow(HelpProgram::Quasigeoid);
        TForm3* transformation = OpenHelpWindow(HelpProgram::Transformation);
        // One text block a line: the window adds no empty line at the end and joins none.
        QCOMPARE(quasigeoid->Memo1->document()->blockCount(), 208);
        QCOMPARE(transformation->Memo1->document()->blockCount(), 118);
    }

    void headingsStandWhereTheOutlinePutsThem_data() {
        QTest::addColumn<HelpProgram>("program");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("heading");
        const auto q = HelpProgram::Quasigeoid;
        const auto k = HelpProgram::Transformation;
        QTest::newRow("model") << q << 7 << QString::fromUtf8("INFORMACJE OGÓLNE O MODELU");
        QTest::newRow("functions") << q << 71 << QString("FUNKCJE PROGRAMU quasimod_2008R");
        QTest::newRow("principle") << q << 96 << QString::fromUtf8("ZASADA DZIAŁANIA");
        QTest::newRow("editing") << q << 160 << QString::fromUtf8("EDYCJA ZBIORÓW");
        QTest::newRow("scope") << k << 9 << QString("ZAKRES ZASTOSOWANIA PROGRAMU");
        QTest::newRow("lists") << k << 32 << QString::fromUtf8("ZBIORY WEJŚCIOWE I WYNIKOWE");
        QTest::newRow("extra lists") << k << 65 << QString("DODATKOWE ZBIORY WYNIKOWE");
        QTest::newRow("editors") << k << 86 << QString::fromUtf8("EDYTORY ZBIORÓW");
    }

    void headingsStandWhereTheOutlinePutsThem() {
        QFETCH(HelpProgram, program);
        QFETCH(int, line);
        QFETCH(QString, heading);
        const QStringList text = TextOf(program);
        // The line numbers count from 1 and the list from 0: heading 7 is text[6], and its
        // underline is text[7]. The underline is as long as the heading in characters, 26 for the
        // first row, with a letter such as Ó counted once.
        QCOMPARE(text[line - 1], " " + heading);
        QCOMPARE(text[line], " " + QString(heading.size(), QChar('=')));
    }

    void rulesTitlesAndCharacters_data() {
        QTest::addColumn<HelpProgram>("program");
        QTest::addColumn<QList<int>>("rules");
        QTest::newRow("quasimod_2008R") << HelpProgram::Quasigeoid << QList<int>{5, 180, 194};
        QTest::newRow("KOORDEX") << HelpProgram::Transformation << QList<int>{7, 97, 109};
    }

    // One pass over the text gathers the line numbers of the rules and checks the width, the end
    // and the characters of each line. Comparing the whole list of rules afterwards catches a rule
    // too many as well as one missing or moved.
    void rulesTitlesAndCharacters() {
        QFETCH(HelpProgram, program);
        QFETCH(QList<int>, rules);
        const QStringList text = TextOf(program);
        QVERIFY(text.first().isEmpty());
        QList<int> found;
        int starting_with_space = 0;
        for (int i = 0; i < text.size(); ++i) {
            const QString& line = text[i];
            if (line.trimmed().startsWith("___")) {
                found << i + 1;
                // The leading space counts, as the line is measured untrimmed.
                QVERIFY2(line.size() >= 75 && line.size() <= 77, qPrintable(line));
            }
            if (line.startsWith(' ')) ++starting_with_space;
            QVERIFY2(line.size() <= 77, qPrintable(QString::number(i + 1)));
            QVERIFY2(!line.endsWith(' '), qPrintable(QString::number(i + 1)));
            for (QChar ch : line) {
                QVERIFY2(platform::CodePointToWindows1250(ch.unicode()),
                         qPrintable(QString("line %1: %2").arg(i + 1).arg(ch)));
            }
        }
        QCOMPARE(found, rules);
        // A line that starts with a space is not empty, so equal counts mean that every non-empty
        // line starts with one.
        const int non_empty = static_cast<int>(std::count_if(
            text.begin(), text.end(), [](const QString& l) { return !l.isEmpty(); }));
        QCOMPARE(starting_with_space, non_empty);
    }

    // On a string list, contains compares whole lines, so a change in the spacing fails as well.
    void quasigeoidExampleLineIsTheRunsOwnLine() {
        // Task 1 for frame 1 at N = 34.479 m writes exactly this line.
        QVERIFY(windows::QuasigeoidHelpText().contains(
            "            A100 51 32 19.85593 19 36  3.24319  34.479  ETRF-89(PL)"));
    }

    void windowPlaceAndLook_data() {
        QTest::addColumn<HelpProgram>("program");
        QTest::addColumn<QPoint>("corner");
        QTest::newRow("quasimod_2008R") << HelpProgram::Quasigeoid << QPoint(192, 107);
        QTest::newRow("KOORDEX") << HelpProgram::Transformation << QPoint(196, 208);
    }

    void windowPlaceAndLook() {
        QFETCH(HelpProgram, program);
        QFETCH(QPoint, corner);
        TForm3* help = OpenHelpWindow(program);
        QVERIFY(help->isVisible());
        QCOMPARE(help->windowTitle(), QString("Pomoc"));
        QCOMPARE(help->pos(), corner);
        QCOMPARE(help->size(), QSize(577, 348));
        // Equal limits are what makes the window's size fixed.
        QCOMPARE(help->minimumSize(), help->maximumSize());
        QVERIFY(!(help->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QCOMPARE(help->Memo1->geometry(), help->rect());
        QCOMPARE(help->Memo1->palette().color(QPalette::Base), QColor(0, 255, 255));
        QCOMPARE(help->Memo1->font().family(), QString("Liberation Mono"));
        QCOMPARE(help->Memo1->font().pixelSize(), 11);
        QCOMPARE(help->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(help->Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(help->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QVERIFY(!help->Memo1->isReadOnly());
        QCOMPARE(help->Memo1->toPlainText(), TextOf(program).join('\n'));

        // The text scrolls down to its last line.
        QScrollBar* bar = help->Memo1->verticalScrollBar();
        // Without this, a text that fits the window would pass the next check unscrolled.
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        const QTextBlock last = help->Memo1->document()->lastBlock();
        // Takes the line at the bottom left of the view. One line of tolerance is left, because
        // the lowest pixels may belong to the line above the last one.
        QVERIFY(help->Memo1->cursorForPosition(QPoint(1, help->Memo1->viewport()->height() - 2))
                    .blockNumber() >= last.blockNumber() - 1);
    }

    void windowsStandAloneAndTypedTextIsNotKept() {
        TForm3* first = OpenHelpWindow(HelpProgram::Quasigeoid);
        TForm3* second = OpenHelpWindow(HelpProgram::Quasigeoid);
        QVERIFY(first != second);
        QCOMPARE(first->pos(), second->pos());
        QTest::keyClicks(first->Memo1, "notatka");
        QVERIFY(first->Memo1->toPlainText().contains("notatka"));
        QVERIFY(!second->Memo1->toPlainText().contains("notatka"));

        // Becomes null when the window is destroyed, where the plain pointer would dangle and tell
        // nothing.
        QPointer<TForm3> closed = first;
        CloseAndDestroy(first);
        QVERIFY(closed.isNull());  // destroyed once closed
        QVERIFY(second->isVisible());

        // Opened after the typing, it has the original text: what is typed changes one window, not
        // the text that new ones start from.
        TForm3* third = OpenHelpWindow(HelpProgram::Quasigeoid);
        QCOMPARE(third->Memo1->toPlainText(), windows::QuasigeoidHelpText().join('\n'));
    }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
