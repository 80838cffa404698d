#pragma once
// Shared set-up of the editor tests: a scratch folder, the scripted dialogs in place of
// the real ones, and no editor or help window left over from one test to the next.
#include "scripted_dialogs.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace windows {
class TForm4;
}

namespace windows::testing {

class EditorFixture {
public:
    EditorFixture();
    ~EditorFixture();

    QString PathOf(const QString& name) const;
    QString WriteList(const QString& name, const QByteArray& bytes) const;  // returns path
    static QByteArray ReadBytes(const QString& path);
    static bool Exists(const QString& path);
    // Names of the entries in the scratch folder, sorted.
    QStringList FolderEntries() const;

    ScriptedDialogs dialogs;

private:
    QTemporaryDir folder_;
    std::unique_ptr<platform::ui::ScopedDialogService> scope_;
};

// Deletes every editor and help window.
void DeleteAllWindows();

}  // namespace windows::testing
