#pragma once
// Whole files, as the list editor uses them: what lies at a path, reading a file whole, and
// replacing a file's content so that a failed save leaves the old file byte for byte.
// Paths are byte strings (UTF-8 on Windows), as everywhere in the file layer; failures are
// FileError (platform/file_error.h), their Polish text made where the message is written.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

#include "platform/file_error.h"

namespace platform {

// RegularFile: a file to load (a symbolic link counts as what it leads to). Missing: nothing
// there, or a path through a missing folder. NotRegularFile: a folder, a pipe, a device or a
// socket: nothing to load, and nothing a save may replace. Unreachable: the system cannot
// tell (no permission on a folder of the path, a name too long); `code` says why.
enum class PathKind { RegularFile, Missing, NotRegularFile, Unreachable };

struct PathProbe {
    PathKind kind = PathKind::Missing;
    std::error_code code;  // set for Unreachable only
};

PathProbe ProbePath(const std::string& path);

// The file's bytes, unchanged. Anything but a regular file is refused
// (FileRefusal::NotRegularFile) without being opened for reading, so that a pipe or a device
// never blocks the caller. A failure is a FileError(Open or Read).
std::variant<std::string, FileError> ReadWholeFile(const std::string& path);

// Reads a file that must be exactly `size` bytes long (the quasi-geoid model) straight into
// `into`. Gives the file's length: `size` when it was read whole, another length when the file
// is not of that size (then nothing or not all was read, and the caller tells the user the
// length). A regular file only; a failure is a FileError(Open or Read), one that ends early
// FileRefusal::EndedEarly.
std::variant<std::uintmax_t, FileError> ReadFileOfSize(const std::string& path, char* into,
                                                       std::size_t size);

// Replaces the file at `path` with `bytes`: they go to a new file in the same folder, which
// then takes the old one's place in one step, so a save that fails half way (full disk, lost
// permission) leaves the old file as it was. A symbolic link keeps pointing where it did:
// the file it leads to is replaced. An existing file keeps its permissions; a new one gets
// the user's default ones. A path holding anything but a regular file is refused, as is an
// existing file the user may not write, and on Windows one that another program holds open
// without letting it be replaced (before any new file is made). A failure is a
// FileError(Replace), and no new file is left behind. Nothing on success.
std::optional<FileError> ReplaceWholeFile(const std::string& path, std::string_view bytes);

}  // namespace platform
