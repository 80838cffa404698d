#include "win32/find_dialog.h"

#include "win32/wide_text.h"

#include <dlgs.h>

namespace win32 {

FindDialog::FindDialog(HWND owner) : owner_(owner) {}

FindDialog::~FindDialog() {
    if (dialog_ && IsWindow(dialog_)) DestroyWindow(dialog_);
}

UINT FindDialog::Message() {
    static const UINT message = RegisterWindowMessageW(FINDMSGSTRINGW);
    return message;
}

void FindDialog::Show() {
    if (dialog_ && IsWindow(dialog_)) {
        ShowWindow(dialog_, SW_SHOW);
        SetForegroundWindow(dialog_);
        KeepAbove();
        return;
    }
    request_ = {};
    request_.lStructSize = sizeof(request_);
    request_.hwndOwner = owner_;
    request_.lpstrFindWhat = text_;
    request_.wFindWhatLen = static_cast<WORD>(sizeof(text_) / sizeof(text_[0]));
    request_.Flags = FR_DOWN | FR_HIDEMATCHCASE | FR_HIDEWHOLEWORD | FR_HIDEUPDOWN;
    dialog_ = FindTextW(&request_);
    KeepAbove();
}

void FindDialog::KeepAbove() const {
    if (!dialog_ || !IsWindow(dialog_)) return;
    // An owner that stays on top of other windows lies in the topmost band: a dialog
    // outside it falls behind its owner as soon as the owner is activated (by the search
    // selecting the text found). The dialog joins the owner's band, at its top.
    const bool ownerOnTop = owner_ && (GetWindowLongPtrW(owner_, GWL_EXSTYLE) & WS_EX_TOPMOST);
    const bool onTop = (GetWindowLongPtrW(dialog_, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    // Once in the band, to the top of it (Wine takes HWND_TOPMOST for a window already in
    // the band as a request to stay where it is).
    SetWindowPos(dialog_, ownerOnTop && !onTop ? HWND_TOPMOST : HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void FindDialog::Hide() {
    if (!dialog_) return;
    if (IsWindow(dialog_)) {
        // What was typed stays for the next use.
        GetDlgItemTextW(dialog_, edt1, text_, static_cast<int>(sizeof(text_) / sizeof(text_[0])));
        DestroyWindow(dialog_);
    }
    dialog_ = nullptr;
}

std::string FindDialog::FindText() const {
    if (dialog_ && IsWindow(dialog_)) {
        wchar_t typed[sizeof(text_) / sizeof(text_[0])] = {};
        GetDlgItemTextW(dialog_, edt1, typed, static_cast<int>(sizeof(typed) / sizeof(typed[0])));
        return Narrow(typed);
    }
    return Narrow(text_);
}

bool FindDialog::OnFindMessage(const FINDREPLACEW& request) {
    if (request.Flags & FR_DIALOGTERM) {
        dialog_ = nullptr;  // closed by its Cancel; the text stays in text_
        return false;
    }
    return (request.Flags & FR_FINDNEXT) != 0;
}

}  // namespace win32
