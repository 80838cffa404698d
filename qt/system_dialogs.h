#pragma once
// The system dialogs of the Qt front-end: Qt's message box, open and save dialogs, the font
// dialog with its colour, and printing (Qt's print dialog, then the paged job). Standard
// buttons and Qt's own dialogs speak Polish through Qt's translations (qt/translations.h).
#include "ui/dialogs.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>

class QPrinter;
class QWidget;

namespace qtui {

class SystemDialogs final : public ui::Dialogs {
public:
    // Runs the print dialog for `printer` over `owner`; true when the user confirmed it.
    using PrintDialogStep = std::function<bool(QPrinter& printer, QWidget* owner)>;

    SystemDialogs();  // with Qt's print dialog
    // With another print dialog step (tests print into PDF files without a person).
    explicit SystemDialogs(PrintDialogStep printDialog);
    ~SystemDialogs() override;

    ui::MessageAnswer ShowMessage(const ui::Window* owner, const ui::Message& message) override;
    std::optional<std::string> AskOpenFileName(const ui::Window* owner,
                                               const ui::FileDialogRequest& request) override;
    std::optional<std::string> AskSaveFileName(const ui::Window* owner,
                                               const ui::FileDialogRequest& request) override;
    std::optional<ui::FontChoice> ChooseFont(const ui::Window* owner,
                                             const ui::FontChoice& start) override;
    ui::PrintResult Print(const ui::Window* owner, const ui::PrintJob& job) override;

    // The printer of `owner`'s jobs, made at its first print: it keeps the user's choices of
    // the print dialog for that window's next job. Null before the first print.
    QPrinter* PrinterOf(const ui::Window* owner) const;

private:
    QPrinter& PrinterFor(QWidget* owner);

    PrintDialogStep printDialog_;
    std::map<const QObject*, std::unique_ptr<QPrinter>> printers_;  // by owner widget
    QObject lifetime_;  // ends the watch on owners when this goes
};

// Qt's name filter for an open or save dialog: "Wszystkie pliki (*)" for the pattern
// "*.*", which on Windows means every file, with or without a dot in its name.
QString NameFilter(const ui::FileDialogRequest& request);
// The width a message box keeps at least, in its own pixels, so that its frame shows the
// caption whole.
int MessageCaptionRoomPx(const QString& caption);

}  // namespace qtui
