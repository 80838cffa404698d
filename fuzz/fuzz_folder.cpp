/*
 * Gives a fuzzer process private folders for its lists and cleans up after processes that ended
 * without doing so. The constructor picks a base folder, sweeps it, makes a uniquely named folder
 * and notes its path in a list shared by the process. The file methods work directly in that
 * folder, and RemoveAllFuzzFolders goes through the shared list when destructors will not run.
 */
#include "fuzz/fuzz_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include <signal.h>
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

// libFuzzer ends a process without running static destructors: the folders of processes
// that are gone are removed by the next one. The name carries the process id.
void RemoveFoldersOfEndedProcesses(const std::string& base) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(base, error)) {
        const std::string name = entry.path().filename().string();
        const std::string prefix = "lists-fuzz-";
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
        // Signal 0 only asks whether the process exists. A live process of another user fails with
        // EPERM, so only ESRCH means gone. A name without a number gives pid 0, which kill would
        // take as the caller's own process group.
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            fs::remove_all(entry.path(), ignored);
        }
    }
}

}  // namespace

FuzzFolder::FuzzFolder() {
    const std::string base = BaseFolder();
    RemoveFoldersOfEndedProcesses(base);
    std::string pattern = base + "/lists-fuzz-" + std::to_string(::getpid()) + "-XXXXXX";
    // mkdtemp replaces the X's in place, so `pattern` holds the real path afterwards.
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
    // The stream buffers its output, so a write that fails, on a full file system for instance,
    // may show only at the flush.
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

// The descriptor that the iteration itself opens is counted too, so only the difference between
// two calls has a meaning.
int OpenDescriptorCount() {
    int count = 0;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        (void)entry;
        ++count;
    }
    return count;
}

}  // namespace fuzz
