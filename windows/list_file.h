#pragma once
// Whole-file reading and writing for the editor. Writing goes through a temporary file
// that replaces the target only once it is complete, so a failed save (full disk, lost
// permission) leaves the old file as it was. Failures carry the message shown to the user,
// naming the file and the system's reason.
#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>

namespace windows {

struct FileError {
    QString message;
};

// What lies at a path: a regular file to load, nothing (also a folder or a path through a
// missing folder: the editor then starts a new text there), or a path the system cannot
// reach (too long, no permission), which is a file error.
enum class PathKind { RegularFile, Missing, Unreachable };
struct PathProbe {
    PathKind kind;
    QString reason;  // the system's text when Unreachable
};
PathProbe ProbeListPath(const QString& path);

std::variant<QByteArray, FileError> ReadListFile(const QString& path);

// Replaces the file at `path` with `bytes`; nothing on success.
std::optional<FileError> WriteListFile(const QString& path, const QByteArray& bytes);

// The message for a file that cannot be opened, as ReadListFile words it.
FileError OpenError(const QString& path, const QString& reason);

}  // namespace windows
