#include "geodesy/comma_reading.h"

#include <cstring>

namespace geodesy {

namespace {

bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }
bool IsOtherSeparator(char c) noexcept { return c == ' ' || c == '\t' || c == ';' || c == '\0'; }

}  // namespace

CommaUse ReadCommaUse(std::string_view line) noexcept {
    // Most lines hold no comma at all: one scan.
    if (line.empty() || std::memchr(line.data(), ',', line.size()) == nullptr) {
        return CommaUse::Separators;
    }
    std::size_t first = 0;
    while (first < line.size() && !IsFieldChar(static_cast<unsigned char>(line[first]))) ++first;
    // A decimal point counts only after the name (the first field, up to any separator): a
    // name like "PKT.1" says nothing of how the numbers are written.
    std::size_t nameEnd = first;
    while (nameEnd < line.size() && IsFieldChar(static_cast<unsigned char>(line[nameEnd]))) {
        ++nameEnd;
    }
    if (line.find('.', nameEnd) != std::string_view::npos) return CommaUse::Separators;

    // Separators other than commas between the first and the last field byte.
    std::size_t last = line.size();
    while (last > first && !IsFieldChar(static_cast<unsigned char>(line[last - 1]))) --last;
    bool otherSeparators = false;
    for (std::size_t k = first; k < last && !otherSeparators; ++k) {
        otherSeparators = IsOtherSeparator(line[k]);
    }
    if (!otherSeparators) return CommaUse::Separators;

    bool betweenDigits = false;
    bool standingAlone = false;
    for (std::size_t k = 0; k < line.size(); ++k) {
        if (line[k] != ',') continue;
        const bool decimal =
            k > 0 && k + 1 < line.size() && IsDigit(line[k - 1]) && IsDigit(line[k + 1]);
        (decimal ? betweenDigits : standingAlone) = true;
    }
    if (!betweenDigits) return CommaUse::Separators;
    return standingAlone ? CommaUse::Unclear : CommaUse::DecimalCommas;
}

CommaSplit SplitListLineReadingCommas(std::string_view line, std::string& decimalLine,
                                      LineFields& fields) {
    const CommaUse use = ReadCommaUse(line);
    if (use != CommaUse::DecimalCommas) return {SplitListLine(line, fields), use};
    decimalLine.assign(line.data(), line.size());
    for (char& c : decimalLine) {
        if (c == ',') c = '.';
    }
    return {SplitListLine(decimalLine, fields), use};
}

std::string_view FieldInLine(std::string_view field, std::string_view line,
                             std::string_view decimalLine) noexcept {
    const char* const copy = decimalLine.data();
    if (field.empty() || copy == nullptr || field.data() < copy ||
        field.data() + field.size() > copy + decimalLine.size()) {
        return field;
    }
    const std::size_t offset = static_cast<std::size_t>(field.data() - copy);
    if (offset + field.size() > line.size()) return field;
    return line.substr(offset, field.size());
}

}  // namespace geodesy
