#pragma once
// What the programs expect of the Windows file system, on any platform: the executable's
// folder, a file-exists test, and fixed list names matched without regard to letter case.
#include <string>
#include <string_view>

namespace platform {

// Folder of the running executable, without a trailing separator.
std::string ExecutableFolder();

// True when `path` names an existing regular file (a folder does not count; a symlink
// counts when its target is a regular file).
bool FileExists(const std::string& path);

// Path of the list `name` inside `folder`. An existing entry whose name equals `name`
// ignoring ASCII letter case is returned (exact spelling preferred when several match);
// otherwise folder + separator + name, the spelling the caller uses. `name` is a plain
// file name: one with a separator, "." or ".." is refused with std::invalid_argument,
// so the lookup never leaves the folder.
std::string ResolveListPath(const std::string& folder, std::string_view name);

// folder + the platform's separator + name, with no lookup.
std::string JoinPath(const std::string& folder, std::string_view name);

}  // namespace platform
