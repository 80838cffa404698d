/*
 * Builds the main window at fixed places and turns the user's choices into a transformation run.
 * The constructor creates the controls, connects their signals, then sets the starting state and
 * colours the panels of the lists found in the work folder. The frames and the precision are read
 * when BitBtn1 is clicked, whereas a choice of additional lists goes into extra_lists_ at once.
 * The click hands these settings to RunTransformation, whose outcome returns as panel colours and
 * messages. The order of kPanelLists ties the panels to the presence flags and to the names that
 * clicks open.
 */
#include "etrf/app/unit1_main_window.h"

#include "etrf/run_messages.h"
#include "etrf/transformation_run.h"
#include "platform/ui/original_look.h"
#include "windows/program_window_parts.h"
#include "windows/unit3_help_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

#include <exception>

namespace etrf::app {

namespace {

using platform::ui::FontWithPixelHeight;
using windows::ClickPanel;
using windows::PlaceText;

QFont WindowFont() { return windows::MainWindowFont(); }
QFont RegularFont() { return windows::MainWindowRegularFont(); }

// The lists opened by Panel1 to Panel12. The run writes the BLH lists in lower case; the
// lookup ignores letter case, so both spellings reach the same file.
constexpr const char* kPanelLists[12] = {
    "XYZ_1989",   "XYZ_2005",   "XYZ_2000",  "XYZ_1989.1", "XYZ_2005.1", "XYZ_2000.1",
    "BLH_1989",   "BLH_2005",   "BLH_2000",  "xy92_1989",  "xy92_2005",  "xy92_2000",
};

// Indexed by row and shared by both group boxes, so an input row and the result row beside it
// carry the same text.
const QString kFrameTexts[3] = {
    QStringLiteral("[ ETRF'89 / ep. 1989.0  (POLREF,  EUVN) ]"),
    QStringLiteral("[ ETRF'2005 / ep. 2008.13  ASG-EUPOS]"),
    QStringLiteral(" [ ETRF'2000 / ep. 2011.0  (rekomendowany) ]  "),
};

// The parent matters beyond placement: Qt makes radio buttons with the same parent exclude one
// another. With GroupBox1 and GroupBox2 as parents, the input choice and the result choice stay
// independent.
QRadioButton* PlaceListButton(QWidget* parent, const char* name, const QPoint& place,
                              const QString& caption) {
    auto* button =
        windows::PlaceControl<QRadioButton>(name, QRect(place, QSize(150, 17)), caption, parent);
    button->setFont(WindowFont());
    return button;
}

QComboBox* PlaceComboBox(QWidget* parent, const char* name, const QRect& geometry,
                         const QStringList& items) {
    auto* box = windows::PlaceControl<QComboBox>(name, geometry, parent);
    box->setEditable(true);
    // Pressing Enter on typed text must not add an item, because the handlers give each item index
    // a fixed meaning.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    return box;
}

QGroupBox* PlaceGroupBox(QWidget* parent, const char* name, const QRect& geometry,
                         const QString& title) {
    // The style sheet below selects the box by its object name, which must therefore be set by
    // then; arg() fills in both %1 marks. Naming the box keeps the border off any other group box.
    auto* box = windows::PlaceControl<QGroupBox>(name, geometry, title, parent);
    // The title sits on the frame's top line, as in the original window, so that the frame
    // encloses the box's whole place.
    box->setStyleSheet(
        QStringLiteral("QGroupBox#%1 { border: 1px solid palette(mid); margin-top: 7px; }"
                       "QGroupBox#%1::title { subcontrol-origin: margin; left: 8px;"
                       " padding: 0 2px; }")
            .arg(box->objectName()));
    return box;
}

// Gives None when no button is checked, which is the state after start, since CreateControls
// checks none of them. The arguments must come in the order 1989, 2005, 2000.
ReferenceFrame CheckedFrame(const QRadioButton* first, const QRadioButton* second,
                            const QRadioButton* third) {
    if (first->isChecked()) return ReferenceFrame::Etrf89;
    if (second->isChecked()) return ReferenceFrame::Etrf2005;
    if (third->isChecked()) return ReferenceFrame::Etrf2000;
    return ReferenceFrame::None;
}

}  // namespace

// The index alone is not enough, since typing changes the text and can leave the index as it was.
// With item 0 "0.001m" chosen and the text edited to "0.01m", currentIndex() is still 0 but the
// texts differ, so the result is -1. The comparison is exact, including the trailing spaces that
// some items have.
int ChosenItem(const QComboBox* box) {
    const int index = box->currentIndex();
    if (index < 0 || box->currentText() != box->itemText(index)) return -1;
    return index;
}

TForm1::TForm1(std::string work_folder, QWidget* parent)
    : QWidget(parent), work_folder_(std::move(work_folder)) {
    // The order matters: connecting needs the control pointers, and FormCreate needs the status
    // bar and the panels. Connecting after the combo boxes are filled also keeps their initial
    // setting from calling ComboBox2Change.
    CreateControls();
    ConnectHandlers();
    FormCreate();
}

void TForm1::CreateControls() {
    // 816 x 601 with the frame of the window: this client area.
    windows::SetUpMainWindow(
        this,
        QStringLiteral(" KOORDEX   v. 1.0     (11. Czerwiec 2012)") +
            QStringLiteral("     transformacje XYZ  ETRF89 - ETRF2000 - ETRF2005"),
        QStringLiteral(":/koordex/icon.png"), QSize(808, 567));

    const QColor black = platform::ui::clBlack();
    const QColor white = platform::ui::clWhite();

    Image2 = windows::PlacePicture(this, "Image2", QRect(8, 8, 113, 97),
                                   QPixmap(QStringLiteral(":/koordex/Image2.jpg")));
    StaticText5 = windows::PlaceTitleText(this, "StaticText5", QRect(144, 8, 202, 31),
                                          QStringLiteral("KOORDEX "));
    StaticText4 = PlaceText(
        this, "StaticText4", QRect(144, 48, 477, 20),
        QStringLiteral("PROGRAM TRANSFORMACJI WSPÓŁRZĘDNYCH GEOCENTRYCZNYCH  XYZ "),
        RegularFont(), black);
    Label2 = PlaceText(this, "Label2", QRect(144, 72, 407, 16),
                       QStringLiteral("POMIĘDZY RÓŻNYMI UKŁADAMI  ETRF [....]  SYSTEMU  ETRS89   "),
                       RegularFont(), black);
    Label1 = PlaceText(
        this, "Label1", QRect(144, 96, 558, 16),
        QStringLiteral("ZREALIZOWANYMI W POLSCE PRZEZ  OSNOWY PODSTAWOWE  I  STACJE  ASG-EUPOS"),
        RegularFont(), black);

    StaticText8 = windows::PlaceInfoText(this, "StaticText8", QRect(8, 112, 114, 26));

    Label9 = PlaceText(this, "Label9", QRect(424, 136, 159, 16),
                       QStringLiteral("precyzja zapisu wyników"), WindowFont(), black);
    // BitBtn1Click translates the item index into decimals, so the order of these items and its
    // switch must change together.
    ComboBox1 = PlaceComboBox(this, "ComboBox1", QRect(632, 128, 161, 24),
                              {QStringLiteral("0.001m"), QStringLiteral("0.0001m"),
                               QStringLiteral("0.00001m")});
    // Item 1, "0.0001m", agrees with the 4 decimals that FormCreate sets.
    ComboBox1->setCurrentIndex(1);
    Label10 = PlaceText(this, "Label10", QRect(424, 168, 189, 16),
                        QStringLiteral("dodatkowe wykazy wynikowe"), WindowFont(), black);
    // ComboBox2Change relies on this order: 0 for none, 1 for BLH, 2 for PUW, 3 for both.
    ComboBox2 = PlaceComboBox(this, "ComboBox2", QRect(632, 168, 161, 24),
                              {QStringLiteral("bez dodatków"), QStringLiteral("BLH     "),
                               QStringLiteral("PUW_92"), QStringLiteral("BLH oraz  PUW92")});
    // Qt makes the first item current when a box is filled. Clearing the index and setting the
    // text by hand shows the words of item 0 with nothing chosen, so ChosenItem gives -1 here;
    // extra_lists_ gets its matching None from FormCreate.
    ComboBox2->setCurrentIndex(-1);
    ComboBox2->setEditText(QStringLiteral("bez dodatków"));

    GroupBox1 = PlaceGroupBox(this, "GroupBox1", QRect(16, 208, 377, 257),
                              QStringLiteral("ZBIÓR WEJŚCIOWY"));
    RadioButton1 = PlaceListButton(GroupBox1, "RadioButton1", QPoint(56, 32),
                                   QStringLiteral(" XYZ_1989     "));
    RadioButton2 = PlaceListButton(GroupBox1, "RadioButton2", QPoint(56, 112),
                                   QStringLiteral(" XYZ_2005     "));
    RadioButton3 = PlaceListButton(GroupBox1, "RadioButton3", QPoint(56, 192),
                                   QStringLiteral(" XYZ_2000     "));
    // The colours given to Panel1 to Panel6 are those of a list not found; HighlightPresentLists
    // replaces them.
    Panel1 = new ClickPanel(GroupBox1, "Panel1", QRect(16, 32, 33, 49), QString(),
                            platform::ui::clActiveBorder());
    Panel2 = new ClickPanel(GroupBox1, "Panel2", QRect(16, 112, 33, 49), QString(),
                            platform::ui::clInactiveBorder());
    Panel3 = new ClickPanel(GroupBox1, "Panel3", QRect(16, 192, 33, 49), QString(),
                            platform::ui::clActiveBorder());
    Label3 = windows::PlaceAutoSizedText(GroupBox1, "Label3", QPoint(80, 56), kFrameTexts[0],
                                         RegularFont());
    Label4 = windows::PlaceAutoSizedText(GroupBox1, "Label4", QPoint(80, 136), kFrameTexts[1],
                                         RegularFont());
    Label5 = windows::PlaceAutoSizedText(GroupBox1, "Label5", QPoint(72, 216), kFrameTexts[2],
                                         RegularFont());

    GroupBox2 = PlaceGroupBox(this, "GroupBox2", QRect(416, 208, 377, 257),
                              QStringLiteral("ZBIÓR WYNIKOWY"));
    RadioButton4 = PlaceListButton(GroupBox2, "RadioButton4", QPoint(64, 32),
                                   QStringLiteral(" XYZ_1989.1   "));
    RadioButton5 = PlaceListButton(GroupBox2, "RadioButton5", QPoint(64, 112),
                                   QStringLiteral(" XYZ_2005.1   "));
    RadioButton6 = PlaceListButton(GroupBox2, "RadioButton6", QPoint(64, 192),
                                   QStringLiteral(" XYZ_2000.1     "));
    Panel4 = new ClickPanel(GroupBox2, "Panel4", QRect(24, 32, 33, 49), QString(),
                            platform::ui::clInactiveBorder());
    Panel5 = new ClickPanel(GroupBox2, "Panel5", QRect(24, 112, 33, 49), QString(),
                            platform::ui::clInactiveBorder());
    Panel6 = new ClickPanel(GroupBox2, "Panel6", QRect(24, 192, 33, 49), QString(),
                            platform::ui::clInactiveBorder());
    // The label numbers do not follow the rows here: Label7 belongs to the first row and Label6 to
    // the second.
    Label7 = windows::PlaceAutoSizedText(GroupBox2, "Label7", QPoint(80, 56), kFrameTexts[0],
                                         RegularFont());
    Label6 = windows::PlaceAutoSizedText(GroupBox2, "Label6", QPoint(80, 136), kFrameTexts[1],
                                         RegularFont());
    Label8 = windows::PlaceAutoSizedText(GroupBox2, "Label8", QPoint(80, 216), kFrameTexts[2],
                                         RegularFont());

    const QFont extra_font = FontWithPixelHeight(QStringLiteral("Arial"), 11, true);
    // `list` is a zero-based index into kPanelLists, one less than the panel number: Panel7 takes
    // 6, "BLH_1989". The caption thus comes from the same entry that a click opens. The explicit
    // hide() keeps the panel from appearing together with its parent; ComboBox2Change shows it
    // when its kind of list is chosen.
    auto extra_panel = [&](QWidget* parent, const char* name, const QRect& geometry, int list) {
        auto* panel = new ClickPanel(parent, name, geometry,
                                     QString::fromLatin1(kPanelLists[list]), white);
        panel->setFont(extra_font);
        panel->hide();
        return panel;
    };
    Panel7 = extra_panel(GroupBox2, "Panel7", QRect(216, 16, 73, 33), 6);
    Panel8 = extra_panel(GroupBox2, "Panel8", QRect(216, 96, 73, 33), 7);
    Panel9 = extra_panel(GroupBox2, "Panel9", QRect(216, 176, 73, 33), 8);
    Panel10 = extra_panel(GroupBox2, "Panel10", QRect(296, 16, 73, 33), 9);
    // Panel12, next, is placed in window coordinates: 416 + 296 = 712 across and 208 + 176 = 384
    // down, from the corner of GroupBox2. It has to be created after GroupBox2, as Qt stacks later
    // siblings on top and the box covers that place.
    Panel11 = extra_panel(GroupBox2, "Panel11", QRect(296, 96, 73, 33), 10);
    // On the window itself, where the third row of the column in GroupBox2 would be.
    Panel12 = extra_panel(this, "Panel12", QRect(712, 384, 73, 33), 11);

    BitBtn1 = windows::PlaceButton(this, "BitBtn1", QRect(304, 480, 193, 41),
                                   QStringLiteral("OBLICZAJ"),
                                   QPixmap(QStringLiteral(":/koordex/obliczaj.png")));
    BitBtn2 = windows::PlaceButton(this, "BitBtn2", QRect(592, 480, 121, 41),
                                   QStringLiteral("   Wyjście =>"));
    // Fills the bottom of the client area: 530 + 37 = 567, the height set above.
    StatusBar1 = windows::PlaceStatusBar(this, "StatusBar1", QRect(0, 530, 808, 37));
}

void TForm1::ConnectHandlers() {
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    // Choosing an item and typing into the box both count as a change.
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, &TForm1::ComboBox2Change);
    // lineEdit() exists only because PlaceComboBox made the box editable. textEdited reports the
    // user's typing but not text set by the program.
    connect(ComboBox2->lineEdit(), &QLineEdit::textEdited, this, &TForm1::ComboBox2Change);
    connect(StaticText8, &ClickPanel::Clicked, this, &TForm1::StaticText8Click);
    connect(Panel1, &ClickPanel::Clicked, this, &TForm1::Panel1Click);
    connect(Panel2, &ClickPanel::Clicked, this, &TForm1::Panel2Click);
    connect(Panel3, &ClickPanel::Clicked, this, &TForm1::Panel3Click);
    connect(Panel4, &ClickPanel::Clicked, this, &TForm1::Panel4Click);
    connect(Panel5, &ClickPanel::Clicked, this, &TForm1::Panel5Click);
    connect(Panel6, &ClickPanel::Clicked, this, &TForm1::Panel6Click);
    connect(Panel7, &ClickPanel::Clicked, this, &TForm1::Panel7Click);
    connect(Panel8, &ClickPanel::Clicked, this, &TForm1::Panel8Click);
    connect(Panel9, &ClickPanel::Clicked, this, &TForm1::Panel9Click);
    connect(Panel10, &ClickPanel::Clicked, this, &TForm1::Panel10Click);
    connect(Panel11, &ClickPanel::Clicked, this, &TForm1::Panel11Click);
    connect(Panel12, &ClickPanel::Clicked, this, &TForm1::Panel12Click);
}

// Needs the controls to exist. It resets the stored precision and additional lists without
// touching the combo boxes, so its values must agree with what CreateControls makes them show.
void TForm1::FormCreate() {
    windows::SetStatusText(StatusBar1, windows::WorkFolderStatusText(work_folder_));
    extra_lists_ = ExtraLists::None;
    output_decimals_ = 4;
    ListPresence presence;
    // Only the six XYZ lists have presence flags. One index serves the name, the flag and the
    // panel: i = 3 is "XYZ_1989.1", shown by Panel4.
    for (int i = 0; i < 6; ++i) {
        presence.present[i] = windows::WorkFolderListExists(work_folder_, kPanelLists[i]);
    }
    HighlightPresentLists(presence);
}

// The flags are replaced as a whole while colours are only added, so a list that has since gone is
// false in Presence() although its panel stays highlighted.
void TForm1::HighlightPresentLists(const ListPresence& presence) {
    presence_ = presence;
    ClickPanel* panels[6] = {Panel1, Panel2, Panel3, Panel4, Panel5, Panel6};
    for (int i = 0; i < 6; ++i) {
        if (presence.present[i]) panels[i]->SetColour(platform::ui::clInfoBk());
    }
}

// Hides all six panels before showing the chosen ones, so that going from item 3 to item 1 leaves
// no PUW panel behind. Item 3 passes through both branches below, and each sets Both. For typed
// text ChosenItem gives -1: the panels stay hidden and extra_lists_ keeps its last value, which
// the next run uses.
void TForm1::ComboBox2Change() {
    ClickPanel* blh[3] = {Panel7, Panel8, Panel9};
    ClickPanel* puw[3] = {Panel10, Panel11, Panel12};
    for (ClickPanel* panel : blh) panel->hide();
    for (ClickPanel* panel : puw) panel->hide();
    const int item = ChosenItem(ComboBox2);
    if (item == 0) extra_lists_ = ExtraLists::None;
    if (item == 1 || item == 3) {
        extra_lists_ = item == 1 ? ExtraLists::Blh : ExtraLists::Both;
        for (ClickPanel* panel : blh) panel->show();
    }
    if (item == 2 || item == 3) {
        extra_lists_ = item == 2 ? ExtraLists::Puw : ExtraLists::Both;
        for (ClickPanel* panel : puw) panel->show();
    }
}

void TForm1::BitBtn1Click() {
    // ComboBox1 has no change handler, so OutputDecimals() follows a new choice only from this
    // click on. Item 2, "0.00001m", gives 5 decimals.
    switch (ChosenItem(ComboBox1)) {
        case 0: output_decimals_ = 3; break;
        case 1: output_decimals_ = 4; break;
        case 2: output_decimals_ = 5; break;
        default: break;  // typed text: the precision stays
    }
    RunSettings settings;
    settings.WorkFolder = work_folder_;
    // Either frame may be None when no button is checked; it is passed on as it is, without a
    // check here.
    settings.InputFrame = CheckedFrame(RadioButton1, RadioButton2, RadioButton3);
    settings.OutputFrame = CheckedFrame(RadioButton4, RadioButton5, RadioButton6);
    settings.OutputDecimals = output_decimals_;
    settings.Extra = extra_lists_;

    RunOutcome outcome;
    try {
        outcome = RunTransformation(settings);
    } catch (const std::exception& failure) {
        // Faults the run does not report itself still reach the user, never silently.
        windows::ShowProgramMessage(
            this, QStringLiteral(" *** OBLICZENIA PRZERWANE: ") + QString::fromUtf8(failure.what()),
            platform::ui::MessageIcon::Error);
        // No outcome exists at this point, so the panels and presence_ stay as they were before
        // the click.
        return;
    }
    // The flags tell the lists as they were when the run began its work.
    const bool worked = outcome.status == Status::Completed ||
                        outcome.status == Status::ListFailure;
    // Both tests are needed: the status must be one of the two above, and the outcome must
    // actually carry flags before they are dereferenced.
    if (worked && outcome.presence) HighlightPresentLists(*outcome.presence);
    const auto icon = outcome.status == Status::ListFailure ? platform::ui::MessageIcon::Error
                                                            : platform::ui::MessageIcon::None;
    // One icon serves every text of the outcome, and the texts appear in the order given; an empty
    // result shows nothing. fromStdString reads them as UTF-8.
    for (const std::string& text : OutcomeMessages(outcome)) {
        windows::ShowProgramMessage(this, QString::fromStdString(text), icon);
    }
}

// Takes the panel number as in the control's name, 1 to 12, and does not check it. Number 7 reads
// entry 6, "BLH_1989".
void TForm1::OpenPanelList(int panel_number) {
    windows::OpenWorkFolderList(work_folder_, kPanelLists[panel_number - 1]);
}

void TForm1::Panel1Click() { OpenPanelList(1); }
void TForm1::Panel2Click() { OpenPanelList(2); }
void TForm1::Panel3Click() { OpenPanelList(3); }
void TForm1::Panel4Click() { OpenPanelList(4); }
void TForm1::Panel5Click() { OpenPanelList(5); }
void TForm1::Panel6Click() { OpenPanelList(6); }
void TForm1::Panel7Click() { OpenPanelList(7); }
void TForm1::Panel8Click() { OpenPanelList(8); }
void TForm1::Panel9Click() { OpenPanelList(9); }
void TForm1::Panel10Click() { OpenPanelList(10); }
void TForm1::Panel11Click() { OpenPanelList(11); }
void TForm1::Panel12Click() { OpenPanelList(12); }

void TForm1::StaticText8Click() {
    windows::OpenHelpWindow(windows::HelpProgram::Transformation);
}

// close() goes through closeEvent, so this button asks the same question as the window's own close
// button and may leave the window open.
void TForm1::BitBtn2Click() { close(); }

void TForm1::closeEvent(QCloseEvent* event) {
    // An event that is not accepted makes Qt keep the window open.
    event->setAccepted(windows::EditorsAllowProgramEnd());
}

}  // namespace etrf::app
