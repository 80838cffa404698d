#include "ui/editor/list_editor.h"

#include "platform/system_error_text.h"
#include "platform/whole_file.h"
#include "platform/windows1250.h"
#include "ui/editor/caption_path.h"
#include "ui/program_windows.h"

#include <algorithm>
#include <charconv>
#include <variant>

namespace ui {
namespace {

constexpr std::string_view kNewDocument = "Nowy dokument";
constexpr std::string_view kSaveQuestionCaption = "Miralon";
constexpr std::string_view kSaveQuestion = "Czy zapisać zmiany ?";
constexpr std::string_view kChangedOnDiskQuestion =
    "\"\nzmienił się na dysku od wczytania lub zapisania (np. zapisały go obliczenia).\n\n"
    "Tak - zapisać tekst z edytora w miejsce nowej treści pliku,\n"
    "Nie - wczytać do edytora nową treść pliku,\n"
    "Anuluj - niczego nie zmieniać.";
constexpr std::string_view kNotFoundCaption = "Informacja";
constexpr std::string_view kNotFound = "Nie można odnaleźć łańcucha";
// The single filter of the open dialog od1 and the save dialog sd1 ("Wszystkie pliki|*.*").
constexpr std::string_view kFilterName = "Wszystkie pliki";
constexpr std::string_view kFilterPattern = "*.*";
// The character size box takes 3..20; the track bar keeps to its own 5..20.
constexpr int kSmallestTypedSize = 3;
constexpr int kLargestTypedSize = 20;

FileDialogRequest NewFileDialog() {
    FileDialogRequest dialog;
    dialog.filterName = kFilterName;
    dialog.filterPattern = kFilterPattern;
    return dialog;
}

// Where the same dialog starts next time: the folder and name just confirmed.
void Remember(FileDialogRequest& dialog, const std::string& path) {
    dialog.folder = FolderPart(path);
    dialog.fileName = FileNamePart(path);
}

bool IsExactlyBold(const Font& font) {
    return font.bold && !font.italic && !font.underline && !font.strikeOut;
}

std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string_view rest = text;
    for (;;) {
        const std::size_t end = rest.find("\r\n");
        lines.emplace_back(rest.substr(0, end));
        if (end == std::string_view::npos) return lines;
        rest.remove_prefix(end + 2);
    }
}

// A decimal integer with optional blanks around it, as the size box takes it.
std::optional<int> ParseInteger(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string OpenFailureMessage(const std::string& path, const std::error_code& reason) {
    return "Nie można otworzyć pliku \"" + path + "\".\n" + platform::PolishErrorText(reason);
}

std::string SaveFailureMessage(const std::string& path, const std::error_code& reason) {
    return "Nie można zapisać pliku \"" + path + "\".\n" + platform::PolishErrorText(reason);
}

ListEditor::ListEditor(ProgramWindows& program)
    : program_(program),
      view_(program.frontEnd().CreateEditor(ListEditorForm(), *this)),
      caption_(ListEditorForm().caption),
      displayFont_(ListEditorForm().displayFont),
      fontDialogFont_(ListEditorForm().fontDialogStart),
      trackBarPosition_(ListEditorForm().trackBar.position),
      openDialog_(NewFileDialog()),
      saveDialog_(NewFileDialog()) {
    view_->SetCaption(caption_);
    view_->Text().SetDisplayFont(displayFont_);
}

ListEditor::~ListEditor() = default;

bool ListEditor::Modified() const { return view_->Text().Modified(); }

void ListEditor::ShowList(const std::string& path, const std::optional<std::string>& bytes) {
    SetCaption(path);
    diskBytes_ = bytes;
    if (bytes) {
        view_->Text().SetText(document_.Load(*bytes));
    } else {
        document_.Clear();
        view_->Text().SetText(" ");
    }
    view_->Show();
    view_->Text().SetModified(false);
}

void ListEditor::OnCommand(EditorCommand command) {
    if (closed_) return;
    switch (command) {
        case EditorCommand::New: NewList(); break;
        case EditorCommand::Open: OpenList(); break;
        case EditorCommand::Save: SaveList(); break;
        case EditorCommand::SaveAs: SaveListAs(); break;
        case EditorCommand::Print: PrintList(); break;
        case EditorCommand::Close: CloseWithQuestion(); break;
        case EditorCommand::UndoAndMark: UndoAndMark(); break;
        case EditorCommand::Undo: view_->Text().Undo(); break;
        case EditorCommand::Cut: view_->Text().Cut(); break;
        case EditorCommand::Copy: view_->Text().Copy(); break;
        case EditorCommand::Paste: view_->Text().Paste(); break;
        case EditorCommand::Find: ShowFindDialog(); break;
        case EditorCommand::BoldToggle: ToggleBold(); break;
        case EditorCommand::FontDialog: ChooseFont(); break;
    }
}

void ListEditor::OnCloseRequest() { CloseWithQuestion(); }

bool ListEditor::CloseWithQuestion() {
    if (closed_) return true;
    switch (AskToSaveChanges()) {
        case Changes::Kept: return false;
        case Changes::Discarded: view_->Text().SetModified(false); break;
        case Changes::NoneToSave:
        case Changes::Saved: break;
    }
    closed_ = true;
    view_->FindDialog().Hide();  // a closed editor has nothing left to search
    view_->Hide();
    return true;
}

ListEditor::Changes ListEditor::AskToSaveChanges() {
    if (!Modified()) return Changes::NoneToSave;
    const MessageAnswer answer = program_.dialogs().ShowMessage(
        view_.get(), Message{std::string(kSaveQuestionCaption), std::string(kSaveQuestion),
                             MessageButtons::YesNoCancel, MessageIcon::None});
    switch (answer) {
        case MessageAnswer::Yes: return SaveToCaption() ? Changes::Saved : Changes::Kept;
        case MessageAnswer::No: return Changes::Discarded;
        case MessageAnswer::Ok:
        case MessageAnswer::Cancel: break;
    }
    return Changes::Kept;
}

void ListEditor::NewList() {
    // Unsaved changes are asked about first, as closing does, instead of being dropped.
    if (AskToSaveChanges() == Changes::Kept) return;
    document_.Clear();
    diskBytes_.reset();
    view_->Text().SetText("");
    if (FileNamePart(caption_) == kNewDocument) return;
    SetCaption(FolderPart(caption_) + std::string(kNewDocument));
}

void ListEditor::OpenList() {
    if (AskToSaveChanges() == Changes::Kept) return;
    const auto path = program_.dialogs().AskOpenFileName(view_.get(), openDialog_);
    if (!path) return;
    Remember(openDialog_, *path);
    auto read = platform::ReadWholeFile(*path);
    if (const auto* failure = std::get_if<platform::FileError>(&read)) {
        ShowError(OpenFailureMessage(*path, failure->code()));
        return;
    }
    diskBytes_ = std::get<std::string>(read);
    view_->Text().SetText(document_.Load(*diskBytes_));
    SetCaption(*path);
}

void ListEditor::SaveList() { SaveToCaption(); }

bool ListEditor::SaveToCaption() {
    // A run (or another editor) may have written the file since: its new text is not lost
    // without a question.
    std::optional<std::string> now;
    if (platform::ProbePath(caption_).kind == platform::PathKind::RegularFile) {
        auto read = platform::ReadWholeFile(caption_);
        if (auto* bytes = std::get_if<std::string>(&read)) now = std::move(*bytes);
    }
    if (now && now != diskBytes_) {
        const MessageAnswer answer = program_.dialogs().ShowMessage(
            view_.get(),
            Message{std::string(kSaveQuestionCaption),
                    "Plik \"" + caption_ + std::string(kChangedOnDiskQuestion),
                    MessageButtons::YesNoCancel, MessageIcon::None});
        if (answer == MessageAnswer::No) {
            diskBytes_ = std::move(now);
            view_->Text().SetText(document_.Load(*diskBytes_));
            view_->Text().SetModified(false);
            return false;
        }
        if (answer != MessageAnswer::Yes) return false;
    }
    return WriteListTo(caption_);
}

void ListEditor::SaveListAs() {
    const auto path = program_.dialogs().AskSaveFileName(view_.get(), saveDialog_);
    if (!path) return;
    Remember(saveDialog_, *path);
    if (WriteListTo(*path)) SetCaption(*path);
}

bool ListEditor::WriteListTo(const std::string& path) {
    const std::string bytes = document_.Save(view_->Text().Text());
    if (const auto failure = platform::ReplaceWholeFile(path, bytes)) {
        ShowError(SaveFailureMessage(path, failure->code()));
        return false;
    }
    // The file now holds these bytes: its line ends are the ones to keep from here on.
    document_.Load(bytes);
    diskBytes_ = bytes;  // what a later Zapisz expects to find there
    view_->Text().SetModified(false);
    return true;
}

void ListEditor::PrintList() {
    PrintJob job;
    job.title = FileNamePart(caption_);
    job.lines = TextLines(view_->Text().Text());
    job.font = displayFont_;
    job.indentTwips = 700;
    const PrintResult result = program_.dialogs().Print(view_.get(), job);
    if (result.outcome == PrintResult::Outcome::Failed) ShowError(result.reason);
}

void ListEditor::UndoAndMark() {
    view_->Text().Undo();
    view_->Text().SetModified(true);
}

void ListEditor::ShowFindDialog() { view_->FindDialog().Show(); }

void ListEditor::OnFindNext() {
    if (!closed_) FindNext();
}

void ListEditor::FindNext() {
    TextView& text = view_->Text();
    text.Focus();
    const std::string wanted = view_->FindDialog().FindText();
    if (wanted.empty()) return;  // the dialog offers Find Next only with a text
    // Positions count characters, each one byte of the file's code page.
    const std::string bytes = platform::Utf8ToWindows1250(text.Text());
    const std::string wantedBytes = platform::Utf8ToWindows1250(wanted);
    // A text the code page cannot hold is nowhere in the list.
    const bool representable = ToWindows1250Repertoire(wanted) == wanted;
    const TextSelection selection = text.Selection();
    const bool hitSelected =
        static_cast<std::size_t>(selection.start) <= bytes.size() &&
        bytes.compare(static_cast<std::size_t>(selection.start),
                      static_cast<std::size_t>(selection.length), wantedBytes) == 0 &&
        static_cast<std::size_t>(selection.length) == wantedBytes.size();
    // Resumes one character past the end of a selection that is the text itself.
    const std::size_t start =
        hitSelected ? static_cast<std::size_t>(selection.start + selection.length) + 1 : 0;
    const std::size_t found = representable && start <= bytes.size()
                                  ? bytes.find(wantedBytes, start)
                                  : std::string::npos;
    if (found == std::string::npos) {
        program_.dialogs().ShowMessage(
            view_.get(), Message{std::string(kNotFoundCaption), std::string(kNotFound),
                                 MessageButtons::Ok, MessageIcon::None});
        return;
    }
    text.Select({static_cast<int>(found), static_cast<int>(wantedBytes.size())});
}

void ListEditor::SelectLine(int lineNumber) {
    TextView& text = view_->Text();
    // Positions count characters, each one byte of the file's code page; lines end CR LF.
    const std::string bytes = platform::Utf8ToWindows1250(text.Text());
    std::size_t start = 0;
    for (int line = 1; line < lineNumber; ++line) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) break;
        start = end + 2;
    }
    std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    text.Select({static_cast<int>(start), static_cast<int>(end - start)});
    text.Focus();
}

void ListEditor::ToggleBold() {
    FontChoice font = displayFont_;
    font.font.bold = !IsExactlyBold(font.font);
    font.font.italic = false;
    font.font.underline = false;
    font.font.strikeOut = false;
    SetDisplayFont(font);
}

void ListEditor::OnTrackBarChange(int position) {
    if (closed_) return;
    trackBarPosition_ = position;
    SetCharacterSize(position);
}

void ListEditor::SetCharacterSize(int points) {
    FontChoice font = displayFont_;
    font.font.size = points;
    font.font.unit = FontSizeUnit::Points;
    SetDisplayFont(font);
    view_->SetSizeBoxText(std::to_string(points));
    view_->Text().Focus();
}

void ListEditor::OnSizeBoxEnter() {
    if (closed_) return;
    const std::string typed = view_->SizeBoxText();
    const std::optional<int> size = ParseInteger(typed);
    if (!size) {
        ShowError("'" + typed + "' nie jest poprawną wartością całkowitą");
        return;
    }
    if (*size < kSmallestTypedSize || *size > kLargestTypedSize) {
        view_->SetSizeBoxText(std::to_string(trackBarPosition_));
        return;
    }
    // The track bar keeps to its range and changes only when its position does.
    const TrackBarSpec& bar = ListEditorForm().trackBar;
    const int position = std::clamp(*size, bar.minimum, bar.maximum);
    if (position == trackBarPosition_) return;
    trackBarPosition_ = position;
    view_->SetTrackBarPosition(position);
    SetCharacterSize(position);
}

void ListEditor::ChooseFont() {
    const auto chosen = program_.dialogs().ChooseFont(view_.get(), fontDialogFont_);
    if (!chosen) return;
    fontDialogFont_ = *chosen;
    SetDisplayFont(*chosen);
}

void ListEditor::ShowError(const std::string& text) {
    program_.dialogs().ShowMessage(
        view_.get(), Message{program_.ApplicationTitle(), text, MessageButtons::Ok,
                             MessageIcon::Error});
}

void ListEditor::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    view_->SetCaption(caption_);
}

void ListEditor::SetDisplayFont(FontChoice font) {
    displayFont_ = std::move(font);
    view_->Text().SetDisplayFont(displayFont_);
}

}  // namespace ui
