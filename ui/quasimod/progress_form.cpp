#include "ui/quasimod/progress_form.h"

namespace ui::quasimod {
namespace {

FormSpec MakeProgressForm() {
    FormSpec form;
    form.name = "Form2";
    form.caption = "Czytanie geoidy";
    form.clientSize = {215, 46};
    form.placement = Placement::ScreenCentre;
    form.font = PixelFont("MS Sans Serif", 11);
    form.background = colours::clBtnFace;
    form.frame = FrameStyle::FixedDialog;
    // Above the editors, which stay on top of the program's other windows: an editor left
    // open must not hide the window whose OK starts the run.
    form.stayOnTop = true;

    ControlSpec gauge;
    gauge.role = RoleNumber(ProgressControl::Gauge);
    gauge.name = "Gauge1";
    gauge.kind = ControlKind::Gauge;
    gauge.rect = {0, 0, 215, 20};

    ControlSpec note;
    note.role = RoleNumber(ProgressControl::Note);
    note.name = "Label1";
    note.kind = ControlKind::Label;
    note.rect = {8, 26, 50, 13};

    ControlSpec ok;
    ok.role = RoleNumber(ProgressControl::Ok);
    ok.name = "Button1";
    ok.kind = ControlKind::Button;
    ok.rect = {70, 22, 75, 23};
    ok.caption = "OK";
    ok.defaultButton = true;

    form.controls = {gauge, note, ok};
    return form;
}

}  // namespace

const FormSpec& ProgressForm() {
    static const FormSpec kForm = MakeProgressForm();
    return kForm;
}

}  // namespace ui::quasimod
