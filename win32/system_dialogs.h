#pragma once
// The system's own dialogs: MessageBoxW, the open and save dialogs, ChooseFontW, and
// printing through PrintDlgW and GDI. The print dialog's choices (printer, copies) are kept
// per owner window for its next job.
#include "ui/dialogs.h"

#include "win32/windows_api.h"

#include <map>
#include <string>

namespace win32 {

class SystemDialogs final : public ui::Dialogs {
public:
    SystemDialogs() = default;
    ~SystemDialogs() override;
    SystemDialogs(const SystemDialogs&) = delete;
    SystemDialogs& operator=(const SystemDialogs&) = delete;

    ui::MessageAnswer ShowMessage(const ui::Window* owner, const ui::Message& message) override;
    std::optional<std::string> AskOpenFileName(const ui::Window* owner,
                                               const ui::FileDialogRequest& request) override;
    std::optional<std::string> AskSaveFileName(const ui::Window* owner,
                                               const ui::FileDialogRequest& request) override;
    std::optional<ui::FontChoice> ChooseFont(const ui::Window* owner,
                                             const ui::FontChoice& start) override;
    ui::PrintResult Print(const ui::Window* owner, const ui::PrintJob& job) override;

private:
    struct PrinterChoice {
        HGLOBAL devMode = nullptr;
        HGLOBAL devNames = nullptr;
    };
    std::map<HWND, PrinterChoice> printerChoices_;
};

// Prints `job` on the printer `dc` (a printer device context): one document titled
// job.title, the text in job.font and its colour, each paragraph and its wrapped lines
// indented job.indentTwips, over the whole printable area, as many pages as it takes.
// `output`: a file to print into instead of the printer's port, or null.
ui::PrintResult PrintJobOn(HDC dc, const ui::PrintJob& job, const wchar_t* output);

}  // namespace win32
