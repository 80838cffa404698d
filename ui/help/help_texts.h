#pragma once
// The two fixed help texts, line by line (UTF-8).
#include <string>
#include <vector>

namespace ui::help {

std::vector<std::string> QuasimodHelpLines();  // 277 lines
std::vector<std::string> KoordexHelpLines();   // 118 lines

}  // namespace ui::help
