#pragma once
// The editor's modeless find dialog fd1: only the text to find, "Znajdź następny" and
// "Anuluj" (object names FindText, FindNextButton, CancelButton). It keeps its text from one
// use to the next; Cancel and Escape hide it. Qt has no find dialog of its own, so its texts
// are the program's.
#include "ui/views.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;

namespace qtui {

class FindDialog final : public QDialog, public ui::FindDialogView {
    Q_OBJECT
public:
    FindDialog(QWidget* owner, std::function<void()> onFindNext);

    void Show() override;
    void Hide() override;
    std::string FindText() const override;

private:
    QLineEdit* text_;
    QPushButton* findNext_;
};

}  // namespace qtui
