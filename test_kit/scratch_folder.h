#pragma once
// A fresh folder under the system's temporary folder for one test, removed afterwards,
// with helpers to put fixture bytes in it and read a written file back.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace test_kit {

// The separator the file layer writes into the paths it makes.
#ifdef _WIN32
inline constexpr char kSeparator = '\\';
#else
inline constexpr char kSeparator = '/';
#endif

// Makes a new empty folder named `prefix` + a unique ending under the system's temporary
// folder ($TMPDIR or /tmp on POSIX) and returns its path without a trailing separator.
inline std::string NewScratchFolder(const std::string& prefix) {
#ifdef _WIN32
    // No mkdtemp: a random name, taken only if the folder is created anew.
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path candidate = base / (prefix + std::to_string(random()));
        if (std::filesystem::create_directory(candidate)) return candidate.string();
    }
    throw std::runtime_error("cannot make a scratch folder under " + base.string());
#else
    const char* base = std::getenv("TMPDIR");
    std::string pattern =
        std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/" + prefix + "XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    return pattern;
#endif
}

class ScratchFolder {
public:
    ScratchFolder() : path_(NewScratchFolder("list-io-")) {}
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(std::string_view name) const {
        return path_ + kSeparator + std::string(name);
    }

    // Writes `bytes` exactly as given into the file `name`; returns its path.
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
