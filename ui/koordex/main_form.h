#pragma once
// The main window of KOORDEX (Form1) as data.
#include "ui/form.h"

#include <string_view>

namespace ui::koordex {

enum class MainControl : int {
    AxisTriads,       // Image2
    Title,            // StaticText5
    Purpose,          // StaticText4
    PurposeFrames,    // Label2: between the ETRF frames of ETRS89
    PurposeNetworks,  // Label1: realised by the networks and ASG-EUPOS
    Info,             // StaticText8: opens the help
    PrecisionLabel,   // Label9
    Precision,        // ComboBox1
    ExtraListsLabel,  // Label10
    ExtraLists,       // ComboBox2
    InputGroup,       // GroupBox1
    Input1989,        // RadioButton1
    Input2005,        // RadioButton2
    Input2000,        // RadioButton3
    InputList1989,    // Panel1
    InputList2005,    // Panel2
    InputList2000,    // Panel3
    InputText1989,    // Label3
    InputText2005,    // Label4
    InputText2000,    // Label5
    OutputGroup,      // GroupBox2
    Output1989,       // RadioButton4
    Output2005,       // RadioButton5
    Output2000,       // RadioButton6
    OutputList1989,   // Panel4
    OutputList2005,   // Panel5
    OutputList2000,   // Panel6
    OutputText1989,   // Label7
    OutputText2005,   // Label6
    OutputText2000,   // Label8
    BlhList1989,      // Panel7
    BlhList2005,      // Panel8
    BlhList2000,      // Panel9
    PuwList1989,      // Panel10
    PuwList2005,      // Panel11
    PuwList2000,      // Panel12
    Run,              // BitBtn1 "OBLICZAJ"
    Exit,             // BitBtn2
    Status,           // StatusBar1
    // The PL-2000 lists, beside the column of the PUW 1992 lists.
    Xy2000List1989,   // Panel13
    Xy2000List2005,   // Panel14
    Xy2000List2000,   // Panel15
    // The form of the input lists, above the left group: its three panels and buttons then
    // name that form's lists.
    InputFormLabel,   // Label11
    InputForm,        // ComboBox3
};

const FormSpec& MainForm();

// The fifteen lists of the window in the order of Panel1 to Panel15: the panel and the name
// it opens. The run writes the BLH lists in lower case; names are matched without regard to
// letter case, so both spellings reach the same file.
using ShownList = PanelList<MainControl>;
inline constexpr ShownList kShownLists[15] = {
    {MainControl::InputList1989, "XYZ_1989"},    {MainControl::InputList2005, "XYZ_2005"},
    {MainControl::InputList2000, "XYZ_2000"},    {MainControl::OutputList1989, "XYZ_1989.1"},
    {MainControl::OutputList2005, "XYZ_2005.1"}, {MainControl::OutputList2000, "XYZ_2000.1"},
    {MainControl::BlhList1989, "BLH_1989"},      {MainControl::BlhList2005, "BLH_2005"},
    {MainControl::BlhList2000, "BLH_2000"},      {MainControl::PuwList1989, "xy92_1989"},
    {MainControl::PuwList2005, "xy92_2005"},     {MainControl::PuwList2000, "xy92_2000"},
    {MainControl::Xy2000List1989, "xy2000_1989"}, {MainControl::Xy2000List2005, "xy2000_2005"},
    {MainControl::Xy2000List2000, "xy2000_2000"},
};

// Items of the precision box (ComboBox1) give 3, 4 and 5 decimals; items of the additional
// lists box (ComboBox2) are none, BLH, PUW 1992, both, then the same four with the PL-2000
// list: item + 4 is item with PL-2000.
inline constexpr int kPrecisionDecimals[3] = {3, 4, 5};
inline constexpr int kFirstPl2000Item = 4;

// The buttons of the left group, whose captions name the chosen form's list of each frame,
// in the order of the frames (ETRF89 first).
inline constexpr MainControl kInputButtons[3] = {MainControl::Input1989, MainControl::Input2005,
                                                 MainControl::Input2000};

}  // namespace ui::koordex
