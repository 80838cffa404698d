#pragma once
// The Polish reason for a failed file operation, made where a message is written: the common
// reasons from a table of error codes, any other in the system's own text rather than guessed.
#include <string>
#include <system_error>

namespace platform {

// Polish text for an error code: POSIX numbers (the generic category, and the system category
// outside Windows), on Windows the system's own codes (the system category), and the file
// layer's refusals (platform/file_error.h). E.g. ENOENT -> "nie ma takiego pliku ani folderu",
// ERROR_SHARING_VIOLATION -> "plik jest używany przez inny program".
std::string PolishErrorText(const std::error_code& error);

// The same for a POSIX error number (errno).
std::string PolishErrorText(int errorNumber);

}  // namespace platform
