#pragma once
// The help window (Form3, "Pomoc") as data: the same in both programs but for its place on
// the screen and its text.
#include "ui/form.h"

#include <string>
#include <vector>

namespace ui::help {

enum class HelpProgram : std::uint8_t { Quasimod, Koordex };

enum class HelpControl : int {
    Text,  // Memo1: the fixed text on aqua, wrapped at word boundaries
};

const FormSpec& HelpForm(HelpProgram program);

// The fixed text, line by line (every character one that Windows-1250 holds): 234 lines in
// quasimod_2008R, 118 in KOORDEX.
const std::vector<std::string>& HelpText(HelpProgram program);

}  // namespace ui::help
