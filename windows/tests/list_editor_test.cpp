// The list editor window driven as a user drives it: opening lists, the file commands,
// the close question from each of its triggers, undo, the clipboard, several windows, and
// the mends (questions before Nowy and Otwórz drop changes, the question for every editor
// when the program ends, saves that never truncate, paths never cut).
#include "editor_fixture.h"
#include "windows/list_text_edit.h"
#include "windows/open_list_in_editor.h"
#include "windows/unit4_list_editor.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QTextBlock>
#include <QToolBar>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <sys/resource.h>

#include <csignal>

using platform::ui::MessageAnswer;
using platform::ui::MessageButtons;
using platform::ui::MessageIcon;
using windows::ListTextEdit;
using windows::OpenListInEditor;
using windows::TForm4;
using windows::testing::EditorFixture;

Q_DECLARE_METATYPE(MessageAnswer)

namespace {

enum class CloseTrigger { ZamknijButton, WyjscieItem, WindowClose };

// Closes the editor by the way under test. The last way needs an editor that has been shown, since
// windowHandle() is null before a native window exists.
void Close(TForm4* editor, CloseTrigger trigger) {
    switch (trigger) {
        case CloseTrigger::ZamknijButton:
            QTest::mouseClick(editor->SpeedButton12, Qt::LeftButton);
            break;
        case CloseTrigger::WyjscieItem: editor->Wyjcie1->trigger(); break;
        case CloseTrigger::WindowClose:
            editor->windowHandle()->close();  // what the title-bar button and Alt+F4 do
            break;
    }
}

void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// Moving to the end drops a selection, so nothing is overwritten, and the key events take the path
// of a user's typing, which sets the change mark. An empty text just moves the caret.
void TypeAtEnd(TForm4* editor, const QString& text) {
    editor->Memo1->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor->Memo1, text);
}

// The final CR LF leaves an empty third line, so text typed at the end stands there: kTwoLines +
// "x" is what such an edit must give.
const QByteArray kTwoLines = "   1  52 10 0.1  21 0 0.2\r\n   2  53 0 0  20 0 0\r\n";

}  // namespace

// Placed after the unnamed namespace because the macro needs the complete enum and has to stand at
// global scope.
Q_DECLARE_METATYPE(CloseTrigger)

class ListEditorTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EditorFixture> fx;

private slots:
    void init() { fx = std::make_unique<EditorFixture>(); }
    void cleanup() {
        QCOMPARE(fx->dialogs.unexpected, 0);
        fx.reset();
    }

    void opensAnExistingListUnmodified() {
        const QString path = fx->WriteList("bl", kTwoLines);
        TForm4* editor = OpenListInEditor(path);
        QVERIFY(editor);
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->windowTitle(), path);
        QCOMPARE(editor->Memo1->document()->blockCount(), 3);
        QCOMPARE(editor->Memo1->document()->firstBlock().text(),
                 QString("   1  52 10 0.1  21 0 0.2"));
        QVERIFY(!editor->Modified());
        // Qt leaves such a window out when it decides whether the last window has been closed, so
        // an editor neither ends the program nor keeps it running.
        QVERIFY(editor->testAttribute(Qt::WA_QuitOnClose) == false);
        QVERIFY(editor->windowFlags() & Qt::WindowStaysOnTopHint);
    }

    // The one space is the start text of a new list, not a change, so closing asks nothing and
    // creates no file.
    void missingListGivesOneSpaceAndClosesWithoutQuestion() {
        const QString path = fx->PathOf("blh_e");
        TForm4* editor = OpenListInEditor(path);
        QVERIFY(editor);
        QCOMPARE(editor->windowTitle(), path);
        QCOMPARE(editor->Memo1->toPlainText(), QString(" "));
        QVERIFY(!editor->Modified());
        Click(editor->SpeedButton12);
        QVERIFY(!editor->isVisible());
        QVERIFY(fx->dialogs.messages.empty());
        QVERIFY(!EditorFixture::Exists(path));
    }

    // The start text's space is part of the text and goes into the file, in front of what is
    // typed.
    void typingIntoAMissingListThenZapiszCreatesIt() {
        const QString path = fx->PathOf("blh_n");
        TForm4* editor = OpenListInEditor(path);
        TypeAtEnd(editor, "A 1");
        QVERIFY(editor->Modified());
        Click(editor->SpeedButton1);
        QVERIFY(!editor->Modified());
        QCOMPARE(EditorFixture::ReadBytes(path), QByteArray(" A 1"));
    }

    // The loop puts LF (10) and CR (13) among the other values, each alone; the lines after it add
    // the pair, both lone forms and an empty line at the end. The bytes that Windows-1250 leaves
    // undefined, 0x81 for one, have to come back as they were too.
    void everyByteValueSurvivesOpenAndZapisz() {
        QByteArray all;
        for (int b = 0; b < 256; ++b) all += char(b);
        all += "\r\nline after CR LF\nafter a lone LF\rafter a lone CR\r\n\r\n";
        const QString path = fx->WriteList("all_bytes", all);
        TForm4* editor = OpenListInEditor(path);
        QVERIFY(!editor->Modified());
        editor->Zapisz1->trigger();
        QCOMPARE(EditorFixture::ReadBytes(path), all);
        QVERIFY(fx->dialogs.messages.empty());
    }

    void editsKeepTheFilesOwnLineEnds() {
        // A list with lone LF line ends stays so; a typed line break follows the file.
        const QString lf = fx->WriteList("lf", "a\nb\n");
        TForm4* editor = OpenListInEditor(lf);
        editor->Memo1->moveCursor(QTextCursor::Start);
        // The caret goes behind the "a" of the first line, so typing 1, a line break and 2 turns
        // "a\nb\n" into "a1\n2\nb\n".
        editor->Memo1->moveCursor(QTextCursor::EndOfLine);
        QTest::keyClicks(editor->Memo1, "1");
        QTest::keyClick(editor->Memo1, Qt::Key_Return);
        QTest::keyClicks(editor->Memo1, "2");
        Click(editor->SpeedButton1);
        QCOMPARE(EditorFixture::ReadBytes(lf), QByteArray("a1\n2\nb\n"));

        // A mixed file keeps each line end where it was.
        const QByteArray mixed = "x\r\ny\rz\nw";
        const QString path = fx->WriteList("mixed", mixed);
        TForm4* second = OpenListInEditor(path);
        TypeAtEnd(second, "!");
        Click(second->SpeedButton1);
        QCOMPARE(EditorFixture::ReadBytes(path), QByteArray("x\r\ny\rz\nw!"));

        // A text without line breaks gets CR LF for the lines the user adds.
        const QString single = fx->WriteList("single", "only");
        TForm4* third = OpenListInEditor(single);
        TypeAtEnd(third, "");
        QTest::keyClick(third->Memo1, Qt::Key_Return);
        QTest::keyClicks(third->Memo1, "next");
        Click(third->SpeedButton1);
        QCOMPARE(EditorFixture::ReadBytes(single), QByteArray("only\r\nnext"));
    }

    // The text is reduced to what Windows-1250 can hold when it is pasted, not when it is saved,
    // so the user sees the question mark for the Chinese character at once. Selecting first lets
    // the paste replace the new list's single space.
    void pastedTextTakesItsFileForm() {
        const QString path = fx->PathOf("paste");
        TForm4* editor = OpenListInEditor(path);
        editor->Memo1->selectAll();
        QApplication::clipboard()->setText(QString::fromUtf8("Łódź 中 €"));
        Click(editor->SpeedButton10);
        QCOMPARE(editor->Memo1->toPlainText(), QString::fromUtf8("Łódź ? €"));
        Click(editor->SpeedButton1);
        // The literal is split because d is a hexadecimal digit: written in one piece, \xF3d would
        // be read as a single escape.
        QCOMPARE(EditorFixture::ReadBytes(path), QByteArray("\xA3\xF3" "d\x9F ? \x80"));
    }

    // Crosses the three ways to close with the three answers into nine rows, named like
    // "ZAMKNIJ/Yes".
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
        for (const auto& [trigger_name, trigger] : triggers) {
            for (const auto& [answer_name, answer] : answers) {
                QTest::addRow("%s/%s", trigger_name, answer_name) << trigger << answer;
            }
        }
    }

    // The question must be the same whichever way the window is closed, and it comes once. Yes and
    // No both end with the window closed and the change mark cleared, so the file is what tells
    // them apart; Cancel keeps the window, the mark and the typed text, and writes nothing.
    void closeQuestion() {
        QFETCH(CloseTrigger, trigger);
        QFETCH(MessageAnswer, answer);
        const QString path = fx->WriteList("bln", kTwoLines);
        TForm4* editor = OpenListInEditor(path);
        TypeAtEnd(editor, "x");
        // Set before the step that brings the question up, since it is answered within that step.
        fx->dialogs.answers = {answer};
        Close(editor, trigger);

        QCOMPARE(fx->dialogs.messages.size(), size_t(1));
        const auto& question = fx->dialogs.messages.front();
        QCOMPARE(question.text, QString::fromUtf8("Czy zapisać zmiany ?"));
        QCOMPARE(question.caption, QString("Miralon"));
        QCOMPARE(question.buttons, MessageButtons::YesNoCancel);
        QCOMPARE(question.icon, MessageIcon::None);
        // The editor is the parent of its own question; the program-end test uses this to see
        // which editor asked.
        QCOMPARE(fx->dialogs.message_parents.front(), static_cast<QWidget*>(editor));

        switch (answer) {
            case MessageAnswer::Yes:
                QVERIFY(!editor->isVisible());
                QVERIFY(!editor->Modified());
                QCOMPARE(EditorFixture::ReadBytes(path), kTwoLines + "x");
                break;
            case MessageAnswer::No:
                QVERIFY(!editor->isVisible());
                QVERIFY(!editor->Modified());
                QCOMPARE(EditorFixture::ReadBytes(path), kTwoLines);
                break;
            default:
                QVERIFY(editor->isVisible());
                QVERIFY(editor->Modified());
                QCOMPARE(editor->Memo1->Bytes(), kTwoLines + "x");
                QCOMPARE(EditorFixture::ReadBytes(path), kTwoLines);
                break;
        }
    }

    // The folder of this path does not exist. Opening still works, as for a missing list, and the
    // failure comes with the save: first the question, then the error message. Closing after a
    // failed Yes would lose the text, so the window stays with its mark set.
    void failedSaveOnYesKeepsTheWindowOpen() {
        const QString path = fx->PathOf("no_such_folder/bl");
        TForm4* editor = OpenListInEditor(path);
        TypeAtEnd(editor, "1");
        fx->dialogs.answers = {MessageAnswer::Yes};
        Click(editor->SpeedButton12);
        QVERIFY(editor->isVisible());
        QVERIFY(editor->Modified());
        QCOMPARE(editor->windowTitle(), path);
        QCOMPARE(fx->dialogs.messages.size(), size_t(2));
        QCOMPARE(fx->dialogs.messages[1].icon, MessageIcon::Error);
        QVERIFY2(fx->dialogs.messages[1].text.contains(path),
                 qPrintable(fx->dialogs.messages[1].text));
    }

    // Nowy changes the path as well as the text: the folder stays and the name becomes "Nowy
    // dokument", so a later Zapisz does not overwrite the list that was open. Used twice it gives
    // the same name again, not a numbered one. Unlike a missing list, the new text is empty,
    // without the single space.
    void nowyGivesNowyDokumentInTheSameFolder() {
        const QString path = fx->WriteList("BL", kTwoLines);
        TForm4* editor = OpenListInEditor(path);
        Click(editor->SpeedButton4);
        const QString fresh = fx->PathOf("Nowy dokument");
        QCOMPARE(editor->windowTitle(), fresh);
        QCOMPARE(editor->Memo1->toPlainText(), QString());
        QVERIFY(!editor->Modified());
        editor->Nowy1->trigger();
        QCOMPARE(editor->windowTitle(), fresh);
        TypeAtEnd(editor, "7");
        Click(editor->SpeedButton1);
        QCOMPARE(EditorFixture::ReadBytes(fresh), QByteArray("7"));
        QCOMPARE(EditorFixture::ReadBytes(path), kTwoLines);
        QVERIFY(fx->dialogs.messages.empty());
    }

    // Four questions in turn, answered Cancel, Cancel, No and Yes. Nowy and Otwórz ask before
    // anything else happens, so after Cancel the text is untouched and the open dialog does not
    // come up, which the empty list of filters shows.
    void nowyAndOtworzAskBeforeDroppingChanges() {
        const QString path = fx->WriteList("bl", kTwoLines);
        const QString other = fx->WriteList("other", "other\r\n");
        TForm4* editor = OpenListInEditor(path);

        // Cancel keeps everything and does nothing else.
        TypeAtEnd(editor, "x");
        fx->dialogs.answers = {MessageAnswer::Cancel};
        Click(editor->SpeedButton4);
        QCOMPARE(editor->windowTitle(), path);
        QCOMPARE(editor->Memo1->Bytes(), kTwoLines + "x");
        QVERIFY(editor->Modified());
        fx->dialogs.answers = {MessageAnswer::Cancel};
        Click(editor->SpeedButton3);  // no open dialog may follow
        QCOMPARE(editor->Memo1->Bytes(), kTwoLines + "x");
        QCOMPARE(fx->dialogs.filters.size(), size_t(0));

        // No drops the changes; Otwórz then loads the chosen file.
        fx->dialogs.answers = {MessageAnswer::No};
        fx->dialogs.file_names = {other};
        editor->Otwrz1->trigger();
        QCOMPARE(editor->windowTitle(), other);
        QCOMPARE(editor->Memo1->Bytes(), QByteArray("other\r\n"));
        QCOMPARE(EditorFixture::ReadBytes(path), kTwoLines);
        QCOMPARE(fx->dialogs.filters.back(), QString("Wszystkie pliki (*)"));

        // Yes saves first; Nowy then empties.
        TypeAtEnd(editor, "y");
        fx->dialogs.answers = {MessageAnswer::Yes};
        Click(editor->SpeedButton4);
        QCOMPARE(EditorFixture::ReadBytes(other), QByteArray("other\r\ny"));
        QCOMPARE(editor->Memo1->toPlainText(), QString());
        QCOMPARE(fx->dialogs.MessageTexts(),
                 QStringList(4, QString::fromUtf8("Czy zapisać zmiany ?")));
    }

    // A folder cannot be read as a file whatever the user's rights, which makes it a sure way to
    // get a read error. The failed load must leave both the old text and the old path, or a later
    // save could write one file's text to another's path.
    void otworzReportsAFileThatCannotBeRead() {
        const QString path = fx->WriteList("bl", kTwoLines);
        TForm4* editor = OpenListInEditor(path);
        const QString folder = fx->PathOf("a_folder");
        QVERIFY(QDir().mkdir(folder));
        fx->dialogs.file_names = {folder};
        Click(editor->SpeedButton3);
        QCOMPARE(editor->windowTitle(), path);
        QCOMPARE(editor->Memo1->Bytes(), kTwoLines);
        QCOMPARE(fx->dialogs.messages.size(), size_t(1));
        QVERIFY(fx->dialogs.messages[0].text.contains(folder));
    }

    // The copy becomes the editor's file: "a" goes there with Zapisz jako and "b" follows with a
    // plain Zapisz, so it ends with "ab" while the list first opened keeps its bytes.
    void zapiszJakoMovesLaterSaves() {
        const QString path = fx->WriteList("bln", kTwoLines);
        const QString copy = fx->PathOf("bln_copy");
        TForm4* editor = OpenListInEditor(path);
        TypeAtEnd(editor, "a");
        fx->dialogs.file_names = {copy};
        editor->Zapiszjako1->trigger();
        QCOMPARE(editor->windowTitle(), copy);
        QVERIFY(!editor->Modified());
        TypeAtEnd(editor, "b");
        Click(editor->SpeedButton1);
        QCOMPARE(EditorFixture::ReadBytes(copy), kTwoLines + "ab");
        QCOMPARE(EditorFixture::ReadBytes(path), kTwoLines);

        // A cancelled dialog changes nothing.
        TypeAtEnd(editor, "c");
        fx->dialogs.file_names = {std::nullopt};
        editor->Zapiszjako1->trigger();
        QCOMPARE(editor->windowTitle(), copy);
        QVERIFY(editor->Modified());
    }

    // Path, text and change mark belong to one window: saving the first clears its mark and leaves
    // that of the second, and closing the first leaves the second open.
    void twoWindowsSaveTheirOwnFiles() {
        const QString first = fx->WriteList("XYZ_1989", "1\r\n");
        const QString second = fx->WriteList("XYZ_2005", "2\r\n");
        TForm4* a = OpenListInEditor(first);
        TForm4* b = OpenListInEditor(second);
        QVERIFY(a != b);
        TypeAtEnd(a, "a");
        TypeAtEnd(b, "b");
        Click(a->SpeedButton1);
        QVERIFY(!a->Modified());
        QVERIFY(b->Modified());
        b->Zapisz1->trigger();
        QCOMPARE(EditorFixture::ReadBytes(first), QByteArray("1\r\na"));
        QCOMPARE(EditorFixture::ReadBytes(second), QByteArray("2\r\nb"));
        Click(a->SpeedButton12);
        QVERIFY(!a->isVisible());
        QVERIFY(b->isVisible());
    }

    // The undo of the menu and of the toolbar sets the change mark whatever it undoes; the popup's
    // does not. So after typing "zz" and one undo, which takes back both letters, the bytes equal
    // the file again and yet the editor counts as modified.
    void undoFromMenuAndToolbarSetsTheMark() {
        const QString path = fx->WriteList("bl", kTwoLines);
        TForm4* editor = OpenListInEditor(path);
        editor->Cofnij2->trigger();  // the popup's undo leaves the mark to the text
        QVERIFY(!editor->Modified());
        editor->Cofnij1->trigger();  // nothing to undo, yet the mark is set
        QVERIFY(editor->Modified());
        fx->dialogs.answers = {MessageAnswer::No};
        Click(editor->SpeedButton12);
        QCOMPARE(fx->dialogs.messages.size(), size_t(1));

        TForm4* second = OpenListInEditor(path);
        TypeAtEnd(second, "zz");
        Click(second->SpeedButton7);
        QCOMPARE(second->Memo1->Bytes(), kTwoLines);
        QVERIFY(second->Modified());
    }

    // "alpha" is copied, then cut from the front and pasted at the end, and "beta" is cut at 1.
    // The caret stays at 1, so the two pastes that follow put "betabeta" between the space and the
    // line break. Copy and cut without a selection leave the clipboard alone, so it still holds
    // "beta" at the end.
    void clipboardCommandsOfMenusAndToolbar() {
        const QString path = fx->WriteList("bl", "alpha beta\r\n");
        TForm4* editor = OpenListInEditor(path);
        editor->Memo1->SetSel(0, 5);
        Click(editor->SpeedButton9);
        QCOMPARE(QApplication::clipboard()->text(), QString("alpha"));
        QVERIFY(!editor->Modified());
        editor->Wytnij2->trigger();
        QCOMPARE(editor->Memo1->Bytes(), QByteArray(" beta\r\n"));
        QVERIFY(editor->Modified());
        editor->Memo1->moveCursor(QTextCursor::End);
        editor->Wklej1->trigger();
        QCOMPARE(editor->Memo1->Bytes(), QByteArray(" beta\r\nalpha"));
        editor->Memo1->SetSel(1, 4);
        editor->Wytnij1->trigger();
        editor->Kopiuj2->trigger();  // nothing selected: the clipboard keeps "beta"
        Click(editor->SpeedButton10);
        editor->Wklej2->trigger();
        QCOMPARE(editor->Memo1->Bytes(), QByteArray(" betabeta\r\nalpha"));
        Click(editor->SpeedButton8);  // nothing selected: nothing cut
        editor->Kopiuj1->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QString("beta"));
    }

    // The editors are asked in the order of opening, though the third was changed before the
    // first. Cancel stops the round: the first is already saved and closed and stays so, while the
    // third keeps its changes. The second stands between them unchanged and is passed without a
    // question and without being closed. Three questions result, one for the first and two for the
    // third, and a further call adds none.
    void programEndAsksEveryModifiedEditorInTurn() {
        const QString pa = fx->WriteList("a", "a\r\n");
        const QString pb = fx->WriteList("b", "b\r\n");
        const QString pc = fx->WriteList("c", "c\r\n");
        TForm4* a = OpenListInEditor(pa);
        TForm4* b = OpenListInEditor(pb);
        TForm4* c = OpenListInEditor(pc);
        TypeAtEnd(c, "3");
        TypeAtEnd(a, "1");

        fx->dialogs.answers = {MessageAnswer::Yes, MessageAnswer::Cancel};
        QVERIFY(!windows::CloseAllEditorsWithQuestion());
        QCOMPARE(fx->dialogs.message_parents,
                 (std::vector<QWidget*>{a, c}));  // in the order the windows were opened
        QVERIFY(!a->isVisible());
        QCOMPARE(EditorFixture::ReadBytes(pa), QByteArray("a\r\n1"));
        QVERIFY(b->isVisible());  // nothing to ask there
        QVERIFY(c->isVisible());
        QVERIFY(c->Modified());

        fx->dialogs.answers = {MessageAnswer::No};
        QVERIFY(windows::CloseAllEditorsWithQuestion());
        QVERIFY(!c->isVisible());
        QCOMPARE(EditorFixture::ReadBytes(pc), QByteArray("c\r\n"));
        QCOMPARE(fx->dialogs.messages.size(), size_t(3));
        QVERIFY(windows::CloseAllEditorsWithQuestion());  // nothing left to ask
        QCOMPARE(fx->dialogs.messages.size(), size_t(3));
    }

    // Zapisz, Zapisz jako and Yes on closing are each tried while a write beyond 4096 bytes fails.
    // The text has more than 20000, so a save that wrote straight into the list would leave it
    // cut; the bytes on disk, the path and the mark must be as before.
    void aSaveThatFailsHalfWayLeavesTheFileAsItWas() {
        // A file-size limit makes the write fail part way, as a full disk would.
        const QByteArray original = kTwoLines;
        const QString path = fx->WriteList("blh_e", original);
        TForm4* editor = OpenListInEditor(path);
        TypeAtEnd(editor, "7");
        editor->Memo1->insertPlainText(QString(20000, QChar('7')));
        const QByteArray typed = editor->Memo1->Bytes();

        struct rlimit old_limit {};
        getrlimit(RLIMIT_FSIZE, &old_limit);
        struct rlimit small = old_limit;
        // Lowering just the soft limit keeps the hard one, without which the old value could not
        // be restored.
        small.rlim_cur = 4096;
        // The system answers a write past the limit with SIGXFSZ, which ends the process by
        // default; with the signal ignored, the write fails with an error instead.
        const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        Click(editor->SpeedButton1);
        fx->dialogs.file_names = {fx->PathOf("elsewhere")};
        editor->Zapiszjako1->trigger();
        fx->dialogs.answers = {MessageAnswer::Yes};
        Click(editor->SpeedButton12);
        // Restored before the checks, since a failing QCOMPARE leaves the function at once and
        // later tests would then run under the small limit.
        setrlimit(RLIMIT_FSIZE, &old_limit);
        std::signal(SIGXFSZ, old_handler);

        QCOMPARE(EditorFixture::ReadBytes(path), original);
        QCOMPARE(fx->PathOf("blh_e"), path);
        QCOMPARE(fx->FolderEntries(), QStringList{"blh_e"});  // no temporary file left
        QCOMPARE(editor->windowTitle(), path);
        QVERIFY(editor->Modified());
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->Memo1->Bytes(), typed);
        const QStringList texts = fx->dialogs.MessageTexts();
        QCOMPARE(texts.size(), 4);  // Zapisz, Zapisz jako, the question, the Yes answer
        QVERIFY(texts[0].contains(path));
        QVERIFY(texts[1].contains(fx->PathOf("elsewhere")));
        QVERIFY(texts[3].contains(path));
    }

    // The two limits differ. A path may be longer than 255 bytes as long as its parts are short:
    // here it grows in steps of 41 characters, 40 letters and a slash, until it has at least 300.
    // A single name of 300 exceeds the usual limit of 255 for one name, and the system's refusal
    // is an error, not a missing list, so no blank editor opens.
    void longPathsAreNeverCut() {
        // Deeper than 255 bytes, yet a path the system opens: the very file is edited.
        QString folder = fx->PathOf("");
        while (folder.size() < 300) folder += QString(40, QChar('d')) + "/";
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "bl";
        QVERIFY(path.toUtf8().size() > 255);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("deep\r\n");
        file.close();
        TForm4* editor = OpenListInEditor(path.toStdString());
        QVERIFY(editor);
        QCOMPARE(editor->windowTitle(), path);
        QCOMPARE(editor->Memo1->Bytes(), QByteArray("deep\r\n"));
        TypeAtEnd(editor, "x");
        Click(editor->SpeedButton1);
        QCOMPARE(EditorFixture::ReadBytes(path), QByteArray("deep\r\nx"));

        // A name the system cannot take is a file error: no window.
        const QString too_long = fx->PathOf(QString(300, QChar('n')));
        QVERIFY(!OpenListInEditor(too_long));
        QCOMPARE(fx->dialogs.messages.size(), size_t(1));
        QCOMPARE(fx->dialogs.messages[0].icon, MessageIcon::Error);
        QVERIFY(fx->dialogs.messages[0].text.contains(too_long));
    }

    // The hints and the buttons are two parallel lists in the order seen on the toolbar, which is
    // not the order of the buttons' numbers.
    void layoutOfTheWindow() {
        TForm4* editor = OpenListInEditor(fx->PathOf("bl"));
        const QStringList hints = {
            "Nowy plik", "Otwórz zbiór", "Zapisz plik", "Drukuj plik", "Szukaj ciągu znaków",
            "Wytnij zaznaczony tekst", "Kopiuj do schowka", "Wklej ze schowka",
            "Cofanie o 1 krok", "font = [ Bold ]", "font [do druku]"};
        const QList<QToolButton*> buttons = {
            editor->SpeedButton4, editor->SpeedButton3, editor->SpeedButton1,
            editor->SpeedButton2, editor->SpeedButton5, editor->SpeedButton8,
            editor->SpeedButton9, editor->SpeedButton10, editor->SpeedButton7,
            editor->SpeedButton6, editor->SpeedButton11};
        int left = -1;
        for (int i = 0; i < buttons.size(); ++i) {
            QCOMPARE(buttons[i]->toolTip(), hints[i]);
            QVERIFY2(buttons[i]->x() > left, qPrintable(buttons[i]->objectName()));
            left = buttons[i]->x();
        }
        QVERIFY(editor->TrackBar1->x() > editor->SpeedButton6->x());
        QVERIFY(editor->SpeedButton11->x() > editor->Edit1->x());
        QVERIFY(editor->SpeedButton12->x() > editor->SpeedButton11->x());
        QCOMPARE(editor->SpeedButton12->text(), QString("ZAMKNIJ"));
        QCOMPARE(editor->SpeedButton12->size(), QSize(106, 23));
        QCOMPARE(editor->ToolBar1->height(), 29);
        QCOMPARE(editor->Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(editor->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(editor->Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(!editor->r1->isVisible());
        QStringList items;
        for (QAction* action : editor->PopupMenu1->actions()) items << action->text();
        QCOMPARE(items, (QStringList{"Cofnij", "Wytnij", "Kopiuj", "Wklej"}));
        QCOMPARE(editor->Otwrz1->text(), QString::fromUtf8("&Otwórz..."));
        QCOMPARE(editor->Wyjcie1->text(), QString::fromUtf8("W&yjście"));
        QCOMPARE(editor->Znajd2->text(), QString::fromUtf8("Znajdź..."));
        QCOMPARE(editor->Memo1->font().family(), QString("Liberation Mono"));
        QCOMPARE(editor->Memo1->font().pointSize(), 8);
    }
};

QTEST_MAIN(ListEditorTest)
#include "list_editor_test.moc"
