/*
 * Scripts answers to dialogs that would otherwise block a test. A thread-wide CBT hook queues each
 * newly activated top-level dialog and starts a timer; the timer's callback records the queued
 * dialogs and gives each one the front scripted answer, else the default button, else Cancel. The
 * hook and timer callbacks are static and reach the instance through one file-level pointer.
 * Answers must be queued before the dialog they are meant for comes up.
 */
#include "win32/tests/dialog_answerer.h"

#include "win32/wide_text.h"

#include <dlgs.h>

namespace win32::testing {
namespace {

// The one answerer alive: hook procedures get no context of their own.
DialogAnswerer* active = nullptr;

constexpr UINT kAnswerDelayMs = 50;

std::string WindowCaption(HWND window) {
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return Narrow(text);
}

// A dialog nested as a child has the same class, so the style check keeps it from using up an
// answer.
bool IsTopLevelDialog(HWND window) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    return wcscmp(name, L"#32770") == 0 && !(GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD);
}

}  // namespace

std::string DialogItemText(HWND dialog, int id) {
    const HWND item = GetDlgItem(dialog, id);
    if (!item) return {};
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(item)) + 1, L'\0');
    // The buffer has room for the terminator and is then cut to the count copied: 5 characters
    // take a buffer of 6, resized back to 5.
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(item, text.data(), static_cast<int>(text.size()))));
    return Narrow(text);
}

// Posted, not sent: the call returns at once and the dialog handles the click later from its own
// message loop.
void PressButton(HWND dialog, int id) {
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

DialogAnswerer::DialogAnswerer() {
    active = this;
    hook_ = SetWindowsHookExW(WH_CBT, &DialogAnswerer::HookProcedure, nullptr,
                              GetCurrentThreadId());
}

DialogAnswerer::~DialogAnswerer() {
    if (hook_) UnhookWindowsHookEx(hook_);
    if (active == this) active = nullptr;
}

void DialogAnswerer::Press(int id) {
    answers_.push_back([id](HWND dialog) { PressButton(dialog, id); });
}

void DialogAnswerer::TypeFileName(const std::string& path) {
    answers_.push_back([path](HWND dialog) {
        const std::wstring wide = Widen(path);
        // The explorer-style dialog's name box, or the old dialog's edit.
        if (!SetDlgItemTextW(dialog, cmb13, wide.c_str())) {
            SetDlgItemTextW(dialog, edt1, wide.c_str());
        }
        PressButton(dialog, IDOK);
    });
}

void DialogAnswerer::Leave() {
    answers_.push_back([](HWND) {});
}

void DialogAnswerer::Then(Action action) { answers_.push_back(std::move(action)); }

std::vector<std::string> DialogAnswerer::Texts() const {
    std::vector<std::string> texts;
    for (const SeenDialog& dialog : seen_) texts.push_back(dialog.text);
    return texts;
}

int DialogAnswerer::Unexpected() const {
    int count = 0;
    for (const SeenDialog& dialog : seen_) count += dialog.unexpected ? 1 : 0;
    return count;
}

LRESULT CALLBACK DialogAnswerer::HookProcedure(int code, WPARAM w, LPARAM l) {
    if (code == HCBT_ACTIVATE && active) {
        const auto window = reinterpret_cast<HWND>(w);
        // A dialog is activated again whenever focus returns to it; the handled set lets it take
        // only one answer.
        if (IsTopLevelDialog(window) && !active->handled_.count(window)) {
            active->handled_.insert(window);
            active->pending_.push_back(window);
            // Answered from the dialog's own loop, once it is up.
            SetTimer(nullptr, 0, kAnswerDelayMs, &DialogAnswerer::TimerProcedure);
        }
    }
    return CallNextHookEx(nullptr, code, w, l);
}

void CALLBACK DialogAnswerer::TimerProcedure(HWND, UINT, UINT_PTR id, DWORD) {
    // Thread timers repeat until killed, so this makes it a single shot.
    KillTimer(nullptr, id);
    if (active) active->AnswerPending();
}

void DialogAnswerer::AnswerPending() {
    std::vector<HWND> pending;
    // Emptied before any action runs, since an action may pump messages and re-enter here through
    // another timer.
    pending.swap(pending_);
    for (const HWND dialog : pending) {
        // A dialog already gone uses up no answer and is not recorded.
        if (!IsWindow(dialog)) continue;
        SeenDialog seen;
        seen.caption = WindowCaption(dialog);
        seen.text = DialogItemText(dialog, 0xFFFF);
        if (!answers_.empty()) {
            Action action = std::move(answers_.front());
            // Popped before the action runs, so a dialog opened from within it gets the following
            // answer.
            answers_.pop_front();
            seen_.push_back(seen);
            action(dialog);
        } else if (defaultButton_ != 0) {
            seen_.push_back(seen);
            PressButton(dialog, defaultButton_);
        } else {
            seen.unexpected = true;
            seen_.push_back(seen);
            PressButton(dialog, IDCANCEL);
        }
    }
    // Handles of windows gone may come back for new ones.
    for (auto it = handled_.begin(); it != handled_.end();) {
        it = IsWindow(*it) ? std::next(it) : handled_.erase(it);
    }
}

}  // namespace win32::testing
