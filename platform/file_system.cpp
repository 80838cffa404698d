#include "platform/file_system.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr char kSeparator = '/';

// ---- System calls (POSIX). A Windows port replaces only this block: there the file system
// itself ignores letter case, so FolderEntryNames is never needed for a match. ----

std::string ExecutablePath() {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) {
            throw std::system_error(errno, std::generic_category(),
                                    "cannot find the executable's path in /proc/self/exe");
        }
        if (static_cast<std::size_t>(length) < buffer.size()) {
            return std::string(buffer.data(), static_cast<std::size_t>(length));
        }
        buffer.resize(buffer.size() * 2);  // the link may have been cut: try a larger buffer
    }
}

bool IsRegularFile(const std::string& path) {
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// True when the folder holds an entry of exactly this name, whatever it is or points to.
bool EntryExists(const std::string& path) {
    struct stat status;
    return ::lstat(path.c_str(), &status) == 0;
}

// Names in the folder; empty when it cannot be read (the caller's open then reports why).
std::vector<std::string> FolderEntryNames(const std::string& folder) {
    std::vector<std::string> names;
    DIR* directory = ::opendir(folder.empty() ? "/" : folder.c_str());
    if (directory == nullptr) return names;
    while (const dirent* entry = ::readdir(directory)) names.emplace_back(entry->d_name);
    ::closedir(directory);
    return names;
}

// ---- Names ----

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Letter case is ignored for ASCII letters only: list names are ASCII, and folding other
// bytes would depend on a code page.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

void RequirePlainName(std::string_view name) {
    const bool refused = name.empty() || name == "." || name == ".." ||
                         name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos;
    if (refused) {
        throw std::invalid_argument("not a plain list name: \"" + std::string(name) + "\"");
    }
}

}  // namespace

std::string ExecutableFolder() {
    const std::string path = ExecutablePath();
    const std::size_t last = path.rfind(kSeparator);
    if (last == std::string::npos) return ".";
    if (last == 0) return std::string(1, kSeparator);  // the root keeps its only separator
    return path.substr(0, last);
}

bool FileExists(const std::string& path) { return IsRegularFile(path); }

std::string JoinPath(const std::string& folder, std::string_view name) {
    std::string path = folder;
    if (path.empty() || path.back() != kSeparator) path += kSeparator;
    path += name;
    return path;
}

std::string ResolveListPath(const std::string& folder, std::string_view name) {
    RequirePlainName(name);
    const std::string exact = JoinPath(folder, name);
    if (EntryExists(exact)) return exact;

    // Several spellings may coexist on a case-sensitive file system; the smallest in byte
    // order wins so that every run and every window reaches the same one.
    const std::string* chosen = nullptr;
    const std::vector<std::string> names = FolderEntryNames(folder);
    for (const std::string& candidate : names) {
        if (!EqualIgnoringAsciiCase(candidate, name)) continue;
        if (candidate == name) return exact;
        if (chosen == nullptr || candidate < *chosen) chosen = &candidate;
    }
    return chosen != nullptr ? JoinPath(folder, *chosen) : exact;
}

}  // namespace platform
