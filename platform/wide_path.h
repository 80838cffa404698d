#pragma once
// Windows only: the programs hold paths as UTF-8 byte strings (what the executable's path,
// the C++ library's paths and the messages on a terminal use); the system's wide calls take
// UTF-16. The lists' bytes are never converted: only their paths are.
#ifdef _WIN32
#include <string>

namespace platform {

// `path` as UTF-16. False when it is not valid UTF-8 or holds a NUL byte: no file can be
// named by it, and guessing a code page could name another one.
bool ToWidePath(const std::string& path, std::wstring& wide);

// A path from the system as UTF-8. Throws std::system_error for a name that has no UTF-8
// form (an unpaired surrogate, which the file system allows).
std::string FromWidePath(const std::wstring& wide);

}  // namespace platform
#endif
