// The list editor window driven as a user drives it: opening lists, the file commands, the
// close question from each of its triggers, undo, the clipboard, several windows, the
// questions before Nowy and Otwórz drop changes, the question for every editor when the
// program ends, saves that never truncate, paths never cut, and the window's layout.
#include "editor_fixture.h"
#include "qt/look.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTextBlock>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <sys/resource.h>

#include <csignal>
#include <memory>

using qt_tests::ActionOf;
using qt_tests::ButtonOf;
using qt_tests::Click;
using qt_tests::EditorFixture;
using qt_tests::Shown;
using qt_tests::TypeAtEnd;
using qtui::EditorWindow;
using ui::MessageAnswer;
using ui::MessageButtons;
using ui::MessageIcon;

// Lets the enum be the type of a data column and be fetched again in closeQuestion. The macro has
// to stand at global scope.
Q_DECLARE_METATYPE(MessageAnswer)

namespace {

// The user's ways to close an editor. closeQuestion combines each of them with each answer, so a
// new one added here also needs a row there and a case in Close.
enum class CloseTrigger { ZamknijButton, WyjscieItem, WindowClose };

void Close(EditorWindow* editor, CloseTrigger trigger) {
    switch (trigger) {
        case CloseTrigger::ZamknijButton: Click(ButtonOf(editor, "SpeedButton12")); break;
        case CloseTrigger::WyjscieItem: ActionOf(editor, "Wyjcie1")->trigger(); break;
        case CloseTrigger::WindowClose:
            // Goes through the native window, so the editor must have been shown before; otherwise
            // there is no handle to call.
            editor->windowHandle()->close();  // what the title-bar button and Alt+F4 do
            break;
    }
}

bool Modified(const EditorWindow* editor) { return editor->Text()->Modified(); }

// The text ends with CR LF, so the open document has a third, empty line. Whatever is typed at the
// end lands there, which is why the tests expect kTwoLines + "x" in the file.
const QByteArray kTwoLines = "   1  52 10 0.1  21 0 0.2\r\n   2  53 0 0  20 0 0\r\n";

}  // namespace

// CloseTrigger is declared in the unnamed namespace above, so this can only follow it, outside
// that namespace.
Q_DECLARE_METATYPE(CloseTrigger)

class ListEditorTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EditorFixture> fx;

private slots:
    // Qt Test calls this before every test and every data row, so no dialogs, answers, files or
    // windows carry over from one to the next.
    void init() { fx = std::make_unique<EditorFixture>(); }
    // Runs after every test and data row. The count has to be read before the reset, as the
    // fixture owns the dialogs.
    void cleanup() {
        QCOMPARE(fx->dialogs.unexpected, 0);
        fx.reset();
    }

    void opensAnExistingListUnmodified() {
        EditorWindow* editor = fx->OpenList("bl", kTwoLines);
        QVERIFY(editor);
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->windowTitle(), fx->folder.FilePath("bl"));
        // Two lines with a line end each leave an empty last block, hence 3 and not 2.
        QCOMPARE(editor->Text()->document()->blockCount(), 3);
        QCOMPARE(editor->Text()->document()->firstBlock().text(),
                 QString("   1  52 10 0.1  21 0 0.2"));
        QVERIFY(!Modified(editor));
        // Without this, closing an editor as the last visible window would make Qt end the
        // program.
        QVERIFY(!editor->testAttribute(Qt::WA_QuitOnClose));
        QVERIFY(editor->windowFlags() & Qt::WindowStaysOnTopHint);
    }

    // A list that does not exist is no error: the editor opens under the wanted name. The single
    // space it shows does not count as a change, so closing asks nothing and leaves no file
    // behind.
    void missingListGivesOneSpaceAndClosesWithoutQuestion() {
        const QString path = fx->folder.FilePath("blh_e");
        EditorWindow* editor = fx->Open(path);
        QVERIFY(editor);
        QCOMPARE(editor->windowTitle(), path);
        QCOMPARE(editor->Text()->toPlainText(), QString(" "));
        QVERIFY(!Modified(editor));
        Click(ButtonOf(editor, "SpeedButton12"));
        QVERIFY(!editor->isVisible());
        QVERIFY(fx->dialogs.messages.empty());
        QVERIFY(!fx->folder.Exists("blh_e"));
    }

    void typingIntoAMissingListThenZapiszCreatesIt() {
        EditorWindow* editor = fx->Open(fx->folder.FilePath("blh_n"));
        TypeAtEnd(editor, "A 1");
        QVERIFY(Modified(editor));
        Click(ButtonOf(editor, "SpeedButton1"));
        QVERIFY(!Modified(editor));
        // The typed text follows the space that the editor put in, so that space is saved too. No
        // line end is added to the last line.
        QCOMPARE(fx->folder.Read("blh_n"), QByteArray(" A 1"));
    }

    // Opening and saving without an edit must give back the same bytes, including zero, control
    // characters and every kind of line end.
    void everyByteValueSurvivesOpenAndZapisz() {
        QByteArray all;
        // Counting up through all values already brings in a lone LF (10) and a lone CR (13). The
        // text added below puts CR LF, LF and CR between words and ends with an empty line.
        for (int b = 0; b < 256; ++b) all += char(b);
        all += "\r\nline after CR LF\nafter a lone LF\rafter a lone CR\r\n\r\n";
        EditorWindow* editor = fx->OpenList("all_bytes", all);
        // Whatever loading has to convert for display must not count as an edit.
        QVERIFY(!Modified(editor));
        ActionOf(editor, "Zapisz1")->trigger();
        QCOMPARE(fx->folder.Read("all_bytes"), all);
        QVERIFY(fx->dialogs.messages.empty());
    }

    void editsKeepTheFilesOwnLineEnds() {
        // A list with lone LF line ends stays so; a typed line break follows the file.
        EditorWindow* editor = fx->OpenList("lf", "a\nb\n");
        // The cursor goes to the end of the first line, after "a". Typing 1, Return, 2 there gives
        // a1 and 2 on lines of their own before b, and the new break is a lone LF like the others.
        editor->Text()->moveCursor(QTextCursor::Start);
        editor->Text()->moveCursor(QTextCursor::EndOfLine);
        QTest::keyClicks(editor->Text(), "1");
        QTest::keyClick(editor->Text(), Qt::Key_Return);
        QTest::keyClicks(editor->Text(), "2");
        Click(ButtonOf(editor, "SpeedButton1"));
        QCOMPARE(fx->folder.Read("lf"), QByteArray("a1\n2\nb\n"));

        // A mixed file keeps each line end where it was.
        EditorWindow* second = fx->OpenList("mixed", "x\r\ny\rz\nw");
        TypeAtEnd(second, "!");
        Click(ButtonOf(second, "SpeedButton1"));
        QCOMPARE(fx->folder.Read("mixed"), QByteArray("x\r\ny\rz\nw!"));

        // A text without line breaks gets CR LF for the lines the user adds.
        EditorWindow* third = fx->OpenList("single", "only");
        // Typing nothing is done for the cursor alone: it must stand behind "only" when Return is
        // pressed.
        TypeAtEnd(third, "");
        QTest::keyClick(third->Text(), Qt::Key_Return);
        QTest::keyClicks(third->Text(), "next");
        Click(ButtonOf(third, "SpeedButton1"));
        QCOMPARE(fx->folder.Read("single"), QByteArray("only\r\nnext"));
    }

    void pastedTextTakesItsFileForm() {
        EditorWindow* editor = fx->Open(fx->folder.FilePath("paste"));
        // The new list holds one space; selecting it makes the paste replace it, so the result
        // starts with the pasted text.
        editor->Text()->selectAll();
        QApplication::clipboard()->setText(QString::fromUtf8("Łódź 中 €"));
        Click(ButtonOf(editor, "SpeedButton10"));
        // A character with no place in the file's one-byte encoding turns into "?" on pasting and
        // not just on saving, so the user sees what the file will hold.
        QCOMPARE(editor->Text()->toPlainText(), QString::fromUtf8("Łódź ? €"));
        Click(ButtonOf(editor, "SpeedButton1"));
        // One byte per character, as in Windows-1250. The literal is split after \xF3 because the
        // letter d is a hexadecimal digit and would otherwise be read as part of the escape.
        QCOMPARE(fx->folder.Read("paste"), QByteArray("\xA3\xF3" "d\x9F ? \x80"));
    }

    // Crosses three triggers with three answers into nine rows, named like "ZAMKNIJ/Yes", so a
    // failure shows both the way out and the answer.
    void closeQuestion_data() {
        QTest::addColumn<CloseTrigger>("trigger");
        QTest::addColumn<MessageAnswer>("answer");
        const std::pair<const char*, CloseTrigger> triggers[] = {
            {"ZAMKNIJ", CloseTrigger::ZamknijButton},
            {"Wyjscie", CloseTrigger::WyjscieItem},
            {"window close", CloseTrigger::WindowClose}};
        const std::pair<const char*, MessageAnswer> answers[] = {
            {"Yes", MessageAnswer::Yes}, {"No", MessageAnswer::No},
            {"Cancel", MessageAnswer::Cancel}};
        for (const auto& [triggerName, trigger] : triggers) {
            for (const auto& [answerName, answer] : answers) {
                QTest::addRow("%s/%s", triggerName, answerName) << trigger << answer;
            }
        }
    }

    void closeQuestion() {
        QFETCH(CloseTrigger, trigger);
        QFETCH(MessageAnswer, answer);
        EditorWindow* editor = fx->OpenList("bln", kTwoLines);
        TypeAtEnd(editor, "x");
        // The answer has to be in place before the window is closed, since the question comes up
        // during that call.
        fx->dialogs.answers = {answer};
        Close(editor, trigger);

        // One closing asks exactly once, whichever way it was started; a trigger that passed
        // through the question twice would show here.
        QCOMPARE(fx->dialogs.messages.size(), size_t(1));
        const ui::Message& question = fx->dialogs.messages.front();
        QCOMPARE(question.text, std::string("Czy zapisać zmiany ?"));
        QCOMPARE(question.caption, std::string("Miralon"));
        QCOMPARE(question.buttons, MessageButtons::YesNoCancel);
        QCOMPARE(question.icon, MessageIcon::None);
        // The question belongs to the editor it is about, which matters with several windows open.
        // The cast gives both sides of the comparison the same type.
        QCOMPARE(fx->dialogs.messageWidgets.front(), static_cast<QWidget*>(editor));

        switch (answer) {
            case MessageAnswer::Yes:
                QVERIFY(!editor->isVisible());
                QVERIFY(!Modified(editor));
                QCOMPARE(fx->folder.Read("bln"), kTwoLines + "x");
                break;
            case MessageAnswer::No:
                QVERIFY(!editor->isVisible());
                // No clears the mark although nothing was written, so the dropped changes cannot
                // raise the question a second time.
                QVERIFY(!Modified(editor));
                QCOMPARE(fx->folder.Read("bln"), kTwoLines);
                break;
            // Cancel leaves everything as it was: the window, the typed text, its mark and the
            // file on disk.
            default:
                QVERIFY(editor->isVisible());
                QVERIFY(Modified(editor));
                QCOMPARE(Shown(editor), kTwoLines + "x");
                QCOMPARE(fx->folder.Read("bln"), kTwoLines);
                break;
        }
    }

    void failedSaveOnYesKeepsTheWindowOpen() {
        const QString path = fx->folder.FilePath("no_such_folder/bl");
        // A folder that does not exist is treated like a list that does not exist: the editor
        // opens, and the trouble shows only when saving.
        EditorWindow* editor = fx->Open(path);
        TypeAtEnd(editor, "1");
        fx->dialogs.answers = {MessageAnswer::Yes};
        Click(ButtonOf(editor, "SpeedButton12"));
        QVERIFY(editor->isVisible());
        QVERIFY(Modified(editor));
        QCOMPARE(editor->windowTitle(), path);
        // The first message is the question, the second the error from the save. The window must
        // stay open, since the text exists nowhere else.
        QCOMPARE(fx->dialogs.messages.size(), size_t(2));
        QCOMPARE(fx->dialogs.messages[1].icon, MessageIcon::Error);
        const QString text = qtui::ToQString(fx->dialogs.messages[1].text);
        QVERIFY2(text.contains(path), qPrintable(text));
        // The reason in the user's language, as the file layer gives it.
        QVERIFY2(text.endsWith(QString::fromUtf8("nie ma takiego pliku ani folderu")),
                 qPrintable(text));
    }

    void nowyGivesNowyDokumentInTheSameFolder() {
        EditorWindow* editor = fx->OpenList("BL", kTwoLines);
        Click(ButtonOf(editor, "SpeedButton4"));
        const QString fresh = fx->folder.FilePath("Nowy dokument");
        QCOMPARE(editor->windowTitle(), fresh);
        // The new document is truly empty, unlike the one space shown for a list that does not
        // exist. That is why the file saved below holds "7" and not " 7".
        QCOMPARE(editor->Text()->toPlainText(), QString());
        QVERIFY(!Modified(editor));
        // Nowy on an already new document keeps the same name and does not number it.
        ActionOf(editor, "Nowy1")->trigger();
        QCOMPARE(editor->windowTitle(), fresh);
        TypeAtEnd(editor, "7");
        Click(ButtonOf(editor, "SpeedButton1"));
        QCOMPARE(fx->folder.Read("Nowy dokument"), QByteArray("7"));
        // The save goes to the new name, and the list that was open before stays untouched.
        QCOMPARE(fx->folder.Read("BL"), kTwoLines);
        QVERIFY(fx->dialogs.messages.empty());
    }

    void nowyAndOtworzAskBeforeDroppingChanges() {
        EditorWindow* editor = fx->OpenList("bl", kTwoLines);
        fx->folder.Write("other", "other\r\n");
        const QString path = fx->folder.FilePath("bl");
        const QString other = fx->folder.FilePath("other");

        // Cancel keeps everything and does nothing else.
        TypeAtEnd(editor, "x");
        // Assigning replaces the script, so each step starts with just the answer it needs.
        fx->dialogs.answers = {MessageAnswer::Cancel};
        Click(ButtonOf(editor, "SpeedButton4"));
        QCOMPARE(editor->windowTitle(), path);
        QCOMPARE(Shown(editor), kTwoLines + "x");
        QVERIFY(Modified(editor));
        fx->dialogs.answers = {MessageAnswer::Cancel};
        Click(ButtonOf(editor, "SpeedButton3"));  // no open dialog may follow
        QCOMPARE(Shown(editor), kTwoLines + "x");
        QCOMPARE(fx->dialogs.fileRequests.size(), size_t(0));

        // No drops the changes; Otwórz then loads the chosen file.
        fx->dialogs.answers = {MessageAnswer::No};
        fx->dialogs.SetFileNames({other});
        ActionOf(editor, "Otwrz1")->trigger();
        QCOMPARE(editor->windowTitle(), other);
        QCOMPARE(Shown(editor), QByteArray("other\r\n"));
        // Answering No means that the typed "x" never reached the file.
        QCOMPARE(fx->folder.Read("bl"), kTwoLines);
        QCOMPARE(qtui::NameFilter(fx->dialogs.fileRequests.back()),
                 QString("Wszystkie pliki (*)"));

        // Yes saves first; Nowy then empties.
        TypeAtEnd(editor, "y");
        fx->dialogs.answers = {MessageAnswer::Yes};
        Click(ButtonOf(editor, "SpeedButton4"));
        QCOMPARE(fx->folder.Read("other"), QByteArray("other\r\ny"));
        QCOMPARE(editor->Text()->toPlainText(), QString());
        // Two Cancels, one No and one Yes make four questions, and no other message came between
        // them.
        QCOMPARE(fx->dialogs.MessageTexts(),
                 QStringList(4, QString::fromUtf8("Czy zapisać zmiany ?")));
    }

    void otworzReportsAFileThatCannotBeRead() {
        EditorWindow* editor = fx->OpenList("bl", kTwoLines);
        // A folder in place of a file gives a read error that does not depend on file permissions.
        fx->folder.MakeFolder("a_folder");
        const QString folder = fx->folder.FilePath("a_folder");
        fx->dialogs.SetFileNames({folder});
        Click(ButtonOf(editor, "SpeedButton3"));
        // A failed load must not leave the window half changed: title and text still belong to the
        // list that was open. The single message is the error; with no unsaved edits there was no
        // question.
        QCOMPARE(editor->windowTitle(), fx->folder.FilePath("bl"));
        QCOMPARE(Shown(editor), kTwoLines);
        QCOMPARE(fx->dialogs.messages.size(), size_t(1));
        const QString text = qtui::ToQString(fx->dialogs.messages[0].text);
        QVERIFY2(text.contains(folder), qPrintable(text));
        QVERIFY2(text.endsWith(QString::fromUtf8("to nie jest zwykły plik")), qPrintable(text));
    }

    void zapiszJakoMovesLaterSaves() {
        EditorWindow* editor = fx->OpenList("bln", kTwoLines);
        const QString copy = fx->folder.FilePath("bln_copy");
        TypeAtEnd(editor, "a");
        fx->dialogs.SetFileNames({copy});
        ActionOf(editor, "Zapiszjako1")->trigger();
        // A successful save under a new name moves the window to it, so the next Zapisz writes
        // there.
        QCOMPARE(editor->windowTitle(), copy);
        QVERIFY(!Modified(editor));
        TypeAtEnd(editor, "b");
        Click(ButtonOf(editor, "SpeedButton1"));
        // The "a" was typed before the move and the "b" after it. Both are in the copy and neither
        // is in the first file.
        QCOMPARE(fx->folder.Read("bln_copy"), kTwoLines + "ab");
        QCOMPARE(fx->folder.Read("bln"), kTwoLines);

        // A cancelled dialog changes nothing.
        TypeAtEnd(editor, "c");
        // An empty optional stands for a dialog that the user cancelled.
        fx->dialogs.SetFileNames({std::nullopt});
        ActionOf(editor, "Zapiszjako1")->trigger();
        QCOMPARE(editor->windowTitle(), copy);
        QVERIFY(Modified(editor));
    }

    void fileDialogsStartWhereTheyWereConfirmedLast() {
        EditorWindow* editor = fx->OpenList("bl", kTwoLines);
        fx->folder.Write("other", "o\r\n");
        fx->folder.MakeFolder("sub");
        // Before the first use: the system's choice.
        fx->dialogs.SetFileNames({fx->folder.FilePath("other")});
        Click(ButtonOf(editor, "SpeedButton3"));
        // With no earlier use, folder and name are passed on empty and the start place is left to
        // the system.
        QCOMPARE(fx->dialogs.fileRequests[0].folder, std::string());
        QCOMPARE(fx->dialogs.fileRequests[0].fileName, std::string());
        // The folder was made beforehand, so this save succeeds and counts as confirmed.
        fx->dialogs.SetFileNames({fx->folder.FilePath("sub/saved")});
        ActionOf(editor, "Zapiszjako1")->trigger();
        // Each dialog then starts where it was confirmed last, apart from the other one.
        fx->dialogs.SetFileNames({std::nullopt, std::nullopt});
        Click(ButtonOf(editor, "SpeedButton3"));
        ActionOf(editor, "Zapiszjako1")->trigger();
        QCOMPARE(fx->dialogs.fileRequests.size(), size_t(4));
        // The remembered folder keeps its closing slash and is handed over apart from the file
        // name, so the expected value needs the slash too.
        QCOMPARE(qtui::ToQString(fx->dialogs.fileRequests[2].folder),
                 fx->folder.FilePath("") + "/");
        QCOMPARE(fx->dialogs.fileRequests[2].fileName, std::string("other"));
        QCOMPARE(qtui::ToQString(fx->dialogs.fileRequests[3].folder),
                 fx->folder.FilePath("sub/"));
        QCOMPARE(fx->dialogs.fileRequests[3].fileName, std::string("saved"));
    }

    void twoWindowsSaveTheirOwnFiles() {
        EditorWindow* a = fx->OpenList("XYZ_1989", "1\r\n");
        EditorWindow* b = fx->OpenList("XYZ_2005", "2\r\n");
        QVERIFY(a != b);
        TypeAtEnd(a, "a");
        TypeAtEnd(b, "b");
        Click(ButtonOf(a, "SpeedButton1"));
        // Saving one window clears only its own mark; the other keeps its text, mark and file name
        // until it is saved itself.
        QVERIFY(!Modified(a));
        QVERIFY(Modified(b));
        ActionOf(b, "Zapisz1")->trigger();
        QCOMPARE(fx->folder.Read("XYZ_1989"), QByteArray("1\r\na"));
        QCOMPARE(fx->folder.Read("XYZ_2005"), QByteArray("2\r\nb"));
        // The editor was saved a moment ago, so it closes without a question and leaves the other
        // window open.
        Click(ButtonOf(a, "SpeedButton12"));
        QVERIFY(!a->isVisible());
        QVERIFY(b->isVisible());
    }

    void undoFromMenuAndToolbarSetsTheMark() {
        EditorWindow* editor = fx->OpenList("bl", kTwoLines);
        ActionOf(editor, "Cofnij2")->trigger();  // the popup's undo leaves the mark to the text
        QVERIFY(!Modified(editor));
        // The main menu's undo differs from the popup's here: it sets the mark whether or not the
        // text changed. The close question below follows from that.
        ActionOf(editor, "Cofnij1")->trigger();  // nothing to undo, yet the mark is set
        QVERIFY(Modified(editor));
        fx->dialogs.answers = {MessageAnswer::No};
        Click(ButtonOf(editor, "SpeedButton12"));
        QCOMPARE(fx->dialogs.messages.size(), size_t(1));

        // Opens the same list again in a second window, after the first one was closed without
        // saving.
        EditorWindow* second = fx->Open(fx->folder.FilePath("bl"));
        TypeAtEnd(second, "zz");
        // One undo takes back both letters, as typing in a row forms a single step. The text then
        // equals the file again, yet the mark stays set.
        Click(ButtonOf(second, "SpeedButton7"));
        QCOMPARE(Shown(second), kTwoLines);
        QVERIFY(Modified(second));
    }

    void clipboardCommandsOfMenusAndToolbar() {
        EditorWindow* editor = fx->OpenList("bl", "alpha beta\r\n");
        editor->Text()->Select({0, 5});
        Click(ButtonOf(editor, "SpeedButton9"));
        QCOMPARE(QApplication::clipboard()->text(), QString("alpha"));
        // Copying leaves the text unmodified and the selection in place, which the cut in the next
        // step uses.
        QVERIFY(!Modified(editor));
        ActionOf(editor, "Wytnij2")->trigger();
        QCOMPARE(Shown(editor), QByteArray(" beta\r\n"));
        QVERIFY(Modified(editor));
        editor->Text()->moveCursor(QTextCursor::End);
        ActionOf(editor, "Wklej1")->trigger();
        QCOMPARE(Shown(editor), QByteArray(" beta\r\nalpha"));
        // Select takes a start and a length: in " beta" the range {1, 4} is "beta". Cutting it
        // leaves the cursor behind the space, so the two pastes below give " betabeta".
        editor->Text()->Select({1, 4});
        ActionOf(editor, "Wytnij1")->trigger();
        ActionOf(editor, "Kopiuj2")->trigger();  // nothing selected: the clipboard keeps "beta"
        Click(ButtonOf(editor, "SpeedButton10"));
        ActionOf(editor, "Wklej2")->trigger();
        QCOMPARE(Shown(editor), QByteArray(" betabeta\r\nalpha"));
        Click(ButtonOf(editor, "SpeedButton8"));  // nothing selected: nothing cut
        ActionOf(editor, "Kopiuj1")->trigger();
        // An empty cut and an empty copy must not clear the clipboard, so the word cut earlier is
        // still there.
        QCOMPARE(QApplication::clipboard()->text(), QString("beta"));
    }

    void popupMenuOpensOnTheText() {
        EditorWindow* editor = fx->OpenList("bl", "alpha beta\r\n");
        auto* popup = editor->findChild<QMenu*>("PopupMenu1");
        QVERIFY(popup);
        QVERIFY(!popup->isVisible());
        // Sends the signal that a right click on the text would cause. The menu has to open
        // without waiting for a choice, or this call would not return and the next check would
        // never be reached.
        emit editor->Text()->customContextMenuRequested(QPoint(5, 5));
        QVERIFY(popup->isVisible());
        popup->hide();
    }

    // CloseAllWithQuestion returns true when the program may end and false as soon as an editor's
    // question is cancelled. Editors that were already answered stay closed.
    void programEndAsksEveryModifiedEditorInTurn() {
        EditorWindow* a = fx->OpenList("a", "a\r\n");
        EditorWindow* b = fx->OpenList("b", "b\r\n");
        EditorWindow* c = fx->OpenList("c", "c\r\n");
        // The last window is edited first, so the order of the questions shows that it follows the
        // opening and not the typing.
        TypeAtEnd(c, "3");
        TypeAtEnd(a, "1");

        fx->dialogs.answers = {MessageAnswer::Yes, MessageAnswer::Cancel};
        QVERIFY(!fx->program.Editors().CloseAllWithQuestion());
        QCOMPARE(fx->dialogs.messageWidgets,
                 (std::vector<QWidget*>{a, c}));  // in the order the windows were opened
        // The Yes took effect at once: the first list is saved and closed although the round was
        // cancelled later.
        QVERIFY(!a->isVisible());
        QCOMPARE(fx->folder.Read("a"), QByteArray("a\r\n1"));
        QVERIFY(b->isVisible());  // nothing to ask there
        QVERIFY(c->isVisible());
        QVERIFY(Modified(c));

        // On the second round only the third list is still modified, so one answer is enough and
        // the total rises from two messages to three.
        fx->dialogs.answers = {MessageAnswer::No};
        QVERIFY(fx->program.Editors().CloseAllWithQuestion());
        QVERIFY(!c->isVisible());
        QCOMPARE(fx->folder.Read("c"), QByteArray("c\r\n"));
        QCOMPARE(fx->dialogs.messages.size(), size_t(3));
        QVERIFY(fx->program.Editors().CloseAllWithQuestion());  // nothing left to ask
        QCOMPARE(fx->dialogs.messages.size(), size_t(3));
    }

    void aSaveThatFailsHalfWayLeavesTheFileAsItWas() {
        // A file-size limit makes the write fail part way, as a full disk would.
        const QByteArray original = kTwoLines;
        EditorWindow* editor = fx->OpenList("blh_e", original);
        const QString path = fx->folder.FilePath("blh_e");
        TypeAtEnd(editor, "7");
        // The text grows to over 20000 bytes, well past the 4096 bytes allowed below, so a save
        // can begin but not finish.
        editor->Text()->insertPlainText(QString(20000, QChar('7')));
        const QByteArray typed = Shown(editor);

        struct rlimit oldLimit {};
        getrlimit(RLIMIT_FSIZE, &oldLimit);
        // Only the soft limit is lowered. The hard limit is kept, so the process may raise the
        // soft one again afterwards.
        struct rlimit small = oldLimit;
        small.rlim_cur = 4096;
        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write fail with an error that the editor can report.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        Click(ButtonOf(editor, "SpeedButton1"));
        fx->dialogs.SetFileNames({fx->folder.FilePath("elsewhere")});
        ActionOf(editor, "Zapiszjako1")->trigger();
        fx->dialogs.answers = {MessageAnswer::Yes};
        Click(ButtonOf(editor, "SpeedButton12"));
        // Limit and handler are put back before the checks: a failing check leaves the function at
        // once, and later tests would then run under the small limit.
        setrlimit(RLIMIT_FSIZE, &oldLimit);
        std::signal(SIGXFSZ, oldHandler);

        QCOMPARE(fx->folder.Read("blh_e"), original);
        // The folder holds just the old list, so the failed Zapisz jako left nothing under the
        // name "elsewhere" either.
        QCOMPARE(fx->folder.Entries(), QStringList{"blh_e"});  // no temporary file left
        // A save under a new name that fails must not move the window to that name.
        QCOMPARE(editor->windowTitle(), path);
        QVERIFY(Modified(editor));
        QVERIFY(editor->isVisible());
        QCOMPARE(Shown(editor), typed);
        const QStringList texts = fx->dialogs.MessageTexts();
        QCOMPARE(texts.size(), 4);  // Zapisz, Zapisz jako, the question, the Yes answer
        QVERIFY(texts[0].contains(path));
        QVERIFY(texts[1].contains(fx->folder.FilePath("elsewhere")));
        QVERIFY(texts[3].contains(path));
        QVERIFY2(texts[0].endsWith(QString::fromUtf8("plik zbyt duży")), qPrintable(texts[0]));
    }

    void longPathsAreNeverCut() {
        // Deeper than 255 bytes, yet a path the system opens: the very file is edited.
        QString folder = fx->folder.FilePath("") + "/";  // inside the work folder, not beside it
        while (folder.size() < 300) folder += QString(40, QChar('d')) + "/";
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "bl";
        // The limit in question counts bytes, so the path is measured in UTF-8 and not in
        // characters.
        QVERIFY(path.toUtf8().size() > 255);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("deep\r\n");
        // Closing writes the content out before the editor reads it, and lets the same object be
        // opened again for reading below.
        file.close();
        EditorWindow* editor = fx->Open(path);
        QVERIFY(editor);
        QCOMPARE(editor->windowTitle(), path);
        QCOMPARE(Shown(editor), QByteArray("deep\r\n"));
        TypeAtEnd(editor, "x");
        Click(ButtonOf(editor, "SpeedButton1"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("deep\r\nx"));

        // A name the system cannot take is a file error: no window.
        const QString tooLong = fx->folder.FilePath(QString(300, QChar('n')));
        QVERIFY(!fx->Open(tooLong));
        QCOMPARE(fx->dialogs.messages.size(), size_t(1));
        QCOMPARE(fx->dialogs.messages[0].icon, MessageIcon::Error);
        QVERIFY(qtui::ToQString(fx->dialogs.messages[0].text).contains(tooLong));
    }

    void toolbarOfTheWindow() {
        EditorWindow* editor = fx->Open(fx->folder.FilePath("bl"));
        // Left to right: the picture buttons with their hints, and the gap before each.
        const struct {
            const char* name;
            const char* hint;
            int gap;
        } buttons[] = {
            {"SpeedButton4", "Nowy plik", 8},
            {"SpeedButton3", "Otwórz zbiór", 8},
            {"SpeedButton1", "Zapisz plik", 0},
            {"SpeedButton2", "Drukuj plik", 8},
            {"SpeedButton5", "Szukaj ciągu znaków", 8},
            {"SpeedButton8", "Wytnij zaznaczony tekst", 8},
            {"SpeedButton9", "Kopiuj do schowka", 0},
            {"SpeedButton10", "Wklej ze schowka", 0},
            {"SpeedButton7", "Cofanie o 1 krok", 8},
            {"SpeedButton6", "font = [ Bold ]", 18},
        };
        // Holds the first free pixel after the previous button. The first one starts at 8 and is
        // 23 wide, so right becomes 31; the second starts 8 further on, at 39.
        int right = 0;
        for (const auto& expected : buttons) {
            auto* button = qobject_cast<QToolButton*>(ButtonOf(editor, expected.name));
            QVERIFY(button);
            QCOMPARE(button->toolTip(), QString::fromUtf8(expected.hint));
            QCOMPARE(button->size(), QSize(23, 23));
            QVERIFY(button->autoRaise());  // flat
            QVERIFY(!button->icon().isNull());
            QCOMPARE(button->x() - right, expected.gap);
            // QRect::right() is the last pixel inside the button, so 1 is added to get the first
            // one after it.
            right = button->geometry().right() + 1;
        }
        auto* bar = editor->findChild<QSlider*>("TrackBar1");
        auto* box = editor->findChild<QLineEdit*>("Edit1");
        auto* fontButton = ButtonOf(editor, "SpeedButton11");
        auto* close = qobject_cast<QPushButton*>(ButtonOf(editor, "SpeedButton12"));
        // The ten buttons take 230 pixels and their gaps 66, so the slider starts at 296. Slider,
        // box and font button follow without gaps up to 493, and ZAMKNIJ starts at 511.
        QCOMPARE(bar->x(), right);
        QCOMPARE(bar->size(), QSize(150, 25));
        QCOMPARE(box->x(), bar->geometry().right() + 1);
        QCOMPARE(box->size(), QSize(22, 21));
        QCOMPARE(fontButton->x(), box->geometry().right() + 1);
        QCOMPARE(fontButton->size(), QSize(25, 23));
        QCOMPARE(fontButton->toolTip(), QString("font [do druku]"));
        QCOMPARE(close->x() - (fontButton->geometry().right() + 1), 18);
        QCOMPARE(close->text(), QString("ZAMKNIJ"));
        QCOMPARE(close->size(), QSize(106, 23));
        QCOMPARE(close->font().family(), QString("Liberation Sans"));
        QCOMPARE(close->font().pixelSize(), 11);
        QVERIFY(close->font().bold());
        QCOMPARE(editor->findChild<QToolBar*>("ToolBar1")->height(), 29);
    }

    void menusAndTextOfTheWindow() {
        EditorWindow* editor = fx->Open(fx->folder.FilePath("bl"));
        QCOMPARE(editor->objectName(), QString("Form4"));
        QCOMPARE(editor->size(), QSize(634, 500));
        QVERIFY(!editor->windowIcon().isNull());
        qtui::TextView* text = editor->Text();
        QCOMPARE(text->objectName(), QString("Memo1"));
        QCOMPARE(text->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(text->font().family(), QString("Liberation Mono"));
        QCOMPARE(text->font().pointSize(), 8);
        // The selection stays visible when the text loses the focus.
        for (auto role : {QPalette::Highlight, QPalette::HighlightedText}) {
            // Qt uses the Inactive colours when the window is not the active one, so both groups
            // have to agree.
            QCOMPARE(text->palette().color(QPalette::Inactive, role),
                     text->palette().color(QPalette::Active, role));
        }
        QStringList items;
        // A separator would also be an action, with an empty text, so the exact list shows the
        // order and that there are none.
        for (QAction* action : editor->findChild<QMenu*>("PopupMenu1")->actions()) {
            items << action->text();
        }
        QCOMPARE(items, (QStringList{"Cofnij", "Wytnij", "Kopiuj", "Wklej"}));
        const struct {
            const char* menu;
            QStringList items;
        } menus[] = {
            {"Plik1",
             {"&Nowy", QString::fromUtf8("&Otwórz..."), "&Zapisz", "Zapisz &jako...",
              "&Drukuj...", QString::fromUtf8("W&yjście")}},
            {"Edycja1", {"Cofnij", "&Wytnij", "&Kopiuj", "Wkl&ej"}},
            {"Znajd1", {QString::fromUtf8("Znajdź...")}},
        };
        // The expected texts include the & signs that mark the access keys. These work through the
        // open menu and are apart from the shortcuts checked inside the loop.
        for (const auto& expected : menus) {
            auto* menu = editor->findChild<QMenu*>(expected.menu);
            QVERIFY2(menu, expected.menu);
            QStringList texts;
            for (QAction* action : menu->actions()) {
                texts << action->text();
                QVERIFY(action->shortcut().isEmpty());  // the original menu has no shortcuts
            }
            QCOMPARE(texts, expected.items);
        }
        QCOMPARE(editor->findChild<QMenu*>("Znajd1")->title(), QString::fromUtf8("Znajdź"));
    }
};

// Supplies main() with a QApplication, which the widgets and the clipboard need. The moc file
// follows because the class with Q_OBJECT is defined in this source.
QTEST_MAIN(ListEditorTest)
#include "list_editor_test.moc"
