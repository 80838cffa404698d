/*
 * Builds a form's window out of its table, then lets the controller read and change it by role.
 * The constructor makes the window, then the controls in table order, then the radio groups, and
 * last fits the texts to a scaled screen. controls_ ties a role to its table row and widget; later
 * calls look the role up there and cast the widget by the row's kind, so the widget classes chosen
 * in MakeControl bind the rest of the code. User actions go the other way, from widget signals to
 * events_ with the role. The table and the events object are held by reference and must outlive
 * the view.
 */
#include "qt/form_view.h"

#include "qt/click_label.h"
#include "qt/form_window.h"
#include "qt/gauge_widget.h"
#include "qt/look.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>

#include <stdexcept>

namespace qtui {
namespace {

using ui::ControlKind;

// Naming title-bar hints makes Qt give the window just those, so a FixedDialog has a title, system
// menu and close button but no minimise or maximise. FixedMain and Sizeable get the same flags
// here; the constructor tells them apart by fixing the size of one and not the other.
Qt::WindowFlags FlagsOf(const ui::FormSpec& form) {
    Qt::WindowFlags flags;
    switch (form.frame) {
        case ui::FrameStyle::FixedDialog:
            flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                    Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            break;
        case ui::FrameStyle::FixedMain:
        case ui::FrameStyle::Sizeable: flags = Qt::Window; break;
    }
    if (form.stayOnTop) flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

// The palette colour is painted only while auto-fill is on, so both are set together. A colour
// that converts to an invalid QColor turns the fill off and lets the parent show through, which
// also undoes an earlier call with a real colour.
void SetBackground(QWidget* widget, const ui::Colour& colour) {
    const QColor background = ToQColor(colour);
    if (!background.isValid()) {
        widget->setAutoFillBackground(false);
        return;
    }
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Labels, buttons and text fields draw their text from different palette roles, so all three are
// set. An invalid colour returns early and leaves the text colour the widget already has.
void SetForeground(QWidget* widget, const ui::Colour& colour) {
    const QColor foreground = ToQColor(colour);
    if (!foreground.isValid()) return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, foreground);
    palette.setColor(QPalette::ButtonText, foreground);
    palette.setColor(QPalette::Text, foreground);
    widget->setPalette(palette);
}

// MakeStatusBar names the inner label with this and SetControlText finds it again the same way, so
// the bar's object name must not change in between. A bar named "Status" has the panel
// "StatusPanel".
QString StatusPanelName(const QWidget* bar) { return bar->objectName() + QStringLiteral("Panel"); }

// The control's text with line breaks as a multi-line control keeps them.
QString MemoText(const std::string& text) {
    // Only the pair is replaced, so "a\r\nb" becomes "a\nb" while a carriage return on its own
    // stays in the text.
    QString lines = ToQString(text);
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return lines;
}

// Takes a label already made with its parent, so that QLabel and ClickLabel share one set-up. The
// plain text format stops Qt from reading a caption with angle brackets as rich text.
QLabel* MakeLabel(const ui::ControlSpec& spec, QLabel* label) {
    label->setText(ToQString(spec.caption));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetBackground(label, spec.background);
    return label;
}

// The object name has to be set before the style sheet is built, because the selector is made from
// it. Selecting by name keeps the border and title rules off other group boxes nested inside this
// one.
QGroupBox* MakeGroupBox(const ui::ControlSpec& spec, QWidget* parent) {
    auto* box = new QGroupBox(ToQString(spec.caption), parent);
    box->setObjectName(QLatin1String(spec.name.data(), static_cast<qsizetype>(spec.name.size())));
    // The title sits on the frame's top line, as in the original window, so that the frame
    // encloses the box's whole place.
    box->setStyleSheet(
        QStringLiteral("QGroupBox#%1 { border: 1px solid palette(mid); margin-top: 7px; }"
                       "QGroupBox#%1::title { subcontrol-origin: margin; left: 8px;"
                       " padding: 0 2px; }")
            .arg(box->objectName()));
    return box;
}

// The name comes in as an argument because the panel's name is derived from it before
// BuildControls names the widget. The text lives in a label with stretch 1, which fills the bar's
// width, and SetControlText writes to that label.
QStatusBar* MakeStatusBar(QWidget* parent, const QString& name) {
    auto* bar = new QStatusBar(parent);
    bar->setObjectName(name);
    bar->setSizeGripEnabled(false);
    auto* panel = new QLabel(bar);
    panel->setObjectName(StatusPanelName(bar));
    panel->setTextFormat(Qt::PlainText);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar->addWidget(panel, 1);
    return bar;
}

}  // namespace

// The window's own close does not close it: the callback passes the request to events_, and the
// controller decides what follows. Centring is left to FormWindow, which is told of it by the
// flag.
FormView::FormView(const ui::FormSpec& form, ui::FormEvents& events, QWidget* owner)
    : form_(form), events_(events) {
    window_ = new FormWindow(owner, FlagsOf(form),
                             form.placement == ui::Placement::ScreenCentre,
                             [this] { events_.OnCloseRequest(); });
    window_->setObjectName(ToQString(form.name));
    window_->setWindowTitle(ToQString(form.caption));
    if (form.icon != ui::Picture::None) window_->setWindowIcon(ToIcon(form.icon));
    QPalette palette = window_->palette();
    const QColor background = ToQColor(form.background);
    // An invalid background keeps the palette's own window colour.
    if (background.isValid()) palette.setColor(QPalette::Window, background);
    if (form.frame == ui::FrameStyle::FixedMain) {
        // Text in a FixedMain window is black whatever the desktop scheme says. Controls inherit
        // this, and SetForeground later overrides it for a control with a colour of its own.
        palette.setColor(QPalette::WindowText, QColor(0, 0, 0));
    }
    window_->setPalette(palette);
    window_->setFont(ToQFont(form.font));
    const QSize client(form.clientSize.width, form.clientSize.height);
    if (form.frame == ui::FrameStyle::Sizeable) {
        // For a sizeable form the table gives just the starting size.
        window_->resize(client);
    } else {
        window_->setFixedSize(client);  // no resizing, no scaling
    }
    // FitToScreen may move the window once more on a scaled screen, so this position is final only
    // at 100 %.
    if (form.placement == ui::Placement::At) window_->move(form.position.left, form.position.top);
    BuildControls();
    GroupRadioButtons();
    FitToScreen();
}

// An owner window deletes its child windows with itself. The QPointer is then null and the delete
// does nothing; otherwise the window goes here and takes its controls with it.
FormView::~FormView() { delete window_.data(); }

QWidget* FormView::Widget() const { return window_.data(); }

void FormView::BuildControls() {
    for (const ui::ControlSpec& spec : form_.controls) {
        // A parent must stand before its children in the table: At throws for a role that has not
        // been made yet.
        QWidget* parent = spec.parent == ui::kWindowRole ? window_.data() : At(spec.parent).widget;
        QWidget* widget = MakeControl(spec, parent);
        widget->setObjectName(
            QLatin1String(spec.name.data(), static_cast<qsizetype>(spec.name.size())));
        // Each control in its own font or the window's, as the form's controls take it; also
        // inside a group box, whose style sheet would otherwise give its children Qt's font.
        widget->setFont(ToQFont(spec.font ? *spec.font : form_.font));
        SetForeground(widget, spec.foreground);
        if (spec.cursor != ui::Cursor::Arrow) widget->setCursor(ToCursorShape(spec.cursor));
        if (!spec.hint.empty()) widget->setToolTip(ToQString(spec.hint));
        // An auto-sized control uses only the corner of its rectangle and takes its size from its
        // text. The font must therefore be set before this point, or the size would be measured in
        // the wrong one.
        if (spec.autoSize) {
            widget->move(spec.rect.left, spec.rect.top);
            widget->adjustSize();
        } else {
            widget->setGeometry(spec.rect.left, spec.rect.top, spec.rect.width, spec.rect.height);
        }
        // An explicit hide before the window is shown keeps the control hidden when the window
        // appears; the others are shown along with their parent.
        if (!spec.visible) widget->hide();
        // The entry keeps a pointer into the table, so the table's rows must stay where they are
        // while the view lives. A second row with the same role would replace the first one's
        // entry.
        controls_[spec.role] = Control{&spec, widget};
        if (spec.kind == ControlKind::Button && spec.defaultButton) {
            window_->SetDefaultButton(static_cast<QPushButton*>(widget));
        }
        // Signals are connected last, after the starting text, choice and checked state are in
        // place, so that filling the control is not reported as a user's action.
        Connect(spec, widget);
    }
}

// Makes the widget with the content particular to its kind; name, font, text colour and place are
// common to the kinds and follow in BuildControls.
QWidget* FormView::MakeControl(const ui::ControlSpec& spec, QWidget* parent) {
    const QString caption = ToQString(spec.caption);
    switch (spec.kind) {
        case ControlKind::Label: return MakeLabel(spec, new QLabel(parent));
        case ControlKind::ClickLabel: return MakeLabel(spec, new ClickLabel(parent));
        case ControlKind::Panel: {
            auto* panel = new ClickLabel(caption, parent);
            panel->setTextFormat(Qt::PlainText);
            panel->setAlignment(Qt::AlignCenter);
            panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
            panel->setLineWidth(1);
            SetBackground(panel, spec.background);
            return panel;
        }
        case ControlKind::Picture: {
            // It reports clicks: the main windows open their map by it.
            auto* picture = new ClickLabel(parent);
            // The picture is stretched to the control's rectangle, which BuildControls sets
            // afterwards.
            picture->setScaledContents(true);
            picture->setPixmap(ToPixmap(spec.picture));
            return picture;
        }
        case ControlKind::RadioButton: {
            auto* button = new QRadioButton(caption, parent);
            button->setChecked(spec.checked);
            return button;
        }
        case ControlKind::CheckBox: {
            auto* box = new QCheckBox(caption, parent);
            box->setChecked(spec.checked);
            return box;
        }
        case ControlKind::ComboBox: {
            auto* box = new QComboBox(parent);
            // An editable box is what gives it the line edit that Connect listens to. NoInsert
            // keeps typed text out of the list, so the item indexes stay those of the table.
            box->setEditable(true);
            box->setInsertPolicy(QComboBox::NoInsert);
            for (std::string_view item : spec.items) box->addItem(ToQString(item));
            box->setCurrentIndex(spec.chosenItem);
            // The caption is used only when no item is chosen. With chosenItem 2 the box shows its
            // third item; with -1 it shows the caption as free text.
            if (spec.chosenItem < 0) box->setEditText(caption);
            return box;
        }
        case ControlKind::GroupBox: return MakeGroupBox(spec, parent);
        case ControlKind::Bevel: {
            auto* bevel = new QFrame(parent);
            bevel->setFrameStyle(QFrame::Panel | QFrame::Raised);
            return bevel;
        }
        case ControlKind::Button: {
            auto* button = new QPushButton(caption, parent);
            const QPixmap glyph = ToPixmap(spec.picture);
            // With a null pixmap the button stays a plain text button. Otherwise the icon size is
            // set to the picture's own, since the style's default size could shrink it.
            if (!glyph.isNull()) {
                button->setIcon(QIcon(glyph));
                button->setIconSize(glyph.size());
            }
            return button;
        }
        case ControlKind::StatusBar:
            return MakeStatusBar(
                parent, QLatin1String(spec.name.data(), static_cast<qsizetype>(spec.name.size())));
        case ControlKind::Gauge: return new GaugeWidget(parent);
        case ControlKind::Memo: {
            auto* memo = new QPlainTextEdit(parent);
            QPalette palette = memo->palette();
            const QColor base = ToQColor(spec.background);
            // A text edit paints its background from the Base role, not from Window, so
            // SetBackground would not serve here.
            if (base.isValid()) palette.setColor(QPalette::Base, base);
            memo->setPalette(palette);
            // With the vertical bar always shown, the width left for wrapped text does not change
            // as the text grows. Lines wrap at the widget's width, so no horizontal bar is needed.
            memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            memo->setWordWrapMode(QTextOption::WordWrap);
            memo->setPlainText(caption);
            return memo;
        }
    }
    // Each kind above returns its widget, so this is reached only by a value outside those cases.
    throw std::logic_error("a control kind without a widget");
}

// Each connection has the widget as its context and ends with it. The role is copied into the
// lambda, and the casts rely on the classes MakeControl chose.
void FormView::Connect(const ui::ControlSpec& spec, QWidget* widget) {
    const int role = spec.role;
    switch (spec.kind) {
        case ControlKind::ClickLabel:
        case ControlKind::Panel:
        case ControlKind::Picture:
            QObject::connect(static_cast<ClickLabel*>(widget), &ClickLabel::Clicked, widget,
                             [this, role] { events_.OnClick(role); });
            break;
        case ControlKind::Button:
            QObject::connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, widget,
                             [this, role] { events_.OnClick(role); });
            break;
        case ControlKind::CheckBox:
            // clicked comes from the user's action and not from setChecked, so a state set by code
            // is not reported.
            QObject::connect(static_cast<QCheckBox*>(widget), &QCheckBox::clicked, widget,
                             [this, role] { events_.OnClick(role); });
            break;
        case ControlKind::RadioButton:
            // A click on it, or the keyboard moving the group's choice onto it.
            QObject::connect(static_cast<QRadioButton*>(widget), &QRadioButton::toggled, widget,
                             [this, role](bool on) {
                                 // Moving the choice from one button to another toggles both; the
                                 // one going off is dropped, so the controller gets one OnClick,
                                 // with the newly chosen role.
                                 if (on) events_.OnClick(role);
                             });
            break;
        case ControlKind::ComboBox: {
            auto* box = static_cast<QComboBox*>(widget);
            // Every pick from the list counts, the same item again too (Qt reports no change
            // of index then), and so does every edit of the text.
            QObject::connect(box, &QComboBox::activated, widget,
                             [this, role] { events_.OnChange(role); });
            // textEdited is not sent for text set by code, so SetControlText on the box does not
            // come back as a change.
            QObject::connect(box->lineEdit(), &QLineEdit::textEdited, widget,
                             [this, role] { events_.OnChange(role); });
            break;
        }
        // The remaining kinds report nothing to the controller.
        default: break;
    }
}

// One group per run of consecutive radio buttons with the same parent in the table.
void FormView::GroupRadioButtons() {
    QButtonGroup* group = nullptr;
    int groupParent = ui::kWindowRole;
    for (const ui::ControlSpec& spec : form_.controls) {
        // Any other kind of control ends the run, even between buttons of the same parent. The
        // rows radio A, radio B, label, radio C, all with one parent, give the groups A with B,
        // and C alone, so choosing C leaves the choice between A and B as it is.
        if (spec.kind != ControlKind::RadioButton) {
            group = nullptr;
            continue;
        }
        if (group == nullptr || spec.parent != groupParent) {
            group = new QButtonGroup(window_);
            groupParent = spec.parent;
        }
        group->addButton(static_cast<QRadioButton*>(At(spec.role).widget));
    }
}

// On a screen scaled above 100 %, the texts of the table's fonts may need more room than
// their rectangles (fonts round to whole device pixels, rectangles scale exactly): each text
// control is widened to its text where there is room, and the window kept inside the
// screen's work area. At 100 % the window stays exactly as its table says.
void FormView::FitToScreen() {
    const QScreen* screen = window_->screen();
    if (screen == nullptr || screen->devicePixelRatio() <= 1.0) return;
    std::vector<int> textWidths;
    for (const ui::ControlSpec& spec : form_.controls) {
        const bool fitsText = ui::ShowsOneLineText(spec.kind) && !spec.autoSize;
        // One entry is pushed for every row, 0 where no text is to be fitted, so that the widths
        // line up with the rows by index.
        textWidths.push_back(fitsText ? At(spec.role).widget->sizeHint().width() : 0);
    }
    // Qt's pixels are those of the table (the scale is applied below them): 96 DPI.
    const ui::FittedControls fitted =
        ui::FitControls(form_, 96, textWidths, {form_.clientSize.width, form_.clientSize.height});
    for (std::size_t index = 0; index < form_.controls.size(); ++index) {
        const ui::ControlSpec& spec = form_.controls[index];
        // The same test as in the measuring loop, so that only controls that were measured are
        // resized. Their position and height stay as they are.
        if (spec.autoSize || !ui::ShowsOneLineText(spec.kind)) continue;
        QWidget* widget = At(spec.role).widget;
        widget->resize(fitted.rects[index].width, widget->height());
    }
    shortRooms_ = fitted.shortRooms;
    // A window that is not placed by its table keeps the place it gets elsewhere, such as the
    // centring on first show.
    if (form_.placement != ui::Placement::At) return;
    // The frame is the window manager's: its title bar, as the style draws one, is counted.
    const QRect area = screen->availableGeometry();
    // move places the frame's corner, so the rectangle to fit must include the title bar: a client
    // height of 400 with a bar of 30 is placed as 430.
    const int titleBar = window_->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const ui::Rect placed =
        ui::PlaceInWorkArea({form_.position.left, form_.position.top, form_.clientSize.width,
                             form_.clientSize.height + titleBar},
                            {area.left(), area.top(), area.width(), area.height()});
    window_->move(placed.left, placed.top);
}

// An unknown role throws instead of giving null, so the public calls that take a role throw as
// well. The reference stays valid while the map grows, since std::map does not move its entries.
const FormView::Control& FormView::At(int role) const {
    const auto found = controls_.find(role);
    if (found == controls_.end()) {
        throw std::out_of_range("form " + std::string(form_.name) + " has no control of role " +
                                std::to_string(role));
    }
    return found->second;
}

// raise and activateWindow matter when the window is already shown: a second call brings it to the
// front.
void FormView::Show() {
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void FormView::Hide() { window_->hide(); }

bool FormView::IsShown() const { return window_->isVisible(); }

void FormView::SetCaption(const std::string& caption) { window_->setWindowTitle(ToQString(caption)); }

void FormView::SetControlText(int role, const std::string& text) {
    const Control& control = At(role);
    switch (control.spec->kind) {
        case ControlKind::Memo:
            static_cast<QPlainTextEdit*>(control.widget)->setPlainText(MemoText(text));
            break;
        case ControlKind::StatusBar:
            // The control's widget is the bar itself; its text is in the inner label, found by the
            // derived name.
            control.widget->findChild<QLabel*>(StatusPanelName(control.widget))
                ->setText(ToQString(text));
            break;
        case ControlKind::GroupBox:
            static_cast<QGroupBox*>(control.widget)->setTitle(ToQString(text));
            break;
        case ControlKind::Button:
        case ControlKind::RadioButton:
        case ControlKind::CheckBox:
            static_cast<QAbstractButton*>(control.widget)->setText(ToQString(text));
            break;
        case ControlKind::ComboBox:
            // This changes the text but not the current index, so ComboBox may report no chosen
            // item afterwards.
            static_cast<QComboBox*>(control.widget)->setEditText(ToQString(text));
            break;
        case ControlKind::Label:
        case ControlKind::ClickLabel:
        case ControlKind::Panel: {
            auto* label = static_cast<QLabel*>(control.widget);
            label->setText(ToQString(text));
            // An auto-sized label is measured again for the new text; the others keep their
            // rectangle.
            if (control.spec->autoSize) label->adjustSize();
            break;
        }
        // These kinds have no text, and the call is ignored.
        case ControlKind::Picture:
        case ControlKind::Bevel:
        case ControlKind::Gauge: break;
    }
}

void FormView::SetControlBackground(int role, ui::Colour colour) {
    SetBackground(At(role).widget, colour);
}

void FormView::SetControlVisible(int role, bool visible) { At(role).widget->setVisible(visible); }

// A control that cannot be checked answers false; a role missing from the form still throws.
bool FormView::IsChecked(int role) const {
    const Control& control = At(role);
    if (control.spec->kind != ControlKind::RadioButton &&
        control.spec->kind != ControlKind::CheckBox) {
        return false;
    }
    return static_cast<QAbstractButton*>(control.widget)->isChecked();
}

ui::ComboBoxState FormView::ComboBox(int role) const {
    const Control& control = At(role);
    // Another kind of control gives a default-made state instead of an error.
    if (control.spec->kind != ControlKind::ComboBox) return {};
    const auto* box = static_cast<const QComboBox*>(control.widget);
    ui::ComboBoxState state;
    state.text = ToUtf8(box->currentText());
    // With item 1 "ABC" chosen and the text edited to "ABX", the index stays 1 but the texts
    // differ, so chosenItem is -1. Typing it back to "ABC" makes it 1 again.
    const int index = box->currentIndex();
    // Typed text chooses no item, even when the index stays where it was.
    state.chosenItem = index >= 0 && box->currentText() == box->itemText(index) ? index : -1;
    return state;
}

// Does nothing for a control that is not a gauge.
void FormView::SetGauge(int role, int position, int maximum) {
    const Control& control = At(role);
    if (control.spec->kind == ControlKind::Gauge) {
        static_cast<GaugeWidget*>(control.widget)->SetGauge(position, maximum);
    }
}

}  // namespace qtui
