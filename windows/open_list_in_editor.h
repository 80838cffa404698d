#pragma once
// How the main windows reach the list editor.
#include <QString>

#include <string>

namespace windows {

class TForm4;

// Opens a new editor window on the file at `path` (the full path, never cut), or on a new
// text of one space under that path when no file is there. Windows opened before stay as
// they are. When the file exists but cannot be read, or the system cannot reach the path,
// the error is shown and no window: the result is then null. The caller need not keep the
// result: the window belongs to the application until the program ends.
TForm4* OpenListInEditor(const QString& path);
// `path` in the file system's own bytes.
TForm4* OpenListInEditor(const std::string& path);

// For the main windows' close: asks "Czy zapisać zmiany ?" in each open editor window
// holding unsaved changes, in the order the windows were opened. Yes saves and No drops
// the changes, and that window closes; Cancel (or a failed save) stops there with that
// window open. True when the program may end.
bool CloseAllEditorsWithQuestion();

}  // namespace windows
