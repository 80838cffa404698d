#include "ui/editor/editor_windows.h"

#include "platform/whole_file.h"
#include "ui/editor/list_editor.h"
#include "ui/program_windows.h"

#include <optional>
#include <variant>

namespace ui {

EditorWindows::EditorWindows(ProgramWindows& program) : program_(program) {}

EditorWindows::~EditorWindows() = default;

ListEditor* EditorWindows::OpenListInEditor(const std::string& path) {
    std::optional<std::string> bytes;
    const platform::PathProbe probe = platform::ProbePath(path);
    if (probe.kind == platform::PathKind::Unreachable) {
        program_.ShowProgramMessage(nullptr, OpenFailureMessage(path, probe.code),
                                    MessageIcon::Error);
        return nullptr;
    }
    if (probe.kind == platform::PathKind::RegularFile) {
        auto read = platform::ReadWholeFile(path);
        if (const auto* failure = std::get_if<platform::FileError>(&read)) {
            program_.ShowProgramMessage(nullptr, OpenFailureMessage(path, failure->code()),
                                        MessageIcon::Error);
            return nullptr;
        }
        bytes = std::move(std::get<std::string>(read));
    }
    editors_.push_back(std::make_unique<ListEditor>(program_));
    ListEditor& editor = *editors_.back();
    editor.ShowList(path, bytes);
    return &editor;
}

bool EditorWindows::CloseAllWithQuestion() {
    for (const auto& editor : editors_) {
        if (!editor->View().IsShown() || !editor->Modified()) continue;
        editor->View().Show();
        if (!editor->CloseWithQuestion()) return false;
    }
    return true;
}

}  // namespace ui
