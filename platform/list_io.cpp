#include "platform/list_io.h"

#include <cerrno>
#include <cstdlib>  // _doserrno on Windows
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include "platform/wide_path.h"
#else
#include <unistd.h>
#endif

#include "platform/file_identity.h"
#include "platform/file_system.h"

namespace platform {
namespace {

// ---- System calls. Each returns what the system returned and leaves the failure for
// LastFailure(), so the platforms differ only in this block. Binary mode everywhere: a list's
// bytes are never translated. The descriptors are not inherited by programs started later. ----

#ifndef _WIN32

// The failure of the last call below: errno.
std::error_code LastFailure() { return LastErrno(); }

// Non-blocking, so that a pipe with no writer does not hold the open: it is refused below.
int OpenForReading(const std::string& path) {
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Creates a missing file, empties nothing (EmptyFile does, once the file is known to be a
// regular one); the permissions of a new file are the user's default (0666 less the umask).
// Non-blocking, so that a pipe with no reader fails at once (ENXIO) instead of waiting.
int OpenForWriting(const std::string& path) {
    int fd;
    do {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// What an open descriptor leads to; Unknown with errno set when the system cannot tell.
// The descriptor is made blocking again: a regular file is read and written as usual.
enum class OpenedKind { RegularFile, Folder, Other, Unknown };
OpenedKind KindOf(int fd) {
    struct stat status;
    if (::fstat(fd, &status) != 0) return OpenedKind::Unknown;
    if (S_ISDIR(status.st_mode)) return OpenedKind::Folder;
    if (!S_ISREG(status.st_mode)) return OpenedKind::Other;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return OpenedKind::Unknown;
    return OpenedKind::RegularFile;
}

// 0 or -1.
int EmptyFile(int fd) {
    int result;
    do {
        result = ::ftruncate(fd, 0);
    } while (result != 0 && errno == EINTR);
    return result;
}

// Bytes read, 0 at the end of the file, -1 on failure.
long ReadSome(int fd, char* into, std::size_t count) {
    ssize_t got;
    do {
        got = ::read(fd, into, count);
    } while (got < 0 && errno == EINTR);
    return static_cast<long>(got);
}

// Bytes written (possibly fewer than asked), -1 on failure.
long WriteSome(int fd, const char* from, std::size_t count) {
    ssize_t put;
    do {
        put = ::write(fd, from, count);
    } while (put < 0 && errno == EINTR);
    return static_cast<long>(put);
}

// The offset of the next read, -1 where there is none (a pipe).
long long Tell(int fd) { return static_cast<long long>(::lseek(fd, 0, SEEK_CUR)); }

bool SeekTo(int fd, long long offset) {
    return ::lseek(fd, static_cast<off_t>(offset), SEEK_SET) == static_cast<off_t>(offset);
}

// 0 or -1. close() is never repeated: the descriptor is released even when it reports
// EINTR, and on Linux EINTR then means no data was lost.
int CloseDescriptor(int fd) {
    if (::close(fd) == 0 || errno == EINTR) return 0;
    return -1;
}

// A new file for a list written beside its name: hidden, in the list's folder (so that
// placing it is a rename within one folder), for its owner only until it is finished.
int CreateBeside(const std::string& folder, const std::string& name, std::string& path) {
    path = JoinPath(folder, "." + name + ".XXXXXX");
    return ::mkostemp(path.data(), O_CLOEXEC);
}

// 0 when the existing list may be replaced, else -1: the user has no right to write it (a
// rename would pass over its permissions).
int CheckReplaceable(const std::string& path) { return ::access(path.c_str(), W_OK); }

// The permissions of an open list, to be kept by its replacement; -1 when unknown.
int PermissionsOf(int fd) {
    struct stat status;
    return ::fstat(fd, &status) == 0 ? static_cast<int>(status.st_mode & 07777) : -1;
}

// Gives the new file its permissions (`mode`, or the user's default ones) and puts it on the
// disk: a full disk or a device error shows here, before the list is replaced. 0 or -1.
int FinishFile(int fd, int mode) {
    if (mode < 0) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = static_cast<int>(0666 & ~mask);
    }
    if (::fchmod(fd, static_cast<mode_t>(mode)) != 0) return -1;
    int result;
    do {
        result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    return result;
}

int PlaceFile(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str());
}

void RemoveFile(const std::string& path) { ::unlink(path.c_str()); }

#else  // Windows: the C library's descriptors over wide (UTF-16) paths, always _O_BINARY,
       // so no CR LF translation and no 0x1A handling by the library.

// The C library keeps the system's own code of a failed call in _doserrno beside the errno
// it maps it to (a file held by another program and a missing right both become EACCES):
// the system's code is the reason. A failure of the library's own (a bad argument) leaves
// _doserrno as ClearFailure() set it, and errno tells.
thread_local unsigned long windowsFailure = 0;  // a failure found here, not by the library

void ClearFailure() {
    _doserrno = 0;
    windowsFailure = 0;
}

std::error_code LastFailure() {
    if (windowsFailure != 0) return {static_cast<int>(windowsFailure), std::system_category()};
    if (_doserrno != 0) return {static_cast<int>(_doserrno), std::system_category()};
    return LastErrno();
}

constexpr unsigned long kFileReadOnly = 6009;  // ERROR_FILE_READ_ONLY

// A path that is not valid UTF-8 names no file: EINVAL, as for a NUL byte.
int OpenWide(const std::string& path, int flags) {
    std::wstring wide;
    ClearFailure();
    if (!ToWidePath(path, wide)) {
        errno = EINVAL;
        return -1;
    }
    const int fd = ::_wopen(wide.c_str(), flags | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    if (fd < 0 && _doserrno == ERROR_ACCESS_DENIED) {
        // Windows refuses a folder, and a file with the read-only attribute opened for
        // writing, as "access denied": tell which.
        const DWORD attributes = ::GetFileAttributesW(wide.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            _doserrno = 0;
            errno = EISDIR;
        } else if (attributes != INVALID_FILE_ATTRIBUTES &&
                   (attributes & FILE_ATTRIBUTE_READONLY) && (flags & _O_WRONLY)) {
            windowsFailure = kFileReadOnly;
        }
    }
    return fd;
}

int OpenForReading(const std::string& path) { return OpenWide(path, _O_RDONLY); }

// Creates a missing file, empties nothing (EmptyFile does, once the file is known to be a
// regular one); a new file can be read and written by anyone the folder lets in. A file
// with the read-only attribute is refused, as Windows refuses to open it for writing: the
// attribute is read from the opened file, since a system that lets its administrator past
// the attribute (Wine run as root) would otherwise have the list emptied.
int OpenForWriting(const std::string& path) {
    const int fd = OpenWide(path, _O_WRONLY | _O_CREAT);
    if (fd < 0) return fd;
    BY_HANDLE_FILE_INFORMATION information;
    const HANDLE handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    if (::GetFileInformationByHandle(handle, &information) != 0 &&
        (information.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0) {
        ::_close(fd);
        ClearFailure();
        windowsFailure = kFileReadOnly;
        return -1;
    }
    return fd;
}

enum class OpenedKind { RegularFile, Folder, Other, Unknown };
OpenedKind KindOf(int fd) {
    ClearFailure();
    struct _stat64 status;
    if (::_fstat64(fd, &status) != 0) return OpenedKind::Unknown;
    switch (status.st_mode & _S_IFMT) {
        case _S_IFREG: return OpenedKind::RegularFile;
        case _S_IFDIR: return OpenedKind::Folder;
        default: return OpenedKind::Other;  // a device such as NUL or CON, a pipe
    }
}

int EmptyFile(int fd) {
    ClearFailure();
    const errno_t error = ::_chsize_s(fd, 0);
    if (error == 0) return 0;
    errno = error;
    return -1;
}

// The buffers are far below the 4 GiB a single call can take.
long ReadSome(int fd, char* into, std::size_t count) {
    ClearFailure();
    return ::_read(fd, into, static_cast<unsigned int>(count));
}

long WriteSome(int fd, const char* from, std::size_t count) {
    ClearFailure();
    return ::_write(fd, from, static_cast<unsigned int>(count));
}

long long Tell(int fd) { return ::_lseeki64(fd, 0, SEEK_CUR); }

bool SeekTo(int fd, long long offset) {
    ClearFailure();
    return ::_lseeki64(fd, offset, SEEK_SET) == offset;
}

int CloseDescriptor(int fd) {
    ClearFailure();
    return ::_close(fd);
}

// A new file for a list written beside its name, in the list's folder (so that placing it is
// a rename within one folder); -1 on failure.
int CreateBeside(const std::string& folder, const std::string& name, std::string& path) {
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        path = JoinPath(folder, "~" + name + "." + std::to_string(::GetCurrentProcessId()) + "." +
                                    std::to_string(attempt));
        const int fd = OpenWide(path, _O_WRONLY | _O_CREAT | _O_EXCL);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// 0 when the existing list may be replaced, else -1: it has the read-only attribute, or
// another program holds it open without letting it be written and replaced (a spreadsheet):
// asked before anything is written, so that the refusal names the reason.
int CheckReplaceable(const std::string& path) {
    ClearFailure();
    std::wstring wide;
    if (!ToWidePath(path, wide)) {
        errno = EINVAL;
        return -1;
    }
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        windowsFailure = kFileReadOnly;
        return -1;
    }
    const HANDLE held = ::CreateFileW(wide.c_str(), GENERIC_WRITE | DELETE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (held == INVALID_HANDLE_VALUE) {
        windowsFailure = ::GetLastError();
        return -1;
    }
    ::CloseHandle(held);
    return 0;
}

int PermissionsOf(int) { return -1; }  // a new file gets the folder's rights

int FinishFile(int fd, int) {
    ClearFailure();
    return ::_commit(fd);
}

int PlaceFile(const std::string& from, const std::string& to) {
    ClearFailure();
    std::wstring wideFrom;
    std::wstring wideTo;
    if (!ToWidePath(from, wideFrom) || !ToWidePath(to, wideTo)) {
        errno = EINVAL;
        return -1;
    }
    if (::MoveFileExW(wideFrom.c_str(), wideTo.c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return 0;
    }
    windowsFailure = ::GetLastError();
    return -1;
}

void RemoveFile(const std::string& path) {
    std::wstring wide;
    if (ToWidePath(path, wide)) ::DeleteFileW(wide.c_str());
}

#endif

// ---- Helpers ----

std::error_code Posix(int error) { return {error, std::generic_category()}; }

// The reason for a failed open: ENXIO is what opening a socket, or a pipe for writing with no
// reader, gives.
std::error_code OpenFailure() {
    const std::error_code failure = LastFailure();
    return failure == std::errc::no_such_device_or_address
               ? make_error_code(FileRefusal::NotRegularFile)
               : failure;
}

// Empty for a regular file; else why it is no list (LastFailure() tells it for Unknown).
std::error_code RefusalOf(OpenedKind kind) {
    switch (kind) {
        case OpenedKind::RegularFile: return {};
        case OpenedKind::Folder: return Posix(EISDIR);
        case OpenedKind::Other: return make_error_code(FileRefusal::NotRegularFile);
        case OpenedKind::Unknown: break;
    }
    return LastFailure();
}

std::function<void(const std::string&)>& OutputOpenHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

std::function<std::error_code(const std::string&, std::uint64_t)>& ReadFaultHook() {
    static std::function<std::error_code(const std::string&, std::uint64_t)> hook;
    return hook;
}

// A NUL byte would silently cut the path short at the system call.
bool HasNul(const std::string& path) { return path.find('\0') != std::string::npos; }

// Appends [from, to) without CR: a CR is either part of a CR LF line end or a lone CR, and
// both are dropped. Lines rarely hold a CR except the one before LF, so this is one memchr.
void AppendWithoutCr(std::string& line, const char* from, const char* to) {
    while (from < to) {
        const void* cr = std::memchr(from, '\r', static_cast<std::size_t>(to - from));
        const char* stop = cr != nullptr ? static_cast<const char*>(cr) : to;
        line.append(from, stop);
        from = stop + 1;
    }
}

constexpr char kEndOfList = '\x1A';

}  // namespace

void SetOutputOpenHook(std::function<void(const std::string& path)> hook) {
    OutputOpenHook() = std::move(hook);
}

void SetReadFaultHook(std::function<std::error_code(const std::string& path, std::uint64_t line)> hook) {
    ReadFaultHook() = std::move(hook);
}

// ---- ListReader ----

ListReader::ListReader(const std::string& path) : path_(path) {
    if (HasNul(path_)) throw FileError(FileOperation::Open, path_, Posix(EINVAL));
    buffer_.resize(kListBufferBytes);
    fd_ = OpenForReading(path_);
    if (fd_ < 0) throw FileError(FileOperation::Open, path_, OpenFailure());
    const std::error_code refusal = RefusalOf(KindOf(fd_));
    if (refusal) {
        Close();
        throw FileError(FileOperation::Open, path_, refusal);
    }
    identity_ = IdentifyOpenFile(fd_);
}

ListReader::~ListReader() { Close(); }

void ListReader::Close() noexcept {
    if (fd_ >= 0) CloseDescriptor(fd_);  // a reader has nothing to lose at close
    fd_ = -1;
    begin_ = end_ = 0;
    ended_ = false;  // a read after Close() reports the closed descriptor, not an end
}

bool ListReader::Fill() {
    begin_ = end_ = 0;
    if (fd_ < 0) throw FileError(FileOperation::Read, path_, Posix(EBADF));
    const long got = ReadSome(fd_, buffer_.data(), buffer_.size());
    if (got < 0) throw FileError(FileOperation::Read, path_, LastFailure());
    end_ = static_cast<std::size_t>(got);
    if (got == 0) {
        ended_ = true;
        return false;
    }
    // The list ends at 0x1A: cut the buffer there once, so lines never meet it.
    if (const void* marker = std::memchr(buffer_.data(), kEndOfList, end_)) {
        end_ = static_cast<std::size_t>(static_cast<const char*>(marker) - buffer_.data());
        ended_ = true;
    }
    return end_ > 0;
}

bool ListReader::ReadLine(std::string& line) {
    line.clear();
    return AppendLine(line);
}

bool ListReader::AppendLine(std::string& text) {
    if (ReadFaultHook()) {
        if (const std::error_code fault = ReadFaultHook()(path_, linesGiven_)) {
            throw FileError(FileOperation::Read, path_, fault);
        }
    }
    bool started = false;  // a byte of this line, even a dropped CR, has been taken
    bool measured = false;
    std::size_t taken = 0;  // bytes of this line taken so far
    for (;;) {
        if (begin_ == end_ && (ended_ || !Fill())) {
            if (started) ++linesGiven_;
            return started;
        }
        started = true;
        const char* from = buffer_.data() + begin_;
        const char* to = buffer_.data() + end_;
        const void* lf = std::memchr(from, '\n', end_ - begin_);
        if (lf != nullptr) {
            const char* lineEnd = static_cast<const char*>(lf);
            AppendWithoutCr(text, from, lineEnd);
            begin_ += static_cast<std::size_t>(lineEnd - from) + 1;
            ++linesGiven_;
            return true;
        }
        AppendWithoutCr(text, from, to);  // the line goes on in the next buffer
        taken += end_ - begin_;
        begin_ = end_;
        if (!measured && !ended_ && taken >= buffer_.size()) {
            measured = true;
            ReserveRestOfLine(text);
        }
    }
}

// Reads ahead to the end of the line, counting, and goes back: `text` is then enlarged once.
// A list that cannot go back (a pipe) is read as it comes.
void ListReader::ReserveRestOfLine(std::string& text) {
    const long long start = Tell(fd_);
    if (start < 0) return;
    std::size_t rest = 0;
    for (;;) {
        const long got = ReadSome(fd_, buffer_.data(), buffer_.size());
        if (got <= 0) break;  // the end, or a failure that reading the line meets again
        const std::size_t count = static_cast<std::size_t>(got);
        const void* lf = std::memchr(buffer_.data(), '\n', count);
        const std::size_t beforeLf =
            lf != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lf) - buffer_.data())
                          : count;
        const void* marker = std::memchr(buffer_.data(), kEndOfList, beforeLf);
        rest += marker != nullptr
                    ? static_cast<std::size_t>(static_cast<const char*>(marker) - buffer_.data())
                    : beforeLf;
        if (lf != nullptr || marker != nullptr) break;
    }
    begin_ = end_ = 0;
    if (!SeekTo(fd_, start)) throw FileError(FileOperation::Read, path_, LastFailure());
    text.reserve(text.size() + rest);
}

// ---- ListWriter ----

ListWriter::ListWriter(const std::string& path, Emptying emptying) : path_(path) {
    if (HasNul(path_)) throw FileError(FileOperation::Create, path_, Posix(EINVAL));
    buffer_.resize(kListBufferBytes);
    if (OutputOpenHook()) OutputOpenHook()(path_);
    if (emptying == Emptying::Beside) {
        OpenBeside();
        return;
    }
    fd_ = OpenForWriting(path_);
    if (fd_ < 0) throw FileError(FileOperation::Create, path_, OpenFailure());
    // Only a regular file is emptied: a device or a pipe is left as it was.
    const std::error_code refusal = RefusalOf(KindOf(fd_));
    if (refusal) {
        CloseDescriptor(fd_);
        fd_ = -1;
        throw FileError(FileOperation::Create, path_, refusal);
    }
    identity_ = IdentifyOpenFile(fd_);
    emptied_ = false;
    if (emptying == Emptying::AtOnce) Empty();
}

// The list as it lies (its kind, identity and permissions, whether it may be replaced), then
// the new file beside it.
void ListWriter::OpenBeside() {
    beside_ = true;
    target_ = ReplacedFile(path_);
    const int existing = OpenForReading(target_);
    if (existing >= 0) {
        const std::error_code refusal = RefusalOf(KindOf(existing));
        if (!refusal) {
            identity_ = IdentifyOpenFile(existing);
            existingMode_ = PermissionsOf(existing);
        }
        CloseDescriptor(existing);
        if (refusal) throw FileError(FileOperation::Create, path_, refusal);
    } else if (errno != ENOENT) {
        // Anything but a list that is not there yet, or one the user may write but not read.
        const std::error_code failure = OpenFailure();
        if (failure != std::errc::permission_denied) {
            throw FileError(FileOperation::Create, path_, failure);
        }
    }
    if (existing >= 0 && CheckReplaceable(target_) != 0) {
        throw FileError(FileOperation::Create, path_, LastFailure());
    }
    const std::filesystem::path target = FileSystemPath(target_);
    const std::string folder = target.has_parent_path() ? PathText(target.parent_path()) : ".";
    fd_ = CreateBeside(folder, PathText(target.filename()), newPath_);
    if (fd_ < 0) {
        const std::error_code failure = OpenFailure();
        newPath_.clear();
        throw FileError(FileOperation::Create, path_, failure);
    }
    emptied_ = false;
}

void ListWriter::Discard() noexcept {
    if (!beside_) return;
    if (fd_ >= 0) CloseDescriptor(fd_);
    fd_ = -1;
    used_ = 0;
    if (!newPath_.empty()) RemoveFile(newPath_);
    newPath_.clear();
    closed_ = false;
}

void ListWriter::Place() {
    if (!beside_ || !closed_ || newPath_.empty()) return;
    if (PlaceFile(newPath_, target_) != 0) {
        failure_ = LastFailure();
        Discard();
        throw FileError(FileOperation::Replace, path_, failure_);
    }
    newPath_.clear();
    closed_ = false;
}

void ListWriter::Empty() {
    if (beside_ && fd_ >= 0) {
        emptied_ = true;  // the new file is empty: the list itself waits for Place()
        return;
    }
    if (emptied_ || fd_ < 0) return;
    if (EmptyFile(fd_) != 0) {
        const std::error_code failure = LastFailure();
        CloseDescriptor(fd_);
        fd_ = -1;
        throw FileError(FileOperation::Create, path_, failure);
    }
    emptied_ = true;
}

ListWriter::~ListWriter() {
    // Unwinding from a failed run still leaves the lines written so far in the list; a list
    // written beside its name takes its place only when no write failed.
    if (beside_ && (failure_ || !emptied_)) {
        Discard();
        return;
    }
    try {
        Close();
        Place();
    } catch (const FileError&) {
        Discard();
    }
}

void ListWriter::WriteAll(const char* from, std::size_t count) {
    while (count > 0) {
        const long put = WriteSome(fd_, from, count);
        // A short write is followed by another try, which tells why (a full disk: ENOSPC).
        if (put <= 0) {
            failure_ = put < 0 ? LastFailure() : Posix(EIO);
            throw FileError(FileOperation::Write, path_, failure_);
        }
        from += put;
        count -= static_cast<std::size_t>(put);
    }
}

void ListWriter::Flush() {
    // The bytes of a file not yet emptied are never written over.
    if (!emptied_) throw std::logic_error("ListWriter: lines flushed before Empty()");
    const std::size_t count = used_;
    used_ = 0;
    WriteAll(buffer_.data(), count);
}

// A list that lost lines stays failed: later lines would leave a silent gap.
void ListWriter::ThrowIfFailed() const {
    if (failure_) throw FileError(FileOperation::Write, path_, failure_);
}

void ListWriter::RequireWritable() const {
    if (fd_ < 0) throw FileError(FileOperation::Write, path_, Posix(EBADF));
    ThrowIfFailed();
}

void ListWriter::WriteLine(std::string_view line) { WriteLine(line, {}); }

void ListWriter::WriteLine(std::string_view head, std::string_view tail) {
    RequireWritable();
    if (head.size() + tail.size() + 2 <= buffer_.size() - used_) {  // the usual line
        char* at = buffer_.data() + used_;
        if (!head.empty()) std::memcpy(at, head.data(), head.size());
        at += head.size();
        if (!tail.empty()) std::memcpy(at, tail.data(), tail.size());
        at += tail.size();
        *at++ = '\r';
        *at++ = '\n';
        used_ = static_cast<std::size_t>(at - buffer_.data());
        return;
    }
    Put(head);
    Put(tail);
    Put("\r\n");
}

void ListWriter::WriteEndedLines(std::string_view lines) {
    RequireWritable();
    Put(lines);
}

void ListWriter::Put(std::string_view bytes) {
    if (bytes.size() > buffer_.size() - used_) {
        Flush();
        if (bytes.size() > buffer_.size()) {
            WriteAll(bytes.data(), bytes.size());
            return;
        }
    }
    if (!bytes.empty()) std::memcpy(buffer_.data() + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
}

void ListWriter::Close() {
    if (fd_ < 0) return;
    if (!emptied_) {  // refused after the checks: the file keeps every byte it had
        CloseDescriptor(fd_);
        fd_ = -1;
        used_ = 0;
        Discard();
        return;
    }
    try {
        ThrowIfFailed();
        Flush();
        if (beside_ && FinishFile(fd_, existingMode_) != 0) {
            failure_ = LastFailure();
            ThrowIfFailed();
        }
    } catch (...) {
        CloseDescriptor(fd_);  // the write failure is the one worth telling
        fd_ = -1;
        Discard();
        throw;
    }
    const int fd = fd_;
    fd_ = -1;
    if (CloseDescriptor(fd) != 0) {
        failure_ = LastFailure();
        Discard();
        throw FileError(FileOperation::Close, path_, failure_);
    }
    closed_ = beside_;
}

}  // namespace platform
