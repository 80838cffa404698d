/*
 * Lets callers work with an edit control in whole characters, although the control counts UTF-16
 * units. Selection and Select convert in opposite directions over a copy of the control's text,
 * cut off where the rest cannot matter. Text, selection, undo and the modified flag live in the
 * control itself; the object keeps only the font choice, its handle and the DPI. Paste does its
 * own clipboard work so that the text can be adapted before it goes in.
 */
#include "win32/text_view.h"

#include "ui/editor/list_document.h"
#include "win32/wide_text.h"

#include <algorithm>

namespace win32 {
namespace {

bool IsHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Characters (a surrogate pair counting one) before the unit `unit` of `text`.
int CharactersBefore(const std::wstring& text, DWORD unit) {
    const std::size_t end = std::min<std::size_t>(unit, text.size());
    int characters = 0;
    for (std::size_t i = 0; i < end; ++i) {
        // The second half of a pair is not counted, while a lone surrogate is. In a, D83D, DE00, z
        // there are two characters before unit 3, and also two before unit 2, in the middle of the
        // pair.
        if (!(IsLowSurrogate(text[i]) && i > 0 && IsHighSurrogate(text[i - 1]))) ++characters;
    }
    return characters;
}

// The unit where the character `character` of `text` begins (the end when beyond it).
DWORD UnitOfCharacter(const std::wstring& text, int character) {
    int seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skips the second half of a pair, so the result never splits one. In a, D83D, DE00, z
        // character 2 begins at unit 3.
        if (IsLowSurrogate(text[i]) && i > 0 && IsHighSurrogate(text[i - 1])) continue;
        if (seen == character) return static_cast<DWORD>(i);
        ++seen;
    }
    return static_cast<DWORD>(text.size());
}

// Every line break of `text` (CR LF, a lone CR, a lone LF) written CR LF.
std::string WithCrLfBreaks(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            result += "\r\n";
            // The LF of a CR LF pair is used up here, or it would add a second break. CR CR LF
            // thus becomes two breaks.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            result += "\r\n";
        } else {
            result += c;
        }
    }
    return result;
}

}  // namespace

TextView::TextView(HWND edit, int dpi) : edit_(edit), dpi_(dpi) {
    // The control's default limit (32767 characters) would cut long lists.
    SendMessageW(edit_, EM_SETLIMITTEXT, 0, 0);
}

std::wstring TextView::WideText(std::size_t most) const {
    const std::size_t length = std::min<std::size_t>(GetWindowTextLengthW(edit_), most);
    std::wstring text(length + 1, L'\0');
    // The buffer counts the ending null, and the resize drops it along with anything not copied.
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(edit_, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::string TextView::Text() const { return Narrow(WideText()); }

void TextView::SetText(const std::string& text) {
    // A long list takes a while to lay out.
    const HCURSOR before = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    SetWindowTextW(edit_, Widen(text).c_str());
    SetCursor(before);
    // The new text is a fresh start: nothing to undo, not modified, and the caret at the top and
    // in view.
    SendMessageW(edit_, EM_EMPTYUNDOBUFFER, 0, 0);
    SendMessageW(edit_, EM_SETMODIFY, FALSE, 0);
    SendMessageW(edit_, EM_SETSEL, 0, 0);
    SendMessageW(edit_, EM_SCROLLCARET, 0, 0);
}

ui::TextSelection TextView::Selection() const {
    DWORD start = 0;
    DWORD end = 0;
    // The positions are fetched through pointers, since the message's return value holds only 16
    // bits for each.
    SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    // Only the text before the selection's end counts.
    const std::wstring text = WideText(end);
    const int first = CharactersBefore(text, start);
    // With units 1 to 3 of a, D83D, DE00, z selected, this gives start 1 and length 1.
    return {first, CharactersBefore(text, end) - first};
}

void TextView::Select(ui::TextSelection selection) {
    // Negative values count as zero; positions beyond the text end up at its end through
    // UnitOfCharacter.
    const int first = std::max(selection.start, 0);
    const int last = first + std::max(selection.length, 0);
    // A character takes at most two units: the text up to there is enough.
    const std::wstring text = WideText(2 * static_cast<std::size_t>(last) + 2);
    const DWORD start = UnitOfCharacter(text, first);
    const DWORD end = UnitOfCharacter(text, last);
    SendMessageW(edit_, EM_SETSEL, start, end);
    SendMessageW(edit_, EM_SCROLLCARET, 0, 0);
}

bool TextView::Modified() const { return SendMessageW(edit_, EM_GETMODIFY, 0, 0) != 0; }

void TextView::SetModified(bool modified) {
    SendMessageW(edit_, EM_SETMODIFY, modified ? TRUE : FALSE, 0);
}

void TextView::Undo() { SendMessageW(edit_, EM_UNDO, 0, 0); }

void TextView::Cut() { SendMessageW(edit_, WM_CUT, 0, 0); }

void TextView::Copy() { SendMessageW(edit_, WM_COPY, 0, 0); }

void TextView::Paste() {
    // Opening fails while another program holds the clipboard, and then nothing is pasted.
    if (!OpenClipboard(edit_)) return;
    std::wstring pasted;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
            // Copied while locked: the memory belongs to the clipboard, and the pointer must not
            // be used after the unlock.
            pasted = text;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    if (pasted.empty()) return;
    const std::wstring text =
        Widen(WithCrLfBreaks(ui::ToWindows1250Repertoire(Narrow(pasted))));
    // TRUE lets the user undo the paste, which replaces the selection or goes in at the caret.
    SendMessageW(edit_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageW(edit_, EM_SETMODIFY, TRUE, 0);
}

void TextView::SetDisplayFont(const ui::FontChoice& font) {
    font_ = font;
    FontHandle handle = CreateUiFont(font.font, dpi_);
    SendMessageW(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(handle.get()), TRUE);
    // The old font is let go only after the control has been given the new one, so it never draws
    // with a deleted font.
    fontHandle_ = std::move(handle);
    InvalidateRect(edit_, nullptr, TRUE);
}

void TextView::Focus() { SetFocus(edit_); }

COLORREF TextView::TextColour() const {
    return ColourRef(font_.colour, GetSysColor(COLOR_WINDOWTEXT));
}

void TextView::SetDpi(int dpi) {
    // Set first, since SetDisplayFont makes the font for the stored DPI.
    dpi_ = dpi;
    SetDisplayFont(font_);
}

}  // namespace win32
