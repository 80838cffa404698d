// The help window of both programs: the fixed texts (their line counts, headings, rules and
// characters), the window's place and look, and windows that stand alone.
#include "platform/windows1250.h"
#include "qt/look.h"
#include "qt/native_window.h"
#include "test_support.h"
#include "ui/help/help_form.h"
#include "ui/help/help_window.h"
#include "ui/program_windows.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QWindow>

#include <memory>

using ui::help::HelpProgram;

Q_DECLARE_METATYPE(HelpProgram)

namespace {

QStringList TextOf(HelpProgram program) {
    QStringList lines;
    for (const std::string& line : ui::help::HelpText(program)) lines << qtui::ToQString(line);
    return lines;
}

// One program's windows over the Qt front-end.
struct Program {
    explicit Program(HelpProgram help) : windows(front.frontEnd, "Ravora", help) {}
    qt_tests::ScriptedFrontEnd front;
    ui::ProgramWindows windows;

    // INFO pressed: the new help window.
    QWidget* OpenHelp() {
        windows.OpenHelp();
        return qtui::WidgetOf(windows.HelpWindowAt(windows.HelpWindowCount() - 1).View());
    }
};

QPlainTextEdit* MemoOf(QWidget* help) { return help->findChild<QPlainTextEdit*>("Memo1"); }

}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    void textsHaveTheirLineCounts() {
        QCOMPARE(TextOf(HelpProgram::Quasimod).size(), 252);
        QCOMPARE(TextOf(HelpProgram::Koordex).size(), 176);
        Program quasimod(HelpProgram::Quasimod);
        Program koordex(HelpProgram::Koordex);
        QCOMPARE(MemoOf(quasimod.OpenHelp())->document()->blockCount(), 252);
        QCOMPARE(MemoOf(koordex.OpenHelp())->document()->blockCount(), 176);
    }

    void headingsStandWhereTheOutlinePutsThem_data() {
        QTest::addColumn<HelpProgram>("program");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("heading");
        const auto q = HelpProgram::Quasimod;
        const auto k = HelpProgram::Koordex;
        QTest::newRow("model") << q << 7 << QString::fromUtf8("INFORMACJE OGÓLNE O MODELU");
        QTest::newRow("datums") << q << 77 << QString::fromUtf8("UKŁADY WYSOKOŚCI NORMALNYCH");
        QTest::newRow("functions") << q << 95 << QString("FUNKCJE PROGRAMU quasimod_2008R");
        QTest::newRow("principle") << q << 121 << QString::fromUtf8("ZASADA DZIAŁANIA");
        QTest::newRow("map") << q << 186 << QString::fromUtf8("MAPA PUNKTÓW");
        QTest::newRow("editing") << q << 204 << QString::fromUtf8("EDYCJA ZBIORÓW");
        QTest::newRow("scope") << k << 9 << QString("ZAKRES ZASTOSOWANIA PROGRAMU");
        QTest::newRow("lists") << k << 32 << QString::fromUtf8("ZBIORY WEJŚCIOWE I WYNIKOWE");
        QTest::newRow("extra lists") << k << 65 << QString("DODATKOWE ZBIORY WYNIKOWE");
        QTest::newRow("pl2000 lists") << k << 84 << QString("ZBIORY PL-2000");
        QTest::newRow("input forms") << k << 104 << QString::fromUtf8("POSTAĆ ZBIORU DANYCH");
        QTest::newRow("map of KOORDEX") << k << 126 << QString::fromUtf8("MAPA PUNKTÓW");
        QTest::newRow("editors") << k << 144 << QString::fromUtf8("EDYTORY ZBIORÓW");
    }

    void headingsStandWhereTheOutlinePutsThem() {
        QFETCH(HelpProgram, program);
        QFETCH(int, line);
        QFETCH(QString, heading);
        const QStringList text = TextOf(program);
        QCOMPARE(text[line - 1], " " + heading);
        QCOMPARE(text[line], " " + QString(heading.size(), QChar('=')));
    }

    void rulesTitlesAndCharacters_data() {
        QTest::addColumn<HelpProgram>("program");
        QTest::addColumn<QList<int>>("rules");
        QTest::newRow("quasimod_2008R") << HelpProgram::Quasimod << QList<int>{5, 224, 238};
        QTest::newRow("KOORDEX") << HelpProgram::Koordex << QList<int>{7, 155, 167};
    }

    void rulesTitlesAndCharacters() {
        QFETCH(HelpProgram, program);
        QFETCH(QList<int>, rules);
        const QStringList text = TextOf(program);
        QVERIFY(text.first().isEmpty());
        QList<int> found;
        int startingWithSpace = 0;
        for (int i = 0; i < text.size(); ++i) {
            const QString& line = text[i];
            if (line.trimmed().startsWith("___")) {
                found << i + 1;
                QVERIFY2(line.size() >= 75 && line.size() <= 77, qPrintable(line));
            }
            if (line.startsWith(' ')) ++startingWithSpace;
            QVERIFY2(line.size() <= 77, qPrintable(QString::number(i + 1)));
            QVERIFY2(!line.endsWith(' '), qPrintable(QString::number(i + 1)));
            for (QChar ch : line) {
                QVERIFY2(platform::CodePointToWindows1250(ch.unicode()),
                         qPrintable(QString("line %1: %2").arg(i + 1).arg(ch)));
            }
        }
        QCOMPARE(found, rules);
        const int nonEmpty = static_cast<int>(
            std::count_if(text.begin(), text.end(), [](const QString& l) { return !l.isEmpty(); }));
        QCOMPARE(startingWithSpace, nonEmpty);
    }

    void quasimodExampleLineIsTheRunsOwnLine() {
        // Task 1 for frame 1 at N = 34.479 m writes exactly this line.
        QVERIFY(TextOf(HelpProgram::Quasimod)
                    .contains("            A100 51 32 19.85593 19 36  3.24319  34.479  ETRF-89(PL)"));
    }

    void windowPlaceAndLook_data() {
        QTest::addColumn<HelpProgram>("program");
        QTest::addColumn<QPoint>("corner");
        QTest::newRow("quasimod_2008R") << HelpProgram::Quasimod << QPoint(192, 107);
        QTest::newRow("KOORDEX") << HelpProgram::Koordex << QPoint(196, 208);
    }

    void windowPlaceAndLook() {
        QFETCH(HelpProgram, program);
        QFETCH(QPoint, corner);
        Program windows(program);
        QWidget* help = windows.OpenHelp();
        QVERIFY(help->isVisible());
        QCOMPARE(help->objectName(), QString("Form3"));
        QCOMPARE(help->windowTitle(), QString("Pomoc"));
        QCOMPARE(help->pos(), corner);
        QCOMPARE(help->size(), QSize(577, 348));
        QCOMPARE(help->minimumSize(), help->maximumSize());
        QVERIFY(!(help->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QCOMPARE(help->font().family(), QString("Liberation Sans"));
        QCOMPARE(help->font().pixelSize(), 11);
        QPlainTextEdit* memo = MemoOf(help);
        QCOMPARE(memo->geometry(), help->rect());
        QCOMPARE(memo->palette().color(QPalette::Base), QColor(0, 255, 255));
        QCOMPARE(memo->font().family(), QString("Liberation Mono"));
        QCOMPARE(memo->font().pixelSize(), 11);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QVERIFY(!memo->isReadOnly());
        QCOMPARE(memo->toPlainText(), TextOf(program).join('\n'));

        // The text scrolls down to its last line.
        QScrollBar* bar = memo->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        const QTextBlock last = memo->document()->lastBlock();
        QVERIFY(memo->cursorForPosition(QPoint(1, memo->viewport()->height() - 2)).blockNumber() >=
                last.blockNumber() - 1);
        // Escape does not close it.
        QTest::keyClick(help, Qt::Key_Escape);
        QVERIFY(help->isVisible());
    }

    void windowsStandAloneAndTypedTextIsNotKept() {
        Program windows(HelpProgram::Quasimod);
        QWidget* first = windows.OpenHelp();
        QWidget* second = windows.OpenHelp();
        QVERIFY(first != second);
        QCOMPARE(first->pos(), second->pos());
        QTest::keyClicks(MemoOf(first), "notatka");
        QVERIFY(MemoOf(first)->toPlainText().contains("notatka"));
        QVERIFY(!MemoOf(second)->toPlainText().contains("notatka"));

        QPointer<QWidget> closed = first;
        first->windowHandle()->close();  // the title-bar button
        QVERIFY(!first->isVisible());
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QVERIFY(closed.isNull());  // destroyed once its close is over
        QCOMPARE(windows.windows.HelpWindowCount(), size_t(1));
        QVERIFY(second->isVisible());

        QWidget* third = windows.OpenHelp();
        QCOMPARE(MemoOf(third)->toPlainText(), TextOf(HelpProgram::Quasimod).join('\n'));
    }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
