#pragma once
// A fresh folder for one test (or one fuzzer process, one benchmark), removed afterwards with
// everything in it, with helpers to put fixture bytes in it and read a written file back.
// Header-only over the file layer, without GoogleTest: the fuzz targets and the benchmarks
// take it too (CMake target test_kit_folder).
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/file_system.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace test_kit {

// The separator the file layer writes into the paths it makes.
#ifdef _WIN32
inline constexpr char kSeparator = '\\';
#else
inline constexpr char kSeparator = '/';
#endif

// Who may reach a scratch folder. Everyone: a tool the test runs as another, unprivileged
// user works in it (mode 0777 on POSIX; on Windows the folder keeps what it inherits, as no
// test there runs as another user).
enum class Reach { Owner, Everyone };

// Paths in the file layer's bytes, as std::filesystem takes them and back.
using platform::FileSystemPath;
inline std::string PathBytes(const std::filesystem::path& path) { return platform::PathText(path); }

// Makes a new empty folder named `prefix` + a unique ending in `under` (empty: the system's
// temporary folder, $TMPDIR or /tmp on POSIX) and returns its path without a trailing
// separator. When it cannot, throws std::system_error saying where and the system's reason.
inline std::string NewScratchFolder(std::string_view prefix, Reach reach = Reach::Owner,
                                    std::string_view under = {}) {
#ifdef _WIN32
    // No mkdtemp: a random name, taken only if the folder is created anew.
    (void)reach;
    const std::filesystem::path base = under.empty() ? std::filesystem::temp_directory_path()
                                                     : FileSystemPath(std::string(under));
    std::random_device random;
    std::error_code error;
    for (int attempt = 0; attempt < 100 && !error; ++attempt) {
        const std::filesystem::path candidate =
            base / FileSystemPath(std::string(prefix) + std::to_string(random()));
        if (std::filesystem::create_directory(candidate, error)) return PathBytes(candidate);
    }
    // Without an error every name tried was taken.
    if (!error) error = std::make_error_code(std::errc::file_exists);
    throw std::system_error(error, "cannot make a scratch folder " + std::string(prefix) +
                                       "... in " + PathBytes(base));
#else
    std::string base(under);
    if (base.empty()) {
        const char* temporary = std::getenv("TMPDIR");
        base = temporary != nullptr && *temporary != '\0' ? temporary : "/tmp";
    }
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    const std::string name = std::string(prefix) + "XXXXXX";
    std::string pattern = base + "/" + name;
    if (::mkdtemp(pattern.data()) == nullptr) {
        const int error = errno;
        throw std::system_error(error, std::generic_category(),
                                "cannot make a scratch folder " + name + " in " + base);
    }
    // mkdtemp makes it for its owner alone; the umask does not apply to chmod.
    if (reach == Reach::Everyone && ::chmod(pattern.c_str(), 0777) != 0) {
        const int error = errno;
        ::rmdir(pattern.c_str());
        throw std::system_error(error, std::generic_category(),
                                "cannot open the scratch folder " + pattern + " to every user");
    }
    return pattern;
#endif
}

// Removes `path` with everything in it. Permissions a test took away are given back first,
// so that the folder goes also when the test failed half-way (and as a user other than
// root); never through a symbolic link, whose target is not the test's.
inline void RemoveScratchFolder(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path folder = FileSystemPath(path);
    std::error_code ignored;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (auto it = fs::recursive_directory_iterator(
             folder, fs::directory_options::skip_permission_denied, ignored);
         it != fs::recursive_directory_iterator(); it.increment(ignored)) {
        if (!it->is_symlink(ignored)) {
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
    }
    fs::remove_all(folder, ignored);
}

class ScratchFolder {
public:
    ScratchFolder() : ScratchFolder("list-io-") {}
    // A folder named `prefix` + a unique ending; see NewScratchFolder.
    explicit ScratchFolder(std::string_view prefix, Reach reach = Reach::Owner,
                           std::string_view under = {})
        : path_(NewScratchFolder(prefix, reach, under)) {}
    ~ScratchFolder() { RemoveScratchFolder(path_); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(std::string_view name) const {
        return path_ + kSeparator + std::string(name);
    }

    // Writes `bytes` exactly as given into the file `name`; returns its path. The name is
    // given to the C library as it is (on Windows in its code page): a test may make a name
    // that is no UTF-8.
    std::string Put(std::string_view name, std::string_view bytes) const {
        const std::string file = *this / name;
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) throw std::runtime_error("cannot write fixture " + file);
        return file;
    }

private:
    std::string path_;
};

// A path in `folder` the system cannot reach at all, neither as a file nor as a missing one:
// a name longer than any file system takes (POSIX), or a name with a character Windows
// refuses (Wine answers a long name as a missing file).
inline std::string UnreachablePath(const ScratchFolder& folder) {
#ifdef _WIN32
    return folder / "a?b";
#else
    return folder / std::string(300, 'a');
#endif
}

inline std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read back " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace test_kit
