#pragma once
// A window described once, as data: its frame (caption, client size, place, font, colour,
// icon) and a table of its controls (role, kind, parent, rectangle, caption, font, colours).
// The front-ends build their native controls from these tables and report events by role;
// the controllers never see a control, only roles.
//
// Rectangles are pixels at 96 DPI, relative to the client area of the parent (the window
// itself, or the group box a control lies in); a front-end scales them by DPI / 96.
#include "ui/look.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace ui {

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const Size&, const Size&) = default;
};

enum class ControlKind : std::uint8_t {
    Label,        // one line of text, left-aligned; its background is the window's unless given
    ClickLabel,   // a label that reports clicks (the INFO text)
    Panel,        // a raised panel with a centred caption that reports clicks (a list's panel)
    Picture,      // a picture stretched to fill its rectangle
    RadioButton,  // one group per parent and run of consecutive radio buttons in the table
    CheckBox,
    ComboBox,     // a drop-down list whose text may also be typed
    GroupBox,     // a frame with a title; controls whose parent it is lie inside it
    Bevel,        // a raised frame, drawn under what lies on it
    Button,       // a push button, with a picture left of its caption when one is given
    StatusBar,    // one panel across the bottom; its text is set by role
    Gauge,        // a horizontal bar that fills as a position approaches a maximum
    Memo,         // multi-line text filling the client area (the help text)
};

// The role of the window itself, as a parent.
inline constexpr int kWindowRole = -1;

struct ControlSpec {
    int role = 0;                  // the window's own enumeration, as a number
    std::string_view name;         // the original object name ("Panel1"), for tracing and tests
    ControlKind kind = ControlKind::Label;
    int parent = kWindowRole;
    Rect rect;                     // with autoSize, only left and top count
    std::string_view caption;      // UTF-8
    std::optional<Font> font;      // nothing: the window's font
    Colour foreground = Colour::Default();
    Colour background = Colour::Default();
    bool visible = true;
    bool checked = false;          // radio buttons and check boxes
    bool autoSize = false;         // a label as large as its text
    bool defaultButton = false;    // Enter presses it
    Cursor cursor = Cursor::Arrow;
    std::string_view hint;         // UTF-8; the tooltip while the pointer rests on it
    Picture picture = Picture::None;      // Picture, and the glyph of a Button
    std::vector<std::string_view> items;  // ComboBox
    int chosenItem = -1;                  // ComboBox: -1 shows `caption` with no item chosen
};

enum class Placement : std::uint8_t {
    At,            // the window's outer top-left corner at `position` on the screen
    ScreenCentre,  // the whole window, frame included, at the centre of the screen
};

enum class FrameStyle : std::uint8_t {
    FixedMain,     // a main window of fixed size: title bar, minimize and close buttons
    FixedDialog,   // a fixed dialog border: close button only
    Sizeable,      // a window the user may resize, with minimize and maximize
};

struct FormSpec {
    std::string_view name;         // the original object name ("Form1")
    std::string_view caption;
    Size clientSize;
    Placement placement = Placement::At;
    Rect position;                 // left and top, with Placement::At
    Font font;
    Colour background = colours::clBtnFace;
    Picture icon = Picture::None;
    FrameStyle frame = FrameStyle::FixedMain;
    bool stayOnTop = false;
    std::vector<ControlSpec> controls;

    // The row of `role`; throws std::out_of_range when the form has no such control.
    const ControlSpec& Control(int role) const;
};

// The role enumerations of the forms convert to the numbers the tables hold.
template <class Role>
constexpr int RoleNumber(Role role) {
    return static_cast<int>(role);
}

// A panel that stands for a list of the work folder: a click opens the list in the editor.
template <class Role>
struct PanelList {
    Role panel;
    std::string_view name;
};

// The list whose panel has the role number `role`, or null when no panel has it.
template <class Role, std::size_t N>
constexpr const PanelList<Role>* ListOfPanel(const PanelList<Role> (&lists)[N], int role) {
    for (const PanelList<Role>& list : lists) {
        if (RoleNumber(list.panel) == role) return &list;
    }
    return nullptr;
}

}  // namespace ui
