#pragma once
// What both Qt programs do at start: the application with the program's name and icon, the
// work folder is the executable's folder, the main window is made and shown, and Qt's event
// loop runs until the program ends.
#include "platform/file_system.h"
#include "qt/display_check.h"
#include "qt/front_end.h"
#include "qt/look.h"

#include <QApplication>
#include <QString>

namespace qtui {

// `MainWindow`: ui::quasimod::MainWindow or ui::koordex::MainWindow. `argc` stays referenced
// by the application while it runs, hence main's own variable.
template <class MainWindow>
int RunProgram(int& argc, char* argv[], const char* name, ui::Picture icon) {
    if (!DisplayExpected(argc, argv)) {
        std::fputs(NoDisplayMessage(name).c_str(), stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(name));
    QApplication::setWindowIcon(ToIcon(icon));
    FrontEnd frontEnd;
    MainWindow mainWindow(frontEnd, platform::ExecutableFolder());
    mainWindow.View().Show();
    return QApplication::exec();
}

}  // namespace qtui
