#include "test_kit/list_lines.h"

#include <gtest/gtest.h>

namespace test_kit {

std::vector<std::string> ListLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    while (begin < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", begin);
        if (end == std::string::npos) {
            ADD_FAILURE() << "list does not end with CR LF: [" << bytes.substr(begin) << "]";
            lines.push_back(bytes.substr(begin));
            break;
        }
        lines.push_back(bytes.substr(begin, end - begin));
        begin = end + 2;
    }
    return lines;
}

}  // namespace test_kit
