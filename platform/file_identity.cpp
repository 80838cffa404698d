#include "platform/file_identity.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include "platform/wide_path.h"
#else
#include <sys/stat.h>
#endif

namespace platform {

#ifndef _WIN32

std::optional<FileIdentity> IdentifyFile(const std::string& path) {
    if (path.find('\0') != std::string::npos) return std::nullopt;
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(status.st_dev),
                        static_cast<std::uint64_t>(status.st_ino)};
}

std::optional<FileIdentity> IdentifyOpenFile(int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(status.st_dev),
                        static_cast<std::uint64_t>(status.st_ino)};
}

#else  // Windows

namespace {
std::optional<FileIdentity> IdentityOfHandle(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION information;
    if (::GetFileInformationByHandle(handle, &information) == 0) return std::nullopt;  // NUL
    return FileIdentity{information.dwVolumeSerialNumber,
                        (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) |
                            information.nFileIndexLow};
}
}  // namespace

std::optional<FileIdentity> IdentifyOpenFile(int descriptor) {
    const intptr_t handle = ::_get_osfhandle(descriptor);
    if (handle == -1) return std::nullopt;
    return IdentityOfHandle(reinterpret_cast<HANDLE>(handle));
}

std::optional<FileIdentity> IdentifyFile(const std::string& path) {
    std::wstring wide;
    if (!ToWidePath(path, wide) || wide.empty()) return std::nullopt;
    // No access asked for: only the file's information is read. Backup semantics let a
    // folder be opened too; a symbolic link is followed to its target.
    const HANDLE handle =
        ::CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
    const std::optional<FileIdentity> identity = IdentityOfHandle(handle);
    ::CloseHandle(handle);
    return identity;
}

#endif

bool SameFile(const std::string& a, const std::string& b) {
    const std::optional<FileIdentity> first = IdentifyFile(a);
    return first && first == IdentifyFile(b);
}

}  // namespace platform
