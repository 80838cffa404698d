// Zapisz of an editor whose file changed on disk since it was loaded or saved (a run wrote it,
// or another editor did): the user is asked, and each answer does what it says; a file
// unchanged since is saved without a question.
#include "editor_fixture.h"
#include "tests/case_name.h"

namespace ui::testing {
namespace {

using test_kit::FileBytes;

const std::string kOld = " 1  52 10 0.1  21 0 0.2  10.000\r\n";
const std::string kRunWrote = " 1  52 10 0.1  21 0 0.2  33.123 (obliczony)\r\n";
const std::string kTyped = "X";

struct ChangedCase {
    const char* name;
    MessageAnswer answer;
    std::string fileAfter;    // the list's bytes after Zapisz
    std::string editorAfter;  // the editor's text after Zapisz
    bool modifiedAfter;
};

const ChangedCase kCases[] = {
    {"yes_writes_the_editors_text", MessageAnswer::Yes, kTyped + kOld, kTyped + kOld, false},
    {"no_loads_the_files_new_text", MessageAnswer::No, kRunWrote, kRunWrote, false},
    {"cancel_changes_nothing", MessageAnswer::Cancel, kRunWrote, kTyped + kOld, true},
};

class ChangedOnDisk : public EditorTest, public ::testing::WithParamInterface<ChangedCase> {};

TEST_P(ChangedOnDisk, ZapiszAsksAndDoesWhatTheAnswerSays) {
    const ChangedCase& row = GetParam();
    const std::string path = folder.Put("bln", kOld);
    ListEditor& editor = Open(path);
    FakeEditorView& view = ViewOf(editor);
    view.text.Select({0, 0});
    view.text.Type(kTyped);
    folder.Put("bln", kRunWrote);  // the run writes the list while the editor is open
    frontEnd.dialogs.answers.push_back(row.answer);
    view.Command(EditorCommand::Save);
    ASSERT_EQ(frontEnd.dialogs.messages.size(), 1u);
    EXPECT_EQ(frontEnd.dialogs.messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_NE(frontEnd.dialogs.messages[0].text.find(path), std::string::npos);
    EXPECT_EQ(FileBytes(path), row.fileAfter);
    EXPECT_EQ(view.text.Text(), row.editorAfter);
    EXPECT_EQ(editor.Modified(), row.modifiedAfter);
}

INSTANTIATE_TEST_SUITE_P(Answers, ChangedOnDisk, ::testing::ValuesIn(kCases),
                         test_names::ByName());

TEST_F(EditorTest, AnUnchangedFileAndTheEditorsOwnSaveNeedNoQuestion) {
    const std::string path = folder.Put("bln", kOld);
    ListEditor& editor = Open(path);
    FakeEditorView& view = ViewOf(editor);
    view.text.Select({0, 0});
    view.text.Type(kTyped);
    view.Command(EditorCommand::Save);
    view.text.Type(kTyped);
    view.Command(EditorCommand::Save);  // the file holds what this editor wrote
    EXPECT_TRUE(frontEnd.dialogs.messages.empty());
    EXPECT_EQ(FileBytes(path), kTyped + kTyped + kOld);
}

TEST_F(EditorTest, TheCloseQuestionsYesAsksTooWhenTheFileChanged) {
    const std::string path = folder.Put("bln", kOld);
    ListEditor& editor = Open(path);
    FakeEditorView& view = ViewOf(editor);
    view.text.Select({0, 0});
    view.text.Type(kTyped);
    folder.Put("bln", kRunWrote);
    frontEnd.dialogs.answers = {MessageAnswer::Yes, MessageAnswer::Cancel};
    EXPECT_FALSE(editor.CloseWithQuestion());  // kept open: the run's text is not lost
    EXPECT_EQ(frontEnd.dialogs.messages.size(), 2u);
    EXPECT_EQ(FileBytes(path), kRunWrote);
    EXPECT_TRUE(view.shown);
}

TEST_F(EditorTest, AListCreatedSinceANewTextWasOpenedIsNotWrittenOverSilently) {
    const std::string path = folder / "bln";
    ListEditor& editor = Open(path);  // no list yet: one space
    FakeEditorView& view = ViewOf(editor);
    folder.Put("bln", kRunWrote);
    frontEnd.dialogs.answers.push_back(MessageAnswer::No);
    view.Command(EditorCommand::Save);
    EXPECT_EQ(FileBytes(path), kRunWrote);
    EXPECT_EQ(view.text.Text(), kRunWrote);
}

}  // namespace
}  // namespace ui::testing
