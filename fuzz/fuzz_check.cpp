/*
 * Reports a broken property and ends the process, inspects and prepares the floating-point state
 * around an input, and makes raw bytes readable for the reports. The checks of the x87 unit fail
 * through the same FailProperty as every other FUZZ_CHECK, which removes the work folders before
 * it aborts.
 */
#include "fuzz/fuzz_check.h"

#include "fuzz/fuzz_folder.h"

#include <cfenv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

void FailProperty(const char* file, int line, const char* condition, const std::string& detail) {
    std::fprintf(stderr, "\n=== property broken at %s:%d\n    %s\n    %s\n", file, line, condition,
                 detail.c_str());
    std::fflush(stderr);
    RemoveAllFuzzFolders();
    std::abort();
}

void CheckFloatingPointUnit(const char* when) {
    // The 28-byte environment that fnstenv stores in 32-bit protected-mode format; the control,
    // status and tag words fill only the low halves of their fields.
    struct {
        std::uint32_t control, status, tags, rest[4];
    } environment;
    asm volatile("fnstenv %0" : "=m"(environment));
    asm volatile("fldcw %0" : : "m"(environment.control));  // fnstenv masked the faults
    const unsigned control = environment.control & 0xFFFFu;
    const unsigned tags = environment.tags & 0xFFFFu;
    FUZZ_CHECK(tags == 0xFFFFu, std::string(when) + ": x87 registers in use, tag word " + std::to_string(tags));
    // The mask keeps the six fault masks, the precision and the rounding bits, so the usual 0x037F
    // passes: 0x037F & 0x0F3F is 0x033F.
    FUZZ_CHECK((control & 0x0F3Fu) == 0x033Fu,
               std::string(when) + ": x87 control word " + std::to_string(control));
}

void StartWithFaultFlags(bool stale) {
    std::feclearexcept(FE_ALL_EXCEPT);
    if (stale) std::feraiseexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
}

std::string Printable(std::string_view text) {
    constexpr std::size_t kShown = 400;
    std::string out;
    const auto append = [&out](std::string_view part) {
        for (unsigned char c : part) {
            if (c >= 0x20 && c < 0x7F && c != '\\') {
                out += static_cast<char>(c);
            } else {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
                out += escaped;
            }
        }
    };
    if (text.size() <= kShown) {
        append(text);
    } else {
        append(text.substr(0, kShown / 2));
        out += "...(" + std::to_string(text.size()) + " bytes)...";
        append(text.substr(text.size() - kShown / 2));
    }
    return out;
}

}  // namespace fuzz
