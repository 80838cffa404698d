// SplitListLine, the field conversions and the number formats against independent readings
// of the same rules (reference_text.h), on any bytes as one list line.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <optional>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/reference_text.h"
#include "geodesy/angles.h"
#include "geodesy/arithmetic_error.h"
#include "geodesy/field_conversion.h"
#include "geodesy/list_fields.h"
#include "geodesy/number_format.h"

namespace {

using fuzz::Printable;

std::string Show(long double value) {
    char text[80];
    std::snprintf(text, sizeof text, "%.21Lg (%La)", value, value);
    return text;
}

bool SameBits(long double a, long double b) {
    return (a == b && std::signbit(a) == std::signbit(b));
}

void CheckSplit(std::string_view line, geodesy::LineFields& fields) {
    const std::vector<std::string_view> expected = fuzz::ReferenceFields(line);
    const int count = geodesy::SplitListLine(line, fields);
    FUZZ_CHECK(count == static_cast<int>(expected.size()) && fields.Count == count,
               "count " + std::to_string(count) + ", expected " + std::to_string(expected.size()) +
                   " for [" + Printable(line) + "]");
    for (int n = 1; n <= geodesy::kMaxListFields; ++n) {
        const std::string_view want =
            n <= count ? expected[static_cast<std::size_t>(n - 1)] : std::string_view{};
        FUZZ_CHECK(fields.Field(n) == want && fields.slot[static_cast<std::size_t>(n)] == want,
                   "field " + std::to_string(n) + " [" + Printable(fields.Field(n)) + "], expected [" +
                       Printable(want) + "]");
    }
    FUZZ_CHECK(fields.Field(0).empty() && fields.Field(geodesy::kMaxListFields + 1).empty(),
               "a field outside 1..200 is not empty");
}

void CheckFixed(long double value, int width, int decimals) {
    const std::optional<std::string> expected = fuzz::ReferenceFixed(value, width, decimals);
    const std::string written = geodesy::FormatFixed(value, width, decimals);
    if (expected) {
        FUZZ_CHECK(written == *expected, "FormatFixed(" + Show(value) + ", " + std::to_string(width) +
                                             ", " + std::to_string(decimals) + ") = [" + written +
                                             "], expected [" + *expected + "]");
    } else {
        // At 1e36 either form is fair, but it must be a number of the right decimals.
        fuzz::LineCursor cursor(written);
        const auto token = cursor.Aligned(width);
        FUZZ_CHECK(token && cursor.AtEnd() && fuzz::WrittenNumber(*token, decimals < 0 ? 0 : decimals),
                   "FormatFixed(" + Show(value) + ") = [" + written + "]");
    }
}

void CheckDms(long double arcSeconds) {
    const long double degreesExact = std::trunc(arcSeconds / 3600.0L);
    const bool fits = degreesExact >= -2147483648.0L && degreesExact <= 2147483647.0L;
    const bool nearLimit = std::fabs(std::fabs(arcSeconds) / 3600.0L - 2147483648.0L) < 2.0L;
    geodesy::Dms dms{};
    try {
        dms = geodesy::ArcSecondsToDms(arcSeconds);
    } catch (const geodesy::ArithmeticError&) {
        FUZZ_CHECK(!fits || nearLimit, "ArcSecondsToDms refused " + Show(arcSeconds));
        return;
    }
    FUZZ_CHECK(fits || nearLimit, "ArcSecondsToDms accepted " + Show(arcSeconds));
    const std::string where = "ArcSecondsToDms(" + Show(arcSeconds) + ") = " +
                              std::to_string(dms.degrees) + " " + std::to_string(dms.minutes) +
                              " " + Show(dms.seconds);
    FUZZ_CHECK(dms.minutes > -60 && dms.minutes < 60, where);
    FUZZ_CHECK(std::fabs(dms.seconds) < 60.0L, where);
    if (arcSeconds > 0) FUZZ_CHECK(dms.degrees >= 0 && dms.minutes >= 0 && !(dms.seconds < 0), where);
    if (arcSeconds < 0) FUZZ_CHECK(dms.degrees <= 0 && dms.minutes <= 0 && !(dms.seconds > 0), where);
    // The parts add up to the angle (exactly, bar the last rounding of the sum).
    const long double sum = static_cast<long double>(dms.degrees) * 3600.0L +
                            static_cast<long double>(dms.minutes) * 60.0L + dms.seconds;
    FUZZ_CHECK(std::fabs(sum - arcSeconds) <= std::fabs(arcSeconds) * 0x1p-63L, where);
}

void CheckDmsToArcSeconds(std::int32_t degrees, std::int32_t minutes, long double seconds) {
    const std::int64_t d = static_cast<std::int64_t>(degrees) * 3600;
    const std::int64_t m = static_cast<std::int64_t>(minutes) * 60;
    const auto fits = [](std::int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; };
    const bool overflow = !fits(d) || !fits(m) || !fits(d + m);
    try {
        const long double value = geodesy::DmsToArcSeconds(degrees, minutes, seconds);
        FUZZ_CHECK(!overflow, "DmsToArcSeconds accepted " + std::to_string(degrees) + " " +
                                  std::to_string(minutes));
        FUZZ_CHECK(SameBits(value, static_cast<long double>(d + m) + seconds),
                   "DmsToArcSeconds(" + std::to_string(degrees) + ", " + std::to_string(minutes) +
                       ", " + Show(seconds) + ") = " + Show(value));
    } catch (const geodesy::ArithmeticError&) {
        FUZZ_CHECK(overflow, "DmsToArcSeconds refused " + std::to_string(degrees) + " " +
                                 std::to_string(minutes));
    }
}

// Returns the value when the field is a real (for the checks that need numbers).
std::optional<long double> CheckReal(std::string_view field) {
    const fuzz::ReferenceReal expected = fuzz::ReferenceRealOf(field);
    long double value = 0.0L;
    const bool accepted = geodesy::TryFieldToReal(field, value);
    bool threw = false;
    long double thrown = 0.0L;
    try {
        thrown = geodesy::FieldToReal(field);
    } catch (const geodesy::ConversionError& error) {
        threw = true;
        FUZZ_CHECK(error.field() == field, "ConversionError carries [" + Printable(error.field()) + "]");
    }
    FUZZ_CHECK(threw == !accepted && (threw || SameBits(thrown, value)),
               "FieldToReal and TryFieldToReal disagree on [" + Printable(field) + "]");
    const long double orZero = geodesy::FieldToRealOrZero(field);
    FUZZ_CHECK(SameBits(orZero, accepted ? value : 0.0L), "FieldToRealOrZero([" + Printable(field) + "])");

    const std::string where = "FieldToReal([" + Printable(field) + "])";
    using Kind = fuzz::ReferenceReal::Kind;
    if (expected.kind == Kind::Malformed) {
        FUZZ_CHECK(!accepted, where + " accepted " + Show(value));
        return std::nullopt;
    }
    // Past 19 digits the 80-bit accumulation rounds: a few units in the last place, and a
    // mantissa of thousands of digits may overflow on the way (a conversion error).
    const bool roughDigits = expected.significantDigits > 19;
    if (expected.kind == Kind::Overflow) {
        FUZZ_CHECK(!accepted || roughDigits, where + " accepted an overflow as " + Show(value));
        return accepted ? std::optional<long double>(value) : std::nullopt;
    }
    if (!roughDigits) {
        FUZZ_CHECK(accepted && SameBits(value, expected.value),
                   where + " = " + (accepted ? Show(value) : "error") + ", expected " + Show(expected.value));
        return value;
    }
    if (!accepted) {
        FUZZ_CHECK(expected.significantDigits > 4000 ||
                       std::fabs(expected.value) > LDBL_MAX * (1.0L - 1e-15L),
                   where + " refused, expected " + Show(expected.value));
        return std::nullopt;
    }
    const long double tolerance =
        std::fabs(expected.value) * (expected.significantDigits + 2) * 0x1p-63L + 2 * LDBL_TRUE_MIN;
    FUZZ_CHECK(std::fabs(value - expected.value) <= tolerance &&
                   std::signbit(value) == std::signbit(expected.value),
               where + " = " + Show(value) + ", expected " + Show(expected.value));
    return value;
}

void CheckInteger(std::string_view field, int width) {
    const std::optional<std::int32_t> expected = fuzz::ReferenceInteger(field);
    try {
        const std::int32_t value = geodesy::FieldToInteger(field);
        FUZZ_CHECK(expected && *expected == value, "FieldToInteger([" + Printable(field) + "]) = " +
                                                       std::to_string(value));
        FUZZ_CHECK(geodesy::FormatInteger(value, width) == fuzz::RightAligned(std::to_string(value), width),
                   "FormatInteger(" + std::to_string(value) + ", " + std::to_string(width) + ")");
    } catch (const geodesy::ConversionError&) {
        FUZZ_CHECK(!expected, "FieldToInteger refused [" + Printable(field) + "]");
    }
}

// Any finite 80-bit value from ten bytes: the explicit integer bit is set as the format
// wants (clear for subnormals), so no invalid encoding is made. NaN and inf come out too.
long double ValueFromBits(const std::uint8_t* bytes) {
    std::uint64_t mantissa;
    std::memcpy(&mantissa, bytes, 8);
    const std::uint16_t signExponent = static_cast<std::uint16_t>(bytes[8] | (bytes[9] << 8));
    if ((signExponent & 0x7FFF) == 0) {
        mantissa &= ~(1ull << 63);
    } else {
        mantissa |= 1ull << 63;
    }
    unsigned char storage[sizeof(long double)] = {};
    std::memcpy(storage, &mantissa, 8);
    std::memcpy(storage + 8, &signExponent, 2);
    long double value;
    std::memcpy(&value, storage, sizeof value);
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FloatingPointUnitWatch watch;
    fuzz::StartWithFaultFlags(size > 1 && (data[1] & 0x80) != 0);
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    geodesy::LineFields fields;
    CheckSplit(line, fields);
    // The same LineFields for a second, shorter line: nothing of the first may survive.
    CheckSplit(line.substr(size / 2), fields);
    CheckSplit(line, fields);

    const int width = size > 0 ? data[0] % 24 : 0;
    std::vector<std::string_view> all = fuzz::ReferenceFields(line);
    if (all.size() > 64) all.resize(64);
    std::vector<std::int32_t> integers;
    for (std::string_view field : all) {
        CheckInteger(field, width);
        if (const auto value = fuzz::ReferenceInteger(field)) integers.push_back(*value);
        FUZZ_CHECK(geodesy::FormatText(field, width) == fuzz::RightAligned(field, width),
                   "FormatText([" + Printable(field) + "])");
        if (const auto value = CheckReal(field)) {
            const int decimals = static_cast<int>(field.size() % 21);
            CheckFixed(*value, width, decimals);
            CheckFixed(-*value, 15, 3 + static_cast<int>(field.size() % 3));
            CheckFixed(*value, 9, 6);
            CheckDms(*value);
            if (integers.size() >= 2) {
                CheckDmsToArcSeconds(integers[integers.size() - 2], integers.back(), *value);
            }
        }
    }

    if (size >= 10) {
        const long double value = ValueFromBits(data + size - 10);
        const int decimals = data[0] % 21;
        if (std::isfinite(value)) {
            CheckFixed(value, width, decimals);
            CheckDms(value);
        } else {
            bool refused = false;
            try {
                geodesy::FormatFixed(value, width, decimals);
            } catch (const geodesy::ArithmeticError&) {
                refused = true;
            }
            FUZZ_CHECK(refused, "FormatFixed wrote a value that is not finite");
            refused = false;
            try {
                geodesy::ArcSecondsToDms(value);
            } catch (const geodesy::ArithmeticError&) {
                refused = true;
            }
            FUZZ_CHECK(refused, "ArcSecondsToDms took a value that is not finite");
        }
    }
    return 0;
}
