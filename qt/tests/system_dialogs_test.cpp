// The front-end's own dialogs, answered by a timer in place of a person: the message boxes
// (their Polish buttons, Enter and Escape), the open and save dialogs (the filter, the
// folder and name they start from, the path confirmed), the font dialog with its colour,
// the print dialog, and the Polish of Qt's own dialogs and context menus.
#include "qt/system_dialogs.h"
#include "qt/editor_view.h"
#include "qt/font_dialog.h"
#include "qt/front_end.h"
#include "qt/look.h"
#include "qt/native_window.h"
#include "qt/text_view.h"
#include "test_support.h"
#include "ui/editor/editor_form.h"
#include "ui/editor/list_editor.h"
#include "ui/program_windows.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <memory>

using qt_tests::AnswerWhenShown;
using qt_tests::WorkFolder;
using ui::Message;
using ui::MessageAnswer;
using ui::MessageButtons;
using ui::MessageIcon;

Q_DECLARE_METATYPE(MessageAnswer)

namespace {

// The buttons of a message box show their captions alone.
bool ButtonsWithoutIcons(QWidget* dialog) {
    for (auto* button : dialog->findChildren<QAbstractButton*>()) {
        if (!button->icon().isNull()) return false;
    }
    return true;
}

QStringList ButtonTexts(QWidget* dialog) {
    QStringList texts;
    for (auto* button : dialog->findChildren<QAbstractButton*>()) texts << button->text();
    return texts;
}

QStringList LabelTexts(QWidget* dialog) {
    QStringList texts;
    for (auto* label : dialog->findChildren<QLabel*>()) texts << label->text();
    return texts;
}

// The user types `name` into the file dialog's name field. (QFileDialog::selectFile leaves
// the field as it is once it has the focus, which the dialog may or may not have been given
// by the time the test answers it.)
void TypeFileName(QFileDialog* files, const QString& name) {
    files->findChild<QLineEdit*>("fileNameEdit")->setText(name);
}

ui::FileDialogRequest Request(const std::string& folder = {}, const std::string& name = {}) {
    return {"Wszystkie pliki", "*.*", folder, name};
}

}  // namespace

class SystemDialogsTest : public QObject {
    Q_OBJECT
    // The front-end loads Qt's Polish translations, as the programs do.
    std::unique_ptr<qt_tests::RealFrontEnd> front_;
    ui::Dialogs* dialogs_ = nullptr;
    WorkFolder settings_;

private slots:
    void initTestCase() {
        // Qt's file dialogs keep their history and last folder in the user's settings; a
        // private place per run keeps earlier runs' (deleted) folders out of these tests
        // and the user's settings untouched.
        const QString settings = qtui::PathToQString(settings_.Path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings);
        front_ = std::make_unique<qt_tests::RealFrontEnd>();
        dialogs_ = &front_->frontEnd.SystemDialogs();
    }
    void cleanupTestCase() { front_.reset(); }

    void closeQuestionButtons_data() {
        QTest::addColumn<int>("key");  // 0: the button
        QTest::addColumn<QString>("button");
        QTest::addColumn<MessageAnswer>("answer");
        QTest::newRow("Tak") << 0 << "&Tak" << MessageAnswer::Yes;
        QTest::newRow("Nie") << 0 << "&Nie" << MessageAnswer::No;
        QTest::newRow("Anuluj") << 0 << "Anuluj" << MessageAnswer::Cancel;
        QTest::newRow("Enter") << int(Qt::Key_Return) << QString() << MessageAnswer::Yes;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << QString() << MessageAnswer::Cancel;
    }

    void closeQuestionButtons() {
        QFETCH(int, key);
        QFETCH(QString, button);
        QFETCH(MessageAnswer, answer);
        QString caption, text;
        QStringList buttons;
        bool plainButtons = false;
        AnswerWhenShown([&](QWidget* dialog) {
            plainButtons = ButtonsWithoutIcons(dialog);
            caption = dialog->windowTitle();
            text = static_cast<QMessageBox*>(dialog)->text();
            buttons = ButtonTexts(dialog);
            if (key != 0) {
                QTest::keyClick(dialog, Qt::Key(key));
                return;
            }
            for (auto* target : dialog->findChildren<QPushButton*>()) {
                if (target->text() == button) target->click();
            }
        });
        const MessageAnswer given =
            dialogs_->ShowMessage(nullptr, Message{"Miralon", "Czy zapisać zmiany ?",
                                                   MessageButtons::YesNoCancel, MessageIcon::None});
        QCOMPARE(given, answer);
        QCOMPARE(caption, QString("Miralon"));
        QCOMPARE(text, QString::fromUtf8("Czy zapisać zmiany ?"));
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"&Nie", "&Tak", "Anuluj"}));
        QVERIFY(plainButtons);
    }

    void okMessageShowsItsTextAsItIs_data() {
        QTest::addColumn<MessageIcon>("icon");
        QTest::addColumn<int>("shown");
        QTest::newRow("none") << MessageIcon::None << int(QMessageBox::NoIcon);
        QTest::newRow("information") << MessageIcon::Information << int(QMessageBox::Information);
        QTest::newRow("error") << MessageIcon::Error << int(QMessageBox::Critical);
    }

    void okMessageShowsItsTextAsItIs() {
        QFETCH(MessageIcon, icon);
        QFETCH(int, shown);
        int seenIcon = -1;
        QStringList buttons;
        QWidget* parent = nullptr;
        Qt::TextFormat format = Qt::AutoText;
        AnswerWhenShown([&](QWidget* dialog) {
            auto* box = static_cast<QMessageBox*>(dialog);
            seenIcon = box->icon();
            buttons = ButtonTexts(box);
            parent = box->parentWidget();
            format = box->textFormat();
            QTest::keyClick(box, Qt::Key_Return);
        });
        // A text that looks like markup is shown as it is, a path with "<b>" for one.
        const Message message{"RAVORA", "/dane/<b>bl</b>->/dane/<b>bln</b>", MessageButtons::Ok,
                              icon};
        qtui::SystemDialogs dialogs;
        QCOMPARE(dialogs.ShowMessage(nullptr, message), MessageAnswer::Ok);
        QCOMPARE(seenIcon, shown);
        QCOMPARE(buttons, QStringList{"OK"});
        QCOMPARE(format, Qt::PlainText);
        QVERIFY(parent == nullptr);  // no owner given: modal to no window
    }

    // The runs' closing boxes are narrow: their frame still has room for the caption whole
    // (its bold title text and, beside it, the frame's icon and three buttons), and a box
    // comes above the editors kept on top.
    void messageBoxKeepsItsCaptionWholeAndStaysOnTop_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::newRow("quasimod") << "RAVORA" << QString::fromUtf8(" koniec obliczeń ");
        QTest::newRow("KOORDEX") << "KOORDEX" << QString::fromUtf8(" KONIEC OBLICZEŃ");
        QTest::newRow("long caption") << QString::fromUtf8("quasimod_2008R - MAPA PUNKTÓW")
                                      << "OK";
    }

    void messageBoxKeepsItsCaptionWholeAndStaysOnTop() {
        QFETCH(QString, caption);
        QFETCH(QString, text);
        int width = 0;
        bool onTop = false;
        AnswerWhenShown([&](QWidget* dialog) {
            width = dialog->width();
            onTop = dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        qtui::SystemDialogs dialogs;
        dialogs.ShowMessage(nullptr, Message{caption.toStdString(), text.toStdString(),
                                             MessageButtons::Ok, MessageIcon::Information});
        QFont bold = QApplication::font();
        bold.setBold(true);
        // The frame's icon and three buttons, each about a title bar square (1.5 font
        // heights), with as much again for margins and a larger title font.
        const int frameButtonsPx = 2 * 4 * QFontMetrics(bold).height() * 3 / 2;
        QVERIFY2(width >= QFontMetrics(bold).horizontalAdvance(caption) + frameButtonsPx,
                 qPrintable(QString::number(width)));
        QVERIFY(onTop);
    }

    void saveDialogTakesANewNameAndCancelGivesNothing() {
        WorkFolder folder;
        const QString path = folder.FilePath("Nowy dokument");
        QStringList filters;
        AnswerWhenShown([&](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            QVERIFY(files);
            filters = files->nameFilters();
            TypeFileName(files, path);
            static_cast<QDialog*>(files)->accept();
        });
        QCOMPARE(dialogs_->AskSaveFileName(nullptr, Request()),
                 std::optional(qtui::PathFromQString(path)));
        QCOMPARE(filters, QStringList{"Wszystkie pliki (*)"});
        AnswerWhenShown([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        QCOMPARE(dialogs_->AskOpenFileName(nullptr, Request()), std::optional<std::string>());
    }

    void fileDialogsStartInTheFolderAndNameGiven_data() {
        QTest::addColumn<bool>("save");
        QTest::newRow("open") << false;
        QTest::newRow("save") << true;
    }

    void fileDialogsStartInTheFolderAndNameGiven() {
        QFETCH(bool, save);
        WorkFolder folder;
        folder.MakeFolder("obiekt");
        folder.Write("obiekt/bl", "1\r\n");
        const QString start = folder.FilePath("obiekt");
        QString directory, name, title;
        QStringList buttons, labels;
        AnswerWhenShown([&](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            directory = files->directory().absolutePath();
            name = files->findChild<QLineEdit*>("fileNameEdit")->text();
            title = files->windowTitle();
            buttons = ButtonTexts(files);
            labels = LabelTexts(files);
            QTest::keyClick(files->findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
        });
        const ui::FileDialogRequest request = Request(qtui::PathFromQString(start + "/"), "bl");
        const auto chosen = save ? dialogs_->AskSaveFileName(nullptr, request)
                                 : dialogs_->AskOpenFileName(nullptr, request);
        QCOMPARE(directory, start);
        QCOMPARE(name, QString("bl"));
        QCOMPARE(chosen, std::optional(qtui::PathFromQString(start + "/bl")));
        // Qt's own texts, in Polish.
        QCOMPARE(title, save ? QString("Zachowaj jako") : QString::fromUtf8("Otwórz"));
        QVERIFY2(buttons.contains(save ? QString("&Zachowaj") : QString::fromUtf8("&Otwórz")),
                 qPrintable(buttons.join('|')));
        QVERIFY2(labels.contains("Szukaj w:"), qPrintable(labels.join('|')));
        QVERIFY2(labels.contains("Nazwa &pliku:"), qPrintable(labels.join('|')));
    }

    void fontDialogStartsFromItsFontAndGivesTheColour() {
        const ui::FontChoice start{ui::PointFont("MS Sans Serif", 8), ui::colours::clWindowText};
        QFont seen;
        QString title, colourShown;
        QStringList buttons;
        AnswerWhenShown([&](QWidget* dialog) {
            auto* fonts = qobject_cast<qtui::FontDialog*>(dialog);
            QVERIFY(fonts);
            title = fonts->windowTitle();
            seen = fonts->Fonts()->currentFont();
            colourShown = fonts->Colour()->currentText();
            buttons = ButtonTexts(fonts->findChild<QDialogButtonBox*>());
            QFont chosen("Liberation Mono", 12);
            chosen.setBold(true);
            chosen.setStyleName("Bold");  // as the style list names it
            fonts->Fonts()->setCurrentFont(chosen);
            fonts->Colour()->setCurrentIndex(fonts->Colour()->findText("Granatowy"));
            QTest::keyClick(fonts->Colour(), Qt::Key_Return);  // Enter is OK
        });
        const auto chosen = dialogs_->ChooseFont(nullptr, start);
        QVERIFY(chosen);
        QCOMPARE(title, QString::fromUtf8("Wybierz czcionkę"));
        QCOMPARE(seen.family(), QString("Liberation Sans"));
        QCOMPARE(seen.pointSize(), 8);
        QCOMPARE(colourShown, QString("Czarny"));  // the window-text colour of the desktop
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"Anuluj", "OK"}));
        ui::Font expected = ui::PointFont("Courier New", 12, true);
        QCOMPARE(chosen->font, expected);
        QCOMPARE(chosen->colour, ui::colours::clNavy);
    }

    void fontDialogKeepsAnUntouchedColourAndCancels() {
        const ui::FontChoice start{ui::PointFont("Courier New", 10), ui::Colour::Rgb(1, 2, 3)};
        QString colourShown;
        AnswerWhenShown([&](QWidget* dialog) {
            auto* fonts = qobject_cast<qtui::FontDialog*>(dialog);
            colourShown = fonts->Colour()->currentText();
            fonts->accept();
        });
        const auto kept = dialogs_->ChooseFont(nullptr, start);
        QVERIFY(kept);
        QCOMPARE(kept->colour, start.colour);  // a colour of the user's own stays as it was
        QCOMPARE(kept->font, start.font);
        QCOMPARE(colourShown, QString::fromUtf8("Bieżący"));

        AnswerWhenShown([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
        QCOMPARE(dialogs_->ChooseFont(nullptr, start), std::optional<ui::FontChoice>());
    }

    void printDialogSpeaksPolishAndCancelPrintsNothing() {
        WorkFolder folder;
        QString title;
        QStringList buttons;
        AnswerWhenShown([&](QWidget* dialog) {
            QVERIFY(qobject_cast<QPrintDialog*>(dialog));
            title = dialog->windowTitle();
            buttons = ButtonTexts(dialog);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        qtui::SystemDialogs dialogs;
        ui::PrintJob job;
        job.title = "bl";
        job.lines = {"1 2 3"};
        const ui::PrintResult result = dialogs.Print(nullptr, job);
        QCOMPARE(result.outcome, ui::PrintResult::Outcome::Cancelled);
        QCOMPARE(title, QString("Drukowanie"));
        QVERIFY2(buttons.contains("Wy&drukuj"), qPrintable(buttons.join('|')));
        QVERIFY2(buttons.contains("Anuluj"), qPrintable(buttons.join('|')));
        QVERIFY2(buttons.contains("&Opcje >>"), qPrintable(buttons.join('|')));
        QVERIFY(dialogs.PrinterOf(nullptr) != nullptr);
    }

    void textFieldContextMenusSpeakPolish() {
        QLineEdit line;
        QPlainTextEdit text;
        for (QMenu* menu : {line.createStandardContextMenu(), text.createStandardContextMenu()}) {
            QStringList items;
            for (QAction* action : menu->actions()) items << action->text().section('\t', 0, 0);
            QVERIFY2(items.contains("&Cofnij"), qPrintable(items.join('|')));
            QVERIFY2(items.contains("Zaznacz wszystko"), qPrintable(items.join('|')));
            QVERIFY2(items.contains("S&kopiuj"), qPrintable(items.join('|')));
            delete menu;
        }
    }

    void editorsOpenDialogStartsWhereItWasConfirmedLast() {
        WorkFolder folder;
        folder.MakeFolder("obiekt");
        folder.Write("obiekt/blh_e", "1\r\n");
        folder.Write("bl", "2\r\n");
        ui::ProgramWindows program(front_->frontEnd, "Ravora", ui::help::HelpProgram::Quasimod);
        ui::ListEditor* editor = program.Editors().OpenListInEditor(folder.PathOf("bl"));
        auto* window = static_cast<qtui::EditorWindow*>(qtui::WidgetOf(editor->View()));
        QString firstStart, secondStart, secondName;
        AnswerWhenShown([&](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            firstStart = files->directory().absolutePath();
            files->setDirectory(folder.FilePath("obiekt"));
            TypeFileName(files, QStringLiteral("blh_e"));
            static_cast<QDialog*>(files)->accept();
        });
        QTest::mouseClick(window->findChild<QAbstractButton*>("SpeedButton3"), Qt::LeftButton);
        QCOMPARE(window->windowTitle(), folder.FilePath("obiekt/blh_e"));
        AnswerWhenShown([&](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            secondStart = files->directory().absolutePath();
            secondName = files->findChild<QLineEdit*>("fileNameEdit")->text();
            files->reject();
        });
        QTest::mouseClick(window->findChild<QAbstractButton*>("SpeedButton3"), Qt::LeftButton);
        QVERIFY(firstStart != folder.FilePath("obiekt"));
        QCOMPARE(secondStart, folder.FilePath("obiekt"));
        QCOMPARE(secondName, QString("blh_e"));
    }

    void chosenColourReachesTheEditorsText() {
        WorkFolder folder;
        folder.Write("bl", "1 2 3\r\n");
        ui::ProgramWindows program(front_->frontEnd, "Ravora", ui::help::HelpProgram::Quasimod);
        ui::ListEditor* editor = program.Editors().OpenListInEditor(folder.PathOf("bl"));
        auto* window = static_cast<qtui::EditorWindow*>(qtui::WidgetOf(editor->View()));
        AnswerWhenShown([](QWidget* dialog) {
            auto* fonts = qobject_cast<qtui::FontDialog*>(dialog);
            fonts->Colour()->setCurrentIndex(fonts->Colour()->findText("Czerwony"));
            fonts->accept();
        });
        QTest::mouseClick(window->findChild<QAbstractButton*>("SpeedButton11"), Qt::LeftButton);
        QCOMPARE(editor->DisplayFont().colour, ui::Colour::Rgb(255, 0, 0));
        QCOMPARE(window->Text()->palette().color(QPalette::Active, QPalette::Text),
                 QColor(255, 0, 0));
        QCOMPARE(window->Text()->font().family(), QString("Liberation Sans"));  // its own start
    }

    void nameFilterShowsEveryFile() {
        QCOMPARE(qtui::NameFilter(Request()), QString("Wszystkie pliki (*)"));
        QCOMPARE(qtui::NameFilter({"Listy", "*.txt", {}, {}}), QString("Listy (*.txt)"));
    }
};

QTEST_MAIN(SystemDialogsTest)
#include "system_dialogs_test.moc"
