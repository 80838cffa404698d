#pragma once
// The main window of quasimod_2008R (Form1) as data.
#include "ui/form.h"

namespace ui::quasimod {

enum class MainControl : int {
    ModelMap,            // Image2
    Title,               // StaticText5
    ModelLine,           // StaticText4
    ModelNames,          // Label2: the two national models
    ModelLicence,        // Label1: their licence and credit
    Info,                // StaticText8: opens the help
    NormalHeightDatum,   // Label3
    FrameQuestion,       // Label4
    FrameEtrf89,         // RadioButton1
    FrameEtrf2005,       // RadioButton2
    FrameEtrf2000,       // RadioButton3
    ListArea,            // Bevel1
    InputsHeading,       // StaticText1
    ResultsHeading,      // StaticText2
    ListBl,              // Panel1
    Task1,               // CheckBox1
    Task1Text,           // StaticText3
    ListBln,             // Panel4
    ListBlhE,            // Panel2
    Task2,               // CheckBox2
    Task2Text,           // StaticText6
    ListBlhN1,           // Panel5
    ListBlhN,            // Panel3
    Task3,               // CheckBox3
    Task3Text,           // StaticText7
    ListBlhE1,           // Panel6
    Run,                 // BitBtn1 "OBLICZAJ"
    Exit,                // BitBtn2
    Status,              // StatusBar1
    DatumKronstadt86,    // RadioButton4: normal heights in Kronstadt'86 (chosen at start)
    DatumEvrf2007,       // RadioButton5: normal heights in PL-EVRF2007-NH
};

const FormSpec& MainForm();

// The texts that name the datum of the normal heights: Label3, StaticText6 and StaticText7.
// Kronstadt'86's are the window's captions at start.
struct DatumTexts {
    std::string_view normalHeightDatum;  // Label3
    std::string_view task2Text;          // StaticText6
    std::string_view task3Text;          // StaticText7
};
inline constexpr DatumTexts kKronstadt86Texts = {
    "  UKŁAD ODNIESIENIA WYSOKOŚCI NORMALNYCH:  Kronstadt ' 86  ",
    "      H elipsoidalne =>  H normalne [ Kronstadt '86 ]",
    "  H normalne [ Kronstadt '86 ]  =>  H elipsoidalne",
};
inline constexpr DatumTexts kEvrf2007Texts = {
    "  UKŁAD ODNIESIENIA WYSOKOŚCI NORMALNYCH:  EVRF 2007  ",
    "      H elipsoidalne =>  H normalne [ EVRF 2007 ]",
    "  H normalne [ EVRF 2007 ]  =>  H elipsoidalne",
};

// The six lists of the window, in the order of Panel1 to Panel6: the panel and the name it
// opens. The run writes "blh_n.1" and "blh_e.1"; list names are matched without regard to
// letter case, so both spellings reach the same file.
using ShownList = PanelList<MainControl>;
inline constexpr ShownList kShownLists[6] = {
    {MainControl::ListBl, "bl"},         {MainControl::ListBlhE, "blh_e"},
    {MainControl::ListBlhN, "blh_n"},    {MainControl::ListBln, "bln"},
    {MainControl::ListBlhN1, "BLH_n.1"}, {MainControl::ListBlhE1, "BLH_e.1"},
};

}  // namespace ui::quasimod
