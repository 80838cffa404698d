#include "fuzz/written_lines.h"

#include "fuzz/fuzz_check.h"

namespace fuzz {

std::vector<std::string> WrittenLines(const std::string& bytes, std::string_view list) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    while (begin < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", begin);
        FUZZ_CHECK(end != std::string::npos, std::string(list) + ": the last line has no CR LF");
        lines.push_back(bytes.substr(begin, end - begin));
        begin = end + 2;
    }
    return lines;
}

}  // namespace fuzz
