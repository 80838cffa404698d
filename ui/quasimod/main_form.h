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
    // The change of datum of normal heights, below the run button in a list area of its own.
    ListArea2,           // Bevel2
    ListBlhN86,          // Panel7
    Task4,               // CheckBox4: Kronstadt'86 -> PL-EVRF2007-NH (unticked at start)
    Task4Text,           // StaticText9
    ListBlhN07_1,        // Panel8
    ListBlhN07,          // Panel9
    Task5,               // CheckBox5: PL-EVRF2007-NH -> Kronstadt'86 (unticked at start)
    Task5Text,           // StaticText10
    ListBlhN86_1,        // Panel10
    // What the position columns of every list hold: a radio group of its own.
    PositionGroup,       // GroupBox1
    PositionGeodetic,    // RadioButton6 "B, L" (chosen at start)
    PositionPl2000,      // RadioButton7 "PL-2000"
    PositionPuw1992,     // RadioButton8 "PUW 1992"
};

// The check box of each task, task 1 first.
inline constexpr MainControl kTaskTicks[5] = {MainControl::Task1, MainControl::Task2,
                                              MainControl::Task3, MainControl::Task4,
                                              MainControl::Task5};

// The result panel of each task, task 1 first.
inline constexpr MainControl kResultPanels[5] = {MainControl::ListBln, MainControl::ListBlhN1,
                                                 MainControl::ListBlhE1, MainControl::ListBlhN07_1,
                                                 MainControl::ListBlhN86_1};

// The radio button of each position kind, in the order of geoid::PositionKind.
inline constexpr MainControl kPositionButtons[3] = {MainControl::PositionGeodetic,
                                                    MainControl::PositionPl2000,
                                                    MainControl::PositionPuw1992};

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

// The ten lists of the window, in the order of Panel1 to Panel10: the panel and the name it
// opens. The run writes "blh_n.1" and "blh_e.1"; list names are matched without regard to
// letter case, so both spellings reach the same file.
using ShownList = PanelList<MainControl>;
inline constexpr ShownList kShownLists[10] = {
    {MainControl::ListBl, "bl"},           {MainControl::ListBlhE, "blh_e"},
    {MainControl::ListBlhN, "blh_n"},      {MainControl::ListBln, "bln"},
    {MainControl::ListBlhN1, "BLH_n.1"},   {MainControl::ListBlhE1, "BLH_e.1"},
    {MainControl::ListBlhN86, "BLH_n86"},  {MainControl::ListBlhN07_1, "BLH_n07.1"},
    {MainControl::ListBlhN07, "BLH_n07"},  {MainControl::ListBlhN86_1, "BLH_n86.1"},
};

}  // namespace ui::quasimod
