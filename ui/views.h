#pragma once
// The seam between the windows' behaviour (the controllers of ui/) and a front-end (qt/,
// win32/, or a test's recording fake). A front-end builds a native window from a form
// table and hands the controller a view to speak to; the controller receives the window's
// events through the events interface it passes in. Texts are UTF-8; nothing here is a
// toolkit type.
//
// Closing: a window's own close (title-bar button, system menu, Alt+F4) is only reported,
// as OnCloseRequest(); the front-end neither hides nor destroys the window by itself. The
// controller decides: it may hide the window, keep it, end the program, or have it
// destroyed later.
#include "ui/dialogs.h"
#include "ui/editor/editor_form.h"
#include "ui/form.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {

namespace map {
class MapEvents;
class MapView;
}  // namespace map

// Anything a dialog may be modal to.
class Window {
public:
    virtual ~Window() = default;
};

// What the user may have done to a combo box whose text may be typed: the chosen item
// (-1 when the text shown is not an item's: typed, or nothing chosen yet) and the text.
struct ComboBoxState {
    int chosenItem = -1;
    std::string text;
};

// Events of a window built from a FormSpec.
class FormEvents {
public:
    virtual ~FormEvents() = default;
    // A button, panel, click label, radio button or check box was clicked (a radio button
    // also when the keyboard moves its group's choice onto it).
    virtual void OnClick(int role) = 0;
    // A combo box: an item was picked (the same item again too) or its text was edited.
    virtual void OnChange(int role) { (void)role; }
    // The window's own close.
    virtual void OnCloseRequest() = 0;
};

class FormView : public Window {
public:
    virtual void Show() = 0;  // shows the window and brings it forward
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    // The caption of a label, panel, button or group box; the panel of a status bar; the
    // text of a memo (lines separated by CR LF).
    virtual void SetControlText(int role, const std::string& text) = 0;
    virtual void SetControlBackground(int role, Colour colour) = 0;
    virtual void SetControlVisible(int role, bool visible) = 0;
    virtual bool IsChecked(int role) const = 0;
    virtual ComboBoxState ComboBox(int role) const = 0;
    // A gauge shows `position` of 0..`maximum` and repaints at once (a run that moves it
    // handles no other event meanwhile).
    virtual void SetGauge(int role, int position, int maximum) = 0;
};

// A selection in the editor's text: characters, a line break counting as two (CR and LF).
struct TextSelection {
    int start = 0;
    int length = 0;
    friend bool operator==(const TextSelection&, const TextSelection&) = default;
};

// The editor's text control: plain text in one font for the whole text.
class TextView {
public:
    virtual ~TextView() = default;
    // The whole text, every line break written CR LF.
    virtual std::string Text() const = 0;
    // Replaces the whole text (line breaks CR LF); clears the undo history and the modified
    // mark. Characters Windows-1250 cannot hold never reach the control: the caller gives
    // only those it can.
    virtual void SetText(const std::string& text) = 0;
    virtual TextSelection Selection() const = 0;
    // Selects and shows the characters; positions beyond the text are clamped to it.
    virtual void Select(TextSelection selection) = 0;
    virtual bool Modified() const = 0;
    virtual void SetModified(bool modified) = 0;
    // The control's own editing steps on the selection, as plain text. Pasted text takes the
    // form it will have in the file: characters Windows-1250 cannot hold become "?".
    virtual void Undo() = 0;
    virtual void Cut() = 0;
    virtual void Copy() = 0;
    virtual void Paste() = 0;
    virtual void SetDisplayFont(const FontChoice& font) = 0;
    virtual void Focus() = 0;
};

// The editor's modeless find dialog fd1: the text to find, Find Next and Cancel (which hides
// it). It keeps the text from one use to the next. Find Next comes as EditorEvents::OnFindNext.
class FindDialogView {
public:
    virtual ~FindDialogView() = default;
    virtual void Show() = 0;  // shows it, or brings it forward when shown
    virtual void Hide() = 0;
    virtual std::string FindText() const = 0;
};

class EditorEvents {
public:
    virtual ~EditorEvents() = default;
    // A toolbar button, a menu item or an item of the text's popup menu.
    virtual void OnCommand(EditorCommand command) = 0;
    // The user moved the track bar to `position` (never reported for SetTrackBarPosition).
    virtual void OnTrackBarChange(int position) = 0;
    // Enter pressed in the size box.
    virtual void OnSizeBoxEnter() = 0;
    virtual void OnFindNext() = 0;
    virtual void OnCloseRequest() = 0;
};

class EditorView : public Window {
public:
    virtual void Show() = 0;  // shows the window and brings it forward
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual TextView& Text() = 0;
    virtual FindDialogView& FindDialog() = 0;
    virtual void SetTrackBarPosition(int position) = 0;
    virtual void SetSizeBoxText(const std::string& text) = 0;
    virtual std::string SizeBoxText() const = 0;
};

// How the windows are made, and the few things only the front-end can do.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    // A new window from `form`, not shown yet. `owner`: the window it belongs to and stays
    // above (the progress window's main window), or nothing for a free window.
    virtual std::unique_ptr<FormView> CreateForm(const FormSpec& form, FormEvents& events,
                                                 const Window* owner) = 0;
    // A new list editor window, not shown yet, with its text control and find dialog.
    virtual std::unique_ptr<EditorView> CreateEditor(const EditorFormSpec& form,
                                                     EditorEvents& events) = 0;
    // A new map window, not shown yet; null from a front-end without one (it then offers
    // no way to open the map).
    virtual std::unique_ptr<map::MapView> CreateMap(map::MapEvents& events, const Window* owner);
    virtual Dialogs& SystemDialogs() = 0;
    // Runs `call` once the event being handled now is over (a window may not destroy
    // itself from inside its own event).
    virtual void Defer(std::function<void()> call) = 0;
    // Ends the message loop: the program ends once the handler that asked returns.
    virtual void EndProgram() = 0;
};

}  // namespace ui
