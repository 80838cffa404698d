/*
 * Stands in for the real windows by keeping their state in plain fields. A controller's setters
 * only store values, while the user-side methods store the new state first and then raise the
 * event, so a handler that reads the view back sees the change. The front end gives each new view
 * to its caller and keeps a bare pointer in creation order. Form and editor views write to those
 * lists when destroyed, so the front end must outlive them. Text views also share its one
 * clipboard.
 */
#include "recording_front_end.h"

#include "ui/editor/list_document.h"

#include <algorithm>
#include <stdexcept>

namespace ui::testing {

// ---- FakeFormView ----

FakeFormView::FakeFormView(RecordingFrontEnd& frontEnd, const FormSpec& form,
                           FormEvents& events, const Window* owner)
    : form(form), events(events), owner(owner), caption(form.caption), frontEnd_(frontEnd) {
    // Gives each role in the table an entry up front; the const State() depends on this, since its
    // at() throws for a missing key.
    for (const ControlSpec& control : form.controls) {
        ControlState& state = controls_[control.role];
        state.text = std::string(control.caption);
        state.background = control.background;
        state.visible = control.visible;
        state.checked = control.checked;
        state.combo.chosenItem = control.chosenItem;
        state.combo.text = std::string(control.caption);
    }
}

FakeFormView::~FakeFormView() {
    // The slot is nulled, not erased, so that the indexes of later forms stay the same. The cast
    // is needed because std::replace wants both values to be of one type.
    std::replace(frontEnd_.forms_.begin(), frontEnd_.forms_.end(), this,
                 static_cast<FakeFormView*>(nullptr));
}

FakeFormView::ControlState& FakeFormView::State(int role) {
    form.Control(role);  // throws for a role the form does not have
    // Without the check above, operator[] would quietly add an entry for an unknown role.
    return controls_[role];
}

const FakeFormView::ControlState& FakeFormView::State(int role) const {
    form.Control(role);
    return controls_.at(role);
}

void FakeFormView::SetControlText(int role, const std::string& text) { State(role).text = text; }

void FakeFormView::SetControlBackground(int role, Colour colour) {
    State(role).background = colour;
}

void FakeFormView::SetControlVisible(int role, bool visible) { State(role).visible = visible; }

bool FakeFormView::IsChecked(int role) const { return State(role).checked; }

ComboBoxState FakeFormView::ComboBox(int role) const { return State(role).combo; }

// Counts every call as a repaint, even one that repeats the position. The position is kept as
// given, not scaled to the maximum.
void FakeFormView::SetGauge(int role, int position, int maximum) {
    ControlState& state = State(role);
    (void)maximum;
    state.gaugePosition = position;
    ++state.gaugeRepaints;
}

void FakeFormView::Click(int role) {
    const ControlSpec& spec = form.Control(role);
    if (spec.kind == ControlKind::RadioButton) {
        // The radio buttons of one group: the consecutive run in the table with this parent.
        const auto& all = form.controls;
        auto at = std::find_if(all.begin(), all.end(),
                               [role](const ControlSpec& c) { return c.role == role; });
        auto first = at;
        // Any other kind of control, or another parent, ends the group. With rows radio A, radio
        // B, label, radio C under one parent, a click on B steps back to A, then clears A and
        // checks B; C keeps its state.
        while (first != all.begin() && std::prev(first)->kind == ControlKind::RadioButton &&
               std::prev(first)->parent == spec.parent) {
            --first;
        }
        for (auto it = first; it != all.end() && it->kind == ControlKind::RadioButton &&
                              it->parent == spec.parent;
             ++it) {
            controls_[it->role].checked = it->role == role;
        }
    } else if (spec.kind == ControlKind::CheckBox) {
        State(role).checked = !State(role).checked;
    }
    events.OnClick(role);
}

void FakeFormView::Tick(int role, bool ticked) {
    // Raises no event when the control is already in the wanted state.
    if (State(role).checked != ticked) Click(role);
}

void FakeFormView::PickItem(int role, int item) {
    const ControlSpec& spec = form.Control(role);
    ControlState& state = State(role);
    state.combo.chosenItem = item;
    // A negative item turns into a huge index, so at() throws for it just as for one past the end,
    // and no event is raised.
    state.combo.text = std::string(spec.items.at(static_cast<std::size_t>(item)));
    events.OnChange(role);
}

void FakeFormView::TypeText(int role, const std::string& text) {
    ControlState& state = State(role);
    // Typed text counts as no chosen item, even when it equals one in the list. The whole text
    // raises one change event, not one per character.
    state.combo.chosenItem = -1;
    state.combo.text = text;
    events.OnChange(role);
}

std::string FakeFormView::Text(int role) const { return State(role).text; }
Colour FakeFormView::Background(int role) const { return State(role).background; }
bool FakeFormView::Visible(int role) const { return State(role).visible; }
int FakeFormView::GaugePosition(int role) const { return State(role).gaugePosition; }
int FakeFormView::GaugeRepaints(int role) const { return State(role).gaugeRepaints; }

// ---- FakeTextView ----

void FakeTextView::SetText(const std::string& text) {
    text_ = text;
    // Loading starts afresh: Undo cannot bring back the text held before it.
    undo_.clear();
    selection_ = {};
    modified_ = false;
}

void FakeTextView::Select(TextSelection selection) {
    const int size = static_cast<int>(text_.size());
    // The start is clamped first because the room for the length depends on it. In a text of 10
    // bytes, {8, 5} becomes {8, 2} and {12, 3} becomes {10, 0}, so substr and replace stay in
    // range.
    selection.start = std::clamp(selection.start, 0, size);
    selection.length = std::clamp(selection.length, 0, size - selection.start);
    selection_ = selection;
}

std::string FakeTextView::SelectedText() const {
    return text_.substr(static_cast<std::size_t>(selection_.start),
                        static_cast<std::size_t>(selection_.length));
}

void FakeTextView::Edit(const std::string& replacement) {
    // Each step saves the whole text before the change, which Undo puts back.
    undo_.push_back(text_);
    text_.replace(static_cast<std::size_t>(selection_.start),
                  static_cast<std::size_t>(selection_.length), replacement);
    // Leaves an empty selection just after the new text: replacing {1, 2} in "abcdef" with "XYZ"
    // gives "aXYZdef" and {4, 0}.
    selection_ = {selection_.start + static_cast<int>(replacement.size()), 0};
    modified_ = true;
}

void FakeTextView::Type(const std::string& text) { Edit(text); }

void FakeTextView::Undo() {
    if (undo_.empty()) return;
    text_ = undo_.back();
    undo_.pop_back();
    selection_ = {};
    // Undo counts as a change too, even when it returns to the text as loaded.
    modified_ = true;
}

void FakeTextView::Cut() {
    // With nothing selected, the clipboard keeps its content and no undo step is added.
    if (selection_.length == 0) return;
    // Must come before Edit(), which removes the selected text.
    frontEnd_.clipboard = SelectedText();
    Edit("");
}

void FakeTextView::Copy() {
    if (selection_.length > 0) frontEnd_.clipboard = SelectedText();
}

void FakeTextView::Paste() {
    // The text control keeps to what the file's code page holds.
    Edit(ToWindows1250Repertoire(frontEnd_.clipboard));
}

// ---- FakeEditorView ----

FakeEditorView::~FakeEditorView() {
    std::replace(frontEnd_.editors_.begin(), frontEnd_.editors_.end(), this,
                 static_cast<FakeEditorView*>(nullptr));
}

void FakeEditorView::MoveTrackBar(int position) {
    position = std::clamp(position, form.trackBar.minimum, form.trackBar.maximum);
    // Compared after clamping, so a drag past the end while already there reports nothing: with a
    // range of 0 to 10 and position 10, a move to 15 stays silent.
    if (position == trackBarPosition) return;
    trackBarPosition = position;
    events.OnTrackBarChange(position);
}

// ---- RecordingFrontEnd ----

std::unique_ptr<FormView> RecordingFrontEnd::CreateForm(const FormSpec& form, FormEvents& events,
                                                        const Window* owner) {
    auto view = std::make_unique<FakeFormView>(*this, form, events, owner);
    // The form and events are held by reference and must live as long as the view.
    forms_.push_back(view.get());
    return view;
}

std::unique_ptr<EditorView> RecordingFrontEnd::CreateEditor(const EditorFormSpec& form,
                                                            EditorEvents& events) {
    auto view = std::make_unique<FakeEditorView>(*this, form, events);
    editors_.push_back(view.get());
    return view;
}

std::unique_ptr<map::MapView> RecordingFrontEnd::CreateMap(map::MapEvents& events,
                                                           const Window* owner) {
    (void)owner;
    auto view = std::make_unique<FakeMapView>(events);
    maps.push_back(view.get());
    return view;
}

void RecordingFrontEnd::RunDeferred() {
    while (!deferred.empty()) {
        // A call may defer another, which would grow the vector during the loop, so the batch is
        // moved out first. New calls run in the next round, and a call that keeps deferring itself
        // would never let this end.
        auto calls = std::move(deferred);
        deferred.clear();
        for (auto& call : calls) call();
    }
}

// Gives null for a destroyed form, but throws for an index never created.
FakeFormView* RecordingFrontEnd::Form(std::size_t index) const { return forms_.at(index); }

FakeEditorView* RecordingFrontEnd::Editor(std::size_t index) const { return editors_.at(index); }

std::size_t RecordingFrontEnd::LiveForms(std::string_view name) const {
    return static_cast<std::size_t>(std::count_if(forms_.begin(), forms_.end(), [name](auto* f) {
        // The null test must come first, as destroyed forms keep their slots.
        return f != nullptr && f->form.name == name;
    }));
}

}  // namespace ui::testing
