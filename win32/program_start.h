#pragma once
// What both programs do at start: the work folder is the executable's folder; the main
// window is made and shown, and the messages are handled until the program ends. A failure
// before the main window exists is shown in a message box.
#include "win32/front_end.h"

#include <string>

namespace win32 {

// `MainWindow`: ui::quasimod::MainWindow or ui::koordex::MainWindow. `name`: the program's
// name, the caption of a start-up failure's message box.
template <class MainWindow>
int RunProgram(const wchar_t* name);

void ShowStartFailure(const wchar_t* name, const std::string& reason);
std::string ProgramFolder();

template <class MainWindow>
int RunProgram(const wchar_t* name) {
    try {
        FrontEnd frontEnd;
        MainWindow mainWindow(frontEnd, ProgramFolder());
        mainWindow.View().Show();
        frontEnd.Run();
        return 0;
    } catch (const std::exception& failure) {
        ShowStartFailure(name, failure.what());
        return 1;
    }
}

}  // namespace win32
