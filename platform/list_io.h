#pragma once
// Streaming list files: bytes in, bytes out, no text-mode translation. Failures are
// reported as FileError naming the file and the system's error code, never swallowed.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/file_error.h"
#include "platform/file_identity.h"

namespace platform {

// Size of the read and write buffers: a line longer than this is still read and written whole.
inline constexpr std::size_t kListBufferBytes = 64 * 1024;

// Reads a list line by line. A line ends at LF or CR LF (dropped); a CR not followed by
// LF is dropped from the line; a byte 0x1A ends the list; every other byte (NUL too) passes
// unchanged; a last line without a line end counts, and so does one holding only a dropped CR.
// An empty list gives no lines. Only a regular file is read: a folder fails at once (EISDIR),
// and so does a pipe, a socket or a device (FileRefusal::NotRegularFile), without the open
// waiting for a writer to appear.
class ListReader {
public:
    explicit ListReader(const std::string& path);  // throws FileError(Open)
    ~ListReader();
    ListReader(const ListReader&) = delete;
    ListReader& operator=(const ListReader&) = delete;

    // Next line into `line` (replacing its content, reusing its storage). False at the end
    // of the list. Throws FileError(Read), also when called after Close().
    bool ReadLine(std::string& line);
    // The same, appending the line to what `text` holds. A line longer than the buffer is
    // measured ahead in the file first, so that `text` grows once to hold it instead of being
    // copied as it doubles: a line of L bytes takes about L bytes of memory.
    bool AppendLine(std::string& text);
    const std::string& path() const noexcept { return path_; }
    // The file opened, taken from the open descriptor; nothing when the system cannot tell.
    const std::optional<FileIdentity>& identity() const noexcept { return identity_; }
    void Close() noexcept;

private:
    bool Fill();  // false when no byte is left before the end of the list
    void ReserveRestOfLine(std::string& text);
    std::string path_;
    int fd_ = -1;
    std::optional<FileIdentity> identity_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;  // unread bytes are [begin_, end_)
    std::size_t end_ = 0;
    bool ended_ = false;     // nothing more to read: end of file, or 0x1A seen (end_ stops there)
    std::uint64_t linesGiven_ = 0;
};

// A fault-injection seam for tests: called with a list's path and the number of lines it has
// given before each line is read; a code returned fails that read (FileError(Read)) as the
// system would. Empty: none.
void SetReadFaultHook(std::function<std::error_code(const std::string& path, std::uint64_t line)> hook);

// Writes a list; every line is ended with CR LF. Creating empties an existing regular file,
// a new one gets the user's default permissions; anything else at the path (a folder, a pipe,
// a socket, a device) is refused, neither emptied nor waited on. After a failed write every
// later WriteLine and Close throws again, so a list with lost lines never looks complete.
class ListWriter {
public:
    // AtOnce: the file is emptied as it is opened. WhenChecked: it keeps its bytes until
    // Empty(), so that a run can first compare the opened file with the files it reads
    // (platform/output_check.h); lines written before then wait in the buffer, and closing
    // a list never emptied writes nothing. Beside: as WhenChecked, but the lines go to a new
    // file in the list's folder and the list keeps every byte until that file, written whole
    // by Close(), takes its place in one step (Place()), so that a failed write (a full disk)
    // never leaves a list emptied or part-written; identity() is then the list's as it lies
    // at its path (nothing for a list not there yet).
    enum class Emptying { AtOnce, WhenChecked, Beside };

    // Throws FileError(Create).
    explicit ListWriter(const std::string& path, Emptying emptying = Emptying::AtOnce);
    ~ListWriter();  // flushes and closes; errors then are lost: call Close()
    ListWriter(const ListWriter&) = delete;
    ListWriter& operator=(const ListWriter&) = delete;

    // Empties the file (Emptying::WhenChecked). Throws FileError(Create); a second call does
    // nothing.
    void Empty();
    // The file opened, taken from the open descriptor; nothing when the system cannot tell.
    const std::optional<FileIdentity>& identity() const noexcept { return identity_; }

    // Appends `line` and CR LF. Throws FileError(Write).
    void WriteLine(std::string_view line);
    // Appends `head`, then `tail`, then CR LF: one line from two pieces, neither copied into
    // the other (a long tail goes straight to the file). Throws FileError(Write).
    void WriteLine(std::string_view head, std::string_view tail);
    // Appends `lines`: whole lines, each already ended with CR LF (a block of lines put
    // together elsewhere), written as they are. Throws FileError(Write).
    void WriteEndedLines(std::string_view lines);
    // Flushes and closes; throws FileError(Write or Close), the file being closed anyway.
    // A second call does nothing. Beside: the new file is written whole and closed (synced
    // to the disk), the list still as it was until Place().
    void Close();
    // Beside: puts the new file, closed by Close(), in the list's place (an existing list
    // keeps its permissions; a symbolic link to an existing file has that file replaced).
    // Throws FileError(Replace); a second call, or one for another mode, does nothing.
    void Place();
    // Beside: removes the new file, the list left as it was. Nothing for another mode.
    void Discard() noexcept;
    // True once a write, or the closing of a Beside list, has failed.
    bool Failed() const noexcept { return static_cast<bool>(failure_); }
    const std::string& path() const noexcept { return path_; }
    // The file the list's bytes end in: `path`, or for Beside the end of the chain of
    // symbolic links that `path` is (platform/file_system.h, ReplacedFile).
    const std::string& target() const noexcept { return target_; }

private:
    void OpenBeside();
    void Flush();
    void Put(std::string_view bytes);  // through the buffer, or straight when longer than it
    void WriteAll(const char* from, std::size_t count);
    void ThrowIfFailed() const;
    void RequireWritable() const;  // open and not failed, else throws FileError(Write)
    std::string path_;
    int fd_ = -1;
    bool emptied_ = true;  // false until Empty() for Emptying::WhenChecked and Beside
    bool beside_ = false;
    std::string target_;
    std::string newPath_;  // Beside: the new file, until it is placed or removed
    bool closed_ = false;  // Beside: the new file written whole and closed
    unsigned existingMode_ = 0;  // Beside: the permissions to keep (POSIX); 0: the default
    std::optional<FileIdentity> identity_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
    std::error_code failure_;  // the first failed write's
};

// A fault-injection seam for tests: called with an output's path just before ListWriter
// opens it, to change what lies there in the gap after the run's checks. Empty: none.
void SetOutputOpenHook(std::function<void(const std::string& path)> hook);

}  // namespace platform
