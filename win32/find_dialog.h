#pragma once
// The editor's find dialog: the system's modeless Find dialog (FindTextW) with only the text
// to find, Find Next and Cancel. It reports to its owner window through the registered
// message FINDMSGSTRING, which the owner hands to OnFindMessage. The text to find is kept
// here from one use to the next.
#include "ui/views.h"

#include "win32/windows_api.h"

namespace win32 {

class FindDialog final : public ui::FindDialogView {
public:
    explicit FindDialog(HWND owner);
    ~FindDialog() override;
    FindDialog(const FindDialog&) = delete;
    FindDialog& operator=(const FindDialog&) = delete;

    void Show() override;
    void Hide() override;
    std::string FindText() const override;

    // The dialog window while it is open, else null.
    HWND Handle() const { return dialog_; }
    // The message the dialog sends its owner.
    static UINT Message();
    // Handles that message; true when it asks for the next occurrence.
    bool OnFindMessage(const FINDREPLACEW& request);
    // Puts the open dialog back above its owner (which may stay on top of other windows).
    void KeepAbove() const;

private:
    HWND owner_;
    HWND dialog_ = nullptr;
    FINDREPLACEW request_{};
    wchar_t text_[256] = {};
};

}  // namespace win32
