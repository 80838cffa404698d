/*
 * Edits a plain text list in Memo1 and moves it between the window and a file as bytes. The window
 * caption serves as the path of the current file, so Save writes to whatever the caption says and
 * the commands that switch files change it last. The document's modified flag is the other shared
 * state: New, Open and closing first go through AskAboutChanges and stop when it returns Kept.
 * Toolbar buttons, menu items and the popup menu are wired to small handlers, several of them
 * shared. The constructor builds Memo1 and r1 before the bars, since the menus and display font
 * need Memo1.
 */
#include "windows/unit4_list_editor.h"

#include "platform/ui/original_look.h"
#include "windows/caption_path.h"
#include "windows/list_file.h"
#include "windows/list_text_edit.h"
#include "windows/toolbar_pictures.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include <variant>

namespace windows {
namespace {

using platform::ui::Dialogs;
using platform::ui::Message;
using platform::ui::MessageAnswer;
using platform::ui::MessageButtons;
using platform::ui::MessageIcon;

// Shown as the caption of a window without a file, and put in place of the file name by New. As
// Save takes the caption as its path, this text is also the name such a document is saved under.
const QString kNewDocument = QStringLiteral("Nowy dokument");
// The single filter of the open dialog od1 and the save dialog sd1 ("Wszystkie pliki|*.*").
const QString kAllFiles = QStringLiteral("Wszystkie pliki (*)");

// Counts up from 1 for the life of the process, so a window built later has a higher number. The
// counter is not locked, which fits widgets, as Qt wants them created on the GUI thread.
unsigned long long NextCreationNumber() {
    static unsigned long long created = 0;
    return ++created;
}

// Makes one flat picture button and hands it to the bar. It refuses the focus, so a click leaves
// the caret and the keyboard in the control the user was working in. The width can be given
// because SpeedButton11 needs 25 pixels instead of 23.
QToolButton* SpeedButton(QToolBar* bar, const char* name, const QIcon& picture,
                         const QString& hint, int width = 23) {
    auto* button = new QToolButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);  // flat
    button->setIcon(picture);
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(width, 23);
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus);
    bar->addWidget(button);
    return button;
}

// The bar's own spacing is set to 0 by its style sheet, so an empty widget of fixed width is what
// separates two groups of buttons.
void Gap(QToolBar* bar, int pixels) {
    auto* gap = new QWidget(bar);
    gap->setFixedWidth(pixels);
    bar->addWidget(gap);
}

// The action belongs to the menu it is added to and is destroyed with it; the window keeps a plain
// pointer only to connect and reach it.
QAction* Item(QMenu* menu, const char* name, const QString& text) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    return action;
}

}  // namespace

// The order of steps matters. Memo1 and r1 come first, BuildMenus then attaches the popup menu to
// Memo1, and SetDisplayFont must run before r1 copies Memo1's font. The starting size of 8 points
// is the same number that BuildToolBar puts in TrackBar1 and Edit1, so change all three together.
TForm4::TForm4(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowStaysOnTopHint),
      creation_number_(NextCreationNumber()),
      FontDialog1{platform::ui::FontWithPointSize(QStringLiteral("MS Sans Serif"), 8),
                  platform::ui::clWindowText()} {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(kNewDocument);
    setWindowIcon(pictures::EditorWindow());
    // Closing hides the window for good; it lives until the program ends, and an open
    // editor does not keep the program running once the main window is closed.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
    QPalette face = palette();
    face.setColor(QPalette::Window, platform::ui::clBtnFace());
    setPalette(face);
    // Child widgets without a font of their own inherit this one, which is why the menu bar, Memo1
    // and SpeedButton12 are given theirs explicitly.
    setFont(platform::ui::FontWithPixelHeight(QStringLiteral("MS Sans Serif"), 10));

    Memo1 = new ListTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The selection stays visible when the text loses the focus.
    QPalette selection = Memo1->palette();
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText}) {
        selection.setColor(QPalette::Inactive, role, selection.color(QPalette::Active, role));
    }
    // SetDisplayFont later starts from this palette and replaces just the text colour, so the
    // selection colours set here survive a change of font.
    Memo1->setPalette(selection);
    setCentralWidget(Memo1);

    r1 = new QTextEdit(this);
    r1->setObjectName(QStringLiteral("r1"));
    r1->setLineWrapMode(QTextEdit::WidgetWidth);
    r1->setAcceptRichText(true);
    r1->hide();

    BuildToolBar();
    BuildMenus();
    SetDisplayFont({platform::ui::FontWithPointSize(QStringLiteral("Courier New"), 8),
                    platform::ui::clWindowText()});
    r1->setFont(Memo1->font());

    // The window is the parent of the dialog, and each Find Next comes back as a signal to asqwe,
    // which reads the text wanted from fd1.
    fd1 = Dialogs().CreateFindDialog(this);
    fd1->setObjectName(QStringLiteral("fd1"));
    connect(fd1, &platform::ui::FindDialog::FindNext, this, &TForm4::asqwe);

    // 642 x 531 outside, centred on the screen.
    resize(634, 500);
    // With no screen the position is left to the system. On an available area of 1920 x 1040 at
    // the origin the centre is (959, 519), so the window goes to (638, 254).
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(642 / 2, 531 / 2));
    }
}

TForm4::~TForm4() = default;

// Creates the controls from left to right, since the order of the addWidget calls is their order
// on the bar. The signals are connected at the end, once every control exists.
void TForm4::BuildToolBar() {
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setFixedHeight(29);
    ToolBar1->setContextMenuPolicy(Qt::PreventContextMenu);
    // Controls stand side by side as placed, with only the gaps given below between them.
    ToolBar1->setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; padding: 0px; border: 0px; }"));
    ToolBar1->layout()->setContentsMargins(0, 0, 0, 0);
    addToolBar(Qt::TopToolBarArea, ToolBar1);

    Gap(ToolBar1, 8);
    SpeedButton4 = SpeedButton(ToolBar1, "SpeedButton4", pictures::NewFile(), "Nowy plik");
    Gap(ToolBar1, 8);
    SpeedButton3 = SpeedButton(ToolBar1, "SpeedButton3", pictures::OpenFile(), "Otwórz zbiór");
    SpeedButton1 = SpeedButton(ToolBar1, "SpeedButton1", pictures::SaveFile(), "Zapisz plik");
    Gap(ToolBar1, 8);
    SpeedButton2 = SpeedButton(ToolBar1, "SpeedButton2", pictures::Print(), "Drukuj plik");
    Gap(ToolBar1, 8);
    SpeedButton5 =
        SpeedButton(ToolBar1, "SpeedButton5", pictures::Find(), "Szukaj ciągu znaków");
    Gap(ToolBar1, 8);
    SpeedButton8 =
        SpeedButton(ToolBar1, "SpeedButton8", pictures::Cut(), "Wytnij zaznaczony tekst");
    SpeedButton9 = SpeedButton(ToolBar1, "SpeedButton9", pictures::Copy(), "Kopiuj do schowka");
    SpeedButton10 =
        SpeedButton(ToolBar1, "SpeedButton10", pictures::Paste(), "Wklej ze schowka");
    Gap(ToolBar1, 8);
    SpeedButton7 = SpeedButton(ToolBar1, "SpeedButton7", pictures::Undo(), "Cofanie o 1 krok");
    Gap(ToolBar1, 18);
    SpeedButton6 = SpeedButton(ToolBar1, "SpeedButton6", pictures::Bold(), "font = [ Bold ]");

    TrackBar1 = new QSlider(Qt::Horizontal, ToolBar1);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setRange(5, 20);
    // setRange and setValue both change the value here, from 0 to 5 and then to 8. TrackBar1Change
    // is not connected yet, and must not be, because it writes to Edit1, which is created further
    // down.
    TrackBar1->setValue(8);
    TrackBar1->setTickInterval(3);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setPageStep(3);
    TrackBar1->setFixedSize(150, 25);
    ToolBar1->addWidget(TrackBar1);

    Edit1 = new QLineEdit(QStringLiteral("8"), ToolBar1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFixedSize(22, 21);
    Edit1->setTextMargins(0, 0, 0, 0);
    // Sends the key presses of Edit1 through eventFilter to tek, which acts on Enter; typing alone
    // does not change the size.
    Edit1->installEventFilter(this);
    ToolBar1->addWidget(Edit1);

    SpeedButton11 = SpeedButton(ToolBar1, "SpeedButton11", pictures::FontDialog(),
                                "font [do druku]", 25);
    Gap(ToolBar1, 18);
    SpeedButton12 = new QPushButton(QStringLiteral("ZAMKNIJ"), ToolBar1);
    SpeedButton12->setObjectName(QStringLiteral("SpeedButton12"));
    SpeedButton12->setFixedSize(106, 23);
    SpeedButton12->setFont(platform::ui::FontWithPixelHeight(QStringLiteral("System"), 11, true));
    SpeedButton12->setFocusPolicy(Qt::NoFocus);
    ToolBar1->addWidget(SpeedButton12);

    connect(SpeedButton4, &QToolButton::clicked, this, &TForm4::SpeedButton4Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TForm4::SpeedButton3Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm4::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TForm4::SpeedButton2Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &TForm4::SpeedButton5Click);
    connect(SpeedButton8, &QToolButton::clicked, this, &TForm4::SpeedButton8Click);
    connect(SpeedButton9, &QToolButton::clicked, this, &TForm4::SpeedButton9Click);
    connect(SpeedButton10, &QToolButton::clicked, this, &TForm4::SpeedButton10Click);
    connect(SpeedButton7, &QToolButton::clicked, this, &TForm4::SpeedButton7Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &TForm4::SpeedButton6Click);
    // The signal's new value is dropped by the connection; the handler reads it from the slider
    // again.
    connect(TrackBar1, &QSlider::valueChanged, this, &TForm4::TrackBar1Change);
    connect(SpeedButton11, &QToolButton::clicked, this, &TForm4::SpeedButton11Click);
    connect(SpeedButton12, &QPushButton::clicked, this, &TForm4::SpeedButton12Click);
}

// Builds the menu bar and the popup menu, then connects them. File and find items reuse the
// toolbar handlers, so a change in SpeedButton4Click, for example, also changes Nowy1. Memo1 must
// exist before this runs.
void TForm4::BuildMenus() {
    QMenuBar* MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // Replaces the window font, which the menu bar would otherwise inherit, with the application's
    // font for menu bars.
    MainMenu1->setFont(QApplication::font(MainMenu1));
    QMenu* Plik1 = MainMenu1->addMenu(QStringLiteral("Plik"));
    Plik1->setObjectName(QStringLiteral("Plik1"));
    Nowy1 = Item(Plik1, "Nowy1", QStringLiteral("&Nowy"));
    Otwrz1 = Item(Plik1, "Otwrz1", QStringLiteral("&Otwórz..."));
    Zapisz1 = Item(Plik1, "Zapisz1", QStringLiteral("&Zapisz"));
    Zapiszjako1 = Item(Plik1, "Zapiszjako1", QStringLiteral("Zapisz &jako..."));
    Drukuj1 = Item(Plik1, "Drukuj1", QStringLiteral("&Drukuj..."));
    Wyjcie1 = Item(Plik1, "Wyjcie1", QStringLiteral("W&yjście"));
    QMenu* Edycja1 = MainMenu1->addMenu(QStringLiteral("Edycja"));
    Edycja1->setObjectName(QStringLiteral("Edycja1"));
    Cofnij1 = Item(Edycja1, "Cofnij1", QStringLiteral("Cofnij"));
    Wytnij1 = Item(Edycja1, "Wytnij1", QStringLiteral("&Wytnij"));
    Kopiuj1 = Item(Edycja1, "Kopiuj1", QStringLiteral("&Kopiuj"));
    Wklej1 = Item(Edycja1, "Wklej1", QStringLiteral("Wkl&ej"));
    QMenu* Znajd1 = MainMenu1->addMenu(QStringLiteral("Znajdź"));
    Znajd1->setObjectName(QStringLiteral("Znajd1"));
    Znajd2 = Item(Znajd1, "Znajd2", QStringLiteral("Znajdź..."));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Cofnij2 = Item(PopupMenu1, "Cofnij2", QStringLiteral("Cofnij"));
    Wytnij2 = Item(PopupMenu1, "Wytnij2", QStringLiteral("Wytnij"));
    Kopiuj2 = Item(PopupMenu1, "Kopiuj2", QStringLiteral("Kopiuj"));
    Wklej2 = Item(PopupMenu1, "Wklej2", QStringLiteral("Wklej"));
    // Switches off the edit control's standard context menu so that PopupMenu1 can take its place.
    // For a scrolling control the position arrives in viewport coordinates, hence the mapping
    // through viewport() and not through Memo1 itself.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(Memo1->viewport()->mapToGlobal(at)); });

    connect(Nowy1, &QAction::triggered, this, &TForm4::SpeedButton4Click);
    connect(Otwrz1, &QAction::triggered, this, &TForm4::SpeedButton3Click);
    connect(Zapisz1, &QAction::triggered, this, &TForm4::SpeedButton1Click);
    connect(Zapiszjako1, &QAction::triggered, this, &TForm4::Zapiszjako1Click);
    connect(Drukuj1, &QAction::triggered, this, &TForm4::SpeedButton2Click);
    connect(Wyjcie1, &QAction::triggered, this, &TForm4::Wyjcie1Click);
    connect(Cofnij1, &QAction::triggered, this, &TForm4::Cofnij1Click);
    connect(Wytnij1, &QAction::triggered, this, &TForm4::Wytnij1Click);
    connect(Kopiuj1, &QAction::triggered, this, &TForm4::Kopiuj1Click);
    connect(Wklej1, &QAction::triggered, this, &TForm4::Wklej1Click);
    connect(Znajd2, &QAction::triggered, this, &TForm4::SpeedButton5Click);
    connect(Cofnij2, &QAction::triggered, this, &TForm4::Cofnij2Click);
    connect(Wytnij2, &QAction::triggered, this, &TForm4::Wytnij2Click);
    connect(Kopiuj2, &QAction::triggered, this, &TForm4::Kopiuj2Click);
    connect(Wklej2, &QAction::triggered, this, &TForm4::Wklej2Click);
}

bool TForm4::Modified() const { return Memo1->document()->isModified(); }

void TForm4::ShowFileError(const QString& message) {
    Dialogs().ShowMessage(this, Message{QGuiApplication::applicationDisplayName(), message,
                                        MessageButtons::Ok, MessageIcon::Error});
}

// Returns true only when the file was written. After a failure the user has seen the error and the
// modified flag stays set, so the next close asks again. The caption is not touched; a caller that
// saves under another name must set it.
bool TForm4::SaveTo(const QString& path) {
    if (const auto error = WriteListFile(path, Memo1->Bytes())) {
        ShowFileError(error->message);
        return false;
    }
    Memo1->document()->setModified(false);
    return true;
}

// Decides whether the current text may be given up. Kept covers Cancel and also a Yes whose save
// failed, so callers have one result on which to stop. Discarded leaves the modified flag set on
// purpose of its callers: if the user answers No and then cancels the open dialog, the text is
// still there and still counts as changed.
TForm4::Changes TForm4::AskAboutChanges() {
    if (!Modified()) return Changes::NoneToSave;
    const MessageAnswer answer = Dialogs().ShowMessage(
        this, Message{QStringLiteral("Miralon"), QStringLiteral("Czy zapisać zmiany ?"),
                      MessageButtons::YesNoCancel, MessageIcon::None});
    switch (answer) {
        case MessageAnswer::Yes: return SaveTo(Caption()) ? Changes::Saved : Changes::Kept;
        case MessageAnswer::No: return Changes::Discarded;
        default: return Changes::Kept;
    }
}

void TForm4::SpeedButton4Click() {
    // Unsaved changes are asked about first, as closing does, instead of being dropped.
    if (AskAboutChanges() == Changes::Kept) return;
    // The question has to come before this line and before the caption changes, because a Yes
    // saves Memo1 to the file the caption names.
    Memo1->SetTextCrLf(QString());
    if (FileNamePart(Caption()) == kNewDocument) return;
    setWindowTitle(FolderPart(Caption()) + kNewDocument);
}

// Replaces the text only after the file has been read in full. A cancelled dialog or a read error
// leaves both text and caption as they were, so the caption keeps matching what Memo1 holds.
void TForm4::SpeedButton3Click() {
    if (AskAboutChanges() == Changes::Kept) return;
    const auto name = Dialogs().AskOpenFileName(this, kAllFiles);
    if (!name) return;
    auto read = ReadListFile(*name);
    if (const auto* error = std::get_if<FileError>(&read)) {
        ShowFileError(error->message);
        return;
    }
    Memo1->LoadBytes(std::get<QByteArray>(read));
    setWindowTitle(*name);
}

void TForm4::SpeedButton1Click() { SaveTo(Caption()); }

void TForm4::Zapiszjako1Click() {
    const auto name = Dialogs().AskSaveFileName(this, kAllFiles);
    // The caption moves to the new name only after a successful write; otherwise later saves still
    // go to the previous file.
    if (name && SaveTo(*name)) setWindowTitle(*name);
}

bool TForm4::spr() {
    switch (AskAboutChanges()) {
        case Changes::Kept: return false;
        // A closed window is hidden, not destroyed, and can be asked again when the program ends.
        // Clearing the flag makes that second call find nothing to save and return true without a
        // question.
        case Changes::Discarded: Memo1->document()->setModified(false); return true;
        default: return true;
    }
}

void TForm4::Wyjcie1Click() { close(); }

void TForm4::SpeedButton12Click() { close(); }

void TForm4::closeEvent(QCloseEvent* event) { Onclose(event); }

// close() from the menu or ZAMKNIJ and the window's own close button all arrive here, so spr is
// asked once per attempt. Refusing the event keeps the window open.
void TForm4::Onclose(QCloseEvent* event) {
    event->setAccepted(spr());
    if (event->isAccepted()) fd1->Hide();  // a closed editor has nothing left to search
}

// Undoing back to the last saved state makes Qt clear the modified flag. Setting it afterwards
// means the text counts as changed after this command, even when there was nothing to undo.
void TForm4::UndoAndMark() {
    Memo1->undo();
    Memo1->document()->setModified(true);
}

void TForm4::Cofnij1Click() { UndoAndMark(); }
void TForm4::SpeedButton7Click() { UndoAndMark(); }
// Unlike the two handlers above, this one leaves the modified flag as Qt's undo sets it.
void TForm4::Cofnij2Click() { Memo1->undo(); }
void TForm4::Wytnij1Click() { Memo1->cut(); }
void TForm4::Wytnij2Click() { Memo1->cut(); }
void TForm4::SpeedButton8Click() { Memo1->cut(); }
void TForm4::Kopiuj1Click() { Memo1->copy(); }
void TForm4::Kopiuj2Click() { Memo1->copy(); }
void TForm4::SpeedButton9Click() { Memo1->copy(); }
void TForm4::Wklej1Click() { Memo1->paste(); }
void TForm4::Wklej2Click() { Memo1->paste(); }
void TForm4::SpeedButton10Click() { Memo1->paste(); }

}  // namespace windows
