#include "geoid/app/unit1_main_window.h"

#include "geoid/app/unit2_progress_window.h"
#include "platform/ui/original_look.h"
#include "windows/program_window_parts.h"
#include "windows/unit3_help_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

namespace geoid::app {

namespace {

using windows::ClickPanel;
using windows::PlaceText;

QFont WindowFont() { return windows::MainWindowFont(); }
QFont RegularFont() { return windows::MainWindowRegularFont(); }

// The six lists of the window: panel caption and the name the panel opens. The run writes
// "blh_n.1" and "blh_e.1"; the lookup ignores letter case, so both reach the same file.
struct ShownList {
    const char* caption;
    const char* name;
};
constexpr ShownList kShownLists[6] = {
    {"BL ", "bl"},         {"BLH_e", "blh_e"},     {"BLH_n", "blh_n"},
    {"BLN", "bln"},        {"BLH_n.1", "BLH_n.1"}, {"BLH_e.1", "BLH_e.1"},
};

QCheckBox* PlaceTick(QWidget* parent, const char* name, const QRect& geometry) {
    auto* box = windows::PlaceControl<QCheckBox>(name, geometry, parent);
    box->setChecked(true);
    return box;
}

QRadioButton* PlaceFrameButton(QWidget* parent, const char* name, const QRect& geometry,
                               const QString& caption) {
    return windows::PlaceControl<QRadioButton>(name, geometry, caption, parent);
}

}  // namespace

TForm1::TForm1(std::string work_folder, QWidget* parent)
    : QWidget(parent), work_folder_(std::move(work_folder)) {
    CreateControls();
    ConnectHandlers();
    FormCreate();
}

void TForm1::CreateControls() {
    windows::SetUpMainWindow(this,
                             QStringLiteral(" QUASIMOD_2008R -  program -  wersja  3.0") +
                                 QStringLiteral("                    ") +
                                 QStringLiteral("(c) 2012  autorzy programu"),
                             QStringLiteral(":/quasimod/icon.png"), QSize(757, 567));

    const QColor black = platform::ui::clBlack();
    const QColor navy = platform::ui::clNavy();
    const QColor info = platform::ui::clInfoBk();
    const QColor white = platform::ui::clWhite();
    const QColor face_colour = platform::ui::clBtnFace();

    Image2 = windows::PlacePicture(this, "Image2", QRect(8, 8, 113, 113),
                                   QPixmap(QStringLiteral(":/quasimod/Image2.jpg")));
    StaticText5 = windows::PlaceTitleText(this, "StaticText5", QRect(144, 8, 406, 31),
                                          QStringLiteral("QUASI - RAVORA  QUASIMOD 2008R "));
    StaticText4 = PlaceText(this, "StaticText4", QRect(144, 48, 241, 20),
                            QStringLiteral("oparta na modelu globalnym EGM-2008  "), RegularFont(),
                            navy);
    Label2 = PlaceText(this, "Label2", QRect(144, 72, 458, 16),
                       QStringLiteral("http://earth-info.nga.mil/GandG/wgs84/gravitymod/egm2008/"),
                       RegularFont(), navy);
    Label1 = PlaceText(
        this, "Label1", QRect(144, 96, 451, 16),
        QStringLiteral("i polskich osnowach satelitarno - niwelacyjnych EUVN + stacje ASG-EUPOS "),
        RegularFont(), navy);

    StaticText8 = windows::PlaceInfoText(this, "StaticText8", QRect(8, 128, 114, 26));

    Label3 = PlaceText(
        this, "Label3", QRect(136, 136, 424, 16),
        QStringLiteral("  UKŁAD ODNIESIENIA WYSOKOŚCI NORMALNYCH:  Kronstadt ' 86  "),
        WindowFont(), black, info);
    Label4 = PlaceText(
        this, "Label4", QRect(136, 160, 440, 16),
        QStringLiteral("  OKREŚL UKŁAD ODNIESIENIA DLA WYSOKOŚCI ELIPSOIDALNYCH:  "),
        WindowFont(), black, info);

    RadioButton1 = PlaceFrameButton(this, "RadioButton1", QRect(168, 192, 377, 17),
                                    QStringLiteral("ETRF'1989 (PL)  [ EUVN + EUREF-POL + POLREF ]"));
    RadioButton2 = PlaceFrameButton(
        this, "RadioButton2", QRect(168, 216, 369, 17),
        QStringLiteral("ETRF'2005  epoka 2008.13  [ ASG-EUPOS - obecny ]  "));
    RadioButton3 = PlaceFrameButton(
        this, "RadioButton3", QRect(168, 240, 385, 17),
        QStringLiteral("ETRF'2000  epoka 2011.00  [ ASG-EUPOS - proponowany ]  "));

    // Made first, so that everything of the list area lies on it.
    Bevel1 = windows::PlaceControl<QFrame>("Bevel1", QRect(24, 280, 713, 185), this);
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Raised);

    StaticText1 = PlaceText(this, "StaticText1", QRect(40, 288, 91, 20),
                            QStringLiteral("  DANE:          "), WindowFont(), black, white);
    StaticText2 = PlaceText(this, "StaticText2", QRect(608, 288, 91, 20),
                            QStringLiteral("    WYNIKI:     "), WindowFont(), black, white);

    ClickPanel** panels[6] = {&Panel1, &Panel2, &Panel3, &Panel4, &Panel5, &Panel6};
    const char* panel_names[6] = {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel6"};
    for (int i = 0; i < 6; ++i) {
        const int row = i % 3;
        const int left = i < 3 ? 40 : 608;
        *panels[i] = new ClickPanel(this, panel_names[i], QRect(left, 320 + 48 * row, 89, 33),
                                    QString::fromLatin1(kShownLists[i].caption), face_colour);
        if (i >= 3) {
            QPalette navy_text = (*panels[i])->palette();
            navy_text.setColor(QPalette::WindowText, navy);
            (*panels[i])->setPalette(navy_text);
        }
    }

    CheckBox1 = PlaceTick(this, "CheckBox1", QRect(136, 328, 25, 17));
    CheckBox2 = PlaceTick(this, "CheckBox2", QRect(136, 376, 25, 17));
    CheckBox3 = PlaceTick(this, "CheckBox3", QRect(136, 424, 33, 17));

    StaticText3 = PlaceText(this, "StaticText3", QRect(248, 328, 210, 20),
                            QStringLiteral("  =>  Obliczenie odstępów  N  =>"), WindowFont(), black);
    StaticText6 = PlaceText(
        this, "StaticText6", QRect(200, 376, 322, 20),
        QStringLiteral("      H elipsoidalne =>  H normalne [ Kronstadt '86 ]"), WindowFont(),
        black);
    StaticText7 = PlaceText(
        this, "StaticText7", QRect(208, 424, 310, 20),
        QStringLiteral("  H normalne [ Kronstadt '86 ]  =>  H elipsoidalne"), WindowFont(),
        black);

    BitBtn1 = windows::PlaceButton(this, "BitBtn1", QRect(272, 480, 193, 41),
                                   QStringLiteral("OBLICZAJ"),
                                   QPixmap(QStringLiteral(":/quasimod/obliczaj.png")));
    BitBtn2 = windows::PlaceButton(this, "BitBtn2", QRect(592, 480, 121, 41),
                                   QStringLiteral("   Wyjście =>"));
    StatusBar1 = windows::PlaceStatusBar(this, "StatusBar1", QRect(0, 530, 757, 37));
}

void TForm1::ConnectHandlers() {
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButton1Click();
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButton2Click();
    });
    connect(RadioButton3, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RadioButton3Click();
    });
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    connect(Panel1, &ClickPanel::Clicked, this, &TForm1::Panel1Click);
    connect(Panel2, &ClickPanel::Clicked, this, &TForm1::Panel2Click);
    connect(Panel3, &ClickPanel::Clicked, this, &TForm1::Panel3Click);
    connect(Panel4, &ClickPanel::Clicked, this, &TForm1::Panel4Click);
    connect(Panel5, &ClickPanel::Clicked, this, &TForm1::Panel5Click);
    connect(Panel6, &ClickPanel::Clicked, this, &TForm1::Panel6Click);
    connect(StaticText8, &ClickPanel::Clicked, this, &TForm1::StaticText8Click);
}

void TForm1::FormCreate() {
    windows::SetStatusText(StatusBar1, windows::WorkFolderStatusText(work_folder_));
    ClickPanel* panels[6] = {Panel1, Panel2, Panel3, Panel4, Panel5, Panel6};
    for (int i = 0; i < 6; ++i) {
        if (windows::WorkFolderListExists(work_folder_, kShownLists[i].name)) {
            panels[i]->SetColour(platform::ui::clInfoBk());
        }
    }
}

TaskTicks TForm1::Ticks() const {
    return {CheckBox1->isChecked(), CheckBox2->isChecked(), CheckBox3->isChecked()};
}

void TForm1::HighlightResultPanel(HeightTask task) {
    ClickPanel* result_panels[3] = {Panel4, Panel5, Panel6};
    result_panels[TaskIndex(task)]->SetColour(platform::ui::clInfoBk());
}

void TForm1::RadioButton1Click() { reference_frame_ = geodesy::ReferenceFrame::Etrf89; }
void TForm1::RadioButton2Click() { reference_frame_ = geodesy::ReferenceFrame::Etrf2005; }
void TForm1::RadioButton3Click() { reference_frame_ = geodesy::ReferenceFrame::Etrf2000; }

void TForm1::BitBtn1Click() {
    if (!RadioButton1->isChecked() && !RadioButton2->isChecked() && !RadioButton3->isChecked()) {
        windows::ShowProgramMessage(this,
                                    QStringLiteral(" ALE WYBIERZ NAJPIERW UKLAD ODNIESIENIA "));
        return;
    }
    StartGeoidRun(work_folder_, reference_frame_);
}

void TForm1::StartGeoidRun(const std::string& work_folder, geodesy::ReferenceFrame frame) {
    latest_request_ = GeoidRunRequest{work_folder, frame};
    QGuiApplication::setApplicationDisplayName(QStringLiteral("RAVORA"));
    auto* progress = new TForm2(*this);
    progress->show();
}

void TForm1::Panel1Click() { windows::OpenWorkFolderList(work_folder_, kShownLists[0].name); }
void TForm1::Panel2Click() { windows::OpenWorkFolderList(work_folder_, kShownLists[1].name); }
void TForm1::Panel3Click() { windows::OpenWorkFolderList(work_folder_, kShownLists[2].name); }
void TForm1::Panel4Click() { windows::OpenWorkFolderList(work_folder_, kShownLists[3].name); }
void TForm1::Panel5Click() { windows::OpenWorkFolderList(work_folder_, kShownLists[4].name); }
void TForm1::Panel6Click() { windows::OpenWorkFolderList(work_folder_, kShownLists[5].name); }

void TForm1::StaticText8Click() { windows::OpenHelpWindow(windows::HelpProgram::Quasigeoid); }

void TForm1::BitBtn2Click() { close(); }

void TForm1::closeEvent(QCloseEvent* event) {
    event->setAccepted(windows::EditorsAllowProgramEnd());
}

}  // namespace geoid::app
