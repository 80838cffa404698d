#include "ui/quasimod/main_form.h"

#include "ui/form_parts.h"
#include "ui/map/map_view.h"

namespace ui::quasimod {
namespace {

using C = MainControl;
using colours::clBlack;
using colours::clInfoBk;
using colours::clNavy;
using colours::clWhite;

ControlSpec Text(C role, std::string_view name, Rect rect, std::string_view caption, Font font,
                 Colour foreground, Colour background = Colour::Default()) {
    return MakeText(RoleNumber(role), name, rect, caption, std::move(font), foreground, background);
}

ControlSpec Control(C role, std::string_view name, ControlKind kind, Rect rect,
                    std::string_view caption = {}) {
    return MakeControl(RoleNumber(role), name, kind, rect, caption);
}

ControlSpec ListPanel(C role, std::string_view name, Rect rect, std::string_view caption,
                      bool result) {
    ControlSpec spec = Control(role, name, ControlKind::Panel, rect, caption);
    spec.cursor = Cursor::HandPoint;
    spec.background = colours::clBtnFace;
    if (result) spec.foreground = clNavy;
    return spec;
}

ControlSpec Tick(C role, std::string_view name, Rect rect) {
    ControlSpec spec = Control(role, name, ControlKind::CheckBox, rect);
    spec.checked = true;
    return spec;
}

FormSpec MakeMainForm() {
    FormSpec form;
    form.name = "Form1";
    form.caption = " QUASIMOD_2008R -  program -  wersja  3.0                    "
                   "(c) 2012  autorzy programu";
    form.clientSize = {757, 567};
    form.placement = Placement::At;
    form.position = {260, 174, 0, 0};
    form.font = MainWindowFont();
    form.background = colours::clBtnFace;
    form.icon = Picture::QuasimodIcon;
    form.frame = FrameStyle::FixedMain;

    ControlSpec map = Control(C::ModelMap, "Image2", ControlKind::Picture, {8, 8, 113, 113});
    map.picture = Picture::QuasimodModelMap;
    // Nothing else says that the picture opens the map.
    map.cursor = Cursor::HandPoint;
    map.hint = map::kMapPictureHint;

    ControlSpec info = InfoText(RoleNumber(C::Info), "StaticText8", {8, 128, 114, 26});

    ControlSpec run = Control(C::Run, "BitBtn1", ControlKind::Button, {272, 480, 193, 41},
                              "OBLICZAJ");
    run.picture = Picture::RunGlyph;

    ControlSpec datumKronstadt86 = Control(C::DatumKronstadt86, "RadioButton4",
                                           ControlKind::RadioButton, {590, 135, 102, 17},
                                           "Kronstadt'86");
    datumKronstadt86.checked = true;

    // The list area's frame comes before what lies on it, so that it is drawn beneath.
    form.controls = {
        map,
        TitleText(RoleNumber(C::Title), "StaticText5", {144, 8, 406, 31}, "QUASI - RAVORA  QUASIMOD 2008R "),
        // The models the program carries: name, publisher, licence.
        Text(C::ModelLine, "StaticText4", {144, 48, 241, 20},
             "państwowe modele quasi-geoidy GUGiK:", MainWindowRegularFont(), clNavy),
        Text(C::ModelNames, "Label2", {144, 72, 458, 16},
             "PL-geoid-2011 (Kronstadt'86)  i  PL-geoid-2021 (PL-EVRF2007-NH)",
             MainWindowRegularFont(), clNavy),
        Text(C::ModelLicence, "Label1", {144, 96, 451, 16},
             "licencja CC BY 4.0  -  Derived from work by GUGiK",
             MainWindowRegularFont(), clNavy),
        info,
        Text(C::NormalHeightDatum, "Label3", {136, 136, 424, 16},
             kKronstadt86Texts.normalHeightDatum, MainWindowFont(), clBlack, clInfoBk),
        // The datum's choice right of Label3 and Label4, one above the other and clear of the
        // room both texts take at 144 DPI (bold, whole pixels: 657 and 678 pixels there, to
        // 588 of these pixels); a radio group of its own.
        datumKronstadt86,
        Control(C::DatumEvrf2007, "RadioButton5", ControlKind::RadioButton, {590, 159, 89, 17},
                "EVRF2007"),
        Text(C::FrameQuestion, "Label4", {136, 160, 440, 16},
             "  OKREŚL UKŁAD ODNIESIENIA DLA WYSOKOŚCI ELIPSOIDALNYCH:  ", MainWindowFont(),
             clBlack, clInfoBk),
        Control(C::FrameEtrf89, "RadioButton1", ControlKind::RadioButton, {168, 192, 377, 17},
                "ETRF'1989 (PL)  [ EUVN + EUREF-POL + POLREF ]"),
        Control(C::FrameEtrf2005, "RadioButton2", ControlKind::RadioButton, {168, 216, 369, 17},
                "ETRF'2005  epoka 2008.13  [ ASG-EUPOS - obecny ]  "),
        Control(C::FrameEtrf2000, "RadioButton3", ControlKind::RadioButton, {168, 240, 385, 17},
                "ETRF'2000  epoka 2011.00  [ ASG-EUPOS - proponowany ]  "),
        Control(C::ListArea, "Bevel1", ControlKind::Bevel, {24, 280, 713, 185}),
        Text(C::InputsHeading, "StaticText1", {40, 288, 91, 20}, "  DANE:          ",
             MainWindowFont(), clBlack, clWhite),
        Text(C::ResultsHeading, "StaticText2", {608, 288, 91, 20}, "    WYNIKI:     ",
             MainWindowFont(), clBlack, clWhite),
        ListPanel(C::ListBl, "Panel1", {40, 320, 89, 33}, "BL ", false),
        Tick(C::Task1, "CheckBox1", {136, 328, 25, 17}),
        Text(C::Task1Text, "StaticText3", {248, 328, 210, 20}, "  =>  Obliczenie odstępów  N  =>",
             MainWindowFont(), clBlack),
        ListPanel(C::ListBln, "Panel4", {608, 320, 89, 33}, "BLN", true),
        ListPanel(C::ListBlhE, "Panel2", {40, 368, 89, 33}, "BLH_e", false),
        Tick(C::Task2, "CheckBox2", {136, 376, 25, 17}),
        Text(C::Task2Text, "StaticText6", {200, 376, 322, 20}, kKronstadt86Texts.task2Text,
             MainWindowFont(), clBlack),
        ListPanel(C::ListBlhN1, "Panel5", {608, 368, 89, 33}, "BLH_n.1", true),
        ListPanel(C::ListBlhN, "Panel3", {40, 416, 89, 33}, "BLH_n", false),
        Tick(C::Task3, "CheckBox3", {136, 424, 33, 17}),
        Text(C::Task3Text, "StaticText7", {208, 424, 310, 20}, kKronstadt86Texts.task3Text,
             MainWindowFont(), clBlack),
        ListPanel(C::ListBlhE1, "Panel6", {608, 416, 89, 33}, "BLH_e.1", true),
        run,
        Control(C::Exit, "BitBtn2", ControlKind::Button, {592, 480, 121, 41}, "   Wyjście =>"),
        Control(C::Status, "StatusBar1", ControlKind::StatusBar, {0, 530, 757, 37}),
    };
    return form;
}

}  // namespace

const FormSpec& MainForm() {
    static const FormSpec kForm = MakeMainForm();
    return kForm;
}

}  // namespace ui::quasimod
