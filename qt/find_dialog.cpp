/*
 * Lays out the find dialog in code, the labelled text field on the left and the two buttons
 * stacked on the right. Each click on the find button runs the given callback; no text is passed
 * along, so it has to be fetched through FindText. The dialog stays open between searches.
 */
#include "qt/find_dialog.h"

#include "qt/look.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qtui {

FindDialog::FindDialog(QWidget* owner, std::function<void()> onFindNext)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      text_(new QLineEdit(this)),
      findNext_(new QPushButton(QStringLiteral("&Znajdź następny"), this)) {
    setObjectName(QStringLiteral("fd1"));
    setWindowTitle(QStringLiteral("Znajdowanie"));
    setModal(false);
    text_->setObjectName(QStringLiteral("FindText"));
    findNext_->setObjectName(QStringLiteral("FindNextButton"));
    findNext_->setDefault(true);
    findNext_->setEnabled(false);  // nothing to find yet
    auto* cancel = new QPushButton(QStringLiteral("Anuluj"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));

    auto* label = new QLabel(QStringLiteral("Znajdź:"), this);
    label->setBuddy(text_);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(text_, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(findNext_);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(row, 1);
    layout->addLayout(buttons);

    // Follows every change, typed, pasted or set by code, so the button is enabled exactly while
    // the field holds text; a single space counts as text.
    connect(text_, &QLineEdit::textChanged, findNext_,
            [this](const QString& text) { findNext_->setEnabled(!text.isEmpty()); });
    connect(findNext_, &QPushButton::clicked, this, std::move(onFindNext));
    connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

void FindDialog::Show() {
    show();
    raise();
    activateWindow();
    // The text of the last search is selected, so typing replaces it and Enter searches for it
    // again.
    text_->setFocus();
    text_->selectAll();
}

void FindDialog::Hide() { hide(); }

std::string FindDialog::FindText() const { return ToUtf8(text_->text()); }

}  // namespace qtui
