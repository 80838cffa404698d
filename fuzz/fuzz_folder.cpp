#include "fuzz/fuzz_folder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include <unistd.h>

namespace fuzz {

namespace fs = std::filesystem;

namespace {
std::vector<std::string>& LiveFolders() {
    static std::vector<std::string> folders;
    return folders;
}

std::string BaseFolder() {
    std::error_code error;
    if (fs::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
    const char* tmp = std::getenv("TMPDIR");
    return tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
}
}  // namespace

FuzzFolder::FuzzFolder() {
    std::string pattern = BaseFolder() + "/lists-fuzz-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    LiveFolders().push_back(path_);
}

FuzzFolder::~FuzzFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void FuzzFolder::Clear() const {
    for (const auto& entry : fs::directory_iterator(path_)) fs::remove_all(entry.path());
}

void FuzzFolder::Put(std::string_view name, std::string_view bytes) const {
    std::ofstream out(*this / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) throw std::runtime_error("cannot write " + (*this / name));
}

std::optional<std::string> FuzzFolder::Read(std::string_view name) const {
    std::ifstream in(*this / name, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> FuzzFolder::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void RemoveAllFuzzFolders() noexcept {
    for (const std::string& path : LiveFolders()) {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
}

int OpenDescriptorCount() {
    int count = 0;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        (void)entry;
        ++count;
    }
    return count;
}

}  // namespace fuzz
