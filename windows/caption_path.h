#pragma once
// The editor keeps its file's full path in the window caption only. These split that
// caption at its last folder separator.
#include <QString>

namespace windows {

// What follows the last separator (the whole caption when it has none).
QString FileNamePart(const QString& caption);

// Up to and including the last separator (empty when it has none).
QString FolderPart(const QString& caption);

}  // namespace windows
