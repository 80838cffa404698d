// The list editor's window driven by messages: its look, typing, the find dialog (the
// system's, through its registered message), saving (and a save that fails), the question
// before unsaved text is lost, pasting, the character size controls, the font dialog,
// opening and saving through the file dialogs, and a list of 200,000 lines.
#include "ui/editor/editor_form.h"
#include "ui/editor/list_editor.h"
#include "ui/quasimod/main_window.h"
#include "win32/tests/test_support.h"

#include "platform/file_system.h"
#include "platform/windows1250.h"
#include "win32/wide_text.h"

#include <dlgs.h>

#include <chrono>
#include <cstring>
#include <cstdio>
#include <filesystem>

namespace win32::testing {
namespace {

using ui::EditorCommand;
using ui::RoleNumber;
using ui::quasimod::MainControl;

class EditorTest : public WindowTest {
protected:
    EditorTest() : work_("editor") {
        work_.CopyIn(platform::JoinPath(Settings().samples, "geoid\\bl"));
        work_.CopyIn(platform::JoinPath(Settings().samples, "geoid\\blh_e"));
        main_ = std::make_unique<ui::quasimod::MainWindow>(frontEnd_, work_.Path());
        main_->View().Show();
        Pump();
    }

    // Clicks a list's panel; the editor window it opened.
    EditorView& Open(MainControl panel) {
        const std::size_t before = main_->Program().Editors().Count();
        SendMessageW(FormOf(main_->View()).ControlHandle(RoleNumber(panel)), BM_CLICK, 0, 0);
        Pump();
        EXPECT_EQ(main_->Program().Editors().Count(), before + 1);
        return EditorOf(main_->Program().Editors().At(before).View());
    }

    void Command(EditorView& editor, EditorCommand command) {
        SendMessageW(editor.Handle(), WM_COMMAND, MAKEWPARAM(CommandId(command), 0), 0);
        Pump();
    }

    void Type(EditorView& editor, const std::wstring& text) {
        for (const wchar_t c : text) SendMessageW(editor.TextHandle(), WM_CHAR, c, 1);
        Pump();
    }

    static std::pair<DWORD, DWORD> SelectionOf(EditorView& editor) {
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(editor.TextHandle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        return {start, end};
    }

    static bool Modified(EditorView& editor) {
        return SendMessageW(editor.TextHandle(), EM_GETMODIFY, 0, 0) != 0;
    }

    static LOGFONTW TextFont(EditorView& editor) {
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(editor.TextHandle(), WM_GETFONT, 0, 0)),
                   sizeof(font), &font);
        return font;
    }

    // The list's bytes as the editor shows them.
    static std::string Shown(const std::string& bytes) {
        return platform::Windows1250ToUtf8(bytes);
    }

    ScratchFolder work_;
    std::unique_ptr<ui::quasimod::MainWindow> main_;
};

TEST_F(EditorTest, OpensTheListUnderItsPathAsItsTableSays) {
    EditorView& editor = Open(MainControl::ListBl);
    EXPECT_TRUE(IsWindowVisible(editor.Handle()));
    EXPECT_EQ(TextOf(editor.Handle()), work_.File("bl"));
    EXPECT_EQ(TextOf(editor.TextHandle()), Shown(ReadBytes(work_.File("bl"))));
    EXPECT_FALSE(Modified(editor));
    EXPECT_TRUE(GetWindowLongPtrW(editor.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
    RECT outer{};
    GetWindowRect(editor.Handle(), &outer);
    EXPECT_EQ(outer.right - outer.left, MulDiv(642, editor.Dpi(), 96));
    EXPECT_EQ(outer.bottom - outer.top, MulDiv(531, editor.Dpi(), 96));

    // The text: no word wrap, both scroll bars, the selection kept visible, no limit.
    const LONG_PTR style = GetWindowLongPtrW(editor.TextHandle(), GWL_STYLE);
    EXPECT_TRUE((style & (WS_HSCROLL | WS_VSCROLL)) == (WS_HSCROLL | WS_VSCROLL));
    EXPECT_TRUE(style & ES_AUTOHSCROLL);
    EXPECT_TRUE(style & ES_NOHIDESEL);
    EXPECT_GT(static_cast<unsigned long>(SendMessageW(editor.TextHandle(), EM_GETLIMITTEXT, 0, 0)),
              10'000'000ul);

    // The menus with their access letters.
    const HMENU bar = GetMenu(editor.Handle());
    ASSERT_EQ(GetMenuItemCount(bar), 3);
    wchar_t text[64] = {};
    GetMenuStringW(bar, 2, text, 64, MF_BYPOSITION);
    EXPECT_EQ(Narrow(text), "Znajdź");
    GetMenuStringW(GetSubMenu(bar, 0), CommandId(EditorCommand::Close), text, 64, MF_BYCOMMAND);
    EXPECT_EQ(Narrow(text), "W&yjście");
    GetMenuStringW(editor.PopupMenu(), 0, text, 64, MF_BYPOSITION);
    EXPECT_EQ(Narrow(text), "Cofnij");

    // The toolbar: every tool in its place, hints on the picture buttons.
    EXPECT_EQ(SendMessageW(editor.ToolBarHandle(), TB_BUTTONCOUNT, 0, 0),
              static_cast<LRESULT>(ui::ListEditorForm().tools.size()));
    NMTTDISPINFOW hint{};
    hint.hdr.hwndFrom = editor.ToolBarHandle();
    hint.hdr.idFrom = static_cast<UINT_PTR>(CommandId(EditorCommand::Find));
    hint.hdr.code = TTN_GETDISPINFOW;
    SendMessageW(editor.Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&hint));
    ASSERT_NE(hint.lpszText, nullptr);
    EXPECT_EQ(Narrow(hint.lpszText), "Szukaj ciągu znaków");
    EXPECT_EQ(SendMessageW(editor.TrackBarHandle(), TBM_GETRANGEMIN, 0, 0), 5);
    EXPECT_EQ(SendMessageW(editor.TrackBarHandle(), TBM_GETRANGEMAX, 0, 0), 20);
    EXPECT_EQ(SendMessageW(editor.TrackBarHandle(), TBM_GETPOS, 0, 0), 8);
    EXPECT_EQ(SendMessageW(editor.TrackBarHandle(), TBM_GETTHUMBLENGTH, 0, 0),
              MulDiv(11, editor.Dpi(), 96));
    EXPECT_EQ(SendMessageW(editor.TrackBarHandle(), TBM_GETNUMTICS, 0, 0), 6);  // 5, 8, ... 20
    EXPECT_EQ(TextOf(editor.SizeBoxHandle()), "8");
    // Courier New, 8 points.
    const LOGFONTW font = TextFont(editor);
    EXPECT_EQ(Narrow(font.lfFaceName), "Courier New");
    EXPECT_EQ(font.lfHeight, -MulDiv(8, editor.Dpi(), 72));
}

TEST_F(EditorTest, TypesFindsWithTheFindDialogAndSaves) {
    const std::string original = ReadBytes(work_.File("bl"));
    EditorView& editor = Open(MainControl::ListBl);
    Type(editor, L"gęślą ");
    EXPECT_TRUE(Modified(editor));

    dialogs_.Leave();  // the find dialog is modeless
    Command(editor, EditorCommand::Find);
    Pump(200);
    const HWND find = editor.FindDialogHandle();
    ASSERT_NE(find, nullptr);
    EXPECT_TRUE(IsWindowVisible(find));
    SetDlgItemTextW(find, edt1, L"gęślą");
    Pump();
    SendMessageW(GetDlgItem(find, IDOK), BM_CLICK, 0, 0);  // Find Next
    Pump();
    EXPECT_EQ(SelectionOf(editor), (std::pair<DWORD, DWORD>{0, 5}));

    // Resumes one character past the hit: nothing more to find.
    dialogs_.Press(IDOK);
    SendMessageW(GetDlgItem(find, IDOK), BM_CLICK, 0, 0);
    Pump();
    ASSERT_EQ(dialogs_.Seen().size(), 2u);
    EXPECT_EQ(dialogs_.Seen()[1].caption, "Informacja");
    EXPECT_EQ(dialogs_.Seen()[1].text, "Nie można odnaleźć łańcucha");
    EXPECT_EQ(SelectionOf(editor), (std::pair<DWORD, DWORD>{0, 5}));

    Command(editor, EditorCommand::Save);
    EXPECT_EQ(ReadBytes(work_.File("bl")), "g\xEA\x9Cl\xB9 " + original);
    EXPECT_FALSE(Modified(editor));

    // Cancel puts the dialog away; the next one starts with the same text.
    SendMessageW(GetDlgItem(find, IDCANCEL), BM_CLICK, 0, 0);
    Pump();
    EXPECT_EQ(editor.FindDialogHandle(), nullptr);
    dialogs_.Leave();
    Command(editor, EditorCommand::Find);
    Pump(200);
    ASSERT_NE(editor.FindDialogHandle(), nullptr);
    EXPECT_EQ(DialogItemText(editor.FindDialogHandle(), edt1), "gęślą");
}

// Whether `upper` lies above `lower` in the order of the windows on the screen.
bool IsAbove(HWND upper, HWND lower) {
    for (HWND at = GetTopWindow(nullptr); at; at = GetWindow(at, GW_HWNDNEXT)) {
        if (at == upper) return true;
        if (at == lower) return false;
    }
    return false;
}

TEST_F(EditorTest, FindNextKeepsTheFindDialogAboveTheEditor) {
    EditorView& editor = Open(MainControl::ListBl);
    SendMessageW(editor.TextHandle(), EM_SETSEL, 0, 0);
    Type(editor, L"ab ab ab ");
    dialogs_.Leave();
    Command(editor, EditorCommand::Find);
    Pump(200);
    const HWND find = editor.FindDialogHandle();
    ASSERT_NE(find, nullptr);
    EXPECT_TRUE(IsAbove(find, editor.Handle())) << "as opened";
    SetDlgItemTextW(find, edt1, L"ab");
    dialogs_.PressForAllOthers(IDOK);  // past the last one: "cannot find"
    for (int press = 1; press <= 4; ++press) {
        SendMessageW(GetDlgItem(find, IDOK), BM_CLICK, 0, 0);  // Find Next
        Pump();
        EXPECT_TRUE(IsAbove(find, editor.Handle())) << "after Find Next " << press;

    }
}

TEST_F(EditorTest, CountsACharacterBeyondTheBasicPlaneAsOne) {
    EditorView& editor = Open(MainControl::ListBlhN);  // a text of one space
    SendMessageW(editor.TextHandle(), EM_SETSEL, 0, 1);
    // Two units in the control, one character in the list: put there as text, since typed
    // it would become "?" at once.
    SendMessageW(editor.TextHandle(), EM_REPLACESEL, TRUE,
                 reinterpret_cast<LPARAM>(L"\U0001F600ab"));
    Pump();
    dialogs_.Leave();
    Command(editor, EditorCommand::Find);
    Pump(200);
    const HWND find = editor.FindDialogHandle();
    ASSERT_NE(find, nullptr);
    SetDlgItemTextW(find, edt1, L"ab");
    SendMessageW(GetDlgItem(find, IDOK), BM_CLICK, 0, 0);
    Pump();
    EXPECT_EQ(SelectionOf(editor), (std::pair<DWORD, DWORD>{2, 4}));
    EXPECT_EQ(main_->Program().Editors().At(0).View().Text().Selection(),
              (ui::TextSelection{1, 2}));
}

TEST_F(EditorTest, FailedSaveLeavesTheOldListByteForByte) {
    const std::string original = ReadBytes(work_.File("bl"));
    EditorView& editor = Open(MainControl::ListBl);
    Type(editor, L"zmiana ");
    // Another program holds the list open and lets nobody replace it.
    const HANDLE held = CreateFileW(Widen(work_.File("bl")).c_str(), GENERIC_READ, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    dialogs_.Press(IDOK);
    Command(editor, EditorCommand::Save);
    CloseHandle(held);
    ASSERT_EQ(dialogs_.Seen().size(), 1u);
    EXPECT_EQ(dialogs_.Seen()[0].caption, "Ravora");
    EXPECT_EQ(dialogs_.Seen()[0].text.rfind("Nie można zapisać pliku \"" + work_.File("bl") + "\".", 0),
              0u)
        << dialogs_.Seen()[0].text;
    EXPECT_EQ(ReadBytes(work_.File("bl")), original);
    EXPECT_TRUE(Modified(editor));
    EXPECT_EQ(FileNames(work_.Path()), (std::vector<std::string>{"bl", "blh_e"}))
        << "the new list's temporary file stayed";
}

TEST_F(EditorTest, CloseWithUnsavedTextAsksAndCancelKeepsTheWindow) {
    const std::string original = ReadBytes(work_.File("bl"));
    EditorView& editor = Open(MainControl::ListBl);
    Type(editor, L"zmiana ");
    dialogs_.Press(IDCANCEL);
    SendMessageW(editor.Handle(), WM_CLOSE, 0, 0);  // the title bar's close button
    Pump();
    ASSERT_EQ(dialogs_.Seen().size(), 1u);
    EXPECT_EQ(dialogs_.Seen()[0].caption, "Miralon");
    EXPECT_EQ(dialogs_.Seen()[0].text, "Czy zapisać zmiany ?");
    EXPECT_TRUE(IsWindowVisible(editor.Handle()));
    EXPECT_TRUE(Modified(editor));
    EXPECT_EQ(TextOf(editor.TextHandle()), "zmiana " + Shown(original));

    // The main window's close asks too; Cancel keeps the program.
    dialogs_.Press(IDCANCEL);
    SendMessageW(FormOf(main_->View()).Handle(), WM_CLOSE, 0, 0);
    Pump();
    EXPECT_FALSE(frontEnd_.Ended());
    EXPECT_TRUE(IsWindowVisible(editor.Handle()));

    // ZAMKNIJ, No: the window goes, the list stays as it was.
    dialogs_.Press(IDNO);
    Command(editor, EditorCommand::Close);
    EXPECT_FALSE(IsWindowVisible(editor.Handle()));
    EXPECT_EQ(ReadBytes(work_.File("bl")), original);
    SendMessageW(FormOf(main_->View()).Handle(), WM_CLOSE, 0, 0);
    Pump();
    EXPECT_TRUE(frontEnd_.Ended());
}

// The installed face that `family` shows in: itself when the system has it.
std::string ShownFace(const wchar_t* family) {
    const HDC screen = GetDC(nullptr);
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    wcscpy(wanted.lfFaceName, family);
    bool installed = false;
    EnumFontFamiliesExW(
        screen, &wanted,
        [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) -> int {
            *reinterpret_cast<bool*>(found) = true;
            return 0;
        },
        reinterpret_cast<LPARAM>(&installed), 0);
    wchar_t face[LF_FACESIZE] = {};
    wcscpy(face, family);
    if (!installed) {
        const HFONT font = CreateFontIndirectW(&wanted);
        const HGDIOBJ before = SelectObject(screen, font);
        GetTextFaceW(screen, LF_FACESIZE, face);
        SelectObject(screen, before);
        DeleteObject(font);
    }
    ReleaseDC(nullptr, screen);
    return Narrow(face);
}

void PutOnClipboard(HWND owner, const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    std::memcpy(GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

TEST_F(EditorTest, PasteTakesTheListsRepertoireAndUndoTakesItBack) {
    EditorView& editor = Open(MainControl::ListBlhN);  // no such list: a text of one space
    const HWND text = editor.TextHandle();
    EXPECT_EQ(TextOf(text), " ");
    EXPECT_EQ(TextOf(editor.Handle()), work_.File("blh_n"));
    PutOnClipboard(editor.Handle(), L"Ж€ł\nx\ry");
    SendMessageW(text, EM_SETSEL, 1, 1);
    Command(editor, EditorCommand::Paste);
    EXPECT_EQ(TextOf(text), " ?€ł\r\nx\r\ny");
    EXPECT_TRUE(Modified(editor));
    // The popup menu's undo takes the paste back.
    Command(editor, EditorCommand::Undo);
    EXPECT_EQ(TextOf(text), " ");
    // Ctrl+V pastes the same way.
    SendMessageW(text, EM_SETSEL, 1, 1);
    SendMessageW(text, WM_CHAR, 0x16, 1);
    Pump();
    EXPECT_EQ(TextOf(text), " ?€ł\r\nx\r\ny");

    // Cut and copy put plain text on the clipboard.
    SendMessageW(text, EM_SETSEL, 1, 4);
    Command(editor, EditorCommand::Cut);
    EXPECT_EQ(TextOf(text), " \r\nx\r\ny");
    ASSERT_TRUE(OpenClipboard(editor.Handle()));
    const auto* clipboard = static_cast<const wchar_t*>(GlobalLock(GetClipboardData(CF_UNICODETEXT)));
    const std::wstring cut = clipboard ? clipboard : L"";
    GlobalUnlock(GetClipboardData(CF_UNICODETEXT));
    CloseClipboard();
    EXPECT_EQ(cut, L"?€ł");
}

TEST_F(EditorTest, TrackBarAndSizeBoxSetTheCharacterSize) {
    EditorView& editor = Open(MainControl::ListBl);
    const HWND sizeBox = editor.SizeBoxHandle();
    auto enter = [&](const wchar_t* typed) {
        SetWindowTextW(sizeBox, typed);
        SendMessageW(sizeBox, WM_KEYDOWN, VK_RETURN, 0);
        Pump();
    };
    auto position = [&] { return SendMessageW(editor.TrackBarHandle(), TBM_GETPOS, 0, 0); };

    SendMessageW(editor.TrackBarHandle(), WM_KEYDOWN, VK_RIGHT, 0);  // the user moves it
    Pump();
    EXPECT_EQ(position(), 9);
    EXPECT_EQ(TextOf(sizeBox), "9");
    EXPECT_EQ(TextFont(editor).lfHeight, -MulDiv(9, editor.Dpi(), 72));

    enter(L"12");
    EXPECT_EQ(position(), 12);
    EXPECT_EQ(TextFont(editor).lfHeight, -MulDiv(12, editor.Dpi(), 72));
    enter(L"25");  // beyond 3..20: the box shows the track bar again
    EXPECT_EQ(TextOf(sizeBox), "12");
    enter(L"4");   // the track bar keeps to 5..20
    EXPECT_EQ(position(), 5);
    EXPECT_EQ(TextOf(sizeBox), "5");
    EXPECT_EQ(TextFont(editor).lfHeight, -MulDiv(5, editor.Dpi(), 72));

    dialogs_.Press(IDOK);
    enter(L"abc");
    ASSERT_EQ(dialogs_.Seen().size(), 1u);
    EXPECT_EQ(dialogs_.Seen()[0].caption, "Ravora");
    EXPECT_EQ(dialogs_.Seen()[0].text, "'abc' nie jest poprawną wartością całkowitą");
    EXPECT_EQ(position(), 5);
}

TEST_F(EditorTest, BoldToggleAndTheFontDialogChangeTheTextsFont) {
    EditorView& editor = Open(MainControl::ListBl);
    Command(editor, EditorCommand::BoldToggle);
    EXPECT_GE(TextFont(editor).lfWeight, FW_BOLD);
    Command(editor, EditorCommand::BoldToggle);
    EXPECT_LT(TextFont(editor).lfWeight, FW_BOLD);

    // The dialog starts from its own font, MS Sans Serif 8; a colour is chosen in it.
    COLORREF chosen = CLR_INVALID;
    std::string faceShown;
    dialogs_.Then([&](HWND dialog) {
        faceShown = DialogItemText(dialog, cmb1);
        const HWND colours = GetDlgItem(dialog, cmb4);
        const LRESULT count = SendMessageW(colours, CB_GETCOUNT, 0, 0);
        if (count > 4) {
            SendMessageW(colours, CB_SETCURSEL, 4, 0);
            chosen = static_cast<COLORREF>(SendMessageW(colours, CB_GETITEMDATA, 4, 0));
            SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(cmb4, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(colours));
        }
        PressButton(dialog, IDOK);
    });
    Command(editor, EditorCommand::FontDialog);
    Pump(200);
    // The face the system shows for MS Sans Serif (Wine may lack the font itself).
    EXPECT_EQ(faceShown, ShownFace(L"MS Sans Serif"));
    ASSERT_NE(chosen, CLR_INVALID) << "the font dialog offers no colours";
    EXPECT_NE(chosen, RGB(0, 0, 0));
    EXPECT_EQ(static_cast<COLORREF>(SendMessageW(editor.Handle(), kEditorGetTextColour, 0, 0)),
              chosen);
    const LOGFONTW font = TextFont(editor);
    EXPECT_EQ(Narrow(font.lfFaceName), faceShown);
    EXPECT_EQ(font.lfHeight, -MulDiv(8, editor.Dpi(), 72));
}

TEST_F(EditorTest, OpensAndSavesThroughTheFileDialogs) {
    EditorView& editor = Open(MainControl::ListBl);
    dialogs_.TypeFileName(work_.File("blh_e"));
    Command(editor, EditorCommand::Open);
    Pump(200);
    EXPECT_EQ(TextOf(editor.Handle()), work_.File("blh_e"));
    EXPECT_EQ(TextOf(editor.TextHandle()), Shown(ReadBytes(work_.File("blh_e"))));

    // Saved under a new name, in a folder named with Polish letters.
    const std::string folder = work_.File("Łąka pomiarowa");
    std::filesystem::create_directories(platform::FileSystemPath(folder));
    const std::string target = platform::JoinPath(folder, "wynik ęś");
    dialogs_.TypeFileName(target);
    Command(editor, EditorCommand::SaveAs);
    Pump(200);
    EXPECT_EQ(TextOf(editor.Handle()), target);
    EXPECT_EQ(ReadBytes(target), ReadBytes(work_.File("blh_e")));
}

TEST_F(EditorTest, OpensAListOf200000LinesInAFewSeconds) {
    std::string list;
    char line[96];
    for (int i = 0; i < 200000; ++i) {
        std::snprintf(line, sizeof(line), "P%06d  52 %2d %8.5f  21 %2d %8.5f  %9.3f\r\n", i,
                      i % 60, (i % 6000) / 100.0, (i / 60) % 60, (i % 5900) / 100.0,
                      100.0 + i % 1000);
        list += line;
    }
    WriteBytes(work_.File("bl"), list);
    // Wall time, and the processor time of this thread (what a machine busy with other work
    // does not stretch).
    auto threadSeconds = [] {
        FILETIME created{}, ended{}, kernel{}, user{};
        GetThreadTimes(GetCurrentThread(), &created, &ended, &kernel, &user);
        auto seconds = [](FILETIME time) {
            return (static_cast<double>(time.dwHighDateTime) * 4294967296.0 + time.dwLowDateTime) /
                   1e7;
        };
        return seconds(kernel) + seconds(user);
    };
    const double threadStart = threadSeconds();
    const auto start = std::chrono::steady_clock::now();
    EditorView& editor = Open(MainControl::ListBl);
    const std::chrono::duration<double> opened = std::chrono::steady_clock::now() - start;
    const double threadTime = threadSeconds() - threadStart;
    EXPECT_EQ(GetWindowTextLengthW(editor.TextHandle()), static_cast<int>(list.size()));
    EXPECT_EQ(SendMessageW(editor.TextHandle(), EM_GETLINECOUNT, 0, 0), 200001);
    std::printf(
        "[ figure   ] a list of 200000 lines (%zu bytes) opened in the editor in %.2f s "
        "(%.2f s of processor time)\n",
        list.size(), opened.count(), threadTime);
    RecordProperty("open_seconds", std::to_string(opened.count()));
    // What bounds it: the same text handed to the edit control alone, which lays out every
    // line as it takes the text.
    {
        const std::wstring wide = Widen(list);
        const double controlStart = threadSeconds();
        const auto controlWall = std::chrono::steady_clock::now();
        SetWindowTextW(editor.TextHandle(), wide.c_str());
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - controlWall;
        std::printf(
            "[ figure   ] of that, the edit control taking the same text alone: %.2f s "
            "(%.2f s of processor time)\n",
            taken.count(), threadSeconds() - controlStart);
    }

    // The whole text comes back as the file was, and is saved so.
    SendMessageW(editor.TextHandle(), EM_SETSEL, 0, 0);
    Type(editor, L"X");
    Command(editor, EditorCommand::Save);
    EXPECT_EQ(ReadBytes(work_.File("bl")), "X" + list);
}

}  // namespace
}  // namespace win32::testing
