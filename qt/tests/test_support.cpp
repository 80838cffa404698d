#include "test_support.h"

#include "qt/look.h"
#include "qt/native_window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QtTest>

#include <exception>

namespace qt_tests {

WorkFolder::WorkFolder() try
    : folder_("qt-work-"), path_(qtui::PathToQString(folder_.path())) {
} catch (const std::exception& error) {
    qFatal("no work folder: %s", error.what());
}

std::string WorkFolder::Path() const { return folder_.path(); }

QString WorkFolder::FilePath(const QString& name) const { return QDir(path_).filePath(name); }

std::string WorkFolder::PathOf(const QString& name) const {
    return qtui::PathFromQString(FilePath(name));
}

void WorkFolder::Write(const QString& name, const QByteArray& bytes) const {
    QFile file(FilePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write the test list %s", qPrintable(file.fileName()));
    }
}

QByteArray WorkFolder::Read(const QString& name) const {
    QFile file(FilePath(name));
    if (!file.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
    return file.readAll();
}

bool WorkFolder::Exists(const QString& name) const { return QFile::exists(FilePath(name)); }

void WorkFolder::CopyFrom(const QString& folder, const QStringList& names) const {
    for (const QString& name : names) {
        QFile::remove(FilePath(name));
        if (!QFile::copy(QDir(folder).filePath(name), FilePath(name))) {
            qFatal("cannot copy %s", qPrintable(name));
        }
    }
}

void WorkFolder::MakeFolder(const QString& name) const {
    if (!QDir(path_).mkdir(name)) qFatal("cannot make the folder %s", qPrintable(name));
}

QStringList WorkFolder::Entries() const {
    return QDir(path_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                       QDir::Name);
}

QStringList ListLines(const QByteArray& bytes) {
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
    return lines;
}

ScriptedDialogs::ScriptedDialogs()
    : printing_([this](QPrinter& printer, QWidget*) {
          if (pdfFiles.empty()) {
              CountUnexpected();
              return false;
          }
          const std::optional<QString> pdf = pdfFiles.front();
          pdfFiles.pop_front();
          if (!pdf) return false;
          printer.setOutputFormat(QPrinter::PdfFormat);
          printer.setOutputFileName(*pdf);
          printer.setPageSize(QPageSize(QPageSize::A4));
          // No margins of the printer's own: the indent alone is the left margin on paper.
          printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
          printers.push_back(&printer);
          return true;
      }) {
    printHandler = [this](const ui::Window* owner, const ui::PrintJob& job) {
        return printing_.Print(owner, job);
    };
}

ui::MessageAnswer ScriptedDialogs::ShowMessage(const ui::Window* owner,
                                               const ui::Message& message) {
    // Now, while the owner lives: a window may be gone by the time the test looks.
    messageWidgets.push_back(qtui::WidgetOf(owner));
    return test_kit::ScriptedDialogs::ShowMessage(owner, message);
}

void ScriptedDialogs::SetFileNames(const std::vector<std::optional<QString>>& names) {
    fileNames.clear();
    for (const std::optional<QString>& name : names) AddFileName(name);
}

void ScriptedDialogs::AddFileName(const std::optional<QString>& name) {
    if (name) fileNames.push_back(qtui::PathFromQString(*name));
    else fileNames.push_back(std::nullopt);
}

QStringList ScriptedDialogs::MessageTexts() const {
    QStringList texts;
    for (const ui::Message& message : messages) texts << qtui::ToQString(message.text);
    return texts;
}

void Click(QWidget* widget) {
    if (widget == nullptr) qFatal("no widget to click");
    QTest::mouseClick(widget, Qt::LeftButton);
}

void PickItem(QComboBox* box, int index) {
    // Chosen from the open list with the keyboard, as a user may: the list reports the pick
    // even when the item is the one chosen already.
    box->showPopup();
    QAbstractItemView* list = box->view();
    list->setCurrentIndex(box->model()->index(index, box->modelColumn()));
    QTest::keyClick(list, Qt::Key_Return);
}

void TypeInto(QComboBox* box, const QString& text) {
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), text);
}

OkPresser::OkPresser() {
    connect(&timer_, &QTimer::timeout, this, &OkPresser::Look);
    timer_.start(10);
}

void OkPresser::Look() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    seen.push_back({box->windowTitle(), box->text(), static_cast<int>(box->icon())});
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (ok == nullptr) qFatal("a message box without an OK button: %s", qPrintable(box->text()));
    ok->click();
}

QStringList OkPresser::Texts() const {
    QStringList texts;
    for (const Seen& s : seen) texts << s.text;
    return texts;
}

namespace {
// An answer that should have closed its dialog gets this long before the dialog is closed
// for it, so that a test whose answer missed fails on its result instead of hanging.
constexpr int kAnswerGraceMs = 10000;

// Rejects `dialog` and whatever modal window is open above it (a warning the answer
// brought up, say), naming each in the test's output.
void CloseLeftOpen(QWidget* dialog) {
    for (int closed = 0; closed < 8 && dialog->isVisible(); ++closed) {
        QWidget* top = QApplication::activeModalWidget();
        if (top == nullptr) top = dialog;
        qWarning("a dialog was still open after the test's answer: %s \"%s\", rejected",
                 top->metaObject()->className(), qPrintable(top->windowTitle()));
        if (auto* modal = qobject_cast<QDialog*>(top)) modal->reject();
        else top->close();
    }
}
}  // namespace

void AnswerWhenShown(std::function<void(QWidget*)> answer) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            const QPointer<QWidget> answered(dialog);
            answer(dialog);
            QTimer::singleShot(kAnswerGraceMs, [answered] {
                if (answered && answered->isVisible()) CloseLeftOpen(answered);
            });
        }
    });
    poll->start();
}

void CloseStrayDialogs() {
    std::vector<QPointer<QWidget>> stray;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox*>(window) != nullptr) stray.emplace_back(window);
    }
    for (const QPointer<QWidget>& window : stray) delete window.data();
}

}  // namespace qt_tests

namespace ui {

char* toString(const Font& font) {
    return QTest::toString(QStringLiteral("%1 %2%3%4%5%6%7 set %8")
                               .arg(qtui::ToQString(font.family))
                               .arg(font.size)
                               .arg(font.unit == FontSizeUnit::Points ? "pt" : "px")
                               .arg(font.bold ? " bold" : "")
                               .arg(font.italic ? " italic" : "")
                               .arg(font.underline ? " underline" : "")
                               .arg(font.strikeOut ? " strike-out" : "")
                               .arg(static_cast<int>(font.characterSet)));
}

char* toString(const Colour& colour) {
    return QTest::toString(QStringLiteral("kind %1 system %2 rgb %3,%4,%5")
                               .arg(static_cast<int>(colour.kind))
                               .arg(static_cast<int>(colour.system))
                               .arg(colour.red)
                               .arg(colour.green)
                               .arg(colour.blue));
}

}  // namespace ui
