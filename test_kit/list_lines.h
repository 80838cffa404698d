#pragma once
// The lines of a written list, which ends every line with CR LF.
#include <string>
#include <vector>

namespace test_kit {

// The lines of `bytes` without their CR LF; fails the test (and keeps the rest as the last
// line) when a line does not end with CR LF.
std::vector<std::string> ListLines(const std::string& bytes);

}  // namespace test_kit
