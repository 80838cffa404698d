#include "platform/file_system.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <windows.h>

#include "platform/wide_path.h"
#else
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {
namespace {

// ---- System calls. Each platform answers the same questions (the executable's path, its
// root, a regular file, the stored spelling of a name, names it will not take); the rules
// below are shared. ----

#ifndef _WIN32

constexpr char kSeparator = '/';
constexpr std::string_view kSeparators = "/";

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

// Length of the root at the start of an absolute path ("/"), 0 for a relative one.
std::size_t RootLength(const std::string& path) {
    return !path.empty() && path[0] == '/' ? 1 : 0;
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

// Names in the folder; empty when it cannot be read (the caller's open then reports why).
std::vector<std::string> FolderEntryNames(const std::string& folder) {
    std::vector<std::string> names;
    DIR* directory = ::opendir(folder.empty() ? "/" : folder.c_str());
    if (directory == nullptr) return names;
    while (const dirent* entry = ::readdir(directory)) names.emplace_back(entry->d_name);
    ::closedir(directory);
    return names;
}

std::string JoinWith(const std::string& folder, std::string_view name);

// The spelling of `name` stored in the folder; empty when there is none. Several spellings
// may coexist on a case-sensitive file system: the exact one wins, otherwise the smallest in
// byte order, so that every run and every window reaches the same one.
std::string StoredEntryName(const std::string& folder, std::string_view name) {
    if (EntryExists(JoinWith(folder, name))) return std::string(name);
    std::string chosen;
    // Every entry of the name counts, a symbolic link that leads nowhere too: it is the list's
    // entry as the exact spelling's would be, so no second entry is made beside it.
    for (std::string& candidate : FolderEntryNames(folder)) {
        if (!EqualIgnoringAsciiCase(candidate, name)) continue;
        if (chosen.empty() || candidate < chosen) chosen = std::move(candidate);
    }
    return chosen;
}

// Beyond '/' and NUL (refused on every platform) a POSIX name may hold any byte.
bool RefusedBySystem(std::string_view) { return false; }

#else  // Windows

constexpr char kSeparator = '\\';
constexpr std::string_view kSeparators = "\\/";

std::string ExecutablePath() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            throw std::system_error(static_cast<int>(::GetLastError()), std::system_category(),
                                    "cannot find the executable's path");
        }
        if (length < buffer.size()) {
            buffer.resize(length);
            return FromWidePath(buffer);
        }
        buffer.resize(buffer.size() * 2);  // the path was cut to the buffer: try a larger one
    }
}

// Length of the root at the start of an absolute path: "C:\", "\\?\C:\" or a lone "\";
// 0 for a relative one. (A share "\\server\share" is never the folder of a program itself.)
std::size_t RootLength(const std::string& path) {
    const std::size_t at = path.rfind("\\\\?\\", 0) == 0 ? 4 : 0;  // long-path prefix
    if (path.size() >= at + 3 && path[at + 1] == ':' &&
        kSeparators.find(path[at + 2]) != std::string_view::npos) {
        return at + 3;
    }
    return !path.empty() && kSeparators.find(path[0]) != std::string_view::npos ? 1 : 0;
}

// Follows a symbolic link to its target, as stat() does; a device (NUL, CON) is no file.
bool IsRegularFile(const std::string& path) {
    std::wstring wide;
    if (!ToWidePath(path, wide)) return false;
    const HANDLE handle =
        ::CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION information;
    const bool known = ::GetFileType(handle) == FILE_TYPE_DISK &&
                       ::GetFileInformationByHandle(handle, &information) != 0;
    ::CloseHandle(handle);
    return known && (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::string JoinWith(const std::string& folder, std::string_view name);

// The file system itself matches names without regard to letter case and keeps one
// spelling per folder; this only asks which. Empty when there is no such entry.
std::string StoredEntryName(const std::string& folder, std::string_view name) {
    std::wstring wide;
    if (!ToWidePath(JoinWith(folder, name), wide)) return {};
    WIN32_FIND_DATAW found;
    const HANDLE search = ::FindFirstFileExW(wide.c_str(), FindExInfoBasic, &found,
                                             FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) return {};
    ::FindClose(search);
    try {
        return FromWidePath(found.cFileName);
    } catch (const std::system_error&) {
        return std::string(name);  // the caller's spelling reaches it all the same
    }
}

// Characters Windows does not take in a name or reads otherwise (':' names a stream, '*'
// and '?' are wildcards of the lookup), and a trailing dot or space, which it drops, so that
// another file would be reached.
bool RefusedBySystem(std::string_view name) {
    for (const char c : name) {
        if ((c > 0 && c < 32) || std::string_view("<>:\"|?*").find(c) != std::string_view::npos) {
            return true;
        }
    }
    return name.back() == '.' || name.back() == ' ';
}

#endif

std::string JoinWith(const std::string& folder, std::string_view name) {
    std::string path = folder;
    if (path.empty() || kSeparators.find(path.back()) == std::string_view::npos) {
        path += kSeparator;
    }
    path += name;
    return path;
}

void RequirePlainName(std::string_view name) {
    const bool refused = name.empty() || name == "." || name == ".." ||
                         name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos ||
                         RefusedBySystem(name);
    if (refused) {
        throw std::invalid_argument("not a plain list name: \"" + std::string(name) + "\"");
    }
}

}  // namespace

std::string ExecutableFolder() {
    const std::string path = ExecutablePath();
    const std::size_t last = path.find_last_of(kSeparators);
    if (last == std::string::npos) return ".";
    const std::size_t root = RootLength(path);
    if (last + 1 == root) return path.substr(0, root);  // the root keeps its only separator
    return path.substr(0, last);
}

bool FileExists(const std::string& path) { return IsRegularFile(path); }

std::string JoinPath(const std::string& folder, std::string_view name) {
    return JoinWith(folder, name);
}

std::filesystem::path FileSystemPath(const std::string& path) {
#ifdef _WIN32
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
#else
    return std::filesystem::path(path);
#endif
}

std::filesystem::path SystemPath(const std::string& path) {
#ifdef _WIN32
    std::wstring wide;
    if (!ToWidePath(path, wide)) return FileSystemPath(path);  // the call then fails on it
    return std::filesystem::path(wide);
#else
    return FileSystemPath(path);
#endif
}

std::string PathText(const std::filesystem::path& path) {
#ifdef _WIN32
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
#else
    return path.string();
#endif
}

#ifndef _WIN32
std::error_code FolderListingError(const std::string& folder) {
    DIR* directory = ::opendir(folder.empty() ? "." : folder.c_str());
    if (directory == nullptr) return {errno, std::generic_category()};
    ::closedir(directory);
    return {};
}
#else
std::error_code FolderListingError(const std::string& folder) {
    std::wstring pattern;
    if (!ToWidePath(JoinWith(folder.empty() ? std::string(".") : folder, "*"), pattern)) {
        return std::make_error_code(std::errc::invalid_argument);
    }
    WIN32_FIND_DATAW found;
    const HANDLE search = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                             FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        // A drive's root holds no "." entry: an empty one finds nothing, and is readable.
        if (error == ERROR_FILE_NOT_FOUND) return {};
        return {static_cast<int>(error), std::system_category()};
    }
    ::FindClose(search);
    return {};
}
#endif

std::string ReplacedFile(const std::string& path) {
    std::error_code error;
    std::filesystem::path end = SystemPath(path);
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(end, error))) return path;
    // Followed link by link: a link whose end is missing still names where it leads.
    for (int links = 0; links < 40; ++links) {
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(end, error))) break;
        const std::filesystem::path next = std::filesystem::read_symlink(end, error);
        if (error) return path;
        end = next.is_absolute() ? next : end.parent_path() / next;
    }
    end = std::filesystem::weakly_canonical(end, error);
    return error ? path : PathText(end);
}

std::string ResolveListPath(const std::string& folder, std::string_view name) {
    RequirePlainName(name);
    const std::string stored = StoredEntryName(folder, name);
    return JoinWith(folder, stored.empty() ? name : std::string_view(stored));
}

}  // namespace platform
