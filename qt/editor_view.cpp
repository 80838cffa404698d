#include "qt/editor_view.h"

#include "qt/find_dialog.h"
#include "qt/look.h"
#include "qt/text_view.h"
#include "qt/track_bar_style.h"
#include "ui/screen_fit.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>

namespace qtui {
namespace {

QString NameOf(std::string_view name) {
    return QLatin1String(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

EditorWindow::EditorWindow(const ui::EditorFormSpec& form, ui::EditorEvents& events)
    : QMainWindow(nullptr, Qt::Window | (form.stayOnTop ? Qt::WindowStaysOnTopHint
                                                          : Qt::WindowFlags())),
      events_(events) {
    setObjectName(NameOf(form.name));
    setWindowTitle(ToQString(form.caption));
    setWindowIcon(ToIcon(form.icon));
    // An editor lives until the program ends; closing only asks the controller.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
    QPalette face = palette();
    face.setColor(QPalette::Window, ToQColor(form.background));
    setPalette(face);
    setFont(ToQFont(form.font));

    text_ = new TextView(this);
    text_->setObjectName(NameOf(form.textName));
    setCentralWidget(text_);

    BuildToolBar(form);
    BuildMenus(form);

    find_ = new FindDialog(this, [this] { events_.OnFindNext(); });

    // The whole window inside its frame, menu bar included; centred with its frame.
    resize(form.clientSize.width, form.clientSize.height);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        const QPoint corner =
            area.center() - QPoint(form.outerSize.width / 2, form.outerSize.height / 2);
        // Larger than the work area (a small screen scaled up): its top-left corner inside.
        const ui::Rect placed = ui::PlaceInWorkArea(
            {corner.x(), corner.y(), form.outerSize.width, form.outerSize.height},
            {area.left(), area.top(), area.width(), area.height()});
        move(placed.left, placed.top);
    }
}

void EditorWindow::BuildToolBar(const ui::EditorFormSpec& form) {
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setFixedHeight(form.toolBarHeight);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    // Controls stand side by side as placed, with only the table's gaps between them.
    bar->setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; padding: 0px; border: 0px; }"));
    bar->layout()->setContentsMargins(0, 0, 0, 0);
    addToolBar(Qt::TopToolBarArea, bar);

    for (const ui::ToolSpec& tool : form.tools) {
        switch (tool.kind) {
            case ui::ToolKind::Gap: {
                auto* gap = new QWidget(bar);
                gap->setFixedWidth(tool.width);
                bar->addWidget(gap);
                break;
            }
            case ui::ToolKind::PictureButton: {
                auto* button = new QToolButton(bar);
                button->setObjectName(NameOf(tool.name));
                button->setAutoRaise(true);  // flat
                button->setIcon(ToIcon(tool.picture));
                button->setIconSize(QSize(16, 16));
                button->setFixedSize(tool.width, tool.height);
                button->setToolTip(ToQString(tool.hint));
                button->setFocusPolicy(Qt::NoFocus);
                const ui::EditorCommand command = tool.command;
                connect(button, &QToolButton::clicked, this,
                        [this, command] { events_.OnCommand(command); });
                bar->addWidget(button);
                break;
            }
            case ui::ToolKind::TrackBar: {
                trackBar_ = new QSlider(Qt::Horizontal, bar);
                trackBar_->setObjectName(NameOf(tool.name));
                trackBar_->setRange(form.trackBar.minimum, form.trackBar.maximum);
                trackBar_->setValue(form.trackBar.position);
                trackBar_->setTickInterval(form.trackBar.tickFrequency);
                trackBar_->setTickPosition(QSlider::TicksBelow);
                trackBar_->setPageStep(form.trackBar.tickFrequency);
                trackBar_->setFixedSize(tool.width, tool.height);
                auto* style = new TrackBarStyle(form.trackBar.thumbLength);
                style->setParent(trackBar_);
                trackBar_->setStyle(style);
                connect(trackBar_, &QSlider::valueChanged, this,
                        [this](int position) { events_.OnTrackBarChange(position); });
                bar->addWidget(trackBar_);
                break;
            }
            case ui::ToolKind::SizeBox: {
                sizeBox_ = new QLineEdit(ToQString(form.sizeBoxText), bar);
                sizeBox_->setObjectName(NameOf(tool.name));
                sizeBox_->setFixedSize(tool.width, tool.height);
                sizeBox_->setTextMargins(0, 0, 0, 0);
                sizeBox_->installEventFilter(this);
                bar->addWidget(sizeBox_);
                break;
            }
            case ui::ToolKind::TextButton: {
                auto* button = new QPushButton(ToQString(tool.caption), bar);
                button->setObjectName(NameOf(tool.name));
                button->setFixedSize(tool.width, tool.height);
                if (tool.font) button->setFont(ToQFont(*tool.font));
                button->setFocusPolicy(Qt::NoFocus);
                const ui::EditorCommand command = tool.command;
                connect(button, &QPushButton::clicked, this,
                        [this, command] { events_.OnCommand(command); });
                bar->addWidget(button);
                break;
            }
        }
    }
}

void EditorWindow::BuildMenus(const ui::EditorFormSpec& form) {
    QMenuBar* mainMenu = menuBar();
    mainMenu->setObjectName(QStringLiteral("MainMenu1"));
    mainMenu->setFont(QApplication::font(mainMenu));  // the desktop's menu font
    auto addItems = [this](QMenu* menu, const ui::MenuSpec& spec) {
        for (const ui::MenuItemSpec& item : spec.items) {
            QAction* action = menu->addAction(ToQString(item.text));
            action->setObjectName(NameOf(item.name));
            const ui::EditorCommand command = item.command;
            connect(action, &QAction::triggered, this,
                    [this, command] { events_.OnCommand(command); });
        }
    };
    for (const ui::MenuSpec& spec : form.menus) {
        QMenu* menu = mainMenu->addMenu(ToQString(spec.title));
        menu->setObjectName(NameOf(spec.name));
        addItems(menu, spec);
    }
    auto* popup = new QMenu(this);
    popup->setObjectName(NameOf(form.popup.name));
    addItems(popup, form.popup);
    text_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(text_, &QWidget::customContextMenuRequested, this, [this, popup](const QPoint& at) {
        popup->popup(text_->viewport()->mapToGlobal(at));
    });
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    // The controller asks about unsaved changes and hides the window itself.
    event->ignore();
    events_.OnCloseRequest();
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == sizeBox_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) events_.OnSizeBoxEnter();
    }
    return QMainWindow::eventFilter(watched, event);
}

EditorView::EditorView(const ui::EditorFormSpec& form, ui::EditorEvents& events)
    : window_(new EditorWindow(form, events)) {}

EditorView::~EditorView() { delete window_.data(); }

QWidget* EditorView::Widget() const { return window_.data(); }

void EditorView::Show() {
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void EditorView::Hide() { window_->hide(); }

bool EditorView::IsShown() const { return window_->isVisible(); }

void EditorView::SetCaption(const std::string& caption) {
    window_->setWindowTitle(ToQString(caption));
}

ui::TextView& EditorView::Text() { return *window_->Text(); }

ui::FindDialogView& EditorView::FindDialog() { return *window_->Find(); }

void EditorView::SetTrackBarPosition(int position) {
    const QSignalBlocker quiet(window_->TrackBar());
    window_->TrackBar()->setValue(position);
}

void EditorView::SetSizeBoxText(const std::string& text) {
    window_->SizeBox()->setText(ToQString(text));
}

std::string EditorView::SizeBoxText() const { return ToUtf8(window_->SizeBox()->text()); }

}  // namespace qtui
