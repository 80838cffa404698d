#include "windows/caption_path.h"

namespace windows {
namespace {

qsizetype LastSeparator(const QString& caption) {
#ifdef _WIN32
    // A drive colon ends the folder part too ("C:BL").
    return std::max({caption.lastIndexOf(u'\\'), caption.lastIndexOf(u'/'),
                     caption.lastIndexOf(u':')});
#else
    return caption.lastIndexOf(u'/');
#endif
}

}  // namespace

QString FileNamePart(const QString& caption) { return caption.mid(LastSeparator(caption) + 1); }

QString FolderPart(const QString& caption) { return caption.left(LastSeparator(caption) + 1); }

}  // namespace windows
