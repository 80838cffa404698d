#pragma once
// What the Qt front-end's tests share: a fresh work folder with lists written byte for byte,
// dialogs answered from a script (printing into PDF files), the front-end with those dialogs,
// a person at the real message boxes, and the user's clicks and picks on found widgets.
#include "qt/front_end.h"
#include "qt/system_dialogs.h"
#include "test_kit/scratch_folder.h"
#include "test_kit/scripted_dialogs.h"
#include "ui/dialogs.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QPrinter;
class QWidget;

namespace qt_tests {

// A fresh, empty folder, removed with the object (the kit's scratch folder, with Qt's
// strings); one that cannot be made stops the test program, saying why.
class WorkFolder {
public:
    WorkFolder();
    // The folder in the file system's bytes (what the windows are given).
    std::string Path() const;
    QString FilePath(const QString& name) const;
    // FilePath in the file system's bytes.
    std::string PathOf(const QString& name) const;
    void Write(const QString& name, const QByteArray& bytes) const;
    QByteArray Read(const QString& name) const;  // "<missing>" when there is no such file
    bool Exists(const QString& name) const;
    void CopyFrom(const QString& folder, const QStringList& names) const;
    void MakeFolder(const QString& name) const;
    // Names of the entries, sorted.
    QStringList Entries() const;

private:
    test_kit::ScratchFolder folder_;
    QString path_;  // folder_'s path
};

// Lines of a list: split at CR LF, without the empty piece after the last line end.
QStringList ListLines(const QByteArray& bytes);

// The test kit's scripted dialogs over the Qt front-end: printing goes through the
// front-end's own printing into the PDF file scripted for the job (the print dialog's part
// only is scripted), message owners are kept as the widgets they were at the time, and
// file names and texts come as Qt's strings.
class ScriptedDialogs final : public test_kit::ScriptedDialogs {
public:
    ScriptedDialogs();

    ui::MessageAnswer ShowMessage(const ui::Window* owner, const ui::Message& message) override;

    std::deque<std::optional<QString>> pdfFiles;  // print dialog; nothing = cancel
    std::vector<QWidget*> messageWidgets;         // the widget of each of messageOwners
    std::vector<QPrinter*> printers;  // the printer each confirmed print dialog was given

    // The open and save dialogs' answers from now on (nothing = cancel), in place of those
    // left; AddFileName queues one more.
    void SetFileNames(const std::vector<std::optional<QString>>& names);
    void AddFileName(const std::optional<QString>& name);
    // The messages' texts, as QCOMPARE shows them best.
    QStringList MessageTexts() const;

private:
    qtui::SystemDialogs printing_;
};

// The front-end under test, with scripted dialogs; ending the program is only counted.
struct ScriptedFrontEnd {
    ScriptedDialogs dialogs;
    qtui::FrontEnd frontEnd{qtui::FrontEnd::Options{&dialogs, [] {}}};
};

// The front-end with its real dialogs; ending the program is only counted.
struct RealFrontEnd {
    qtui::FrontEnd frontEnd{qtui::FrontEnd::Options{nullptr, [] {}}};
};

// The user: a click with the left button in the middle of `widget`.
void Click(QWidget* widget);
// The user picks item `index` from the open list of `box` (the same item again too).
void PickItem(QComboBox* box, int index);
// `text` typed in place of the text of `box`.
void TypeInto(QComboBox* box, const QString& text);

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

// Runs `answer` on the modal dialog as soon as it is up (polling every 10 ms).
void AnswerWhenShown(std::function<void(QWidget*)> answer);

// Deletes message boxes and dialogs left over by a failed test.
void CloseStrayDialogs();

}  // namespace qt_tests

// How QCOMPARE shows the core's values when they differ.
namespace ui {
char* toString(const Font& font);
char* toString(const Colour& colour);
}  // namespace ui
