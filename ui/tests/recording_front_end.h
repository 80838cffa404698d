#pragma once
// A front-end that draws nothing: it keeps what the controllers set on each window, lets a
// test act as the user (ticking, choosing, typing, answering dialogs from the test kit's
// script), and records what was asked.
#include "test_kit/scripted_dialogs.h"
#include "ui/map/map_view.h"
#include "ui/views.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ui::testing {

class RecordingFrontEnd;

class FakeFormView final : public FormView {
public:
    FakeFormView(RecordingFrontEnd& frontEnd, const FormSpec& form, FormEvents& events,
                 const Window* owner);
    ~FakeFormView() override;

    void Show() override { shown = true; ++shows; }
    void Hide() override { shown = false; }
    bool IsShown() const override { return shown; }
    void SetCaption(const std::string& text) override { caption = text; }
    void SetControlText(int role, const std::string& text) override;
    void SetControlBackground(int role, Colour colour) override;
    void SetControlVisible(int role, bool visible) override;
    bool IsChecked(int role) const override;
    ComboBoxState ComboBox(int role) const override;
    void SetGauge(int role, int position, int maximum) override;

    // The user's side.
    void Click(int role);       // a click; a radio button becomes the checked one of its group
    void Tick(int role, bool ticked);
    void PickItem(int role, int item);              // chooses an item (the same one again too)
    void TypeText(int role, const std::string& text);  // types into a combo box
    void PressClose() { events.OnCloseRequest(); }

    // What the window holds now.
    std::string Text(int role) const;
    Colour Background(int role) const;
    bool Visible(int role) const;
    int GaugePosition(int role) const;
    int GaugeRepaints(int role) const;

    const FormSpec& form;
    FormEvents& events;
    const Window* owner;
    std::string caption;
    bool shown = false;
    int shows = 0;

private:
    RecordingFrontEnd& frontEnd_;
    struct ControlState {
        std::string text;
        Colour background;
        bool visible = true;
        bool checked = false;
        ComboBoxState combo;
        int gaugePosition = 0;
        int gaugeRepaints = 0;
    };
    ControlState& State(int role);
    const ControlState& State(int role) const;
    std::map<int, ControlState> controls_;
};

// A text control: the text with CR LF breaks, one level of undo per editing step, the
// selection, the modified mark and the font.
class FakeTextView final : public TextView {
public:
    explicit FakeTextView(RecordingFrontEnd& frontEnd) : frontEnd_(frontEnd) {}

    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override;
    TextSelection Selection() const override { return selection_; }
    void Select(TextSelection selection) override;
    bool Modified() const override { return modified_; }
    void SetModified(bool modified) override { modified_ = modified; }
    void Undo() override;
    void Cut() override;
    void Copy() override;
    void Paste() override;
    void SetDisplayFont(const FontChoice& font) override { displayFont = font; }
    void Focus() override { ++focused; }

    // The user's side: types `text` in place of the selection, as the keyboard does.
    void Type(const std::string& text);
    std::string SelectedText() const;

    FontChoice displayFont;
    int focused = 0;

private:
    void Edit(const std::string& replacement);
    RecordingFrontEnd& frontEnd_;
    std::string text_;
    std::vector<std::string> undo_;
    TextSelection selection_;
    bool modified_ = false;
};

class FakeFindDialog final : public FindDialogView {
public:
    void Show() override { shown = true; ++shows; }
    void Hide() override { shown = false; }
    std::string FindText() const override { return text; }
    std::string text;
    bool shown = false;
    int shows = 0;
};

class FakeEditorView final : public EditorView {
public:
    FakeEditorView(RecordingFrontEnd& frontEnd, const EditorFormSpec& form, EditorEvents& events)
        : form(form), events(events), text(frontEnd), sizeBoxText(form.sizeBoxText),
          trackBarPosition(form.trackBar.position), frontEnd_(frontEnd) {}
    ~FakeEditorView() override;

    void Show() override { shown = true; ++shows; }
    void Hide() override { shown = false; }
    bool IsShown() const override { return shown; }
    void SetCaption(const std::string& value) override { caption = value; }
    TextView& Text() override { return text; }
    FindDialogView& FindDialog() override { return find; }
    void SetTrackBarPosition(int position) override { trackBarPosition = position; }
    void SetSizeBoxText(const std::string& value) override { sizeBoxText = value; }
    std::string SizeBoxText() const override { return sizeBoxText; }

    // The user's side.
    void Command(EditorCommand command) { events.OnCommand(command); }
    void MoveTrackBar(int position);  // as a drag does: reported only when it moves
    void TypeSize(const std::string& value) { sizeBoxText = value; events.OnSizeBoxEnter(); }
    void PressFindNext() { events.OnFindNext(); }
    void PressClose() { events.OnCloseRequest(); }

    const EditorFormSpec& form;
    EditorEvents& events;
    FakeTextView text;
    FakeFindDialog find;
    std::string caption;
    std::string sizeBoxText;
    int trackBarPosition;
    bool shown = false;
    int shows = 0;

private:
    RecordingFrontEnd& frontEnd_;
};

// The map window: what the controller set, and the events a test sends as the user would.
class FakeMapView final : public map::MapView {
public:
    explicit FakeMapView(map::MapEvents& events) : events(events) {}
    void Show() override { shown = true; ++shows; }
    void Hide() override { shown = false; }
    bool IsShown() const override { return shown; }
    void SetCaption(const std::string& text) override { caption = text; }
    void SetStatusText(const std::string& text) override { statusText = text; }
    void Repaint() override { ++repaints; }

    map::MapEvents& events;
    bool shown = false;
    int shows = 0;
    int repaints = 0;
    std::string caption;
    std::string statusText;
};

class RecordingFrontEnd final : public FrontEnd {
public:
    std::unique_ptr<FormView> CreateForm(const FormSpec& form, FormEvents& events,
                                         const Window* owner) override;
    std::unique_ptr<EditorView> CreateEditor(const EditorFormSpec& form,
                                             EditorEvents& events) override;
    std::unique_ptr<map::MapView> CreateMap(map::MapEvents& events, const Window* owner) override;
    Dialogs& SystemDialogs() override { return dialogs; }
    void Defer(std::function<void()> call) override { deferred.push_back(std::move(call)); }
    void EndProgram() override { ++endProgramCalls; }

    // Runs what was deferred, as the event loop would after the event.
    void RunDeferred();

    // Views made so far, in order (null once the controller destroyed them).
    FakeFormView* Form(std::size_t index) const;
    FakeEditorView* Editor(std::size_t index) const;
    std::size_t FormCount() const { return forms_.size(); }
    std::size_t EditorCount() const { return editors_.size(); }
    std::size_t LiveForms(std::string_view name) const;
    // The map windows made so far, in order.
    std::vector<FakeMapView*> maps;

    test_kit::ScriptedDialogs dialogs;
    std::string clipboard;
    std::vector<std::function<void()>> deferred;
    int endProgramCalls = 0;

private:
    friend class FakeFormView;
    friend class FakeEditorView;
    std::vector<FakeFormView*> forms_;      // null once destroyed
    std::vector<FakeEditorView*> editors_;  // null once destroyed
};

}  // namespace ui::testing
