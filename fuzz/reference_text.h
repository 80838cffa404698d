#pragma once
// Independent readings of the list rules, written straight from the rules and sharing no
// code with the programs: what a list's lines are, what the fields of a line are, which
// fields are numbers and of what value, and the exact text a number is written as.
// The fuzz targets hold the programs against these.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The lines of a list's bytes: a line ends at LF (a CR anywhere is dropped), 0x1A ends the
// list, a last line without LF counts when it had any byte (even a dropped CR).
std::vector<std::string> ReferenceListLines(std::string_view bytes);

// Every field of a line, in order, however many (separators: NUL, TAB, space, ",", ";").
std::vector<std::string_view> ReferenceFields(std::string_view line);

// How a line's commas read, from the rule's words: with a "." after field 1, or no separator but
// commas between its first and last field byte, commas separate (Separators); else, with
// commas that all stand between two digits, they are decimal commas (Decimal); with some
// between digits and some not, the line is refused (Unclear); with none between digits,
// they separate.
enum class ReferenceCommas { Separators, Decimal, Unclear };
ReferenceCommas ReferenceCommaReading(std::string_view line);

// The fields of a line read by that rule, each as the line holds its bytes (`name`: field
// 1 as written) and as the run reads it (`fields`: a decimal comma read as a point; the
// views into `storage`, which must outlive them).
struct ReferenceLineFields {
    ReferenceCommas commas = ReferenceCommas::Separators;
    std::vector<std::string_view> fields;
    std::string_view name;  // empty when the line has no field
};
ReferenceLineFields ReferenceFieldsReadingCommas(std::string_view line, std::string& storage);

// A 32-bit integer field: [sign] decimal digits within int32, or [sign] "$"/"x"/"X"/"0x"/"0X"
// and hex digits fitting 32 bits (a bit pattern, negated by "-"). No value otherwise.
std::optional<std::int32_t> ReferenceInteger(std::string_view field);

// A real field: [sign] mantissa of digits with at most one "." (not empty; "." is 0),
// optional exponent "E"/"e" [sign] digits*; nothing after.
struct ReferenceReal {
    enum class Kind { Malformed, Overflow, Value } kind = Kind::Malformed;
    long double value = 0.0L;     // correctly rounded (glibc strtold, "C" locale)
    int significantDigits = 0;    // mantissa digits after the leading zeros
};
ReferenceReal ReferenceRealOf(std::string_view field);

// `text` right-aligned in `width` (a longer text whole).
std::string RightAligned(std::string_view text, int width);

// The text of a written number: rounded to 18 significant digits (17 decimals below 10,
// ties to even, from glibc's exact decimal expansion), then to `decimals` with halves away
// from zero on that digit string; "-" when the sign bit is set; from 1e36 on scientific
// ("d.dddE+nn"). No value for NaN/inf, or within a hair of 1e36 where either form is fair.
std::optional<std::string> ReferenceFixed(long double value, int width, int decimals);

// A number token as the lists write it with `decimals` decimals: -?digits[.d{decimals}],
// or the scientific form. Gives its value (finite) or nothing when malformed.
std::optional<long double> WrittenNumber(std::string_view token, int decimals);

// A whole number token as the lists write it (no point), within int32; nothing otherwise.
std::optional<std::int32_t> WrittenInteger(std::string_view token);

// A written line taken apart from the left: fixed texts and right-aligned values.
class LineCursor {
public:
    explicit LineCursor(std::string_view line) : rest_(line) {}
    // Consumes `text` if the line goes on with it.
    bool Literal(std::string_view text);
    // A value right-aligned in `width`: spaces, then bytes up to the next space or the end;
    // the spaces bring it to exactly `width` unless the value is longer (then none).
    std::optional<std::string_view> Aligned(int width);
    bool AtEnd() const { return rest_.empty(); }
    std::string_view Rest() const { return rest_; }

private:
    std::string_view rest_;
};

}  // namespace fuzz
