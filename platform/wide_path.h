#pragma once
// Windows only: the programs hold paths as UTF-8 byte strings (what the executable's path,
// the C++ library's paths and the messages on a terminal use); the system's wide calls take
// UTF-16. The lists' bytes are never converted: only their paths are.
#ifdef _WIN32
#include <string>

namespace platform {

// Windows refuses a plain path of this many characters or more (MAX_PATH, the NUL included
// in its count) unless it takes the \\?\ form.
inline constexpr std::size_t kPlainPathLimitChars = 260;

// `path` as UTF-16, in the form the system's file calls take: a path whose full form
// (relative parts resolved against the current folder) reaches kPlainPathLimitChars is handed
// over as that full form with the \\?\ prefix (\\?\UNC\ for a share), so deep folders work
// whatever the machine's long-path policy. False when `path` is not valid UTF-8 or holds a
// NUL byte: no file can be named by it, and guessing a code page could name another one.
bool ToWidePath(const std::string& path, std::wstring& wide);

// `wide` in the \\?\ form when it is that long (as above); else unchanged.
std::wstring LongPathForm(const std::wstring& wide);

// A path from the system as UTF-8. Throws std::system_error for a name that has no UTF-8
// form (an unpaired surrogate, which the file system allows).
std::string FromWidePath(const std::wstring& wide);

}  // namespace platform
#endif
