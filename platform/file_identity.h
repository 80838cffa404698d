#pragma once
// Which file a path leads to, whatever its name: two paths reach one file when they are hard
// links of it, when a symbolic link leads from one to the other, or when they differ only in
// a spelling the file system takes as the same. A run compares its lists this way before it
// empties any of them, so that a result list can never be one of the lists it reads.
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// POSIX: the device and the file number (st_dev, st_ino). Windows: the volume's serial
// number and the file index. Equal only for one file, while it exists.
struct FileIdentity {
    std::uint64_t volume = 0;
    std::uint64_t file = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The identity of what `path` leads to, symbolic links followed: a file of any kind (a
// folder, a pipe, a device too), without opening it for reading or writing. Nothing when
// there is nothing at the path (a dangling link too), or the system cannot tell.
std::optional<FileIdentity> IdentifyFile(const std::string& path);

// The identity of the file an open descriptor of the C library leads to (fstat; on Windows
// GetFileInformationByHandle of its handle): the file actually opened, whatever lies at its
// path by now. Nothing when the system cannot tell (a device).
std::optional<FileIdentity> IdentifyOpenFile(int descriptor);

// True when both paths lead to one existing file.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace platform
