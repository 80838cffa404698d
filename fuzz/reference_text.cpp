#include "fuzz/reference_text.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace fuzz {

namespace {

bool IsSeparator(unsigned char c) { return c == 0x00 || c == 0x09 || c == 0x20 || c == 0x2C || c == 0x3B; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

locale_t CLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// Decimal digits as a string with the point after `integerDigits` of them (which may be
// negative or beyond the digits), rounded to `decimals` places, halves away from zero.
// Returns "int" or "int.frac" without sign.
std::string RoundDigitString(const std::string& digits, long integerDigits, int decimals) {
    std::string whole;
    std::string fraction;
    if (integerDigits <= 0) {
        whole = "0";
        fraction = std::string(static_cast<std::size_t>(-integerDigits), '0') + digits;
    } else if (static_cast<std::size_t>(integerDigits) >= digits.size()) {
        whole = digits + std::string(static_cast<std::size_t>(integerDigits) - digits.size(), '0');
    } else {
        whole = digits.substr(0, static_cast<std::size_t>(integerDigits));
        fraction = digits.substr(static_cast<std::size_t>(integerDigits));
    }
    const std::size_t keep = static_cast<std::size_t>(decimals);
    bool roundUp = false;
    if (fraction.size() > keep) {
        roundUp = fraction[keep] >= '5';
        fraction.resize(keep);
    } else {
        fraction.append(keep - fraction.size(), '0');
    }
    std::string kept = whole + fraction;
    if (roundUp) {
        std::size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
        if (i == 0) {
            kept.insert(kept.begin(), '1');
        } else {
            ++kept[i - 1];
        }
    }
    const std::size_t wholeLength = kept.size() - keep;
    std::string text = kept.substr(0, wholeLength);
    const std::size_t firstNonZero = text.find_first_not_of('0');
    text = firstNonZero == std::string::npos ? "0" : text.substr(firstNonZero);
    if (keep > 0) text += "." + kept.substr(wholeLength);
    return text;
}

// 18 significant digits of |value| (> 0) and the decimal exponent of the first.
void SignificantDigits(long double magnitude, std::string& digits, long& exponent) {
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.17Le", magnitude);
    digits.clear();
    const char* p = printed;
    for (; *p != 'e'; ++p)
        if (IsDigit(*p)) digits += *p;
    exponent = std::strtol(p + 1, nullptr, 10);
}

}  // namespace

std::vector<std::string> ReferenceListLines(std::string_view bytes) {
    const std::size_t end = bytes.find('\x1A');
    if (end != std::string_view::npos) bytes = bytes.substr(0, end);
    std::vector<std::string> lines;
    std::string current;
    bool started = false;
    for (char c : bytes) {
        if (c == '\n') {
            lines.push_back(current);
            current.clear();
            started = false;
            continue;
        }
        started = true;
        if (c != '\r') current += c;
    }
    if (started) lines.push_back(current);
    return lines;
}

std::vector<std::string_view> ReferenceFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    bool inField = false;
    for (std::size_t j = 0; j <= line.size(); ++j) {
        const bool field = j < line.size() && !IsSeparator(static_cast<unsigned char>(line[j]));
        if (field && !inField) start = j;
        if (!field && inField) fields.push_back(line.substr(start, j - start));
        inField = field;
    }
    return fields;
}

ReferenceCommas ReferenceCommaReading(std::string_view line) {
    if (line.find(',') == std::string_view::npos) return ReferenceCommas::Separators;
    const std::vector<std::string_view> fields = ReferenceFields(line);
    if (fields.empty()) return ReferenceCommas::Separators;
    const std::size_t first = static_cast<std::size_t>(fields.front().data() - line.data());
    // A "." in the name (field 1) does not count.
    if (line.find('.', first + fields.front().size()) != std::string_view::npos) {
        return ReferenceCommas::Separators;
    }
    const std::size_t end = static_cast<std::size_t>(fields.back().data() - line.data()) +
                            fields.back().size();
    const std::string_view inner = line.substr(first, end - first);
    if (inner.find_first_of(std::string_view(" \t;\0", 4)) == std::string_view::npos) {
        return ReferenceCommas::Separators;
    }
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    int between = 0, alone = 0;
    for (std::size_t j = line.find(','); j != std::string_view::npos; j = line.find(',', j + 1)) {
        const bool decimal =
            j > 0 && j + 1 < line.size() && digit(line[j - 1]) && digit(line[j + 1]);
        ++(decimal ? between : alone);
    }
    if (between == 0) return ReferenceCommas::Separators;
    return alone == 0 ? ReferenceCommas::Decimal : ReferenceCommas::Unclear;
}

ReferenceLineFields ReferenceFieldsReadingCommas(std::string_view line, std::string& storage) {
    ReferenceLineFields read;
    read.commas = ReferenceCommaReading(line);
    const std::vector<std::string_view> asWritten = ReferenceFields(line);
    if (!asWritten.empty()) read.name = asWritten.front();
    if (read.commas != ReferenceCommas::Decimal) {
        read.fields = asWritten;
        return read;
    }
    storage.assign(line);
    for (char& c : storage) c = c == ',' ? '.' : c;
    read.fields = ReferenceFields(storage);
    // A decimal comma joins what the separating reading cut: field 1 as written runs to the
    // first blank, tab, semicolon or NUL.
    const std::size_t start = static_cast<std::size_t>(read.fields.front().data() - storage.data());
    read.name = line.substr(start, read.fields.front().size());
    return read;
}

std::optional<std::int32_t> ReferenceInteger(std::string_view field) {
    bool negative = false;
    if (!field.empty() && (field[0] == '+' || field[0] == '-')) {
        negative = field[0] == '-';
        field.remove_prefix(1);
    }
    std::size_t hexPrefix = 0;
    if (!field.empty() && (field[0] == '$' || field[0] == 'x' || field[0] == 'X')) hexPrefix = 1;
    else if (field.size() >= 2 && field[0] == '0' && (field[1] == 'x' || field[1] == 'X')) hexPrefix = 2;

    std::string_view digits = field.substr(hexPrefix);
    if (digits.empty()) return std::nullopt;
    for (char c : digits)
        if (hexPrefix ? !IsHexDigit(c) : !IsDigit(c)) return std::nullopt;
    while (digits.size() > 1 && digits[0] == '0') digits.remove_prefix(1);
    if (digits.size() > (hexPrefix ? 8u : 10u)) return std::nullopt;
    const std::uint64_t magnitude = std::strtoull(std::string(digits).c_str(), nullptr, hexPrefix ? 16 : 10);
    if (hexPrefix) {
        std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
        if (negative) bits = ~bits + 1u;
        return static_cast<std::int32_t>(bits);
    }
    if (negative) {
        if (magnitude > 2147483648ull) return std::nullopt;
        return static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude));
    }
    if (magnitude > 2147483647ull) return std::nullopt;
    return static_cast<std::int32_t>(magnitude);
}

ReferenceReal ReferenceRealOf(std::string_view field) {
    ReferenceReal result;
    std::size_t i = 0;
    std::string text;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) text += field[i++];
    std::string mantissa;
    bool point = false;
    for (; i < field.size(); ++i) {
        if (IsDigit(field[i])) {
            mantissa += field[i];
        } else if (field[i] == '.' && !point) {
            point = true;
            mantissa += '.';
        } else {
            break;
        }
    }
    if (mantissa.empty()) return result;
    std::string exponent = "0";
    if (i < field.size() && (field[i] == 'e' || field[i] == 'E')) {
        ++i;
        exponent.clear();
        if (i < field.size() && (field[i] == '+' || field[i] == '-')) exponent += field[i++];
        std::string expDigits;
        while (i < field.size() && IsDigit(field[i])) expDigits += field[i++];
        exponent += expDigits.empty() ? "0" : expDigits;
    }
    if (i != field.size()) return result;

    bool leading = true;
    for (char c : mantissa) {
        if (!IsDigit(c)) continue;
        if (leading && c == '0') continue;
        leading = false;
        ++result.significantDigits;
    }
    text += (mantissa == "." ? std::string("0") : mantissa) + "e" + exponent;
    char* end = nullptr;
    errno = 0;
    result.value = strtold_l(text.c_str(), &end, CLocale());
    if (end != text.c_str() + text.size()) return result;  // cannot happen: the grammar is strtold's
    result.kind = std::isinf(result.value) ? ReferenceReal::Kind::Overflow : ReferenceReal::Kind::Value;
    return result;
}

std::string RightAligned(std::string_view text, int width) {
    std::string out;
    if (width > 0 && text.size() < static_cast<std::size_t>(width))
        out.assign(static_cast<std::size_t>(width) - text.size(), ' ');
    out.append(text);
    return out;
}

std::optional<std::string> ReferenceFixed(long double value, int width, int decimals) {
    if (!std::isfinite(value)) return std::nullopt;
    if (decimals < 0) decimals = 0;
    const bool negative = std::signbit(value);
    const long double magnitude = std::fabs(value);
    // 1e36L is not 10^36 exactly: right at the threshold either form is fair.
    if (magnitude > 0.9999999999999999e36L && magnitude < 1.0000000000000001e36L) return std::nullopt;

    std::string text;
    if (magnitude < 1e36L) {
        std::string digits;
        long integerDigits;
        if (magnitude < 10.0L) {
            char printed[64];
            std::snprintf(printed, sizeof printed, "%.17Lf", magnitude);
            const std::string all(printed);
            const std::size_t point = all.find('.');
            digits = all.substr(0, point) + all.substr(point + 1);
            integerDigits = static_cast<long>(point);
        } else {
            long exponent;
            SignificantDigits(magnitude, digits, exponent);
            integerDigits = exponent + 1;
        }
        text = RoundDigitString(digits, integerDigits, decimals);
    } else {
        std::string digits;
        long exponent;
        SignificantDigits(magnitude, digits, exponent);
        const std::size_t kept = 1 + static_cast<std::size_t>(decimals < 17 ? decimals : 17);
        std::string mantissa = RoundDigitString(digits, 1, static_cast<int>(kept) - 1);
        if (mantissa.size() > 1 && mantissa[1] != '.' && mantissa != "0") {  // 9.99.. became 10.0..
            mantissa = "1" + (kept > 1 ? "." + std::string(kept - 1, '0') : std::string());
            ++exponent;
        }
        if (decimals > static_cast<int>(kept) - 1) mantissa += std::string(static_cast<std::size_t>(decimals) - (kept - 1), '0');
        char exponentText[16];
        std::snprintf(exponentText, sizeof exponentText, "%02ld", exponent);
        text = mantissa + "E+" + exponentText;
    }
    if (negative) text.insert(text.begin(), '-');
    return RightAligned(text, width);
}

std::optional<long double> WrittenNumber(std::string_view token, int decimals) {
    std::size_t i = 0;
    if (i < token.size() && token[i] == '-') ++i;
    const std::size_t digitsStart = i;
    while (i < token.size() && IsDigit(token[i])) ++i;
    const std::size_t integerDigits = i - digitsStart;
    if (integerDigits == 0) return std::nullopt;
    if (decimals > 0) {
        if (i >= token.size() || token[i] != '.') return std::nullopt;
        ++i;
        for (int k = 0; k < decimals; ++k, ++i)
            if (i >= token.size() || !IsDigit(token[i])) return std::nullopt;
    }
    if (i < token.size()) {
        // Only the scientific form goes on: one digit before the point, "E+", two digits or more.
        if (integerDigits != 1 || token.substr(i, 2) != "E+") return std::nullopt;
        i += 2;
        const std::size_t exponentStart = i;
        while (i < token.size() && IsDigit(token[i])) ++i;
        if (i != token.size() || i - exponentStart < 2) return std::nullopt;
    }
    const std::string text(token);
    char* end = nullptr;
    const long double value = strtold_l(text.c_str(), &end, CLocale());
    if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::int32_t> WrittenInteger(std::string_view token) {
    if (token.find('.') != std::string_view::npos) return std::nullopt;
    const auto value = WrittenNumber(token, 0);
    if (!value || std::fabs(*value) > 2147483647.0L) return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

bool LineCursor::Literal(std::string_view text) {
    if (rest_.substr(0, text.size()) != text) return false;
    rest_.remove_prefix(text.size());
    return true;
}

std::optional<std::string_view> LineCursor::Aligned(int width) {
    std::size_t spaces = 0;
    while (spaces < rest_.size() && rest_[spaces] == ' ') ++spaces;
    std::size_t end = spaces;
    while (end < rest_.size() && rest_[end] != ' ') ++end;
    const std::size_t length = end - spaces;
    if (length == 0) return std::nullopt;
    const bool aligned = length >= static_cast<std::size_t>(width)
                             ? spaces == 0
                             : spaces + length == static_cast<std::size_t>(width);
    if (!aligned) return std::nullopt;
    const std::string_view value = rest_.substr(spaces, length);
    rest_.remove_prefix(end);
    return value;
}

}  // namespace fuzz
