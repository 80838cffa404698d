// The list editor's behaviour, driven as a user drives it through a recording front-end:
// opening lists, the file commands and their failures, the question before unsaved text is
// lost (from every trigger), undo and the modified mark, finding strings, the character
// size, the bold toggle, the font dialog and printing.
#include "editor_fixture.h"
#include "platform/whole_file.h"
#include "ui/editor/caption_path.h"
#include "ui/editor/editor_windows.h"

#include <filesystem>

#ifdef _WIN32
#include <windows.h>

#include <string>
#include <vector>
#else
#include <sys/resource.h>

#include <csignal>
#endif

namespace ui::testing {
namespace {

using test_kit::FileBytes;

const std::string kTwoLines = "   1  52 10 0.1  21 0 0.2\r\n   2  53 0 0  20 0 0\r\n";

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

TEST_F(EditorTest, OpensAnExistingListUnmodifiedUnderItsPath) {
    const std::string path = folder.Put("bl", kTwoLines);
    ListEditor& editor = Open(path);
    FakeEditorView& view = ViewOf(editor);
    EXPECT_TRUE(view.shown);
    EXPECT_EQ(view.caption, path);
    EXPECT_EQ(editor.Caption(), path);
    EXPECT_EQ(view.text.Text(), kTwoLines);
    EXPECT_FALSE(editor.Modified());
    EXPECT_EQ(view.text.displayFont, ListEditorForm().displayFont);
    EXPECT_FALSE(view.find.shown);
}

TEST_F(EditorTest, MissingListIsOneSpaceAndClosesWithoutQuestion) {
    const std::string path = folder / "blh_e";
    ListEditor& editor = Open(path);
    FakeEditorView& view = ViewOf(editor);
    EXPECT_EQ(view.caption, path);
    EXPECT_EQ(view.text.Text(), " ");
    EXPECT_FALSE(editor.Modified());
    view.Command(EditorCommand::Close);
    EXPECT_FALSE(view.shown);
    EXPECT_TRUE(frontEnd.dialogs.messages.empty());
    EXPECT_FALSE(Exists(path));
}

TEST_F(EditorTest, TypingIntoAMissingListThenZapiszCreatesIt) {
    const std::string path = folder / "blh_n";
    ListEditor& editor = Open(path);
    FakeEditorView& view = ViewOf(editor);
    view.text.Select({1, 0});
    view.text.Type("A 1");
    EXPECT_TRUE(editor.Modified());
    view.Command(EditorCommand::Save);
    EXPECT_FALSE(editor.Modified());
    EXPECT_EQ(FileBytes(path), " A 1");
}

TEST_F(EditorTest, EveryByteAndLineEndSurvivesOpenAndZapisz) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    all += "\r\nline after CR LF\nafter a lone LF\rafter a lone CR\r\n\r\n";
    const std::string path = folder.Put("all_bytes", all);
    ListEditor& editor = Open(path);
    ViewOf(editor).Command(EditorCommand::Save);
    EXPECT_EQ(FileBytes(path), all);
}

TEST_F(EditorTest, AFolderAtThePathOpensANewTextThatCannotBeSavedOverIt) {
    std::filesystem::create_directory(folder / "bln");
    ListEditor& editor = Open(folder / "bln");
    FakeEditorView& view = ViewOf(editor);
    EXPECT_EQ(view.text.Text(), " ");
    view.text.Type("x");
    view.Command(EditorCommand::Save);
    ASSERT_EQ(frontEnd.dialogs.messages.size(), 1u);
    EXPECT_EQ(frontEnd.dialogs.messages[0].text,
              "Nie można zapisać pliku \"" + folder / "bln" + "\".\nto nie jest zwykły plik");
    EXPECT_EQ(frontEnd.dialogs.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(frontEnd.dialogs.messages[0].caption, "Ravora");
    EXPECT_TRUE(editor.Modified());
    EXPECT_TRUE(std::filesystem::is_directory(folder / "bln"));
}

TEST_F(EditorTest, APathTheSystemCannotReachShowsTheErrorAndNoWindow) {
    const std::string path = test_kit::UnreachablePath(folder);
    EXPECT_EQ(program.Editors().OpenListInEditor(path), nullptr);
    EXPECT_EQ(frontEnd.EditorCount(), 0u);
    ASSERT_EQ(frontEnd.dialogs.messages.size(), 1u);
    EXPECT_EQ(frontEnd.dialogs.messages[0].text.rfind("Nie można otworzyć pliku \"" + path, 0),
              0u);
    EXPECT_EQ(frontEnd.dialogs.messages[0].icon, MessageIcon::Error);
}

TEST_F(EditorTest, NowyStartsTheFileNowyDokumentInTheSameFolder) {
    const std::string path = folder.Put("BL", kTwoLines);
    ListEditor& editor = Open(path);
    FakeEditorView& view = ViewOf(editor);
    view.Command(EditorCommand::New);
    EXPECT_EQ(view.caption, FolderPart(path) + "Nowy dokument");
    EXPECT_EQ(view.text.Text(), "");
    EXPECT_FALSE(editor.Modified());
    view.Command(EditorCommand::New);
    EXPECT_EQ(view.caption, FolderPart(path) + "Nowy dokument");
    view.text.Type("new");
    view.Command(EditorCommand::Save);
    EXPECT_EQ(FileBytes(folder / "Nowy dokument"), "new");
    EXPECT_EQ(FileBytes(path), kTwoLines);
}

struct QuestionCase {
    const char* name;
    EditorCommand command;  // New or Open: each asks before the text goes
    MessageAnswer answer;
    bool textKept;
};

const QuestionCase kQuestionsBeforeLoss[] = {
    {"NowyCancelKeepsTheText", EditorCommand::New, MessageAnswer::Cancel, true},
    {"NowyNoDropsTheText", EditorCommand::New, MessageAnswer::No, false},
    {"NowyYesSavesThenStartsAnew", EditorCommand::New, MessageAnswer::Yes, false},
    {"OtworzCancelKeepsTheText", EditorCommand::Open, MessageAnswer::Cancel, true},
    {"OtworzNoDropsTheText", EditorCommand::Open, MessageAnswer::No, false},
};

class EditorQuestionBeforeLoss : public EditorTest,
                                 public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(EditorQuestionBeforeLoss, UnsavedTextIsAskedAbout) {
    const QuestionCase& c = GetParam();
    const std::string path = folder.Put("bl", kTwoLines);
    const std::string other = folder.Put("other", "other");
    ListEditor& editor = Open(path);
    FakeEditorView& view = ViewOf(editor);
    view.text.Type("typed ");
    frontEnd.dialogs.answers = {c.answer};
    if (c.command == EditorCommand::Open && c.answer != MessageAnswer::Cancel) {
        frontEnd.dialogs.fileNames = {other};
    }
    view.Command(c.command);
    ASSERT_EQ(frontEnd.dialogs.messages.size(), 1u);
    EXPECT_EQ(frontEnd.dialogs.messages[0],
              (Message{"Miralon", "Czy zapisać zmiany ?", MessageButtons::YesNoCancel,
                       MessageIcon::None}));
    EXPECT_EQ(view.text.Text() == "typed " + kTwoLines, c.textKept);
    EXPECT_EQ(editor.Modified(), c.textKept);
    EXPECT_EQ(FileBytes(path),
              c.answer == MessageAnswer::Yes ? "typed " + kTwoLines : kTwoLines);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditorQuestionBeforeLoss,
                         ::testing::ValuesIn(kQuestionsBeforeLoss),
                         [](const auto& info) { return std::string(info.param.name); });

enum class CloseTrigger { ZamknijOrWyjscie, WindowClose };

struct CloseCase {
    const char* name;
    CloseTrigger trigger;
    MessageAnswer answer;
    bool closes;
    bool saved;
};

const CloseCase kCloses[] = {
    {"ZamknijYesSavesAndCloses", CloseTrigger::ZamknijOrWyjscie, MessageAnswer::Yes, true, true},
    {"ZamknijNoDropsAndCloses", CloseTrigger::ZamknijOrWyjscie, MessageAnswer::No, true, false},
    {"ZamknijCancelKeepsTheWindow", CloseTrigger::ZamknijOrWyjscie, MessageAnswer::Cancel,
     false, false},
    {"WindowCloseYesSavesAndCloses", CloseTrigger::WindowClose, MessageAnswer::Yes, true, true},
    {"WindowCloseNoDropsAndCloses", CloseTrigger::WindowClose, MessageAnswer::No, true, false},
    {"WindowCloseCancelIsRefused", CloseTrigger::WindowClose, MessageAnswer::Cancel, false,
     false},
};

class EditorClose : public EditorTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(EditorClose, TheQuestionDecides) {
    const CloseCase& c = GetParam();
    const std::string path = folder.Put("bl", kTwoLines);
    ListEditor& editor = Open(path);
    FakeEditorView& view = ViewOf(editor);
    view.text.Type("X");
    view.Command(EditorCommand::Find);
    frontEnd.dialogs.answers = {c.answer};
    if (c.trigger == CloseTrigger::WindowClose) {
        view.PressClose();
    } else {
        view.Command(EditorCommand::Close);
    }
    EXPECT_EQ(frontEnd.dialogs.messages.size(), 1u);
    EXPECT_EQ(view.shown, !c.closes);
    EXPECT_EQ(view.find.shown, !c.closes);  // a closed editor has nothing left to search
    EXPECT_EQ(editor.Modified(), !c.closes);
    EXPECT_EQ(FileBytes(path), c.saved ? "X" + kTwoLines : kTwoLines);
    EXPECT_EQ(view.text.Text(), "X" + kTwoLines);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditorClose, ::testing::ValuesIn(kCloses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorTest, UndoOfTheMenuMarksTheTextEvenWithNothingToUndo) {
    ListEditor& editor = Open(folder.Put("bl", kTwoLines));
    FakeEditorView& view = ViewOf(editor);
    view.Command(EditorCommand::Undo);  // the popup's undo leaves the mark to the control
    EXPECT_FALSE(editor.Modified());
    view.Command(EditorCommand::UndoAndMark);
    EXPECT_TRUE(editor.Modified());
    frontEnd.dialogs.answers = {MessageAnswer::Cancel};
    view.Command(EditorCommand::Close);
    EXPECT_EQ(frontEnd.dialogs.MessageTexts(), std::vector<std::string>{"Czy zapisać zmiany ?"});
    EXPECT_TRUE(view.shown);
}

TEST_F(EditorTest, TwoEditorsEachSaveTheirOwnText) {
    const std::string firstPath = folder.Put("bl", "first");
    const std::string secondPath = folder.Put("blh_e", "second");
    ListEditor& first = Open(firstPath);
    ListEditor& second = Open(secondPath);
    ViewOf(first).text.Type("1 ");
    ViewOf(second).text.Type("2 ");
    ViewOf(second).Command(EditorCommand::Save);
    ViewOf(first).Command(EditorCommand::Save);
    EXPECT_EQ(FileBytes(firstPath), "1 first");
    EXPECT_EQ(FileBytes(secondPath), "2 second");
}

TEST_F(EditorTest, OtworzLoadsTheChosenFileAndRemembersWhereItWas) {
    ListEditor& editor = Open(folder.Put("bl", kTwoLines));
    FakeEditorView& view = ViewOf(editor);
    const std::string other = folder.Put("other", "a\nb");
    frontEnd.dialogs.fileNames = {other, std::nullopt};
    view.Command(EditorCommand::Open);
    EXPECT_EQ(view.caption, other);
    EXPECT_EQ(view.text.Text(), "a\r\nb");
    EXPECT_FALSE(editor.Modified());
    view.Command(EditorCommand::Open);  // cancelled: nothing changes
    EXPECT_EQ(view.caption, other);
    ASSERT_EQ(frontEnd.dialogs.fileRequests.size(), 2u);
    const FileDialogRequest& first = frontEnd.dialogs.fileRequests[0];
    EXPECT_EQ(first.filterName, "Wszystkie pliki");
    EXPECT_EQ(first.filterPattern, "*.*");
    EXPECT_EQ(first.folder, "");
    EXPECT_EQ(first.fileName, "");
    EXPECT_EQ(frontEnd.dialogs.fileRequests[1].folder, FolderPart(other));
    EXPECT_EQ(frontEnd.dialogs.fileRequests[1].fileName, "other");
}

TEST_F(EditorTest, OtworzOfWhatCannotBeReadShowsWhyAndChangesNothing) {
    const std::string path = folder.Put("bl", kTwoLines);
    ListEditor& editor = Open(path);
    FakeEditorView& view = ViewOf(editor);
    std::filesystem::create_directory(folder / "folder");
    frontEnd.dialogs.fileNames = {folder / "folder"};
    view.Command(EditorCommand::Open);
    ASSERT_EQ(frontEnd.dialogs.messages.size(), 1u);
    EXPECT_EQ(frontEnd.dialogs.messages[0].text,
              "Nie można otworzyć pliku \"" + folder / "folder" + "\".\nto nie jest zwykły plik");
    EXPECT_EQ(view.caption, path);
    EXPECT_EQ(view.text.Text(), kTwoLines);
}

TEST_F(EditorTest, ZapiszJakoWritesThereTakesTheNameAndEachDialogRemembersItsOwn) {
    const std::string path = folder.Put("bl", kTwoLines);
    ListEditor& editor = Open(path);
    FakeEditorView& view = ViewOf(editor);
    view.text.Type("#");
    const std::string copy = folder / "copy";
    frontEnd.dialogs.fileNames = {copy, std::nullopt, std::nullopt};
    view.Command(EditorCommand::SaveAs);
    EXPECT_EQ(FileBytes(copy), "#" + kTwoLines);
    EXPECT_EQ(FileBytes(path), kTwoLines);
    EXPECT_EQ(view.caption, copy);
    EXPECT_FALSE(editor.Modified());
    view.Command(EditorCommand::SaveAs);
    view.Command(EditorCommand::Open);
    ASSERT_EQ(frontEnd.dialogs.fileRequests.size(), 3u);
    EXPECT_EQ(frontEnd.dialogs.fileRequests[1].folder, FolderPart(copy));
    EXPECT_EQ(frontEnd.dialogs.fileRequests[1].fileName, "copy");
    EXPECT_EQ(frontEnd.dialogs.fileRequests[2].fileName, "");  // the open dialog's own
}

#ifndef _WIN32
TEST_F(EditorTest, AFailedSaveLeavesTheOldListAndTheWindowAsTheyWere) {
    const std::string path = folder.Put("bl", kTwoLines);
    ListEditor& editor = Open(path);
    FakeEditorView& view = ViewOf(editor);
    view.text.Type(std::string(100000, 'n'));
    struct rlimit oldLimit {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    struct rlimit small = oldLimit;
    small.rlim_cur = 4096;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    frontEnd.dialogs.answers = {MessageAnswer::Yes};
    view.Command(EditorCommand::Close);  // Yes, and the save fails: the window stays
    ::setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(FileBytes(path), kTwoLines);
    EXPECT_TRUE(view.shown);
    EXPECT_TRUE(editor.Modified());
    EXPECT_EQ(view.caption, path);
    ASSERT_EQ(frontEnd.dialogs.messages.size(), 2u);
    EXPECT_EQ(frontEnd.dialogs.messages[1].text,
              "Nie można zapisać pliku \"" + path + "\".\nplik zbyt duży");
}
#else
// A save onto a list another program holds, or one with the read-only attribute: the old
// list stays byte for byte, no other file is left in the folder, and the user is told why.
TEST_F(EditorTest, ASaveOntoAHeldOrReadOnlyListSaysWhyAndKeepsTheOldList) {
    const struct {
        const char* label;
        DWORD sharing;     // of the holder's handle; ~0u: not held, read-only instead
        const char* reason;
    } cases[] = {
        {"held without sharing", 0, "plik jest używany przez inny program"},
        {"held sharing reading only", FILE_SHARE_READ, "plik jest używany przez inny program"},
        {"read-only", ~0u, "plik tylko do odczytu"},
    };
    for (const auto& c : cases) {
        const std::string path = folder.Put("bl", kTwoLines);
        const std::wstring wide = std::filesystem::path(path).wstring();
        ListEditor& editor = Open(path);
        FakeEditorView& view = ViewOf(editor);
        view.text.Type("#");
        HANDLE held = INVALID_HANDLE_VALUE;
        if (c.sharing == ~0u) {
            ASSERT_TRUE(::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_READONLY));
        } else {
            held = ::CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, c.sharing, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
            ASSERT_NE(held, INVALID_HANDLE_VALUE) << c.label;
        }
        const std::size_t shown = frontEnd.dialogs.messages.size();
        view.Command(EditorCommand::Save);
        if (held != INVALID_HANDLE_VALUE) ::CloseHandle(held);
        ::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
        ASSERT_EQ(frontEnd.dialogs.messages.size(), shown + 1) << c.label;
        EXPECT_EQ(frontEnd.dialogs.messages.back().text,
                  "Nie można zapisać pliku \"" + path + "\".\n" + c.reason)
            << c.label;
        EXPECT_EQ(FileBytes(path), kTwoLines) << c.label;
        EXPECT_TRUE(editor.Modified()) << c.label;
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            names.push_back(entry.path().filename().string());
        }
        EXPECT_EQ(names, std::vector<std::string>{"bl"}) << c.label;
        frontEnd.dialogs.answers = {MessageAnswer::No};
        view.Command(EditorCommand::Close);
    }
}
#endif

TEST_F(EditorTest, ProgramEndAsksEachChangedEditorInOrderAndStopsAtCancel) {
    ListEditor& unchanged = Open(folder.Put("a", "a"));
    ListEditor& first = Open(folder.Put("b", "b"));
    ListEditor& closed = Open(folder.Put("c", "c"));
    ListEditor& second = Open(folder.Put("d", "d"));
    ViewOf(first).text.Type("1");
    ViewOf(closed).text.Type("x");
    frontEnd.dialogs.answers = {MessageAnswer::No};
    ViewOf(closed).Command(EditorCommand::Close);
    ViewOf(second).text.Type("2");
    frontEnd.dialogs.answers = {MessageAnswer::Yes, MessageAnswer::Cancel};
    EXPECT_FALSE(program.Editors().CloseAllWithQuestion());
    EXPECT_EQ(frontEnd.dialogs.messages.size(), 3u);
    EXPECT_EQ(FileBytes(folder / "b"), "1b");
    EXPECT_FALSE(ViewOf(first).shown);
    EXPECT_TRUE(ViewOf(second).shown);
    EXPECT_TRUE(ViewOf(unchanged).shown);
    frontEnd.dialogs.answers = {MessageAnswer::No};
    EXPECT_TRUE(program.Editors().CloseAllWithQuestion());
    EXPECT_EQ(FileBytes(folder / "d"), "d");
}

// ---- Finding ----

class EditorFind : public EditorTest {
protected:
    FakeEditorView& OpenText(const std::string& bytes) {
        return ViewOf(Open(folder.Put("list", bytes)));
    }
    bool NotFoundShown() const {
        return !frontEnd.dialogs.messages.empty() &&
               frontEnd.dialogs.messages.back() ==
                   Message{"Informacja", "Nie można odnaleźć łańcucha", MessageButtons::Ok,
                           MessageIcon::None};
    }
};

TEST_F(EditorFind, TheNextSearchResumesOneCharacterPastTheHit) {
    FakeEditorView& view = OpenText("abab");
    view.Command(EditorCommand::Find);
    EXPECT_TRUE(view.find.shown);
    view.find.text = "ab";
    view.PressFindNext();
    EXPECT_EQ(view.text.Selection(), (TextSelection{0, 2}));
    EXPECT_TRUE(frontEnd.dialogs.messages.empty());
    view.PressFindNext();
    EXPECT_TRUE(NotFoundShown());
    EXPECT_EQ(view.text.Selection(), (TextSelection{0, 2}));
    EXPECT_TRUE(view.find.shown);
}

TEST_F(EditorFind, StepsThroughHitsAcrossLineBreaksCountedAsTwo) {
    FakeEditorView& view = OpenText("x bl\r\nbl y\nbl");
    view.find.text = "bl";
    view.PressFindNext();
    EXPECT_EQ(view.text.Selection(), (TextSelection{2, 2}));
    view.PressFindNext();
    EXPECT_EQ(view.text.Selection(), (TextSelection{6, 2}));
    view.PressFindNext();  // after a lone LF, also two characters in the control
    EXPECT_EQ(view.text.Selection(), (TextSelection{12, 2}));
    view.PressFindNext();
    EXPECT_TRUE(NotFoundShown());
}

TEST_F(EditorFind, AnotherSelectionSearchesFromTheStartAndCaseCounts) {
    FakeEditorView& view = OpenText("BL bl xx bl");
    view.text.Select({6, 2});  // "xx"
    view.find.text = "bl";
    view.PressFindNext();
    EXPECT_EQ(view.text.Selection(), (TextSelection{3, 2}));
    view.find.text = "Bl";
    view.PressFindNext();
    EXPECT_TRUE(NotFoundShown());
    EXPECT_GT(view.text.focused, 0);
}

TEST_F(EditorFind, PolishLettersAreOneCharacterEach) {
    FakeEditorView& view = OpenText("za\xBF\xF3\xB3\xE6 g\xEA\x9C\x6C\xB9 ja\xBC\xF1");  // Windows-1250
    view.find.text = "gęślą";
    view.PressFindNext();
    EXPECT_EQ(view.text.Selection(), (TextSelection{7, 5}));
    view.find.text = "✓";  // not in the code page: nowhere in a list
    view.PressFindNext();
    EXPECT_TRUE(NotFoundShown());
}

// ---- Character size, bold, font dialog ----

struct SizeCase {
    const char* name;
    int trackBarBefore;
    const char* typed;
    int sizeAfter;
    const char* boxAfter;
};

const SizeCase kTypedSizes[] = {
    {"AboveTwentyPutsThePositionBack", 8, "25", 8, "8"},
    {"BelowThreePutsThePositionBack", 8, "2", 8, "8"},
    {"FourAtEightGivesFive", 8, "4", 5, "5"},
    {"FourAtFiveChangesNothing", 5, "4", 5, "4"},
    {"TwelveGivesTwelve", 8, "12", 12, "12"},
    {"ThreeAtEightGivesFive", 8, "3", 5, "5"},
    {"TwentyGivesTwenty", 8, "20", 20, "20"},
};

class EditorTypedSize : public EditorTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(EditorTypedSize, FollowsTheTrackBar) {
    const SizeCase& c = GetParam();
    ListEditor& editor = Open(folder.Put("bl", kTwoLines));
    FakeEditorView& view = ViewOf(editor);
    view.MoveTrackBar(c.trackBarBefore);
    view.TypeSize(c.typed);
    EXPECT_EQ(editor.DisplayFont().font.size, c.sizeAfter);
    EXPECT_EQ(editor.DisplayFont().font.unit, FontSizeUnit::Points);
    EXPECT_EQ(view.text.displayFont.font.size, c.sizeAfter);
    EXPECT_EQ(view.trackBarPosition, c.sizeAfter);
    EXPECT_EQ(view.sizeBoxText, c.boxAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditorTypedSize, ::testing::ValuesIn(kTypedSizes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorTest, TextThatIsNoIntegerIsRefusedWithAMessage) {
    ListEditor& editor = Open(folder.Put("bl", kTwoLines));
    FakeEditorView& view = ViewOf(editor);
    view.TypeSize("1x");
    ASSERT_EQ(frontEnd.dialogs.messages.size(), 1u);
    EXPECT_EQ(frontEnd.dialogs.messages[0].text, "'1x' nie jest poprawną wartością całkowitą");
    EXPECT_EQ(view.sizeBoxText, "1x");
    EXPECT_EQ(editor.DisplayFont().font.size, 8);
}

TEST_F(EditorTest, TheTrackBarSetsTheSizeTheBoxAndGivesTheTextTheFocus) {
    ListEditor& editor = Open(folder.Put("bl", kTwoLines));
    FakeEditorView& view = ViewOf(editor);
    const int focused = view.text.focused;
    view.MoveTrackBar(14);
    EXPECT_EQ(editor.DisplayFont().font.size, 14);
    EXPECT_EQ(view.sizeBoxText, "14");
    EXPECT_GT(view.text.focused, focused);
}

TEST_F(EditorTest, BoldToggleGoesToBoldAloneThenRegular) {
    ListEditor& editor = Open(folder.Put("bl", kTwoLines));
    FakeEditorView& view = ViewOf(editor);
    FontChoice boldItalic{PointFont("Times New Roman", 11, true), colours::clNavy};
    boldItalic.font.italic = true;
    boldItalic.font.underline = true;
    frontEnd.dialogs.fonts = {boldItalic};
    view.Command(EditorCommand::FontDialog);
    view.Command(EditorCommand::BoldToggle);
    EXPECT_TRUE(editor.DisplayFont().font.bold);
    EXPECT_FALSE(editor.DisplayFont().font.italic);
    EXPECT_FALSE(editor.DisplayFont().font.underline);
    EXPECT_EQ(editor.DisplayFont().font.family, "Times New Roman");
    view.Command(EditorCommand::BoldToggle);
    EXPECT_FALSE(editor.DisplayFont().font.bold);
    view.Command(EditorCommand::BoldToggle);
    EXPECT_TRUE(editor.DisplayFont().font.bold);
}

TEST_F(EditorTest, TheFontDialogStartsFromItsOwnFontAndItsChoiceIsShownWithItsColour) {
    ListEditor& editor = Open(folder.Put("bl", kTwoLines));
    FakeEditorView& view = ViewOf(editor);
    view.MoveTrackBar(12);
    const FontChoice chosen{PointFont("Arial", 16), colours::clNavy};
    frontEnd.dialogs.fonts = {chosen, std::nullopt};
    view.Command(EditorCommand::FontDialog);
    EXPECT_EQ(frontEnd.dialogs.fontStarts[0], ListEditorForm().fontDialogStart);
    EXPECT_EQ(editor.DisplayFont(), chosen);
    EXPECT_EQ(view.text.displayFont, chosen);
    EXPECT_EQ(view.trackBarPosition, 12);  // the size controls are not updated
    EXPECT_EQ(view.sizeBoxText, "12");
    view.Command(EditorCommand::FontDialog);  // cancelled
    EXPECT_EQ(frontEnd.dialogs.fontStarts[1], chosen);
    EXPECT_EQ(editor.DisplayFont(), chosen);
}

TEST_F(EditorTest, PrintingSendsTheTextInTheDisplayFontTitledWithTheFileName) {
    const std::string path = folder.Put("blh_e", "one\r\ntwo\nthree");
    ListEditor& editor = Open(path);
    FakeEditorView& view = ViewOf(editor);
    view.MoveTrackBar(10);
    frontEnd.dialogs.printResults = {{PrintResult::Outcome::Printed, ""},
                                      {PrintResult::Outcome::Cancelled, ""},
                                      {PrintResult::Outcome::Failed, "drukarka odłączona"}};
    view.Command(EditorCommand::Print);
    ASSERT_EQ(frontEnd.dialogs.printJobs.size(), 1u);
    const PrintJob& job = frontEnd.dialogs.printJobs[0];
    EXPECT_EQ(job.title, "blh_e");
    EXPECT_EQ(job.lines, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(job.font, editor.DisplayFont());
    EXPECT_EQ(job.font.font.size, 10);
    EXPECT_EQ(job.indentTwips, 700);
    view.Command(EditorCommand::Print);
    EXPECT_TRUE(frontEnd.dialogs.messages.empty());
    view.Command(EditorCommand::Print);
    ASSERT_EQ(frontEnd.dialogs.messages.size(), 1u);
    EXPECT_EQ(frontEnd.dialogs.messages[0].text, "drukarka odłączona");
    EXPECT_EQ(frontEnd.dialogs.messages[0].icon, MessageIcon::Error);
}

}  // namespace
}  // namespace ui::testing
