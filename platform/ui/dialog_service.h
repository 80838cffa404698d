#pragma once
// The one seam through which the windows reach their common dialogs: message boxes, the
// open and save dialogs, the print dialog, the modeless find dialog and the font dialog.
// The programs use the Qt dialogs (QtDialogService); tests put a scripted service in its
// place with ScopedDialogService, so that no test waits for a person.
#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>

#include <optional>

class QPrinter;
class QWidget;

namespace platform::ui {

enum class MessageButtons { Ok, YesNoCancel };
enum class MessageIcon { None, Information, Error };
// Cancel also stands for a box closed without an answer.
enum class MessageAnswer { Ok, Yes, No, Cancel };

struct Message {
    QString caption;
    QString text;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
};

// A font with its colour, as the font dialog chooses them.
struct FontChoice {
    QFont font;
    QColor colour;
};

// A modeless find dialog: it shows the text to find, Find Next and Cancel, keeps the text
// from one use to the next, and reports each press of Find Next.
class FindDialog : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void Show() = 0;                // shows it, or brings it forward when shown
    virtual void Hide() {}                  // with the window it belongs to
    virtual QString FindText() const = 0;
signals:
    void FindNext();
};

class DialogService {
public:
    virtual ~DialogService() = default;
    virtual MessageAnswer ShowMessage(QWidget* parent, const Message& message) = 0;
    // Full path the user confirmed, nothing when cancelled. `filter` in Qt's form,
    // e.g. "Wszystkie pliki (*)".
    virtual std::optional<QString> AskOpenFileName(QWidget* parent, const QString& filter) = 0;
    // Replaces an existing file without a question of its own.
    virtual std::optional<QString> AskSaveFileName(QWidget* parent, const QString& filter) = 0;
    // Lets the user choose the printer and copies; false when cancelled.
    virtual bool SetUpPrinter(QWidget* parent, QPrinter& printer) = 0;
    // Starts from `start`; nothing when cancelled.
    virtual std::optional<FontChoice> ChooseFont(QWidget* parent, const FontChoice& start) = 0;
    // A new find dialog belonging to `parent` (deleted with it).
    virtual FindDialog* CreateFindDialog(QWidget* parent) = 0;
};

// The service the windows use now: the Qt dialogs unless a ScopedDialogService is alive.
DialogService& Dialogs();

// Puts `service` in place for its lifetime, then restores the one before.
class ScopedDialogService {
public:
    explicit ScopedDialogService(DialogService& service);
    ~ScopedDialogService();
    ScopedDialogService(const ScopedDialogService&) = delete;
    ScopedDialogService& operator=(const ScopedDialogService&) = delete;
private:
    DialogService* previous_;
};

}  // namespace platform::ui
