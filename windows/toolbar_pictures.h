#pragma once
// Pictures of the editor's toolbar buttons and its window icon, drawn at run time so that
// the program needs no picture files.
#include <QIcon>

namespace windows::pictures {

QIcon NewFile();
QIcon OpenFile();
QIcon SaveFile();
QIcon Print();
QIcon Find();
QIcon Cut();
QIcon Copy();
QIcon Paste();
QIcon Undo();
QIcon Bold();
QIcon FontDialog();
QIcon EditorWindow();

}  // namespace windows::pictures
