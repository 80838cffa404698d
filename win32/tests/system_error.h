#pragma once
// What the system said when a call of the tests' own failed: its error code with the
// system's text, for the messages of the harness ("error 3: The system cannot find the
// path specified.").
#include <windows.h>

#include <string>

namespace win32::testing {

inline std::string SystemErrorText(DWORD code) {
    char* text = nullptr;
    const DWORD length = ::FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = "error " + std::to_string(code);
    if (length != 0 && text != nullptr) {
        std::string said(text, length);
        while (!said.empty() && (said.back() == '\n' || said.back() == '\r' || said.back() == ' ')) {
            said.pop_back();
        }
        message += ": " + said;
    }
    if (text != nullptr) ::LocalFree(text);
    return message;
}

}  // namespace win32::testing
