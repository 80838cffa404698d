#pragma once
// The editor's text over a multi-line EDIT control: no word wrap, both scroll bars, the
// selection shown also without the focus, no length limit of its own. The control counts a
// CR LF as two characters, as the window core does; a character beyond the Basic
// Multilingual Plane, which it counts as two, is counted as one here. Pasted text takes the
// Windows-1250 repertoire and CR LF line breaks before it reaches the control.
#include "ui/views.h"
#include "win32/look.h"

#include "win32/windows_api.h"

#include <string>

namespace win32 {

class TextView final : public ui::TextView {
public:
    // `edit`: the control, made by the editor window; `dpi`: the window's.
    TextView(HWND edit, int dpi);

    std::string Text() const override;
    void SetText(const std::string& text) override;
    ui::TextSelection Selection() const override;
    void Select(ui::TextSelection selection) override;
    bool Modified() const override;
    void SetModified(bool modified) override;
    void Undo() override;
    void Cut() override;
    void Copy() override;
    void Paste() override;
    void SetDisplayFont(const ui::FontChoice& font) override;
    void Focus() override;

    // The colour the text is drawn in.
    COLORREF TextColour() const;
    // The window moved to a monitor of another scale: the font follows.
    void SetDpi(int dpi);

private:
    // The text, or its first `most` units.
    std::wstring WideText(std::size_t most = std::wstring::npos) const;

    HWND edit_;
    int dpi_;
    ui::FontChoice font_;
    FontHandle fontHandle_;
};

}  // namespace win32
