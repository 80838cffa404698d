/*
 * Probes, reads and replaces files by UTF-8 path, once for POSIX and once for Windows with the
 * same results. Reading opens the file first and then checks its kind on the open handle.
 * Replacing resolves a link, refuses unsuitable targets, writes a temporary file beside the
 * target, flushes and closes it, and only then renames it over the target, so the old content
 * stays until the new one is complete. Failures come back as FileError values carrying the
 * caller's path and an error code, and a failed save removes its temporary file.
 */
#include "platform/whole_file.h"

#include "platform/file_system.h"

#include <algorithm>
#include <cerrno>
#include <utility>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <windows.h>

#include "platform/wide_path.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {
namespace {

std::error_code Posix(int error) { return {error, std::generic_category()}; }
std::error_code NotRegular() { return make_error_code(FileRefusal::NotRegularFile); }

// Covers everything that goes wrong before the first byte is read, including the refusal of a file
// that is not regular.
FileError OpenFailure(const std::string& path, std::error_code code) {
    return FileError(FileOperation::Open, path, code);
}
// Callers pass the path as they received it, not the link's target or the temporary name, so the
// message names the file the user knows.
FileError ReplaceFailure(const std::string& path, std::error_code code) {
    return FileError(FileOperation::Replace, path, code);
}

// The file a save writes: the target of a symbolic link (followed to its end), else the path.
std::string SaveTarget(const std::string& path) {
    std::error_code error;
    const std::filesystem::path native = SystemPath(path);
    // symlink_status looks at the link itself, where status would follow it. If the path cannot be
    // examined it is returned unchanged, and the later steps of the save report the error.
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(native, error))) return path;
    const std::filesystem::path target = std::filesystem::weakly_canonical(native, error);
    if (error) return path;
    // Paths travel through this code as UTF-8 in std::string; u8string gives that encoding on
    // Windows too, where the native form is wide.
    const std::u8string utf8 = target.u8string();
    return std::string(utf8.begin(), utf8.end());
}

// For "/a/bl" this is "/a"; a bare "bl" has no parent part and gives ".", the current folder, so
// the temporary name can still be joined to a folder.
std::string FolderOf(const std::string& path) {
    const std::filesystem::path parent = FileSystemPath(path).parent_path();
    const std::u8string utf8 = parent.u8string();
    return utf8.empty() ? std::string(".") : std::string(utf8.begin(), utf8.end());
}

#ifndef _WIN32


// Owns one descriptor and closes it on every way out of a function. It cannot be copied, since two
// owners would close the same number twice, and by then the number may belong to another file.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Gives up ownership and leaves -1 behind, so that a save can close the file itself and see
    // the result without the destructor closing it again.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// write may take fewer bytes than offered, so the rest is offered again until nothing is left: if
// 4096 of 100000 bytes are taken, the next call offers 95904. On false, errno still holds the
// reason.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0) {
            // A signal interrupted the call before anything was written; the same bytes are tried
            // again.
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

mode_t DefaultFileMode() {
    // umask can only be read by setting it, so it is set to 0 and put back at once. A mask of 022
    // gives 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

#else  // Windows

// Has to be called before any other system call, which could overwrite the thread's last error.
std::error_code LastError() { return {static_cast<int>(::GetLastError()), std::system_category()}; }

constexpr int kFileReadOnly = 6009;  // ERROR_FILE_READ_ONLY

// Owns one file handle, with INVALID_HANDLE_VALUE for none. Copying is forbidden because a second
// owner would close the handle again.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    // Closes early and reports whether that worked, which the destructor cannot do. The handle is
    // marked invalid even on failure, so it is not closed twice.
    bool Close() {
        const bool closed = ::CloseHandle(handle_) != 0;
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE handle_;
};

// An empty result stands for a path that could not be converted. Callers refuse it as EINVAL, and
// an empty path is refused in the same way.
std::wstring Wide(const std::string& path) {
    std::wstring wide;
    if (!ToWidePath(path, wide)) wide.clear();
    return wide;
}

#endif

}  // namespace

#ifndef _WIN32

PathProbe ProbePath(const std::string& path) {
    struct stat status {};
    // c_str() ends at the first NUL, so a path of "bl", NUL and "x" would otherwise be answered
    // for "bl".
    if (path.find('\0') != std::string::npos) return {PathKind::Unreachable, Posix(EINVAL)};
    // stat follows links and opens nothing, so a pipe cannot block the probe.
    if (::stat(path.c_str(), &status) == 0) {
        return {S_ISREG(status.st_mode) ? PathKind::RegularFile : PathKind::NotRegularFile, {}};
    }
    const int error = errno;
    // ENOTDIR means that a part of the path before the last is not a folder, so nothing can lie
    // there either.
    if (error == ENOENT || error == ENOTDIR) return {PathKind::Missing, {}};
    return {PathKind::Unreachable, Posix(error)};
}

std::variant<std::string, FileError> ReadWholeFile(const std::string& path) {
    if (path.find('\0') != std::string::npos) return OpenFailure(path, Posix(EINVAL));
    // Non-blocking, so that opening a pipe with no writer returns at once; it is refused below.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) return OpenFailure(path, LastErrno());
    // The open descriptor is examined, not the path, so the kind checked belongs to the very file
    // that is read, even if the name is given to another one meanwhile.
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) return OpenFailure(path, LastErrno());
    if (!S_ISREG(status.st_mode)) return OpenFailure(path, NotRegular());
    std::string bytes;
    // The size only saves reallocations. The loop reads to the end of the file, so one that grew
    // or shrank since is still read as it is.
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return FileError(FileOperation::Read, path, LastErrno());
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

// Fills `into` only when the file has exactly `size` bytes. A returned length equal to `size`
// means the buffer is full; another length is the file's real size, so the caller can see the
// mismatch.
std::variant<std::uintmax_t, FileError> ReadFileOfSize(const std::string& path, char* into,
                                                       std::size_t size) {
    if (path.find('\0') != std::string::npos) return OpenFailure(path, Posix(EINVAL));
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) return OpenFailure(path, LastErrno());
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) return OpenFailure(path, LastErrno());
    if (!S_ISREG(status.st_mode)) return OpenFailure(path, NotRegular());
    const auto length = static_cast<std::uintmax_t>(status.st_size);
    // A wrong length is an answer and not a failure; nothing has been written to `into` at this
    // point.
    if (length != size) return length;
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(file.get(), into + done, size - done);
        if (got < 0) {
            if (errno == EINTR) continue;
            return FileError(FileOperation::Read, path, LastErrno());
        }
        // The file shrank after fstat: its end came before `size` bytes were read, so the buffer
        // is only partly filled and no length may be returned.
        if (got == 0) return FileError(FileOperation::Read, path, make_error_code(FileRefusal::EndedEarly));
        done += static_cast<std::size_t>(got);
    }
    // The file grew after its size was taken: a longer file is not the one expected.
    char extra;
    ssize_t more;
    // Tries to read one byte past the expected end; only a signal repeats the attempt.
    do {
        more = ::read(file.get(), &extra, 1);
    } while (more < 0 && errno == EINTR);
    // If 10 bytes were expected and the file has grown to 14, this returns 14, which differs from
    // `size` although the first 10 bytes are already in the buffer.
    if (more > 0 && ::fstat(file.get(), &status) == 0) return static_cast<std::uintmax_t>(status.st_size);
    return length;
}

std::optional<FileError> ReplaceWholeFile(const std::string& path, std::string_view bytes) {
    if (path.find('\0') != std::string::npos) return ReplaceFailure(path, Posix(EINVAL));
    const std::string target = SaveTarget(path);
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    // Only ENOENT means a new file may be made; any other error leaves it unknown what lies at the
    // target, so the save stops.
    if (!exists && errno != ENOENT) return ReplaceFailure(path, LastErrno());
    if (exists && !S_ISREG(existing.st_mode)) return ReplaceFailure(path, NotRegular());
    // The rename below would need no write permission on the old file itself, so without this
    // question a read-only file would be replaced.
    if (exists && ::access(target.c_str(), W_OK) != 0) return ReplaceFailure(path, LastErrno());

    const std::string name = FileSystemPath(target).filename().string();
    // For "/a/bl" the pattern is "/a/.bl.XXXXXX". It lies in the target's folder because rename
    // cannot cross file systems, and mkostemp writes the chosen letters into this string, which
    // then holds the real name.
    std::string temporary = JoinPath(FolderOf(target), "." + name + ".XXXXXX");
    Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.get() < 0) return ReplaceFailure(path, LastErrno());
    auto fail = [&temporary, &path]() {
        // The code is taken first, because unlink may change errno.
        const std::error_code code = LastErrno();
        ::unlink(temporary.c_str());
        return std::optional<FileError>(ReplaceFailure(path, code));
    };
    const mode_t mode = exists ? (existing.st_mode & 07777) : DefaultFileMode();
    if (!WriteAll(file.get(), bytes)) return fail();
    // mkostemp creates the file for its owner alone (0600), so the mode is set explicitly. fchmod
    // ignores the umask, which DefaultFileMode has therefore already applied.
    if (::fchmod(file.get(), mode) != 0) return fail();
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // a file without its content.
    if (::fsync(file.get()) != 0) return fail();
    // Some file systems report a write error only at close, so the result is checked while the old
    // file is still in place.
    if (::close(file.release()) != 0) return fail();
    // Replaces the target in one step: another program opening the name finds either the whole old
    // file or the whole new one.
    if (::rename(temporary.c_str(), target.c_str()) != 0) return fail();
    return std::nullopt;
}

#else  // Windows

namespace {

// A file on a disk that is not a folder (no pipe, console or device); `information` is the
// opened file's.
bool IsRegularFile(HANDLE file, BY_HANDLE_FILE_INFORMATION& information) {
    // The tests run in this order, so `information` is filled only for a disk file. Callers use
    // its size only after a true result.
    return ::GetFileType(file) == FILE_TYPE_DISK &&
           ::GetFileInformationByHandle(file, &information) != 0 &&
           (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// For reading whole, as the lists are read: other programs may go on reading and writing.
HANDLE OpenForReading(const std::wstring& widePath) {
    // Without FILE_FLAG_BACKUP_SEMANTICS a folder could not be opened at all and would be reported
    // as access denied instead of as not a regular file.
    return ::CreateFileW(widePath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                         nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

}  // namespace

PathProbe ProbePath(const std::string& path) {
    const std::wstring wide = Wide(path);
    if (wide.empty()) return {PathKind::Unreachable, Posix(EINVAL)};
    // An access of 0 asks only for the file's attributes, so the probe succeeds even while another
    // program holds the file without sharing.
    Handle file(::CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.valid()) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
            return {PathKind::Missing, {}};
        }
        return {PathKind::Unreachable, {static_cast<int>(error), std::system_category()}};
    }
    BY_HANDLE_FILE_INFORMATION information;
    return {IsRegularFile(file.get(), information) ? PathKind::RegularFile
                                                   : PathKind::NotRegularFile,
            {}};
}

std::variant<std::string, FileError> ReadWholeFile(const std::string& path) {
    const std::wstring wide = Wide(path);
    if (wide.empty()) return OpenFailure(path, Posix(EINVAL));
    Handle file(OpenForReading(wide));
    if (!file.valid()) return OpenFailure(path, LastError());
    BY_HANDLE_FILE_INFORMATION information;
    if (!IsRegularFile(file.get(), information)) return OpenFailure(path, NotRegular());
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr)) {
            return FileError(FileOperation::Read, path, LastError());
        }
        // A successful read of 0 bytes is the end of the file; a failed read has already returned
        // above.
        if (got == 0) break;
        bytes.append(buffer, got);
    }
    return bytes;
}

std::variant<std::uintmax_t, FileError> ReadFileOfSize(const std::string& path, char* into,
                                                       std::size_t size) {
    const std::wstring wide = Wide(path);
    if (wide.empty()) return OpenFailure(path, Posix(EINVAL));
    Handle file(OpenForReading(wide));
    if (!file.valid()) return OpenFailure(path, LastError());
    BY_HANDLE_FILE_INFORMATION information;
    if (!IsRegularFile(file.get(), information)) return OpenFailure(path, NotRegular());
    // Windows gives the size in two 32-bit halves: high 1 and low 0 make 4294967296 bytes.
    const std::uintmax_t length =
        (static_cast<std::uintmax_t>(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
    if (length != size) return length;
    std::size_t done = 0;
    while (done < size) {
        // ReadFile counts in 32 bits, so a larger remainder is asked for in pieces of at most
        // 1073741824 bytes.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size - done, 1u << 30));
        DWORD got = 0;
        if (!::ReadFile(file.get(), into + done, chunk, &got, nullptr)) {
            return FileError(FileOperation::Read, path, LastError());
        }
        if (got == 0) return FileError(FileOperation::Read, path, make_error_code(FileRefusal::EndedEarly));
        done += got;
    }
    char extra;
    DWORD more = 0;
    // As on POSIX, one more byte shows that the file grew after its size was taken, and the new
    // size is returned in place of the expected one.
    if (::ReadFile(file.get(), &extra, 1, &more, nullptr) && more > 0) {
        LARGE_INTEGER grown;
        if (::GetFileSizeEx(file.get(), &grown)) return static_cast<std::uintmax_t>(grown.QuadPart);
    }
    return length;
}

std::optional<FileError> ReplaceWholeFile(const std::string& path, std::string_view bytes) {
    const std::string target = SaveTarget(path);
    const std::wstring wideTarget = Wide(target);
    if (wideTarget.empty()) return ReplaceFailure(path, Posix(EINVAL));
    // Missing is the one kind not handled below: it passes all the checks and leads to a new file.
    const PathProbe probe = ProbePath(target);
    if (probe.kind == PathKind::NotRegularFile) return ReplaceFailure(path, NotRegular());
    if (probe.kind == PathKind::Unreachable) return ReplaceFailure(path, probe.code);
    const DWORD attributes = ::GetFileAttributesW(wideTarget.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return ReplaceFailure(path, {kFileReadOnly, std::system_category()});
    }
    if (probe.kind == PathKind::RegularFile) {
        // The replacing rename needs the old file free of other programs' handles that do not
        // share writing and deleting (a spreadsheet holding the list): asked for before any
        // new file is made, so the refusal names the reason and leaves nothing behind.
        Handle held(::CreateFileW(wideTarget.c_str(), GENERIC_WRITE | DELETE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        // On success the handle is closed at the end of this block, before the rename; it was
        // opened only to learn whether the access is granted.
        if (!held.valid()) return ReplaceFailure(path, LastError());
    }

    // A new name beside the target, so that the last step is a rename within one folder.
    const std::string name = FileSystemPath(target).filename().string();
    std::wstring temporary;
    HANDLE created = INVALID_HANDLE_VALUE;
    // Tries "~bl.<process id>.0", then ".1" and so on up to ".99". Only a name already taken leads
    // to the next attempt; any other error ends the save at once.
    for (unsigned attempt = 0; attempt < 100 && created == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = Wide(JoinPath(FolderOf(target), "~" + name + "." +
                                                        std::to_string(::GetCurrentProcessId()) +
                                                        "." + std::to_string(attempt)));
        // CREATE_NEW fails on an existing file instead of opening it, so a file that happens to
        // have this name is not overwritten.
        created = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
        if (created == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS) {
            return ReplaceFailure(path, LastError());
        }
    }
    Handle file(created);
    if (!file.valid()) return ReplaceFailure(path, LastError());
    auto fail = [&temporary, &path, &file]() {
        // The error is read before closing and deleting, which may set another one.
        const std::error_code code = LastError();
        if (file.valid()) file.Close();  // a file still open is not deleted at once
        ::DeleteFileW(temporary.c_str());
        return std::optional<FileError>(ReplaceFailure(path, code));
    };
    while (!bytes.empty()) {
        // WriteFile also counts in 32 bits, so the data goes out in pieces of at most 1 GiB, and
        // only what was really written is dropped from the rest.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD put = 0;
        if (!::WriteFile(file.get(), bytes.data(), chunk, &put, nullptr)) return fail();
        bytes.remove_prefix(put);
    }
    // Sends the data to the disk before the old file is given up.
    if (!::FlushFileBuffers(file.get())) return fail();
    // The temporary file was opened without sharing, so it has to be closed before it can be
    // renamed.
    if (!file.Close()) return fail();
    // MoveFileExW refuses an existing target unless told to replace it; the write-through flag
    // makes it return only once the move has reached the disk.
    if (!::MoveFileExW(temporary.c_str(), wideTarget.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return fail();
    }
    return std::nullopt;
}

#endif

}  // namespace platform
