// The table of error codes to the Polish reasons users read: POSIX numbers, Windows' own codes
// (under Wine), the file layer's refusals; any other code keeps the system's own text.
#include "platform/system_error_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "platform/file_error.h"

namespace {

struct ReasonCase {
    const char* label;
    std::error_code code;
    const char* polish;
};

std::error_code Posix(int error) { return {error, std::generic_category()}; }
#ifdef _WIN32
std::error_code Windows(int error) { return {error, std::system_category()}; }
#endif

TEST(PolishErrorText, TableOfCodes) {
    const ReasonCase cases[] = {
        {"ENOENT", Posix(ENOENT), "nie ma takiego pliku ani folderu"},
        {"EACCES", Posix(EACCES), "brak uprawnień"},
        {"ENOSPC", Posix(ENOSPC), "brak miejsca na dysku"},
        {"EISDIR", Posix(EISDIR), "to jest folder, nie plik"},
        {"ENOTDIR", Posix(ENOTDIR), "element ścieżki nie jest folderem"},
        {"EFBIG", Posix(EFBIG), "plik zbyt duży"},
        {"ENAMETOOLONG", Posix(ENAMETOOLONG), "zbyt długa nazwa pliku"},
        {"EROFS", Posix(EROFS), "system plików tylko do odczytu"},
        {"EIO", Posix(EIO), "błąd wejścia/wyjścia"},
        {"not a regular file", platform::FileRefusal::NotRegularFile, "to nie jest zwykły plik"},
        {"same as an input", platform::FileRefusal::SameAsInput,
         "to ten sam plik co lista czytana w tych obliczeniach"},
        {"same as an output", platform::FileRefusal::SameAsOutput,
         "to ten sam plik co inna lista wynikowa"},
        {"ended early", platform::FileRefusal::EndedEarly, "plik skończył się przedwcześnie"},
#ifdef _WIN32
        {"ERROR_FILE_NOT_FOUND", Windows(2), "nie ma takiego pliku ani folderu"},
        {"ERROR_PATH_NOT_FOUND", Windows(3), "nie ma takiego pliku ani folderu"},
        {"ERROR_ACCESS_DENIED", Windows(5), "brak uprawnień"},
        {"ERROR_SHARING_VIOLATION", Windows(32), "plik jest używany przez inny program"},
        {"ERROR_LOCK_VIOLATION", Windows(33), "plik jest używany przez inny program"},
        {"ERROR_HANDLE_DISK_FULL", Windows(39), "brak miejsca na dysku"},
        {"ERROR_DISK_FULL", Windows(112), "brak miejsca na dysku"},
        {"ERROR_FILENAME_EXCED_RANGE", Windows(206), "zbyt długa ścieżka"},
        {"ERROR_FILE_READ_ONLY", Windows(6009), "plik tylko do odczytu"},
#else
        // Outside Windows the system's codes are POSIX numbers (std::filesystem's).
        {"system ENOTDIR", std::error_code(ENOTDIR, std::system_category()),
         "element ścieżki nie jest folderem"},
#endif
    };
    for (const ReasonCase& c : cases) {
        EXPECT_EQ(platform::PolishErrorText(c.code), c.polish) << c.label;
    }
    EXPECT_EQ(platform::PolishErrorText(EACCES), "brak uprawnień");
}

TEST(PolishErrorText, CodesOutsideTheTableKeepTheSystemsText) {
    const std::error_code others[] = {
        Posix(EDOM),
        std::make_error_code(std::io_errc::stream),
#ifdef _WIN32
        Windows(1392),  // ERROR_FILE_CORRUPT
#endif
    };
    for (const std::error_code& code : others) {
        EXPECT_EQ(platform::PolishErrorText(code), code.message()) << code.value();
    }
}

}  // namespace
