#include "test_kit/folder_snapshot.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace test_kit {
namespace fs = std::filesystem;

std::vector<std::string> FolderSnapshot(const std::string& folder) {
    std::vector<std::string> entries;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        std::string what;
        if (entry.is_symlink()) what = "<link to " + fs::read_symlink(entry.path()).string() + ">";
        else if (entry.is_directory()) what = "<folder>";
        else if (entry.is_fifo()) what = "<pipe>";
        else if (entry.is_socket()) what = "<socket>";
        else if (!entry.is_regular_file()) what = "<device>";
        else {
            std::ifstream in(entry.path(), std::ios::binary);
            what = in ? std::string(std::istreambuf_iterator<char>(in), {}) : "<unreadable>";
        }
        entries.push_back(name + "=" + what);
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

}  // namespace test_kit
