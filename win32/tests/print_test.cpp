// Printing from the editor through the system's print dialog: with a printer (the test
// script's private print server, whose queue writes PostScript to a file the script then
// reads), or with none, where the user is told so.
#include "ui/editor/list_editor.h"
#include "ui/quasimod/main_window.h"
#include "win32/tests/test_support.h"

#include "platform/file_system.h"

namespace win32::testing {
namespace {

// 120 lines with Polish letters, one of them long enough to wrap: two pages at 8 points.
std::string PrintedList() {
    std::string list;
    for (int i = 1; i <= 120; ++i) {
        char number[8];
        std::snprintf(number, sizeof(number), "%03d", i);
        list += std::string("Linia ") + number + " Zolc g\xEA\x9Cl\xB9 52 13 45.12345 21 0 12.34567\r\n";
        if (i == 60) {
            for (int word = 0; word < 40; ++word) list += "dlugi" + std::to_string(word) + " ";
            list += "koniec\r\n";
        }
    }
    return list;
}

class PrintTest : public WindowTest {
protected:
    PrintTest() : work_("print") {
        WriteBytes(work_.File("wydruk_probny"), PrintedList());
        main_ = std::make_unique<ui::quasimod::MainWindow>(frontEnd_, work_.Path());
    }

    EditorView& OpenList() {
        ui::ListEditor* editor =
            main_->Program().Editors().OpenListInEditor(work_.File("wydruk_probny"));
        EXPECT_NE(editor, nullptr);
        Pump();
        return EditorOf(editor->View());
    }

    void Print(EditorView& editor) {
        SendMessageW(editor.Handle(), WM_COMMAND,
                     MAKEWPARAM(CommandId(ui::EditorCommand::Print), 0), 0);
        Pump(300);
    }

    ScratchFolder work_;
    std::unique_ptr<ui::quasimod::MainWindow> main_;
};

TEST_F(PrintTest, PrintsTheListOnThePrinterChosenInTheDialog) {
    if (Settings().printerCheck != "printer") GTEST_SKIP() << "no print server given (--printer=printer)";
    EditorView& editor = OpenList();
    dialogs_.Press(IDOK);  // the print dialog, with the default printer
    Print(editor);
    ASSERT_EQ(dialogs_.Seen().size(), 1u) << "an error came after the print dialog";
    // What reached the printer is checked by the test script from the queue's output.
    std::printf("[ printed  ] wydruk_probny: %zu lines\n",
                static_cast<std::size_t>(SendMessageW(editor.TextHandle(), EM_GETLINECOUNT, 0, 0)));

    // The dialog's choices stay for the window's next job; Cancel prints nothing.
    dialogs_.Press(IDCANCEL);
    Print(editor);
    EXPECT_EQ(dialogs_.Seen().size(), 2u);
}

TEST_F(PrintTest, SaysSoWhenThereIsNoPrinter) {
    if (Settings().printerCheck != "none") GTEST_SKIP() << "not run without printers (--printer=none)";
    EditorView& editor = OpenList();
    dialogs_.Press(IDOK);
    Print(editor);
    ASSERT_EQ(dialogs_.Seen().size(), 1u);
    EXPECT_EQ(dialogs_.Seen()[0].caption, "Ravora");
    EXPECT_EQ(dialogs_.Seen()[0].text, "Nie zainstalowano żadnej drukarki.");
}

}  // namespace
}  // namespace win32::testing
