/*
 * Backs the window tests with files on disk and with the windows they leave open. WorkFolder
 * resolves names inside its temporary folder, so writing and reading go through the same path. The
 * window finders walk Qt's top-level widgets and keep the visible ones, while the cleanup takes
 * hidden ones too. OkPresser works from a timer, so it needs a running event loop.
 */
#include "program_test_support.h"

#include "windows/unit3_help_window.h"
#include "windows/unit4_list_editor.h"

#include <QAbstractButton>
#include <algorithm>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QtTest>

namespace program_tests {

WorkFolder::WorkFolder() { QVERIFY2(dir_.isValid(), "no temporary folder"); }

std::string WorkFolder::Path() const { return QFile::encodeName(dir_.path()).toStdString(); }

QString WorkFolder::FilePath(const QString& name) const { return dir_.filePath(name); }

void WorkFolder::Write(const QString& name, const QByteArray& bytes) const {
    QFile file(FilePath(name));
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray WorkFolder::Read(const QString& name) const {
    QFile file(FilePath(name));
    // A list that cannot be opened reads as empty, just like an empty one; Exists tells the two
    // apart.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

bool WorkFolder::Exists(const QString& name) const { return QFile::exists(FilePath(name)); }

void WorkFolder::CopyFrom(const QString& folder, const QStringList& names) const {
    for (const QString& name : names) {
        // QFile::copy refuses to overwrite, so an older file of that name has to go first.
        QFile::remove(FilePath(name));
        QVERIFY2(QFile::copy(QDir(folder).filePath(name), FilePath(name)), qPrintable(name));
    }
}

void WorkFolder::MakeFolder(const QString& name) const {
    QVERIFY(QDir(dir_.path()).mkdir(name));
}

QStringList ListLines(const QByteArray& bytes) {
    // Latin-1 turns each byte into one character, so columns in a line equal byte offsets.
    // "a\r\nb\r\n" splits into "a", "b" and "", and the last piece is dropped; empty input gives
    // no lines.
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
    return lines;
}

std::vector<windows::TForm4*> ShownEditors() {
    std::vector<windows::TForm4*> editors;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* editor = qobject_cast<windows::TForm4*>(window);
        if (editor != nullptr && editor->isVisible()) editors.push_back(editor);
    }
    // Qt promises no order for its top-level widgets; sorting lets a test take editors[1] as the
    // one opened second.
    std::sort(editors.begin(), editors.end(), [](auto* a, auto* b) {
        return a->CreationNumber() < b->CreationNumber();
    });
    return editors;
}

std::vector<windows::TForm3*> ShownHelpWindows() {
    std::vector<windows::TForm3*> help;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* form = qobject_cast<windows::TForm3*>(window);
        if (form != nullptr && form->isVisible()) help.push_back(form);
    }
    return help;
}

void CloseStrayWindows() {
    // Deleting a window deletes the windows it owns: take guarded pointers first.
    std::vector<QPointer<QWidget>> stray;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<windows::TForm4*>(window) || qobject_cast<windows::TForm3*>(window) ||
            qobject_cast<QMessageBox*>(window)) {
            stray.emplace_back(window);
        }
    }
    // A window already destroyed with its owner has a null pointer here, and deleting null does
    // nothing.
    for (const QPointer<QWidget>& window : stray) delete window.data();
}

OkPresser::OkPresser() {
    connect(&timer_, &QTimer::timeout, this, &OkPresser::Look);
    // A modal box runs its own event loop, in which this timer still fires.
    timer_.start(10);
}

void OkPresser::Look() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    // Recorded before the click, which may close the box.
    seen.push_back({box->windowTitle(), box->text(), static_cast<int>(box->icon())});
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == QStringLiteral("OK")) {
            button->click();
            return;
        }
    }
    QFAIL("a message box without an OK button");
}

QStringList OkPresser::Texts() const {
    QStringList texts;
    for (const Seen& s : seen) texts << s.text;
    return texts;
}

}  // namespace program_tests
