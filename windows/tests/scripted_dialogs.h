#pragma once
// A dialog service that answers from a script instead of a person, and records what the
// windows asked. A dialog asked for with nothing scripted counts as unexpected and is
// cancelled, so that a test fails instead of waiting.
#include "platform/ui/dialog_service.h"

#include <deque>
#include <optional>
#include <vector>

namespace windows::testing {

class ScriptedFindDialog final : public platform::ui::FindDialog {
    Q_OBJECT
public:
    explicit ScriptedFindDialog(QObject* parent) : FindDialog(parent) {}
    void Show() override { ++shows; }
    QString FindText() const override { return text; }
    // The user's press of Find Next.
    void PressFindNext() { emit FindNext(); }
    QString text;
    int shows = 0;
};

class ScriptedDialogs final : public platform::ui::DialogService {
public:
    platform::ui::MessageAnswer ShowMessage(QWidget* parent,
                                            const platform::ui::Message& message) override;
    std::optional<QString> AskOpenFileName(QWidget* parent, const QString& filter) override;
    std::optional<QString> AskSaveFileName(QWidget* parent, const QString& filter) override;
    bool SetUpPrinter(QWidget* parent, QPrinter& printer) override;
    std::optional<platform::ui::FontChoice> ChooseFont(
        QWidget* parent, const platform::ui::FontChoice& start) override;
    platform::ui::FindDialog* CreateFindDialog(QWidget* parent) override;

    // Scripts, used from the front.
    std::deque<platform::ui::MessageAnswer> answers;
    std::deque<std::optional<QString>> file_names;  // open and save dialogs; nothing = cancel
    std::deque<std::optional<QString>> pdf_files;   // print dialog; nothing = cancel
    std::deque<std::optional<platform::ui::FontChoice>> fonts;
    bool real_find_dialog = false;  // the programs' own modeless find dialog instead

    // Records.
    std::vector<platform::ui::Message> messages;
    std::vector<QWidget*> message_parents;
    std::vector<QString> filters;
    std::vector<platform::ui::FontChoice> font_starts;
    int unexpected = 0;

    // Texts of the messages shown so far.
    QStringList MessageTexts() const;
};

}  // namespace windows::testing
