/*
 * Builds the Polish sentence endings that report a run's two counters: each nonzero counter adds
 * one line beginning with its own line end, so the result can be appended straight to a message.
 */
#include "platform/passed_over.h"

namespace platform {

namespace {

// The Polish forms of a counted noun: 1, 2-4 (not 12-14), and the rest.
struct CountedNoun {
    const char* one;
    const char* few;
    const char* many;
};

const char* FormOf(const CountedNoun& noun, std::uint64_t count) {
    if (count == 1) return noun.one;
    const std::uint64_t lastTwo = count % 100;
    const std::uint64_t last = count % 10;
    // The last digit picks the form unless the last two fall in 12-14: 22 gives `few`, 12 and 112
    // give `many`, and so do 0 and 21.
    return last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14) ? noun.few : noun.many;
}

constexpr CountedNoun kLines = {"wiersz", "wiersze", "wierszy"};
constexpr CountedNoun kNames = {"nazwę", "nazwy", "nazw"};

}  // namespace

std::string PassedOverText(const PassedOver& passedOver) {
    std::string text;
    if (passedOver.skippedLines > 0) {
        text += "\npominięto " + std::to_string(passedOver.skippedLines) + " " +
                FormOf(kLines, passedOver.skippedLines) + " o mniej niż czterech polach";
    }
    if (passedOver.cutNames > 0) {
        text += "\nskrócono " + std::to_string(passedOver.cutNames) + " " +
                FormOf(kNames, passedOver.cutNames) + " do 16 znaków";
    }
    return text;
}

}  // namespace platform
