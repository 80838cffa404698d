// The programs' own dialogs, answered by a timer in place of a person: each button of
// the close question gives its answer, the file dialogs return the full path the user
// confirmed (a name that does not exist yet included), and cancelling gives nothing.
#include "platform/ui/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using platform::ui::Message;
using platform::ui::MessageAnswer;
using platform::ui::MessageButtons;
using platform::ui::MessageIcon;

// Registers the type with QVariant, which addColumn and QFETCH use to carry the answer through the
// test table.
Q_DECLARE_METATYPE(MessageAnswer)

namespace {

// Runs `answer` on the modal dialog as soon as it is up.
void AnswerWhenShown(std::function<void(QWidget*)> answer) {
    // Call this before opening the dialog: a modal call returns only once the dialog is closed, so
    // the answer has to come from a timer that its event loop runs. The poll repeats every 10 ms
    // until a modal widget is active.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            // Stopping first means that a tick during the answer cannot answer twice. The timer is
            // deleted later, not here, because its own timeout is still running this lambda.
            poll->stop();
            poll->deleteLater();
            answer(dialog);
        }
    });
    poll->start();
}

// The match is exact and includes the mnemonic mark, so "&Tak" finds a button that "Tak" would
// miss. Gives null when no button matches.
QPushButton* ButtonWithText(QWidget* dialog, const QString& text) {
    for (auto* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == text) return button;
    }
    return nullptr;
}

}  // namespace

class QtDialogsTest : public QObject {
    Q_OBJECT
    platform::ui::QtDialogService dialogs;

private slots:
    void closeQuestionButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<MessageAnswer>("answer");
        QTest::newRow("Tak") << "&Tak" << MessageAnswer::Yes;
        QTest::newRow("Nie") << "&Nie" << MessageAnswer::No;
        QTest::newRow("Anuluj") << "Anuluj" << MessageAnswer::Cancel;
        // The empty button text tells the test to press Escape instead of looking for a button.
        QTest::newRow("Escape") << QString() << MessageAnswer::Cancel;
    }

    void closeQuestionButtons() {
        QFETCH(QString, button);
        QFETCH(MessageAnswer, answer);
        QString caption, text;
        // Capturing locals by reference works because ShowMessage below does not return until the
        // dialog has been answered, so they outlive the lambda's run.
        AnswerWhenShown([&](QWidget* dialog) {
            caption = dialog->windowTitle();
            text = static_cast<QMessageBox*>(dialog)->text();
            if (button.isEmpty()) {
                QTest::keyClick(dialog, Qt::Key_Escape);
            } else {
                QPushButton* target = ButtonWithText(dialog, button);
                QVERIFY(target);
                target->click();
            }
        });
        const MessageAnswer given = dialogs.ShowMessage(
            nullptr, Message{"Miralon", QString::fromUtf8("Czy zapisać zmiany ?"),
                             MessageButtons::YesNoCancel, MessageIcon::None});
        QCOMPARE(given, answer);
        QCOMPARE(caption, QString("Miralon"));
        QCOMPARE(text, QString::fromUtf8("Czy zapisać zmiany ?"));
    }

    void okMessage() {
        AnswerWhenShown([](QWidget* dialog) { ButtonWithText(dialog, "OK")->click(); });
        QCOMPARE(dialogs.ShowMessage(nullptr, Message{"Informacja", "x", MessageButtons::Ok,
                                                      MessageIcon::None}),
                 MessageAnswer::Ok);
    }

    void saveDialogTakesANewNameAndCancelGivesNothing() {
        QTemporaryDir folder;
        // Only the folder exists; no file is created under this name, so the test covers saving to
        // a new file.
        const QString path = folder.filePath("Nowy dokument");
        AnswerWhenShown([&](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            QVERIFY(files);
            QCOMPARE(files->nameFilters(), QStringList{"Wszystkie pliki (*)"});
            files->selectFile(path);
            // QFileDialog declares accept() protected, while QDialog has it public. The call is
            // virtual, so the file dialog's own acceptance still runs.
            static_cast<QDialog*>(files)->accept();
        });
        QCOMPARE(dialogs.AskSaveFileName(nullptr, "Wszystkie pliki (*)"), std::optional(path));
        // Each timer answers one dialog, so the open dialog needs its own. Cancelling must give an
        // empty optional, not an empty string.
        AnswerWhenShown([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
        QCOMPARE(dialogs.AskOpenFileName(nullptr, "Wszystkie pliki (*)"),
                 std::optional<QString>());
    }

    void fontDialogStartsFromTheGivenFont() {
        QFont start("Liberation Sans", 8);
        QFont seen;
        AnswerWhenShown([&](QWidget* dialog) {
            auto* fonts = qobject_cast<QFontDialog*>(dialog);
            QVERIFY(fonts);
            // Read before setCurrentFont replaces it, so that it shows the font the dialog started
            // with.
            seen = fonts->currentFont();
            QFont chosen("Liberation Mono", 12);
            chosen.setBold(true);
            fonts->setCurrentFont(chosen);
            fonts->accept();
        });
        const auto chosen = dialogs.ChooseFont(nullptr, {start, QColor(1, 2, 3)});
        QVERIFY(chosen);
        QCOMPARE(seen.family(), start.family());
        QCOMPARE(seen.pointSize(), 8);
        QCOMPARE(chosen->font.family(), QString("Liberation Mono"));
        QCOMPARE(chosen->font.pointSize(), 12);
        QVERIFY(chosen->font.bold());
        // The lambda changes only the font, so the starting colour 1, 2, 3 must come back with the
        // new 12 point bold font.
        QCOMPARE(chosen->colour, QColor(1, 2, 3));
    }
};

QTEST_MAIN(QtDialogsTest)
#include "qt_dialogs_test.moc"
