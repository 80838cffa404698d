#pragma once
// Answers the system's dialogs while a test drives the windows: a WH_CBT hook sees each
// top-level dialog (#32770: message boxes, the open, save, font and print dialogs, the find
// dialog) become active; shortly after, on a timer that runs inside the dialog's own
// message loop, the dialog is recorded (caption, and a message box's text) and the next
// scripted answer is given. A dialog with no answer left is closed with Cancel and counted
// as unexpected, so that no test waits for a person.
#include "win32/windows_api.h"

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace win32::testing {

struct SeenDialog {
    std::string caption;  // UTF-8
    std::string text;     // a message box's text; empty for other dialogs
    bool unexpected = false;
};

class DialogAnswerer {
public:
    using Action = std::function<void(HWND dialog)>;

    DialogAnswerer();
    ~DialogAnswerer();
    DialogAnswerer(const DialogAnswerer&) = delete;
    DialogAnswerer& operator=(const DialogAnswerer&) = delete;

    // The next dialog is answered with the button `id` (IDOK, IDYES, IDNO, IDCANCEL).
    void Press(int id);
    // The next dialog (an open or save dialog) gets `path` typed as the file name, then OK.
    void TypeFileName(const std::string& path);
    // The next dialog is left open (the modeless find dialog).
    void Leave();
    // The next dialog is handed to `action`, which must answer it.
    void Then(Action action);
    // Dialogs beyond the scripted answers are answered with `id`, and count as expected.
    void PressForAllOthers(int id) { defaultButton_ = id; }

    const std::vector<SeenDialog>& Seen() const { return seen_; }
    std::vector<std::string> Texts() const;
    int Unexpected() const;
    std::size_t AnswersLeft() const { return answers_.size(); }
    void ClearSeen() { seen_.clear(); }

private:
    static LRESULT CALLBACK HookProcedure(int code, WPARAM w, LPARAM l);
    static void CALLBACK TimerProcedure(HWND, UINT, UINT_PTR id, DWORD);
    void AnswerPending();

    HHOOK hook_ = nullptr;
    std::deque<Action> answers_;
    std::vector<HWND> pending_;
    std::set<HWND> handled_;
    std::vector<SeenDialog> seen_;
    int defaultButton_ = 0;
};

// The text of a dialog's control (0xFFFF: a message box's text).
std::string DialogItemText(HWND dialog, int id);
void PressButton(HWND dialog, int id);

}  // namespace win32::testing
