#pragma once
// What the programs expect of the Windows file system, on any platform: the executable's
// folder, a file-exists test, and fixed list names matched without regard to letter case.
// Paths are byte strings; on Windows they are UTF-8 (converted for the system's wide calls)
// and the separator is '\\' ('/' is taken too).
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

// Folder of the running executable, without a trailing separator (the root alone keeps its
// separator). Throws std::system_error when the system cannot tell the executable's path.
std::string ExecutableFolder();

// True when `path` names an existing regular file (a folder does not count; a symlink
// counts when its target is a regular file).
bool FileExists(const std::string& path);

// Path of the list `name` inside `folder`. An existing entry whose name equals `name`
// ignoring ASCII letter case is returned, whatever it is (a folder of that name is returned
// too, so that opening it fails with a clear reason, and so is a symbolic link that leads
// nowhere: writing the list follows it as it would under the exact spelling, and no second
// entry of the name is made beside it); the exact spelling is preferred when
// several match, otherwise the smallest in byte order. With no such entry: JoinPath(folder,
// name), the spelling the caller uses, so a new list gets that spelling. `name` is a plain
// file name: an empty one, "." or "..", or one with '/', '\\' or a NUL byte is refused with
// std::invalid_argument, so the lookup never leaves the folder. On Windows the file system
// itself ignores letter case and holds one spelling: that one is returned; names Windows
// would not store as given (with < > : " | ? * or a control byte, or ending in a dot or a
// space) are refused too.
std::string ResolveListPath(const std::string& folder, std::string_view name);

// The file a list written beside its name replaces (platform/list_io.h): for a symbolic link
// the end of its chain (where a list opened through the link would be written, whether a file
// lies there yet or not), so the link stays and leads to the new list; else `path` itself.
std::string ReplacedFile(const std::string& path);

// Why the entries of `folder` cannot be listed, or nothing (an empty error code) when they
// can. On Windows through the system's wide calls in the \\?\ form of a deep path: the C
// library's folder listing, which std::filesystem uses there, makes the full path in a
// buffer of 260 characters and so failed for a deep folder whenever the current folder
// made that full path longer.
std::error_code FolderListingError(const std::string& folder);

// `path` as std::filesystem takes it. On Windows the bytes are read as UTF-8, like every
// path of the file layer: MinGW's library would read a narrow string in the C library's
// code page and reach another name. Elsewhere the bytes are taken as they are.
std::filesystem::path FileSystemPath(const std::string& path);

// The same for a call of std::filesystem on the file system itself (status, size, a folder's
// entries): on Windows a deep path takes the \\?\ form (platform/wide_path.h), which the
// system takes whatever the machine's long-path policy; elsewhere FileSystemPath(path).
std::filesystem::path SystemPath(const std::string& path);

// The other way: a std::filesystem path as the byte string of the file layer (UTF-8 on
// Windows, whatever the code page; the bytes as they are elsewhere).
std::string PathText(const std::filesystem::path& path);

// folder + the platform's separator + name, with no lookup; a folder that already ends with
// the separator (the root) does not get a second one.
std::string JoinPath(const std::string& folder, std::string_view name);

}  // namespace platform
