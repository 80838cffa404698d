#pragma once
// The look of the window tables in Qt: colours by their original names (the desktop scheme's
// from the palette), Windows font families shown in their metric twins of the Liberation
// family so that texts take the same room, cursors, the project's pictures (Qt resources
// made from ui/pictures), and texts and paths between UTF-8 and QString.
#include "ui/look.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include <string>
#include <string_view>

namespace qtui {

// An invalid QColor for Colour::Default (the control keeps its own colour).
QColor ToQColor(const ui::Colour& colour);

// The family installed here that stands in for a Windows family: Arial, Arial Black, MS Sans
// Serif and System -> Liberation Sans, Courier New -> Liberation Mono, Times New Roman ->
// Liberation Serif; any other name is kept.
QString SubstituteFamily(std::string_view windowsFamily);
// The other way: the Windows family a family shown here stands in for.
std::string WindowsFamily(const QString& family);

QFont ToQFont(const ui::Font& font);
// A font chosen here as the tables name fonts: Windows family, size in points, styles.
ui::Font FromQFont(const QFont& font, ui::CharacterSet characterSet);

Qt::CursorShape ToCursorShape(ui::Cursor cursor);

// ":/pictures/<file>" of ui/pictures; empty for Picture::None.
QString PictureResource(ui::Picture picture);
QPixmap ToPixmap(ui::Picture picture);
QIcon ToIcon(ui::Picture picture);

inline QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline std::string ToUtf8(const QString& text) { return text.toUtf8().toStdString(); }

// Paths in the file system's bytes, as the file layer holds them.
QString PathToQString(const std::string& path);
std::string PathFromQString(const QString& path);

}  // namespace qtui
