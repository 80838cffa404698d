#pragma once
// The list editor windows of one program over the Qt front-end with scripted dialogs, and a
// scratch folder for the lists they open.
#include "qt/editor_view.h"
#include "qt/text_view.h"
#include "test_support.h"
#include "ui/editor/list_editor.h"
#include "ui/program_windows.h"

#include <QAbstractButton>
#include <QAction>

namespace qt_tests {

struct EditorFixture {
    WorkFolder folder;
    ScriptedFrontEnd front;
    ui::ProgramWindows program{front.frontEnd, "Ravora", ui::help::HelpProgram::Quasimod};
    ScriptedDialogs& dialogs = front.dialogs;

    // OpenListInEditor on `path`: the new editor's window, or null when none was made.
    qtui::EditorWindow* Open(const QString& path);
    qtui::EditorWindow* OpenList(const QString& name, const QByteArray& bytes);
};

// The controller of an editor window opened through the fixture.
ui::ListEditor& EditorOf(EditorFixture& fixture, const qtui::EditorWindow* window);

// Parts of an editor window by their original names.
QAbstractButton* ButtonOf(const qtui::EditorWindow* window, const char* name);
QAction* ActionOf(const qtui::EditorWindow* window, const char* name);

// The text as the window shows it, every line break written CR LF (UTF-8).
QByteArray Shown(const qtui::EditorWindow* window);
// The user types `text` at the end of the text.
void TypeAtEnd(const qtui::EditorWindow* window, const QString& text);

}  // namespace qt_tests
