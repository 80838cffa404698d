#include "qt/look.h"

#include <QFile>
#include <QGuiApplication>
#include <QPalette>

namespace qtui {
namespace {

QColor PaletteColour(QPalette::ColorRole role) {
    return QGuiApplication::palette().color(QPalette::Active, role);
}

struct Twin {
    std::string_view windows;
    const char* here;
};
constexpr Twin kTwins[] = {
    {"Arial", "Liberation Sans"},
    {"Arial Black", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"System", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
    {"Times New Roman", "Liberation Serif"},
};
// What a family shown here is called on Windows (the first of the twins wins).
constexpr Twin kWindowsNames[] = {
    {"Arial", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
    {"Times New Roman", "Liberation Serif"},
};

bool SameName(std::string_view a, std::string_view b) {
    return QString::compare(ToQString(a), ToQString(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

QColor ToQColor(const ui::Colour& colour) {
    switch (colour.kind) {
        case ui::Colour::Kind::Default: return QColor();
        case ui::Colour::Kind::Rgb: return QColor(colour.red, colour.green, colour.blue);
        case ui::Colour::Kind::System: break;
    }
    switch (colour.system) {
        case ui::SystemColour::BtnFace: return PaletteColour(QPalette::Button);
        case ui::SystemColour::InfoBk: return PaletteColour(QPalette::ToolTipBase);
        case ui::SystemColour::Window: return PaletteColour(QPalette::Base);
        case ui::SystemColour::WindowText: return PaletteColour(QPalette::WindowText);
        // Border colours have no palette role; these are the usual values of the scheme.
        case ui::SystemColour::ActiveBorder: return QColor(180, 180, 180);
        case ui::SystemColour::InactiveBorder: return QColor(244, 247, 252);
    }
    return QColor();
}

QString SubstituteFamily(std::string_view windowsFamily) {
    for (const Twin& twin : kTwins) {
        if (SameName(windowsFamily, twin.windows)) return QString::fromLatin1(twin.here);
    }
    return ToQString(windowsFamily);
}

std::string WindowsFamily(const QString& family) {
    for (const Twin& twin : kWindowsNames) {
        if (family.compare(QLatin1String(twin.here), Qt::CaseInsensitive) == 0) {
            return std::string(twin.windows);
        }
    }
    return ToUtf8(family);
}

QFont ToQFont(const ui::Font& font) {
    QFont q(SubstituteFamily(font.family));
    q.setBold(font.bold);
    if (SameName(font.family, "Arial Black")) {
        q.setWeight(QFont::Black);  // no twin: the heaviest weight of the sans family
    }
    q.setItalic(font.italic);
    q.setUnderline(font.underline);
    q.setStrikeOut(font.strikeOut);
    q.setStyleHint(q.family() == QStringLiteral("Liberation Mono") ? QFont::TypeWriter
                                                                   : QFont::AnyStyle);
    if (font.unit == ui::FontSizeUnit::Pixels) {
        q.setPixelSize(font.size);
    } else {
        q.setPointSize(font.size);
    }
    return q;
}

ui::Font FromQFont(const QFont& font, ui::CharacterSet characterSet) {
    ui::Font chosen;
    chosen.family = WindowsFamily(font.family());
    if (font.pointSize() > 0) {
        chosen.size = font.pointSize();
        chosen.unit = ui::FontSizeUnit::Points;
    } else {
        chosen.size = font.pixelSize();
        chosen.unit = ui::FontSizeUnit::Pixels;
    }
    chosen.bold = font.bold();
    chosen.italic = font.italic();
    chosen.underline = font.underline();
    chosen.strikeOut = font.strikeOut();
    chosen.characterSet = characterSet;
    return chosen;
}

Qt::CursorShape ToCursorShape(ui::Cursor cursor) {
    switch (cursor) {
        case ui::Cursor::HandPoint: return Qt::PointingHandCursor;
        case ui::Cursor::Help: return Qt::WhatsThisCursor;
        case ui::Cursor::Arrow: break;
    }
    return Qt::ArrowCursor;
}

QString PictureResource(ui::Picture picture) {
    const char* file = nullptr;
    switch (picture) {
        case ui::Picture::None: return QString();
        case ui::Picture::QuasimodModelMap: file = "quasimod_model_map.jpg"; break;
        case ui::Picture::KoordexAxisTriads: file = "koordex_axis_triads.jpg"; break;
        case ui::Picture::RunGlyph: file = "run_glyph.png"; break;
        case ui::Picture::QuasimodIcon: file = "quasimod_icon.png"; break;
        case ui::Picture::KoordexIcon: file = "koordex_icon.png"; break;
        case ui::Picture::EditorIcon: file = "editor_icon.png"; break;
        case ui::Picture::ToolNewFile: file = "tool_new_file.png"; break;
        case ui::Picture::ToolOpenFile: file = "tool_open_file.png"; break;
        case ui::Picture::ToolSaveFile: file = "tool_save_file.png"; break;
        case ui::Picture::ToolPrint: file = "tool_print.png"; break;
        case ui::Picture::ToolFind: file = "tool_find.png"; break;
        case ui::Picture::ToolCut: file = "tool_cut.png"; break;
        case ui::Picture::ToolCopy: file = "tool_copy.png"; break;
        case ui::Picture::ToolPaste: file = "tool_paste.png"; break;
        case ui::Picture::ToolUndo: file = "tool_undo.png"; break;
        case ui::Picture::ToolBold: file = "tool_bold.png"; break;
        case ui::Picture::ToolFontDialog: file = "tool_font_dialog.png"; break;
    }
    return QStringLiteral(":/pictures/") + QLatin1String(file);
}

QPixmap ToPixmap(ui::Picture picture) {
    if (picture == ui::Picture::None) return QPixmap();
    return QPixmap(PictureResource(picture));
}

QIcon ToIcon(ui::Picture picture) {
    if (picture == ui::Picture::None) return QIcon();
    return QIcon(PictureResource(picture));
}

QString PathToQString(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string PathFromQString(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace qtui
