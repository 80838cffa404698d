#pragma once
// One list editor window: the file commands (Nowy, Otwórz, Zapisz, Zapisz jako), undo and the
// clipboard, the question before unsaved changes are dropped, finding strings, printing, the
// bold toggle, the character size and the font dialog. The text lives in the front-end's
// text control; this decides what every command does with it.
#include "ui/editor/list_document.h"
#include "ui/views.h"

#include <memory>
#include <optional>
#include <string>
#include <system_error>

namespace ui {

class ProgramWindows;

class ListEditor final : public EditorEvents {
public:
    explicit ListEditor(ProgramWindows& program);
    ~ListEditor() override;

    EditorView& View() { return *view_; }
    // The full path of the file the window edits, as its caption shows it.
    const std::string& Caption() const { return caption_; }
    bool Modified() const;
    const FontChoice& DisplayFont() const { return displayFont_; }
    int TrackBarPosition() const { return trackBarPosition_; }

    // The text of the file `path` (its bytes) or, with nothing, a new text of one space,
    // under the caption `path`; then shown, with the modified mark clear.
    void ShowList(const std::string& path, const std::optional<std::string>& bytes);

    // Selects line `lineNumber` of the text (1 for the first; one past the last line: the
    // last), without its line end, shows it and gives the text the focus: the map's click on
    // a point.
    void SelectLine(int lineNumber);

    // The close question, as every close does it: true when the window closed (it is then
    // hidden for good), false when the user kept it open.
    bool CloseWithQuestion();

    void OnCommand(EditorCommand command) override;
    void OnTrackBarChange(int position) override;
    void OnSizeBoxEnter() override;
    void OnFindNext() override;
    void OnCloseRequest() override;

private:
    enum class Changes { NoneToSave, Saved, Discarded, Kept };

    void NewList();
    void OpenList();
    void SaveList();
    void SaveListAs();
    void PrintList();
    void UndoAndMark();
    void ShowFindDialog();
    void FindNext();
    void ToggleBold();
    void ChooseFont();
    void SetCharacterSize(int points);

    // "Czy zapisać zmiany ?" when the mark is set; Yes saves to the caption's file.
    Changes AskToSaveChanges();
    // Zapisz to the caption's file; when the file changed on disk since it was loaded or
    // saved here, asks first: Yes writes, No loads the file's new text instead, Cancel keeps
    // all as it is. True when the text was written.
    bool SaveToCaption();
    // Writes the text to `path`; false (the error shown) when it could not.
    bool WriteListTo(const std::string& path);
    void ShowError(const std::string& text);
    void SetCaption(std::string caption);
    void SetDisplayFont(FontChoice font);

    ProgramWindows& program_;
    std::unique_ptr<EditorView> view_;
    ListDocument document_;
    std::string caption_;
    // The caption's file as last loaded or saved here; nothing for a new text.
    std::optional<std::string> diskBytes_;
    FontChoice displayFont_;
    FontChoice fontDialogFont_;  // the font dialog's own, its starting point
    int trackBarPosition_;
    FileDialogRequest openDialog_;  // od1: where it starts next time
    FileDialogRequest saveDialog_;  // sd1
    bool closed_ = false;
};

// What the editor says when a file cannot be read or written, naming the file and the reason
// in Polish (platform/system_error_text.h).
std::string OpenFailureMessage(const std::string& path, const std::error_code& reason);
std::string SaveFailureMessage(const std::string& path, const std::error_code& reason);

}  // namespace ui
