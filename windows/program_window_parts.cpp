#include "windows/program_window_parts.h"

#include "platform/file_system.h"
#include "platform/ui/original_look.h"
#include "windows/open_list_in_editor.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QStatusBar>

namespace windows {
namespace {

void SetBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void SetForeground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

QString PanelLabelName(const QStatusBar* bar) {
    return bar->objectName() + QStringLiteral("Panel");
}

}  // namespace

ClickPanel::ClickPanel(QWidget* parent, const char* name, const QRect& geometry,
                       const QString& caption, const QColor& colour)
    : QLabel(caption, parent) {
    setObjectName(QString::fromLatin1(name));
    setGeometry(geometry);
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setCursor(Qt::PointingHandCursor);
    SetColour(colour);
}

void ClickPanel::SetColour(const QColor& colour) { SetBackground(this, colour); }

QColor ClickPanel::Colour() const { return palette().color(QPalette::Window); }

void ClickPanel::mousePressEvent(QMouseEvent* event) {
    // Taken, so that the release comes back here.
    event->accept();
}

void ClickPanel::mouseReleaseEvent(QMouseEvent* event) {
    // A click is a press and a release over the panel, as with a button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit Clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

QLabel* PlaceText(QWidget* parent, const char* name, const QRect& geometry, const QString& text,
                  const QFont& font, const QColor& foreground, const QColor& background) {
    auto* label = PlaceControl<QLabel>(name, geometry, text, parent);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    SetForeground(label, foreground);
    if (background.isValid()) SetBackground(label, background);
    return label;
}

QLabel* PlaceAutoSizedText(QWidget* parent, const char* name, const QPoint& place,
                           const QString& text, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->move(place);
    label->adjustSize();
    return label;
}

QPushButton* PlaceButton(QWidget* parent, const char* name, const QRect& geometry,
                         const QString& caption, const QPixmap& glyph) {
    auto* button = PlaceControl<QPushButton>(name, geometry, caption, parent);
    if (!glyph.isNull()) {
        button->setIcon(QIcon(glyph));
        button->setIconSize(glyph.size());
    }
    return button;
}

QLabel* PlacePicture(QWidget* parent, const char* name, const QRect& geometry,
                     const QPixmap& picture) {
    auto* label = PlaceControl<QLabel>(name, geometry, parent);
    label->setScaledContents(true);
    label->setPixmap(picture);
    return label;
}

QStatusBar* PlaceStatusBar(QWidget* parent, const char* name, const QRect& geometry) {
    auto* bar = PlaceControl<QStatusBar>(name, geometry, parent);
    bar->setSizeGripEnabled(false);
    auto* panel = new QLabel(bar);
    panel->setObjectName(PanelLabelName(bar));
    panel->setTextFormat(Qt::PlainText);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar->addWidget(panel, 1);
    return bar;
}

void SetStatusText(QStatusBar* bar, const QString& text) {
    bar->findChild<QLabel*>(PanelLabelName(bar))->setText(text);
}

QString StatusText(const QStatusBar* bar) {
    return bar->findChild<QLabel*>(PanelLabelName(bar))->text();
}

QString WorkFolderStatusText(const std::string& work_folder) {
    return QStringLiteral(" Folder roboczy = ") +
           QFile::decodeName(QByteArray::fromStdString(work_folder));
}

QFont MainWindowFont() { return platform::ui::FontWithPixelHeight(QStringLiteral("Arial"), 13, true); }

QFont MainWindowRegularFont() {
    return platform::ui::FontWithPixelHeight(QStringLiteral("Arial"), 13, false);
}

void SetUpMainWindow(QWidget* window, const QString& caption, const QString& icon,
                     const QSize& client_size) {
    window->setObjectName(QStringLiteral("Form1"));
    window->setWindowTitle(caption);
    window->setWindowIcon(QIcon(icon));
    window->setFixedSize(client_size);
    window->move(260, 174);
    QPalette face = window->palette();
    face.setColor(QPalette::Window, platform::ui::clBtnFace());
    face.setColor(QPalette::WindowText, platform::ui::clBlack());
    window->setPalette(face);
    window->setFont(MainWindowFont());
}

QLabel* PlaceTitleText(QWidget* parent, const char* name, const QRect& geometry,
                       const QString& text) {
    return PlaceText(parent, name, geometry, text,
                     platform::ui::FontWithPixelHeight(QStringLiteral("Arial Black"), 19, true),
                     platform::ui::clBlack(), platform::ui::clAqua());
}

ClickPanel* PlaceInfoText(QWidget* parent, const char* name, const QRect& geometry) {
    auto* info = new ClickPanel(parent, name, geometry, QStringLiteral("       INFO      "),
                                platform::ui::clAqua());
    info->setFrameStyle(QFrame::NoFrame);
    info->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    info->setFont(platform::ui::FontWithPixelHeight(QStringLiteral("Arial"), 19, true));
    info->setCursor(Qt::WhatsThisCursor);
    return info;
}

void ShowProgramMessage(QWidget* parent, const QString& text, platform::ui::MessageIcon icon) {
    platform::ui::Dialogs().ShowMessage(
        parent, platform::ui::Message{QGuiApplication::applicationDisplayName(), text,
                                      platform::ui::MessageButtons::Ok, icon});
}

std::string WorkFolderListPath(const std::string& work_folder, std::string_view name) {
    return platform::ResolveListPath(work_folder, name);
}

bool WorkFolderListExists(const std::string& work_folder, std::string_view name) {
    return platform::FileExists(WorkFolderListPath(work_folder, name));
}

TForm4* OpenWorkFolderList(const std::string& work_folder, std::string_view name) {
    return OpenListInEditor(WorkFolderListPath(work_folder, name));
}

bool EditorsAllowProgramEnd() { return CloseAllEditorsWithQuestion(); }

}  // namespace windows
