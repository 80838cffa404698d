#include "platform/wide_path.h"

#ifdef _WIN32
#include <limits>
#include <system_error>

#include <windows.h>

namespace platform {

std::wstring LongPathForm(const std::wstring& wide) {
    // Already in a form the system takes as it is: \\?\ (or \\.\ for a device).
    if (wide.rfind(L"\\\\?\\", 0) == 0 || wide.rfind(L"\\\\.\\", 0) == 0) return wide;
    if (wide.empty()) return wide;
    // The full form: what the system would make of the path itself (the current folder for
    // a relative one, '/' as '\\', "." and ".." resolved), which the \\?\ form no longer does.
    std::wstring full(wide.size() + MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()),
                                                full.data(), nullptr);
        if (length == 0) return wide;  // the system's own call then tells why
        if (length < full.size()) {
            full.resize(length);
            break;
        }
        full.resize(length + 1);  // the length asked for, its NUL included
    }
    if (full.size() < kPlainPathLimitChars) return wide;
    if (full.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + full.substr(2);  // \\server\share
    return L"\\\\?\\" + full;
}

bool ToWidePath(const std::string& path, std::wstring& wide) {
    if (path.find('\0') != std::string::npos) return false;
    if (path.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return false;
    wide.clear();
    if (path.empty()) return true;
    const int length = static_cast<int>(path.size());
    const int needed =
        ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), length, nullptr, 0);
    if (needed <= 0) return false;
    wide.resize(static_cast<std::size_t>(needed));
    if (::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), length, wide.data(),
                              needed) != needed) {
        return false;
    }
    wide = LongPathForm(wide);
    return true;
}

std::string FromWidePath(const std::wstring& wide) {
    std::string path;
    if (wide.empty()) return path;
    const int length = static_cast<int>(wide.size());
    const int needed = ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), length,
                                             nullptr, 0, nullptr, nullptr);
    if (needed > 0) {
        path.resize(static_cast<std::size_t>(needed));
        if (::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), length, path.data(),
                                  needed, nullptr, nullptr) == needed) {
            return path;
        }
    }
    throw std::system_error(static_cast<int>(::GetLastError()), std::system_category(),
                            "path has no UTF-8 form");
}

}  // namespace platform
#endif
