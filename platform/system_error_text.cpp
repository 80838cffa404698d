#include "platform/system_error_text.h"

#include <cerrno>

#include "platform/file_error.h"

namespace platform {
namespace {

struct ReasonText {
    int error;
    const char* polish;
};

constexpr ReasonText kPosixReasons[] = {
    {ENOENT, "nie ma takiego pliku ani folderu"},
    {EACCES, "brak uprawnień"},
    {EPERM, "operacja niedozwolona"},
    {ENOSPC, "brak miejsca na dysku"},
#ifdef EDQUOT  // not on Windows
    {EDQUOT, "przekroczony przydział miejsca na dysku"},
#endif
    {EROFS, "system plików tylko do odczytu"},
    {EISDIR, "to jest folder, nie plik"},
    {ENOTDIR, "element ścieżki nie jest folderem"},
    {EIO, "błąd wejścia/wyjścia"},
    {EFBIG, "plik zbyt duży"},
    {EMFILE, "zbyt wiele otwartych plików"},
    {ENFILE, "zbyt wiele otwartych plików w systemie"},
    {ENAMETOOLONG, "zbyt długa nazwa pliku"},
    {EBUSY, "plik zajęty"},
    {ETXTBSY, "plik zajęty"},
    {EEXIST, "plik już istnieje"},
    {EINVAL, "niepoprawny argument"},
    {ELOOP, "zbyt wiele dowiązań symbolicznych"},
};

#ifdef _WIN32
constexpr const char* kInUse = "plik jest używany przez inny program";

// Windows' own codes (winerror.h), by number: the reasons a list or the model meets.
constexpr ReasonText kWindowsReasons[] = {
    {2, "nie ma takiego pliku ani folderu"},   // ERROR_FILE_NOT_FOUND
    {3, "nie ma takiego pliku ani folderu"},   // ERROR_PATH_NOT_FOUND
    {4, "zbyt wiele otwartych plików"},        // ERROR_TOO_MANY_OPEN_FILES
    {5, "brak uprawnień"},                     // ERROR_ACCESS_DENIED
    {19, "dysk chroniony przed zapisem"},      // ERROR_WRITE_PROTECT
    {23, "błąd wejścia/wyjścia"},              // ERROR_CRC
    {29, "błąd wejścia/wyjścia"},              // ERROR_WRITE_FAULT
    {30, "błąd wejścia/wyjścia"},              // ERROR_READ_FAULT
    {32, kInUse},                              // ERROR_SHARING_VIOLATION
    {33, kInUse},                              // ERROR_LOCK_VIOLATION
    {39, "brak miejsca na dysku"},             // ERROR_HANDLE_DISK_FULL
    {80, "plik już istnieje"},                 // ERROR_FILE_EXISTS
    {87, "niepoprawny argument"},              // ERROR_INVALID_PARAMETER
    {112, "brak miejsca na dysku"},            // ERROR_DISK_FULL
    {123, "niepoprawna nazwa pliku"},          // ERROR_INVALID_NAME
    {183, "plik już istnieje"},                // ERROR_ALREADY_EXISTS
    {206, "zbyt długa ścieżka"},               // ERROR_FILENAME_EXCED_RANGE
    {267, "element ścieżki nie jest folderem"},  // ERROR_DIRECTORY
    {6009, "plik tylko do odczytu"},           // ERROR_FILE_READ_ONLY
};
#endif

constexpr ReasonText kRefusalReasons[] = {
    {static_cast<int>(FileRefusal::NotRegularFile), "to nie jest zwykły plik"},
    {static_cast<int>(FileRefusal::SameAsInput), "to ten sam plik co lista czytana w tych obliczeniach"},
    {static_cast<int>(FileRefusal::SameAsOutput), "to ten sam plik co inna lista wynikowa"},
    {static_cast<int>(FileRefusal::EndedEarly), "plik skończył się przedwcześnie"},
};

template <std::size_t N>
const char* Find(const ReasonText (&table)[N], int error) {
    for (const ReasonText& entry : table) {
        if (entry.error == error) return entry.polish;
    }
    return nullptr;
}

}  // namespace

std::string PolishErrorText(const std::error_code& error) {
    const char* polish = nullptr;
    if (error.category() == FileRefusalCategory()) {
        polish = Find(kRefusalReasons, error.value());
    } else if (error.category() == std::generic_category()) {
        polish = Find(kPosixReasons, error.value());
    } else if (error.category() == std::system_category()) {
#ifdef _WIN32
        polish = Find(kWindowsReasons, error.value());
#else
        polish = Find(kPosixReasons, error.value());
#endif
    }
    return polish != nullptr ? std::string(polish) : error.message();
}

std::string PolishErrorText(int errorNumber) {
    return PolishErrorText(std::error_code(errorNumber, std::generic_category()));
}

}  // namespace platform
