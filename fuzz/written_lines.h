#pragma once
// The lines of a list a run wrote.
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The lines of `bytes` without their CR LF; a last line without CR LF breaks the property,
// named after `list`.
std::vector<std::string> WrittenLines(const std::string& bytes, std::string_view list);

}  // namespace fuzz
