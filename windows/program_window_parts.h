#pragma once
// Parts that the main windows of both programs are built from: the clickable list panel,
// texts placed in their original fonts and colours, the status bar with its one panel,
// messages captioned with the application title, a work-folder list opened in the editor,
// and the question to the editors before the program ends.
#include "platform/ui/dialog_service.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <string>
#include <string_view>
#include <utility>

class QPushButton;
class QStatusBar;

namespace windows {

class TForm4;

// A raised panel with a centred caption and the hand-point cursor that reports a click;
// the list panels of the main windows. Its colour is its background.
class ClickPanel : public QLabel {
    Q_OBJECT
public:
    ClickPanel(QWidget* parent, const char* name, const QRect& geometry,
               const QString& caption, const QColor& colour);
    void SetColour(const QColor& colour);
    QColor Colour() const;

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A control made from `arguments` (for instance its caption and its parent), named and put
// at its place.
template <class Control, class... Arguments>
Control* PlaceControl(const char* name, const QRect& geometry, Arguments&&... arguments) {
    auto* control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

// The window's own font (Arial, 13 pixels, bold) and its regular cut.
QFont MainWindowFont();
QFont MainWindowRegularFont();

// The main window "Form1" at its place on the screen with a client area of a fixed size
// (no scaling, no resizing), its caption and icon, the button face and the window's font.
void SetUpMainWindow(QWidget* window, const QString& caption, const QString& icon,
                     const QSize& client_size);

// The program's name in black on aqua, Arial Black 19 pixels.
QLabel* PlaceTitleText(QWidget* parent, const char* name, const QRect& geometry,
                       const QString& text);

// "       INFO      " in aqua, Arial 19 pixels bold, with the help cursor: it opens help.
ClickPanel* PlaceInfoText(QWidget* parent, const char* name, const QRect& geometry);

// A label or static text at a fixed place: one line, left-aligned, its own font and
// colours; without a background colour it shows the window's.
QLabel* PlaceText(QWidget* parent, const char* name, const QRect& geometry, const QString& text,
                  const QFont& font, const QColor& foreground,
                  const QColor& background = QColor());

// A label whose size follows its text, at a fixed place.
QLabel* PlaceAutoSizedText(QWidget* parent, const char* name, const QPoint& place,
                           const QString& text, const QFont& font);

// A button with a caption and, when `glyph` is not null, a picture left of it.
QPushButton* PlaceButton(QWidget* parent, const char* name, const QRect& geometry,
                         const QString& caption, const QPixmap& glyph = QPixmap());

// A picture stretched to fill its place.
QLabel* PlacePicture(QWidget* parent, const char* name, const QRect& geometry,
                     const QPixmap& picture);

// The status bar at a fixed place with one panel across it; the panel is the QLabel
// child named "<name>Panel".
QStatusBar* PlaceStatusBar(QWidget* parent, const char* name, const QRect& geometry);
void SetStatusText(QStatusBar* bar, const QString& text);
QString StatusText(const QStatusBar* bar);

// " Folder roboczy = " and the folder, as the status bar shows it.
QString WorkFolderStatusText(const std::string& work_folder);

// A message box captioned with the application title, with one OK button; returns when the
// user has closed it.
void ShowProgramMessage(QWidget* parent, const QString& text,
                        platform::ui::MessageIcon icon = platform::ui::MessageIcon::None);

// The list `name` of the work folder, found whatever the letter case of the stored name.
std::string WorkFolderListPath(const std::string& work_folder, std::string_view name);
bool WorkFolderListExists(const std::string& work_folder, std::string_view name);

// A new editor window on the work folder's list `name` (the full path, never cut); a new
// text under that path when the list does not exist.
TForm4* OpenWorkFolderList(const std::string& work_folder, std::string_view name);

// Asks each editor holding unsaved changes, as their own close does; true when the program
// may end (no answer was Cancel).
bool EditorsAllowProgramEnd();

}  // namespace windows
