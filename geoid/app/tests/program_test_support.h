#pragma once
// What the tests of both programs' main windows share: a fresh work folder with lists
// written byte for byte, the windows a test opened, and a user who answers every real
// message box with OK.
#include "platform/ui/dialog_service.h"
#include "scripted_dialogs.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <string>
#include <vector>

class QWidget;

namespace windows {
class TForm3;
class TForm4;
}  // namespace windows

namespace program_tests {

// A fresh, empty work folder, removed with the object.
class WorkFolder {
public:
    WorkFolder();
    // The folder itself, in the file system's bytes (what the windows are given).
    std::string Path() const;
    QString FilePath(const QString& name) const;
    void Write(const QString& name, const QByteArray& bytes) const;
    QByteArray Read(const QString& name) const;
    bool Exists(const QString& name) const;
    // Copies `names` from `folder` into the work folder under the same names.
    void CopyFrom(const QString& folder, const QStringList& names) const;
    // A folder of this name in the work folder (a list that cannot be opened as a file).
    void MakeFolder(const QString& name) const;

private:
    QTemporaryDir dir_;
};

// The scripted dialogs in place of the real ones for as long as the object lives.
class ScriptedDialogsInPlace {
public:
    windows::testing::ScriptedDialogs dialogs;

private:
    platform::ui::ScopedDialogService scope_{dialogs};
};

// Lines of a list: split at CR LF, without the empty piece after the last line end.
QStringList ListLines(const QByteArray& bytes);

// Windows of the editor and help opened so far and shown.
std::vector<windows::TForm4*> ShownEditors();
std::vector<windows::TForm3*> ShownHelpWindows();
// Destroys every editor, help and message window left over by a test.
void CloseStrayWindows();

// Plays the user in front of the real message boxes: whenever one is shown, records its
// title, text and icon and presses its OK button.
class OkPresser : public QObject {
    Q_OBJECT
public:
    OkPresser();
    struct Seen {
        QString title;
        QString text;
        int icon;  // QMessageBox::Icon
    };
    std::vector<Seen> seen;
    QStringList Texts() const;

private:
    void Look();
    QTimer timer_;
};

}  // namespace program_tests
