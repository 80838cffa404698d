// Holds lists open as another Windows program does (a spreadsheet, a text editor), for the
// tests of what the programs say then:
//
//   list_holder.exe --hold=none|read|read-only --until=STOPFILE PATH...
//
// none: each file opened for reading and writing without sharing; read: sharing reading only;
// read-only: not held, the file's read-only attribute set instead (and cleared at the end).
// Prints "held" once every file is held, then waits until STOPFILE exists and lets go.
// Exit status 0, or 1 when a file cannot be held (the path, the system's code and text
// printed).
#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/wide_path.h"
#include "win32/tests/system_error.h"

namespace {

enum class Hold { NoSharing, ReadSharingOnly, ReadOnly };

int Usage() {
    std::fprintf(stderr, "usage: list_holder --hold=none|read|read-only --until=STOPFILE PATH...\n");
    return 2;
}

bool Exists(const std::wstring& path) {
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

int main(int argc, char** argv) {
    Hold hold = Hold::NoSharing;
    std::wstring stopFile;
    std::vector<std::wstring> paths;
    std::vector<std::string> names;  // as given, for the messages
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        std::wstring wide;
        if (argument == "--hold=none") {
            hold = Hold::NoSharing;
        } else if (argument == "--hold=read") {
            hold = Hold::ReadSharingOnly;
        } else if (argument == "--hold=read-only") {
            hold = Hold::ReadOnly;
        } else if (argument.rfind("--until=", 0) == 0 &&
                   platform::ToWidePath(std::string(argument.substr(8)), wide)) {
            stopFile = wide;
        } else if (argument.rfind("--", 0) != 0 && platform::ToWidePath(argv[i], wide)) {
            paths.push_back(wide);
            names.emplace_back(argument);
        } else {
            return Usage();
        }
    }
    if (stopFile.empty() || paths.empty()) return Usage();

    std::vector<HANDLE> handles;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::wstring& path = paths[i];
        if (hold == Hold::ReadOnly) {
            if (!::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY)) {
                const DWORD code = ::GetLastError();
                std::printf("cannot set the read-only attribute of %s: %s\n", names[i].c_str(),
                            win32::testing::SystemErrorText(code).c_str());
                return 1;
            }
            continue;
        }
        const HANDLE handle = ::CreateFileW(
            path.c_str(), GENERIC_READ | GENERIC_WRITE,
            hold == Hold::NoSharing ? 0 : FILE_SHARE_READ, nullptr, OPEN_EXISTING,
            FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            const DWORD code = ::GetLastError();
            std::printf("cannot hold %s: %s\n", names[i].c_str(),
                        win32::testing::SystemErrorText(code).c_str());
            return 1;
        }
        handles.push_back(handle);
    }
    std::printf("held\n");
    std::fflush(stdout);
    while (!Exists(stopFile)) ::Sleep(20);  // the caller's runs are done when it appears
    for (HANDLE handle : handles) ::CloseHandle(handle);
    if (hold == Hold::ReadOnly) {
        for (const std::wstring& path : paths) ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    return 0;
}
