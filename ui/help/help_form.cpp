#include "ui/help/help_form.h"

#include "ui/help/help_texts.h"

namespace ui::help {
namespace {

FormSpec MakeHelpForm(HelpProgram program) {
    FormSpec form;
    form.name = "Form3";
    form.caption = "Pomoc";
    form.clientSize = {577, 348};
    form.placement = Placement::At;
    form.position = program == HelpProgram::Quasimod ? Rect{192, 107, 0, 0} : Rect{196, 208, 0, 0};
    form.font = PixelFont("MS Sans Serif", 11);
    form.background = colours::clBtnFace;
    form.frame = FrameStyle::FixedDialog;

    ControlSpec text;
    text.role = RoleNumber(HelpControl::Text);
    text.name = "Memo1";
    text.kind = ControlKind::Memo;
    text.rect = {0, 0, 577, 348};
    Font courier = PixelFont("Courier New", 11);
    courier.characterSet = CharacterSet::CentralEuropean;
    text.font = courier;
    text.foreground = colours::clWindowText;
    text.background = colours::clAqua;
    form.controls = {text};
    return form;
}

}  // namespace

const FormSpec& HelpForm(HelpProgram program) {
    static const FormSpec kQuasimod = MakeHelpForm(HelpProgram::Quasimod);
    static const FormSpec kKoordex = MakeHelpForm(HelpProgram::Koordex);
    return program == HelpProgram::Quasimod ? kQuasimod : kKoordex;
}

const std::vector<std::string>& HelpText(HelpProgram program) {
    static const std::vector<std::string> kQuasimod = QuasimodHelpLines();
    static const std::vector<std::string> kKoordex = KoordexHelpLines();
    return program == HelpProgram::Quasimod ? kQuasimod : kKoordex;
}

}  // namespace ui::help
