/*
 * Keeps each fuzzer process's scratch files apart and makes sure they vanish even when the process
 * dies abruptly. A new folder carries the process id in its name, sweeps away siblings whose
 * process no longer exists, then enters its path in a process-wide list. That list lets the abort
 * path delete folders whose destructors will not run. Listing and clearing throw on a file system
 * error, while both clean-up passes ignore errors.
 */
#include "fuzz/fuzz_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <signal.h>
#include <unistd.h>

namespace fuzz {

namespace fs = std::filesystem;

namespace {
// Paths are only added, never taken out; a folder already removed by its destructor stays listed,
// which is harmless because remove_all accepts a missing path.
std::vector<std::string>& LiveFolders() {
    static std::vector<std::string> folders;
    return folders;
}

// The memory file system when this process may write there; otherwise the kit's place.
std::string BaseFolder() {
    std::error_code error;
    if (fs::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return "";
}

const std::string kPrefix = "lists-fuzz-";

// libFuzzer ends a process without running static destructors: the folders of processes
// that are gone are removed by the next one. The name carries the process id.
void RemoveFoldersOfEndedProcesses(const std::string& base) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(base, error)) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, kPrefix.size(), kPrefix) != 0) continue;
        // Parsing stops at the dash after the id, so "lists-fuzz-1234-x" gives 1234; a name
        // without digits gives 0, which must not reach kill, where 0 means the caller's own
        // process group.
        const long pid = std::strtol(name.c_str() + kPrefix.size(), nullptr, 10);
        // Signal 0 only probes. ESRCH alone proves the process gone; EPERM means it lives under
        // another user, so its folder stays.
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            fs::remove_all(entry.path(), ignored);
        }
    }
}

}  // namespace

FuzzFolder::FuzzFolder()
    : folder_(kPrefix + std::to_string(::getpid()) + "-", test_kit::Reach::Owner, BaseFolder()) {
    // The parent is taken from the folder actually made, since the kit may have chosen the place.
    // This process is alive, so its own folders survive the sweep.
    RemoveFoldersOfEndedProcesses(fs::path(folder_.path()).parent_path().string());
    LiveFolders().push_back(folder_.path());
}

void FuzzFolder::Clear() const {
    for (const auto& entry : fs::directory_iterator(path())) fs::remove_all(entry.path());
}

std::optional<std::string> FuzzFolder::Read(std::string_view name) const {
    std::ifstream in(*this / name, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> FuzzFolder::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

const FuzzFolder& WorkFolder() {
    static const FuzzFolder folder;
    return folder;
}

void RemoveAllFuzzFolders() noexcept {
    for (const std::string& path : LiveFolders()) {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
}

int OpenDescriptorCount() {
    int count = 0;
    // The iterator's own descriptor is counted too, so only the difference between two calls is
    // meaningful.
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        (void)entry;
        ++count;
    }
    return count;
}

}  // namespace fuzz
