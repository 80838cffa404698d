#include "windows/open_list_in_editor.h"

#include "platform/ui/dialog_service.h"
#include "windows/list_file.h"
#include "windows/list_text_edit.h"
#include "windows/unit4_list_editor.h"

#include <QApplication>
#include <QFile>

#include <algorithm>
#include <variant>
#include <vector>

namespace windows {
namespace {

void ShowOpenError(const FileError& error) {
    platform::ui::Dialogs().ShowMessage(
        nullptr, platform::ui::Message{QGuiApplication::applicationDisplayName(), error.message,
                                       platform::ui::MessageButtons::Ok,
                                       platform::ui::MessageIcon::Error});
}

}  // namespace

TForm4* OpenListInEditor(const QString& path) {
    std::optional<QByteArray> bytes;
    const PathProbe probe = ProbeListPath(path);
    if (probe.kind == PathKind::Unreachable) {
        ShowOpenError(OpenError(path, probe.reason));
        return nullptr;
    }
    if (probe.kind == PathKind::RegularFile) {
        auto read = ReadListFile(path);
        if (const auto* error = std::get_if<FileError>(&read)) {
            ShowOpenError(*error);
            return nullptr;
        }
        bytes = std::get<QByteArray>(std::move(read));
    }
    auto* editor = new TForm4;
    editor->setWindowTitle(path);
    if (bytes) {
        editor->Memo1->LoadBytes(*bytes);
    } else {
        editor->Memo1->SetTextCrLf(QStringLiteral(" "));
    }
    editor->show();
    editor->Memo1->document()->setModified(false);
    return editor;
}

TForm4* OpenListInEditor(const std::string& path) {
    return OpenListInEditor(QFile::decodeName(QByteArray::fromStdString(path)));
}

bool CloseAllEditorsWithQuestion() {
    std::vector<TForm4*> editors;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* editor = qobject_cast<TForm4*>(window);
        if (editor && editor->isVisible() && editor->Modified()) editors.push_back(editor);
    }
    std::sort(editors.begin(), editors.end(), [](const TForm4* a, const TForm4* b) {
        return a->CreationNumber() < b->CreationNumber();
    });
    for (TForm4* editor : editors) {
        editor->raise();
        editor->activateWindow();
        if (!editor->close()) return false;
    }
    return true;
}

}  // namespace windows
