#pragma once
// How a control is found from outside (tests, drivers): its window id is 1000 + its role in
// the window's table; the editor's commands carry 4000 + their ui::EditorCommand number, in
// the menus and on the toolbar alike. Forms also answer two queries about the colours a
// control is drawn in.
#include "ui/editor/editor_form.h"

#include "win32/windows_api.h"

namespace win32 {

inline constexpr int kControlIdBase = 1000;
inline constexpr int ControlId(int role) { return kControlIdBase + role; }

inline constexpr int kCommandIdBase = 4000;
inline constexpr int CommandId(ui::EditorCommand command) {
    return kCommandIdBase + static_cast<int>(command);
}

// The editor's own controls.
inline constexpr int kEditorTextId = 100;      // the list's text (Memo1)
inline constexpr int kEditorToolBarId = 101;   // ToolBar1
inline constexpr int kEditorTrackBarId = 102;  // TrackBar1
inline constexpr int kEditorSizeBoxId = 103;   // Edit1

// Window classes of the front-end's own windows.
inline constexpr wchar_t kFormClass[] = L"GeodeticListsForm";
inline constexpr wchar_t kEditorClass[] = L"GeodeticListsEditor";
inline constexpr wchar_t kMapClass[] = L"GeodeticListsMap";
inline constexpr wchar_t kMapAreaClass[] = L"GeodeticListsMapArea";

// The map window's own controls: its area, its status bar, and its command buttons at
// kMapCommandIdBase + their ui::map::MapCommand number.
inline constexpr int kMapAreaId = 200;
inline constexpr int kMapStatusId = 201;
inline constexpr int kMapCommandIdBase = 210;

// A window property: the window takes the dialog keys (Tab and Shift+Tab, the arrows in a
// radio group, Enter for its default button, Escape), which the message loop gives it.
inline constexpr wchar_t kDialogKeysProperty[] = L"GeodeticListsDialogKeys";

// Sent to a form: wParam a control's id; the result is the background colour the control
// is drawn with (COLORREF), or CLR_INVALID for no such control.
inline constexpr UINT kFormGetControlBackground = WM_APP + 1;
// Sent to a form: wParam a control's id; the result is its text colour, or CLR_INVALID.
inline constexpr UINT kFormGetControlForeground = WM_APP + 2;
// Sent to an editor: the result is the text colour of its list's text (COLORREF).
inline constexpr UINT kEditorGetTextColour = WM_APP + 3;

}  // namespace win32
