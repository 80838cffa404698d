#pragma once
// What a run passed over without a trace in its lists: lines it skipped and names it cut to
// 16 bytes. Told after the closing message only when it happened, so that a clean list's
// messages stay as they were.
#include <cstdint>
#include <string>

namespace platform {

struct PassedOver {
    std::uint64_t skippedLines = 0;  // KOORDEX: lines of fewer than four fields
    std::uint64_t cutNames = 0;      // names longer than 16 bytes, written cut
    PassedOver& operator+=(const PassedOver& more) noexcept {
        skippedLines += more.skippedLines;
        cutNames += more.cutNames;
        return *this;
    }
};

// The lines told after the closing message, each after a line end ("\npominięto 3 wiersze o
// mniej niż czterech polach", "\nskrócono 1 nazwę do 16 znaków"); empty when nothing was
// passed over.
std::string PassedOverText(const PassedOver& passedOver);

}  // namespace platform
