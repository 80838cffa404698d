#pragma once
// The one failure of the file layer: what was done, to which file, and the system's error
// code as the failing call left it (errno in the generic category; on Windows the system's
// own code, GetLastError or the C library's _doserrno, in the system category). Refusals the
// file layer makes itself carry a code of FileRefusal. No text is made here: the Polish
// reason is made once, where the message is written (platform/system_error_text.h).
#include <stdexcept>
#include <string>
#include <system_error>
#include <type_traits>

namespace platform {

enum class FileOperation { Open, Read, Create, Write, Close, Replace };

// Reasons no system call gives: the file layer refuses the file itself.
enum class FileRefusal {
    NotRegularFile = 1,  // a pipe, a socket or a device where a list or the model should be
    SameAsInput,         // an output that is the file `otherPath` the run reads
    SameAsOutput,        // an output that is the file `otherPath` another output of the run
    EndedEarly,          // a file that ended before the bytes it must hold
};

const std::error_category& FileRefusalCategory() noexcept;
std::error_code make_error_code(FileRefusal refusal) noexcept;

class FileError : public std::runtime_error {
public:
    FileError(FileOperation operation, std::string path, std::error_code code,
              std::string otherPath = {});
    FileOperation operation() const noexcept { return operation_; }
    const std::string& path() const noexcept { return path_; }
    const std::error_code& code() const noexcept { return code_; }
    // SameAsInput, SameAsOutput: the other file, as the run named it; else empty.
    const std::string& otherPath() const noexcept { return otherPath_; }

private:
    FileOperation operation_;
    std::string path_;
    std::error_code code_;
    std::string otherPath_;
};

// errno as the failing call left it.
std::error_code LastErrno() noexcept;

}  // namespace platform

template <>
struct std::is_error_code_enum<platform::FileRefusal> : std::true_type {};
