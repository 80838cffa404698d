/*
 * Gives an editor test its surroundings for as long as the fixture lives: scripted dialogs in
 * place of the real ones, and a temporary folder in which lists are written, read back and
 * counted. On destruction the editor and help windows go first and the scripted dialogs are given
 * up after them, so a window that still needs a dialog while closing down finds the scripted one.
 */
#include "editor_fixture.h"

#include "windows/unit3_help_window.h"
#include "windows/unit4_list_editor.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace windows::testing {

EditorFixture::EditorFixture()
    : scope_(std::make_unique<platform::ui::ScopedDialogService>(dialogs)) {}

EditorFixture::~EditorFixture() {
    DeleteAllWindows();
    scope_.reset();
}

QString EditorFixture::PathOf(const QString& name) const { return folder_.filePath(name); }

QString EditorFixture::WriteList(const QString& name, const QByteArray& bytes) const {
    const QString path = PathOf(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write the test list %s", qPrintable(path));
    }
    return path;
}

QByteArray EditorFixture::ReadBytes(const QString& path) {
    QFile file(path);
    // The marker keeps a missing file apart from an empty one in a comparison.
    if (!file.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
    return file.readAll();
}

bool EditorFixture::Exists(const QString& path) { return QFileInfo::exists(path); }

QStringList EditorFixture::FolderEntries() const {
    return QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                          QDir::Name);
}

void DeleteAllWindows() {
    // Collected before the deleting starts, because a window takes its children along and these
    // may stand further on in the list being walked.
    QList<QWidget*> doomed;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<TForm4*>(window) || qobject_cast<TForm3*>(window)) doomed << window;
    }
    qDeleteAll(doomed);
}

}  // namespace windows::testing
