#pragma once
// A window built from a form table: a top-level window of the front-end's own class with a
// native control for each row (STATIC labels, BUTTON buttons, radio buttons, check boxes and
// group boxes, a drop-down COMBOBOX, msctls_statusbar32, a multi-line EDIT) or one of the
// custom controls (panels, pictures, the gauge); the bevel is drawn by the window itself,
// beneath what lies on it. Controls of a group box are placed on the window at the group
// box's place plus their own, above the group box, so that their events reach the window.
// Every rectangle and font is scaled by the window's DPI / 96, anew when the DPI changes.
#include "ui/screen_fit.h"
#include "ui/views.h"
#include "win32/control_ids.h"
#include "win32/font_set.h"
#include "win32/native_window.h"
#include "win32/pictures.h"
#include "win32/top_level_window.h"

#include <memory>
#include <string>
#include <vector>

namespace win32 {

class FormView final : public ui::FormView, public NativeWindow {
public:
    // Made hidden. `owner`: the window this one stays above, or null.
    FormView(const Pictures& pictures, const ui::FormSpec& form, ui::FormEvents& events,
             HWND owner);
    ~FormView() override;
    FormView(const FormView&) = delete;
    FormView& operator=(const FormView&) = delete;

    void Show() override;
    void Hide() override;
    bool IsShown() const override;
    void SetCaption(const std::string& caption) override;
    void SetControlText(int role, const std::string& text) override;
    void SetControlBackground(int role, ui::Colour colour) override;
    void SetControlVisible(int role, bool visible) override;
    bool IsChecked(int role) const override;
    ui::ComboBoxState ComboBox(int role) const override;
    void SetGauge(int role, int position, int maximum) override;

    HWND Handle() const override { return window_; }
    // The control of `role`; null for one that has no window of its own (the bevel).
    HWND ControlHandle(int role) const;
    // The tool tip's text over the control of `role`; empty when it has none.
    std::string HintOf(int role) const;
    int Dpi() const { return dpi_; }
    // The text controls that could not be as wide as their text at the present DPI.
    const std::vector<ui::ShortRoom>& ShortRooms() const { return shortRooms_; }
    // Pixels at the present DPI that the text of the control of `role` needs (0: none).
    int TextWidth(int role) const;

private:
    struct Control {
        const ui::ControlSpec* spec = nullptr;
        HWND window = nullptr;
        ui::Colour background;
        BrushHandle brush;     // with a background of its own
        BitmapHandle picture;  // a picture's bitmap, a button's glyph
        bool visible = true;
        bool pickReported = false;  // a combo box's pick since its list dropped down
    };

    template <class Owner>
    friend LRESULT CALLBACK OwnedWindowProcedure(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT Handle(UINT message, WPARAM w, LPARAM l);

    void CreateControls();
    HWND CreateControl(const ui::ControlSpec& spec, bool startsRadioGroup);
    void AddHints();
    void Layout();
    void PlaceWindow();
    int TextWidth(const Control& control) const;
    void KeepRadioGroupsReachable();
    RECT ControlRect(const ui::ControlSpec& spec) const;  // on the window, at 96 DPI
    HFONT FontOf(const ui::ControlSpec& spec);
    void ApplyBackground(Control& control);
    COLORREF Background(const Control& control) const;
    COLORREF Foreground(const Control& control) const;

    Control* FindControl(int role);
    const Control* FindControl(int role) const;
    Control* ControlById(int id);
    Control& ControlOf(int role);
    const Control& ControlOf(int role) const;

    void OnCommand(int id, int code, HWND control);
    void OnComboPick(Control& control);
    LRESULT OnControlColour(HDC dc, HWND control);
    void Paint();
    void RestoreFocus();

    const Pictures& pictures_;
    const ui::FormSpec& form_;
    ui::FormEvents& events_;
    HWND window_ = nullptr;
    int dpi_ = 96;
    FontSet fonts_;
    BrushHandle backgroundBrush_;
    TopLevelWindow topLevel_;   // icons, the control that had the focus when it was left
    bool settingText_ = false;  // the window itself is changing a combo box's text
    std::vector<Control> controls_;
    std::vector<ui::Rect> rects_;  // each control's on the window, at dpi_
    std::vector<ui::ShortRoom> shortRooms_;
    HWND toolTips_ = nullptr;             // the controls' hints; made when a control has one
    std::vector<std::wstring> hintTexts_;  // the tool tip control keeps pointers into these
};

}  // namespace win32
