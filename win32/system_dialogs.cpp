#include "win32/system_dialogs.h"

#include "win32/look.h"
#include "win32/native_window.h"
#include "win32/print_layout.h"
#include "win32/wide_text.h"

#include <winspool.h>

#include <algorithm>
#include <cwchar>
#include <vector>

namespace win32 {
namespace {

// Puts a message box into the topmost band as it comes up, above the editors kept on top
// (Wine leaves MB_TOPMOST without effect; Windows honours both).
LRESULT CALLBACK RaiseMessageBox(int code, WPARAM w, LPARAM l) {
    if (code == HCBT_ACTIVATE) {
        const HWND box = reinterpret_cast<HWND>(w);
        wchar_t name[16] = {};
        GetClassNameW(box, name, 16);
        if (std::wcscmp(name, L"#32770") == 0 &&
            !(GetWindowLongPtrW(box, GWL_EXSTYLE) & WS_EX_TOPMOST)) {
            SetWindowPos(box, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }
    return CallNextHookEx(nullptr, code, w, l);
}

constexpr std::string_view kNoPrinter = "Nie zainstalowano żadnej drukarki.";
constexpr std::string_view kPrintDialogFailed = "Nie można otworzyć okna drukowania.";
constexpr std::string_view kCannotStart = "Drukarka nie może rozpocząć wydruku.";
constexpr std::string_view kPrintingFailed = "Drukarka zgłosiła błąd w czasie wydruku.";

ui::PrintResult Failed(std::string_view reason) {
    return {ui::PrintResult::Outcome::Failed, std::string(reason)};
}

std::optional<std::string> AskFileName(HWND owner, const ui::FileDialogRequest& request,
                                       bool save) {
    // "name\0pattern\0\0"
    std::wstring filter = Widen(request.filterName);
    filter.push_back(L'\0');
    filter += Widen(request.filterPattern);
    filter.push_back(L'\0');
    filter.push_back(L'\0');
    std::vector<wchar_t> file(32768, L'\0');
    const std::wstring startName = Widen(request.fileName);
    startName.copy(file.data(), std::min(startName.size(), file.size() - 1));
    const std::wstring folder = Widen(request.folder);

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    // A typed name need not exist, and an existing file is replaced without a question.
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_ENABLESIZING;
    if (save) dialog.Flags |= OFN_NOTESTFILECREATE;
    const BOOL confirmed = save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
    if (!confirmed || file[0] == L'\0') return std::nullopt;
    return Narrow(file.data());
}

// Tabs as blanks up to the next column of eight.
std::wstring WithTabsExpanded(const std::wstring& line) {
    std::wstring expanded;
    for (const wchar_t c : line) {
        if (c == L'\t') {
            expanded.append(8 - expanded.size() % 8, L' ');
        } else {
            expanded.push_back(c);
        }
    }
    return expanded;
}

// The font dialog finds its starting face by its exact name only: a family the system
// lacks starts the dialog from the face the system shows in its place.
void UseInstalledFace(LOGFONTW& logical) {
    const HDC screen = GetDC(nullptr);
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    wcscpy(wanted.lfFaceName, logical.lfFaceName);
    bool installed = false;
    EnumFontFamiliesExW(
        screen, &wanted,
        [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) -> int {
            *reinterpret_cast<bool*>(found) = true;
            return 0;
        },
        reinterpret_cast<LPARAM>(&installed), 0);
    if (!installed) {
        const HFONT font = CreateFontIndirectW(&logical);
        const HGDIOBJ before = SelectObject(screen, font);
        wchar_t face[LF_FACESIZE] = {};
        if (GetTextFaceW(screen, LF_FACESIZE, face) > 0) wcscpy(logical.lfFaceName, face);
        SelectObject(screen, before);
        DeleteObject(font);
    }
    ReleaseDC(nullptr, screen);
}

bool AnyPrinterInstalled() {
    DWORD needed = 0;
    DWORD count = 0;
    EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 4, nullptr, 0, &needed,
                  &count);
    if (needed == 0) return false;
    std::vector<BYTE> printers(needed);
    if (!EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 4, printers.data(),
                       needed, &needed, &count)) {
        return true;  // cannot tell: the print dialog will
    }
    return count > 0;
}

int ScreenDpiY() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

}  // namespace

SystemDialogs::~SystemDialogs() {
    for (auto& [owner, choice] : printerChoices_) {
        if (choice.devMode) GlobalFree(choice.devMode);
        if (choice.devNames) GlobalFree(choice.devNames);
    }
}

ui::MessageAnswer SystemDialogs::ShowMessage(const ui::Window* owner, const ui::Message& message) {
    const HWND ownerWindow = HandleOf(owner);
    UINT type = message.buttons == ui::MessageButtons::YesNoCancel ? MB_YESNOCANCEL : MB_OK;
    switch (message.icon) {
        case ui::MessageIcon::Information: type |= MB_ICONINFORMATION; break;
        case ui::MessageIcon::Error: type |= MB_ICONERROR; break;
        case ui::MessageIcon::None: break;
    }
    // Without an owner, modal to every window of the program.
    if (!ownerWindow) type |= MB_TASKMODAL;
    // Above the editors kept on top: a run's message (owned by the main window) must not
    // hide its OK under one.
    type |= MB_TOPMOST;
    const std::wstring text = Widen(message.text);
    const std::wstring caption = Widen(message.caption);
    const HHOOK raise = SetWindowsHookExW(WH_CBT, &RaiseMessageBox, nullptr, GetCurrentThreadId());
    const int answer = MessageBoxW(ownerWindow, text.c_str(), caption.c_str(), type);
    if (raise) UnhookWindowsHookEx(raise);
    switch (answer) {
        case IDYES: return ui::MessageAnswer::Yes;
        case IDNO: return ui::MessageAnswer::No;
        case IDOK: return ui::MessageAnswer::Ok;
        default: break;
    }
    return message.buttons == ui::MessageButtons::Ok ? ui::MessageAnswer::Ok
                                                     : ui::MessageAnswer::Cancel;
}

std::optional<std::string> SystemDialogs::AskOpenFileName(const ui::Window* owner,
                                                          const ui::FileDialogRequest& request) {
    return AskFileName(HandleOf(owner), request, false);
}

std::optional<std::string> SystemDialogs::AskSaveFileName(const ui::Window* owner,
                                                          const ui::FileDialogRequest& request) {
    return AskFileName(HandleOf(owner), request, true);
}

std::optional<ui::FontChoice> SystemDialogs::ChooseFont(const ui::Window* owner,
                                                        const ui::FontChoice& start) {
    // The dialog reads and gives heights at the screen's DPI.
    const int dpi = ScreenDpiY();
    LOGFONTW logical = LogicalFont(start.font, dpi);
    UseInstalledFace(logical);
    const COLORREF startColour = ColourRef(start.colour, GetSysColor(COLOR_WINDOWTEXT));
    CHOOSEFONTW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = HandleOf(owner);
    dialog.lpLogFont = &logical;
    dialog.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT;
    dialog.rgbColors = startColour;
    if (!ChooseFontW(&dialog)) return std::nullopt;

    ui::FontChoice chosen;
    chosen.font.family = Narrow(logical.lfFaceName);
    chosen.font.unit = ui::FontSizeUnit::Points;
    chosen.font.size = dialog.iPointSize > 0
                           ? (dialog.iPointSize + 5) / 10
                           : MulDiv(logical.lfHeight < 0 ? -logical.lfHeight : logical.lfHeight,
                                    72, dpi);
    chosen.font.bold = logical.lfWeight > FW_MEDIUM;
    chosen.font.italic = logical.lfItalic != 0;
    chosen.font.underline = logical.lfUnderline != 0;
    chosen.font.strikeOut = logical.lfStrikeOut != 0;
    chosen.font.characterSet = logical.lfCharSet == EASTEUROPE_CHARSET
                                   ? ui::CharacterSet::CentralEuropean
                                   : ui::CharacterSet::Default;
    // A colour left as it was keeps its name (a colour of the desktop scheme stays one).
    chosen.colour = dialog.rgbColors == startColour
                        ? start.colour
                        : ui::Colour::Rgb(GetRValue(dialog.rgbColors), GetGValue(dialog.rgbColors),
                                          GetBValue(dialog.rgbColors));
    return chosen;
}

ui::PrintResult SystemDialogs::Print(const ui::Window* owner, const ui::PrintJob& job) {
    // Without a printer the print dialog has nothing to offer: the user is told so here, in
    // the program's words (the system's own warning differs between Windows and Wine).
    if (!AnyPrinterInstalled()) return Failed(kNoPrinter);
    const HWND ownerWindow = HandleOf(owner);
    PrinterChoice& choice = printerChoices_[ownerWindow];
    PRINTDLGW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = ownerWindow;
    dialog.hDevMode = choice.devMode;
    dialog.hDevNames = choice.devNames;
    dialog.Flags = PD_RETURNDC | PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIESANDCOLLATE |
                   PD_NOWARNING;
    dialog.nCopies = 1;
    const BOOL confirmed = PrintDlgW(&dialog);
    // The dialog may have made or replaced them: the owner's next job starts from these.
    choice.devMode = dialog.hDevMode;
    choice.devNames = dialog.hDevNames;
    if (!confirmed) {
        switch (CommDlgExtendedError()) {
            case 0: return {ui::PrintResult::Outcome::Cancelled, {}};
            case PDERR_NODEFAULTPRN:
            case PDERR_NODEVICES: return Failed(kNoPrinter);
            default: return Failed(kPrintDialogFailed);
        }
    }
    const ui::PrintResult result = PrintJobOn(dialog.hDC, job, nullptr);
    DeleteDC(dialog.hDC);
    return result;
}

ui::PrintResult PrintJobOn(HDC dc, const ui::PrintJob& job, const wchar_t* output) {
    const std::wstring title = Widen(job.title);
    DOCINFOW document{};
    document.cbSize = sizeof(document);
    document.lpszDocName = title.c_str();
    document.lpszOutput = output;
    if (StartDocW(dc, &document) <= 0) return Failed(kCannotStart);

    const int dpiX = GetDeviceCaps(dc, LOGPIXELSX);
    const int dpiY = GetDeviceCaps(dc, LOGPIXELSY);
    // The printable area, whole: the page's device units start at its top-left corner.
    const int pageWidth = GetDeviceCaps(dc, HORZRES);
    const int pageHeight = GetDeviceCaps(dc, VERTRES);
    const int indent = MulDiv(job.indentTwips, dpiX, 1440);
    LOGFONTW logical = LogicalFont(job.font.font, dpiY);
    const FontHandle font(CreateFontIndirectW(&logical));
    const COLORREF colour = ColourRef(job.font.colour, RGB(0, 0, 0));

    bool ok = true;
    bool pageOpen = false;
    int y = 0;
    int lineHeight = 0;
    auto openPage = [&] {
        ok = ok && StartPage(dc) > 0;
        // A new page starts with the device context's defaults on some drivers.
        SelectObject(dc, font.get());
        SetTextColor(dc, colour);
        SetBkMode(dc, TRANSPARENT);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        lineHeight = std::max<int>(metrics.tmHeight + metrics.tmExternalLeading, 1);
        pageOpen = true;
        y = 0;
    };
    auto measure = [dc](std::wstring_view piece) {
        SIZE size{};
        GetTextExtentPoint32W(dc, piece.data(), static_cast<int>(piece.size()), &size);
        return static_cast<int>(size.cx);
    };
    openPage();
    const int textWidth = std::max(pageWidth - indent, 1);
    for (const std::string& line : job.lines) {
        if (!ok) break;
        for (const std::wstring& part :
             WrapLine(WithTabsExpanded(Widen(line)), textWidth, measure)) {
            if (y > 0 && y + lineHeight > pageHeight) {
                ok = ok && EndPage(dc) > 0;
                openPage();
            }
            TextOutW(dc, indent, y, part.c_str(), static_cast<int>(part.size()));
            y += lineHeight;
        }
    }
    if (pageOpen) ok = ok && EndPage(dc) > 0;
    if (!ok) {
        AbortDoc(dc);
        return Failed(kPrintingFailed);
    }
    if (EndDoc(dc) <= 0) return Failed(kPrintingFailed);
    return {ui::PrintResult::Outcome::Printed, {}};
}

}  // namespace win32
