/*
 * Carries out the common dialogs with Qt widgets. The message, file, printer and font dialogs are
 * modal: each call builds or runs one, waits for the user and turns the outcome into the service's
 * own result types, with an empty optional, false or Cancel for a dismissed dialog. The find
 * dialog is different: it stays open beside its window, is hidden rather than destroyed between
 * uses, and reports presses through a signal.
 */
#include "platform/ui/qt_dialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform::ui {
namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::Error: return QMessageBox::Critical;
        case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// Shared by opening and saving, which differ only in the accept mode; the result is the first
// selected path.
std::optional<QString> RunFileDialog(QWidget* parent, const QString& filter,
                                     QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    // A typed name need not exist, and an existing file is replaced without a question.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setNameFilter(filter);
    // Accepted with an empty selection is treated like a cancelled dialog, so front() below is not
    // called on an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().front();
}

}  // namespace

MessageAnswer QtDialogService::ShowMessage(QWidget* parent, const Message& message) {
    QMessageBox box(BoxIcon(message.icon), message.caption, message.text, QMessageBox::NoButton,
                    parent);
    if (message.buttons == MessageButtons::Ok) {
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.exec();
        // With a single button there is nothing to tell apart, so closing the box also counts as
        // Ok.
        return MessageAnswer::Ok;
    }
    QAbstractButton* yes = box.addButton(QStringLiteral("&Tak"), QMessageBox::YesRole);
    QAbstractButton* no = box.addButton(QStringLiteral("&Nie"), QMessageBox::NoRole);
    QAbstractButton* cancel = box.addButton(QStringLiteral("Anuluj"), QMessageBox::RejectRole);
    // Enter answers Yes. The cast is needed because addButton's result is kept as QAbstractButton
    // for comparing with clickedButton().
    box.setDefaultButton(static_cast<QPushButton*>(yes));
    // Naming the escape button makes Esc and the window's close button act as Anuluj, so both end
    // in Cancel.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == yes) return MessageAnswer::Yes;
    if (box.clickedButton() == no) return MessageAnswer::No;
    return MessageAnswer::Cancel;
}

std::optional<QString> QtDialogService::AskOpenFileName(QWidget* parent, const QString& filter) {
    return RunFileDialog(parent, filter, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDialogService::AskSaveFileName(QWidget* parent, const QString& filter) {
    return RunFileDialog(parent, filter, QFileDialog::AcceptSave);
}

bool QtDialogService::SetUpPrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<FontChoice> QtDialogService::ChooseFont(QWidget* parent, const FontChoice& start) {
    bool confirmed = false;
    const QFont font = QFontDialog::getFont(&confirmed, start.font, parent);
    if (!confirmed) return std::nullopt;
    // The font dialog chooses no colour, so the starting colour is handed back unchanged.
    return FontChoice{font, start.colour};
}

FindDialog* QtDialogService::CreateFindDialog(QWidget* parent) {
    return new QtFindDialog(parent);
}

// Both this object and the dialog window get `parent` as parent, so Qt deletes both with it. The
// field and the buttons belong to the window in turn, which is why the raw pointers are not
// deleted here.
QtFindDialog::QtFindDialog(QWidget* parent)
    : FindDialog(parent),
      dialog_(new QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)),
      text_(new QLineEdit(dialog_)),
      find_next_(new QPushButton(QStringLiteral("&Znajdź następny"), dialog_)) {
    dialog_->setWindowTitle(QStringLiteral("Znajdowanie"));
    dialog_->setModal(false);
    text_->setObjectName(QStringLiteral("FindText"));
    find_next_->setObjectName(QStringLiteral("FindNextButton"));
    find_next_->setDefault(true);
    find_next_->setEnabled(false);  // nothing to find yet
    auto* cancel = new QPushButton(QStringLiteral("Anuluj"), dialog_);
    cancel->setObjectName(QStringLiteral("CancelButton"));

    auto* label = new QLabel(QStringLiteral("Znajdź:"), dialog_);
    label->setBuddy(text_);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(text_, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(find_next_);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(dialog_);
    layout->addLayout(row, 1);
    layout->addLayout(buttons);

    // Keeps the button in step with the field: enabled with the first character, disabled again
    // when the text is cleared. FindNext is therefore not sent by the button while the text is
    // empty.
    connect(text_, &QLineEdit::textChanged, find_next_,
            [this](const QString& text) { find_next_->setEnabled(!text.isEmpty()); });
    // The click is passed straight on as FindNext without the text; the receiver asks for it with
    // FindText().
    connect(find_next_, &QPushButton::clicked, this, &FindDialog::FindNext);
    // Hiding keeps the field alive, so the text is still there at the next Show().
    connect(cancel, &QPushButton::clicked, dialog_, &QDialog::hide);
}

void QtFindDialog::Show() {
    dialog_->show();
    // show() does nothing for a window already visible, so raising and activating are what bring
    // it forward then.
    dialog_->raise();
    dialog_->activateWindow();
    text_->setFocus();
    // With the old text selected, typing replaces it, while Enter searches for it again.
    text_->selectAll();
}

void QtFindDialog::Hide() { dialog_->hide(); }

QString QtFindDialog::FindText() const { return text_->text(); }

}  // namespace platform::ui
