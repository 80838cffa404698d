/*
 * Stands in for the real dialogs by taking each reply from the front of a queue and recording most
 * of what was asked. Tests fill the queues before the action that opens a dialog, then read the
 * records. An empty queue raises the shared unexpected count and gives the same result as a
 * cancel, so nothing blocks.
 */
#include "scripted_dialogs.h"

#include "platform/ui/qt_dialogs.h"

#include <QPrinter>
#include <QWidget>

namespace windows::testing {

using platform::ui::MessageAnswer;

MessageAnswer ScriptedDialogs::ShowMessage(QWidget* parent,
                                           const platform::ui::Message& message) {
    messages.push_back(message);
    message_parents.push_back(parent);
    // A message with only an OK button uses up no scripted answer. With Yes queued, an OK message
    // followed by a question still gives Yes to the question.
    if (message.buttons == platform::ui::MessageButtons::Ok) return MessageAnswer::Ok;
    if (answers.empty()) {
        ++unexpected;
        return MessageAnswer::Cancel;
    }
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<QString> ScriptedDialogs::AskOpenFileName(QWidget*, const QString& filter) {
    filters.push_back(filter);
    if (file_names.empty()) {
        ++unexpected;
        return std::nullopt;
    }
    const std::optional<QString> name = std::move(file_names.front());
    file_names.pop_front();
    // An empty entry is a planned cancel: it is used up, but unexpected stays unchanged.
    if (!name) return std::nullopt;
    return *name;
}

std::optional<QString> ScriptedDialogs::AskSaveFileName(QWidget* parent, const QString& filter) {
    // Open and save share one queue and one filter record, so names must be queued in the order
    // the dialogs appear.
    return AskOpenFileName(parent, filter);
}

bool ScriptedDialogs::SetUpPrinter(QWidget*, QPrinter& printer) {
    if (pdf_files.empty()) {
        ++unexpected;
        return false;
    }
    const auto pdf = pdf_files.front();
    pdf_files.pop_front();
    // A planned cancel leaves the printer's settings untouched.
    if (!pdf) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // No margins of the printer's own: the indent alone is the left margin on paper.
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    return true;
}

std::optional<platform::ui::FontChoice> ScriptedDialogs::ChooseFont(
    QWidget*, const platform::ui::FontChoice& start) {
    font_starts.push_back(start);
    if (fonts.empty()) {
        ++unexpected;
        return std::nullopt;
    }
    auto font = fonts.front();
    fonts.pop_front();
    return font;
}

platform::ui::FindDialog* ScriptedDialogs::CreateFindDialog(QWidget* parent) {
    if (real_find_dialog) return new platform::ui::QtFindDialog(parent);
    return new ScriptedFindDialog(parent);
}

QStringList ScriptedDialogs::MessageTexts() const {
    QStringList texts;
    for (const auto& message : messages) texts << message.text;
    return texts;
}

}  // namespace windows::testing
