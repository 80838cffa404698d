#include "ui/editor/editor_form.h"

namespace ui {
namespace {

using Command = EditorCommand;

ToolSpec Gap(int width) {
    ToolSpec tool;
    tool.kind = ToolKind::Gap;
    tool.width = width;
    return tool;
}

ToolSpec Button(std::string_view name, Picture picture, std::string_view hint, Command command,
                int width = 23) {
    ToolSpec tool;
    tool.kind = ToolKind::PictureButton;
    tool.name = name;
    tool.width = width;
    tool.height = 23;
    tool.hint = hint;
    tool.picture = picture;
    tool.command = command;
    return tool;
}

EditorFormSpec MakeListEditorForm() {
    EditorFormSpec form;
    form.name = "Form4";
    form.caption = "Nowy dokument";
    form.outerSize = {642, 531};
    form.clientSize = {634, 500};
    form.font = PixelFont("MS Sans Serif", 10);
    form.background = colours::clBtnFace;
    form.icon = Picture::EditorIcon;
    form.stayOnTop = true;
    form.toolBarHeight = 29;

    ToolSpec trackBar;
    trackBar.kind = ToolKind::TrackBar;
    trackBar.name = "TrackBar1";
    trackBar.width = 150;
    trackBar.height = 25;
    ToolSpec sizeBox;
    sizeBox.kind = ToolKind::SizeBox;
    sizeBox.name = "Edit1";
    sizeBox.width = 22;
    sizeBox.height = 21;
    ToolSpec close;
    close.kind = ToolKind::TextButton;
    close.name = "SpeedButton12";
    close.width = 106;
    close.height = 23;
    close.command = Command::Close;
    close.caption = "ZAMKNIJ";
    Font system = PixelFont("System", 11, true);
    system.characterSet = CharacterSet::CentralEuropean;
    close.font = system;

    form.tools = {
        Gap(8),
        Button("SpeedButton4", Picture::ToolNewFile, "Nowy plik", Command::New),
        Gap(8),
        Button("SpeedButton3", Picture::ToolOpenFile, "Otwórz zbiór", Command::Open),
        Button("SpeedButton1", Picture::ToolSaveFile, "Zapisz plik", Command::Save),
        Gap(8),
        Button("SpeedButton2", Picture::ToolPrint, "Drukuj plik", Command::Print),
        Gap(8),
        Button("SpeedButton5", Picture::ToolFind, "Szukaj ciągu znaków", Command::Find),
        Gap(8),
        Button("SpeedButton8", Picture::ToolCut, "Wytnij zaznaczony tekst", Command::Cut),
        Button("SpeedButton9", Picture::ToolCopy, "Kopiuj do schowka", Command::Copy),
        Button("SpeedButton10", Picture::ToolPaste, "Wklej ze schowka", Command::Paste),
        Gap(8),
        Button("SpeedButton7", Picture::ToolUndo, "Cofanie o 1 krok", Command::UndoAndMark),
        Gap(18),
        Button("SpeedButton6", Picture::ToolBold, "font = [ Bold ]", Command::BoldToggle),
        trackBar,
        sizeBox,
        Button("SpeedButton11", Picture::ToolFontDialog, "font [do druku]", Command::FontDialog,
               25),
        Gap(18),
        close,
    };

    form.menus = {
        {"Plik1",
         "Plik",
         {{"Nowy1", "&Nowy", Command::New},
          {"Otwrz1", "&Otwórz...", Command::Open},
          {"Zapisz1", "&Zapisz", Command::Save},
          {"Zapiszjako1", "Zapisz &jako...", Command::SaveAs},
          {"Drukuj1", "&Drukuj...", Command::Print},
          {"Wyjcie1", "W&yjście", Command::Close}}},
        {"Edycja1",
         "Edycja",
         {{"Cofnij1", "Cofnij", Command::UndoAndMark},
          {"Wytnij1", "&Wytnij", Command::Cut},
          {"Kopiuj1", "&Kopiuj", Command::Copy},
          {"Wklej1", "Wkl&ej", Command::Paste}}},
        {"Znajd1", "Znajdź", {{"Znajd2", "Znajdź...", Command::Find}}},
    };
    form.popup = {"PopupMenu1",
                  "",
                  {{"Cofnij2", "Cofnij", Command::Undo},
                   {"Wytnij2", "Wytnij", Command::Cut},
                   {"Kopiuj2", "Kopiuj", Command::Copy},
                   {"Wklej2", "Wklej", Command::Paste}}};
    form.textName = "Memo1";
    form.trackBar = {5, 20, 8, 3, 11};
    form.sizeBoxText = "8";
    form.displayFont = {PointFont("Courier New", 8), colours::clWindowText};
    form.fontDialogStart = {PointFont("MS Sans Serif", 8), colours::clWindowText};
    return form;
}

}  // namespace

const EditorFormSpec& ListEditorForm() {
    static const EditorFormSpec kForm = MakeListEditorForm();
    return kForm;
}

}  // namespace ui
