#pragma once
// What the editor tests share: a scratch folder, the program's windows over a recording
// front-end, and quick access to an editor's fake view.
#include "test_kit/scratch_folder.h"
#include "recording_front_end.h"
#include "ui/editor/list_editor.h"
#include "ui/program_windows.h"

#include <gtest/gtest.h>

#include <string>

namespace ui::testing {

class EditorTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(frontEnd.dialogs.unexpected, 0); }

    // Opens `path` as a panel click does; the editor and its view.
    ListEditor& Open(const std::string& path) {
        ListEditor* editor = program.Editors().OpenListInEditor(path);
        if (editor == nullptr) throw std::runtime_error("no editor for " + path);
        return *editor;
    }
    FakeEditorView& ViewOf(ListEditor& editor) {
        return dynamic_cast<FakeEditorView&>(editor.View());
    }

    RecordingFrontEnd frontEnd;
    ProgramWindows program{frontEnd, "Ravora", help::HelpProgram::Quasimod};
    test_kit::ScratchFolder folder;
};

}  // namespace ui::testing
