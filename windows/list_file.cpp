#include "windows/list_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace windows {
namespace {

FileError WriteError(const QString& path, const QString& reason) {
    return {QStringLiteral("Nie można zapisać pliku \"%1\".\n%2").arg(path, reason)};
}

}  // namespace

FileError OpenError(const QString& path, const QString& reason) {
    return {QStringLiteral("Nie można otworzyć pliku \"%1\".\n%2").arg(path, reason)};
}

PathProbe ProbeListPath(const QString& path) {
    struct stat info {};
    const QByteArray native = QFile::encodeName(path);
    if (::stat(native.constData(), &info) == 0) {
        return {S_ISREG(info.st_mode) ? PathKind::RegularFile : PathKind::Missing, {}};
    }
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) return {PathKind::Missing, {}};
    return {PathKind::Unreachable, QString::fromLocal8Bit(std::strerror(error))};
}

std::variant<QByteArray, FileError> ReadListFile(const QString& path) {
    if (QFileInfo(path).isDir()) {
        return OpenError(path, QString::fromLocal8Bit(std::strerror(EISDIR)));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return OpenError(path, file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return OpenError(path, file.errorString());
    return bytes;
}

std::optional<FileError> WriteListFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Never fall back to writing the target in place: that is what truncates it.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return WriteError(path, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return WriteError(path, reason);
    }
    if (!file.commit()) return WriteError(path, file.errorString());
    return std::nullopt;
}

}  // namespace windows
