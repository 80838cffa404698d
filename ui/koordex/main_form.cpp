#include "ui/koordex/main_form.h"

#include "etrf/list_kinds.h"
#include "ui/form_parts.h"
#include "ui/map/map_view.h"

namespace ui::koordex {
namespace {

using C = MainControl;
// The parent of a control that lies on the window itself.
constexpr C kOnWindow = static_cast<C>(kWindowRole);
using colours::clBlack;

ControlSpec Control(C role, std::string_view name, ControlKind kind, Rect rect,
                    std::string_view caption = {}, C parent = kOnWindow) {
    return MakeControl(RoleNumber(role), name, kind, rect, caption, RoleNumber(parent));
}

ControlSpec Text(C role, std::string_view name, Rect rect, std::string_view caption, Font font) {
    return MakeText(RoleNumber(role), name, rect, caption, std::move(font), clBlack);
}

// A frame's text inside a group box, as large as its text.
ControlSpec FrameText(C role, std::string_view name, C group, int left, int top,
                      std::string_view caption) {
    ControlSpec spec = Control(role, name, ControlKind::Label, {left, top, 0, 0}, caption, group);
    spec.font = MainWindowRegularFont();
    spec.autoSize = true;
    return spec;
}

ControlSpec ListButton(C role, std::string_view name, C group, int left, int top,
                       std::string_view caption) {
    return Control(role, name, ControlKind::RadioButton, {left, top, 150, 17}, caption, group);
}

ControlSpec XyzPanel(C role, std::string_view name, C group, int left, int top, Colour colour) {
    ControlSpec spec = Control(role, name, ControlKind::Panel, {left, top, 33, 49}, {}, group);
    spec.background = colour;
    spec.cursor = Cursor::HandPoint;
    return spec;
}

ControlSpec ExtraPanel(C role, std::string_view name, C parent, Rect rect,
                       std::string_view caption) {
    ControlSpec spec = Control(role, name, ControlKind::Panel, rect, caption, parent);
    spec.font = PixelFont("Arial", 11, true);
    spec.background = colours::clWhite;
    spec.visible = false;
    spec.cursor = Cursor::HandPoint;
    return spec;
}

ControlSpec Combo(C role, std::string_view name, Rect rect, std::vector<std::string_view> items,
                  int chosen, std::string_view text) {
    ControlSpec spec = Control(role, name, ControlKind::ComboBox, rect, text);
    spec.items = std::move(items);
    spec.chosenItem = chosen;
    return spec;
}

constexpr std::string_view kFrame89 = "[ ETRF'89 / ep. 1989.0  (POLREF,  EUVN) ]";
constexpr std::string_view kFrame2005 = "[ ETRF'2005 / ep. 2008.13  ASG-EUPOS]";
constexpr std::string_view kFrame2000 = " [ ETRF'2000 / ep. 2011.0  (rekomendowany) ]  ";

// The window's items of the input forms, in the order of their rows.
std::vector<std::string_view> InputFormItems() {
    std::vector<std::string_view> items;
    for (const etrf::InputFormChoice& choice : etrf::kInputFormChoices) {
        items.push_back(choice.windowItem);
    }
    return items;
}

FormSpec MakeMainForm() {
    FormSpec form;
    form.name = "Form1";
    form.caption = " KOORDEX   v. 1.0     (11. Czerwiec 2012)"
                   "     transformacje XYZ  ETRF89 - ETRF2000 - ETRF2005";
    // 816 x 601 with the window's frame was the client area 808 x 567; 80 more to the right
    // hold the column of the PL-2000 lists.
    form.clientSize = {888, 567};
    form.placement = Placement::At;
    form.position = {260, 174, 0, 0};
    form.font = MainWindowFont();
    form.background = colours::clBtnFace;
    form.icon = Picture::KoordexIcon;
    form.frame = FrameStyle::FixedMain;

    ControlSpec triads = Control(C::AxisTriads, "Image2", ControlKind::Picture, {8, 8, 113, 97});
    triads.picture = Picture::KoordexAxisTriads;
    // Nothing else says that the picture opens the map.
    triads.cursor = Cursor::HandPoint;
    triads.hint = map::kMapPictureHint;
    ControlSpec run = Control(C::Run, "BitBtn1", ControlKind::Button, {304, 480, 193, 41},
                              "OBLICZAJ");
    run.picture = Picture::RunGlyph;

    form.controls = {
        triads,
        TitleText(RoleNumber(C::Title), "StaticText5", {144, 8, 202, 31}, "KOORDEX "),
        Text(C::Purpose, "StaticText4", {144, 48, 477, 20},
             "PROGRAM TRANSFORMACJI WSPÓŁRZĘDNYCH GEOCENTRYCZNYCH  XYZ ", MainWindowRegularFont()),
        Text(C::PurposeFrames, "Label2", {144, 72, 407, 16},
             "POMIĘDZY RÓŻNYMI UKŁADAMI  ETRF [....]  SYSTEMU  ETRS89   ",
             MainWindowRegularFont()),
        Text(C::PurposeNetworks, "Label1", {144, 96, 558, 16},
             "ZREALIZOWANYMI W POLSCE PRZEZ  OSNOWY PODSTAWOWE  I  STACJE  ASG-EUPOS",
             MainWindowRegularFont()),
        InfoText(RoleNumber(C::Info), "StaticText8", {8, 112, 114, 26}),
        Text(C::PrecisionLabel, "Label9", {424, 136, 159, 16}, "precyzja zapisu wyników",
             MainWindowFont()),
        Combo(C::Precision, "ComboBox1", {632, 128, 161, 24}, {"0.001m", "0.0001m", "0.00001m"},
              1, "0.0001m"),
        Text(C::ExtraListsLabel, "Label10", {424, 168, 189, 16}, "dodatkowe wykazy wynikowe",
             MainWindowFont()),
        Combo(C::ExtraLists, "ComboBox2", {632, 168, 161, 24},
              {"bez dodatków", "BLH     ", "PUW_92", "BLH oraz  PUW92", "PL-2000",
               "BLH + PL-2000", "PUW92 + PL-2000", "wszystkie trzy"},
              -1, "bez dodatków"),

        Text(C::InputFormLabel, "Label11", {16, 168, 209, 16}, "postać zbioru wejściowego",
             MainWindowFont()),
        Combo(C::InputForm, "ComboBox3", {232, 168, 161, 24}, InputFormItems(), 0, "XYZ"),

        Control(C::InputGroup, "GroupBox1", ControlKind::GroupBox, {16, 208, 377, 257},
                "ZBIÓR WEJŚCIOWY"),
        ListButton(C::Input1989, "RadioButton1", C::InputGroup, 56, 32, " XYZ_1989     "),
        ListButton(C::Input2005, "RadioButton2", C::InputGroup, 56, 112, " XYZ_2005     "),
        ListButton(C::Input2000, "RadioButton3", C::InputGroup, 56, 192, " XYZ_2000     "),
        XyzPanel(C::InputList1989, "Panel1", C::InputGroup, 16, 32, colours::clActiveBorder),
        XyzPanel(C::InputList2005, "Panel2", C::InputGroup, 16, 112, colours::clInactiveBorder),
        XyzPanel(C::InputList2000, "Panel3", C::InputGroup, 16, 192, colours::clActiveBorder),
        FrameText(C::InputText1989, "Label3", C::InputGroup, 80, 56, kFrame89),
        FrameText(C::InputText2005, "Label4", C::InputGroup, 80, 136, kFrame2005),
        FrameText(C::InputText2000, "Label5", C::InputGroup, 72, 216, kFrame2000),

        Control(C::OutputGroup, "GroupBox2", ControlKind::GroupBox, {416, 208, 377, 257},
                "ZBIÓR WYNIKOWY"),
        ListButton(C::Output1989, "RadioButton4", C::OutputGroup, 64, 32, " XYZ_1989.1   "),
        ListButton(C::Output2005, "RadioButton5", C::OutputGroup, 64, 112, " XYZ_2005.1   "),
        ListButton(C::Output2000, "RadioButton6", C::OutputGroup, 64, 192, " XYZ_2000.1     "),
        XyzPanel(C::OutputList1989, "Panel4", C::OutputGroup, 24, 32, colours::clInactiveBorder),
        XyzPanel(C::OutputList2005, "Panel5", C::OutputGroup, 24, 112, colours::clInactiveBorder),
        XyzPanel(C::OutputList2000, "Panel6", C::OutputGroup, 24, 192, colours::clInactiveBorder),
        FrameText(C::OutputText1989, "Label7", C::OutputGroup, 80, 56, kFrame89),
        FrameText(C::OutputText2005, "Label6", C::OutputGroup, 80, 136, kFrame2005),
        FrameText(C::OutputText2000, "Label8", C::OutputGroup, 80, 216, kFrame2000),
        ExtraPanel(C::BlhList1989, "Panel7", C::OutputGroup, {216, 16, 73, 33}, "BLH_1989"),
        ExtraPanel(C::BlhList2005, "Panel8", C::OutputGroup, {216, 96, 73, 33}, "BLH_2005"),
        ExtraPanel(C::BlhList2000, "Panel9", C::OutputGroup, {216, 176, 73, 33}, "BLH_2000"),
        ExtraPanel(C::PuwList1989, "Panel10", C::OutputGroup, {296, 16, 73, 33}, "xy92_1989"),
        ExtraPanel(C::PuwList2005, "Panel11", C::OutputGroup, {296, 96, 73, 33}, "xy92_2005"),
        // On the window itself, where the third row of the column in GroupBox2 would be.
        ExtraPanel(C::PuwList2000, "Panel12", kOnWindow, {712, 384, 73, 33}, "xy92_2000"),
        // The PL-2000 lists in a column of their own right of GroupBox2, on the rows of the
        // three frames.
        ExtraPanel(C::Xy2000List1989, "Panel13", kOnWindow, {800, 224, 81, 33}, "xy2000_1989"),
        ExtraPanel(C::Xy2000List2005, "Panel14", kOnWindow, {800, 304, 81, 33}, "xy2000_2005"),
        ExtraPanel(C::Xy2000List2000, "Panel15", kOnWindow, {800, 384, 81, 33}, "xy2000_2000"),

        run,
        Control(C::Exit, "BitBtn2", ControlKind::Button, {592, 480, 121, 41}, "   Wyjście =>"),
        Control(C::Status, "StatusBar1", ControlKind::StatusBar, {0, 530, 888, 37}),
    };
    return form;
}

}  // namespace

const FormSpec& MainForm() {
    static const FormSpec kForm = MakeMainForm();
    return kForm;
}

}  // namespace ui::koordex
