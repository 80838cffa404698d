#pragma once
// The dialogs of the programs themselves: Qt's message box, file, print and font dialogs,
// and a small modeless find dialog.
#include "platform/ui/dialog_service.h"

class QDialog;
class QLineEdit;
class QPushButton;

namespace platform::ui {

class QtDialogService final : public DialogService {
public:
    MessageAnswer ShowMessage(QWidget* parent, const Message& message) override;
    std::optional<QString> AskOpenFileName(QWidget* parent, const QString& filter) override;
    std::optional<QString> AskSaveFileName(QWidget* parent, const QString& filter) override;
    bool SetUpPrinter(QWidget* parent, QPrinter& printer) override;
    std::optional<FontChoice> ChooseFont(QWidget* parent, const FontChoice& start) override;
    FindDialog* CreateFindDialog(QWidget* parent) override;
};

// Modeless find dialog with only the text to find, "Znajdź następny" and "Anuluj"
// (object names FindText, FindNextButton, CancelButton), so that tests can drive it too.
class QtFindDialog final : public FindDialog {
    Q_OBJECT
public:
    explicit QtFindDialog(QWidget* parent);
    void Show() override;
    void Hide() override;
    QString FindText() const override;
    QDialog* Window() const { return dialog_; }
private:
    QDialog* dialog_;
    QLineEdit* text_;
    QPushButton* find_next_;
};

}  // namespace platform::ui
