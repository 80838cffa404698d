/*
 * Reads numbered fields of a list line by the reference readers and joins degrees, minutes and
 * seconds into arc seconds. A field that is absent or unreadable comes back as a reading not
 * marked good, and a sum that leaves the 32-bit range as no value.
 */
#include "fuzz/field_reading.h"

#include <cstdint>

#include "fuzz/reference_text.h"

namespace fuzz {

// `n` counts from 1, so 0 must not be passed.
FieldReading ReadIntegerField(const std::vector<std::string_view>& fields, std::size_t n) {
    FieldReading r;
    if (n > fields.size()) return r;
    if (const auto value = ReferenceInteger(fields[n - 1])) {
        r.good = r.exact = true;
        r.value = *value;
    }
    return r;
}

FieldReading ReadRealField(const std::vector<std::string_view>& fields, std::size_t n) {
    FieldReading r;
    if (n > fields.size()) return r;
    const ReferenceReal real = ReferenceRealOf(fields[n - 1]);
    using Kind = ReferenceReal::Kind;
    // Up to 19 significant digits count as exact; an overflow written with more sets `either`,
    // while `good` stays false.
    r.exact = real.significantDigits <= 19;
    if (real.kind == Kind::Value) {
        r.good = true;
        r.value = real.value;
        r.either = real.significantDigits > 4000;
    } else if (real.kind == Kind::Overflow) {
        r.either = !r.exact;
    }
    return r;
}

std::optional<long double> WholeArcSeconds(long double degrees, long double minutes) {
    const std::int64_t ds = static_cast<std::int64_t>(degrees) * 3600;
    const std::int64_t ms = static_cast<std::int64_t>(minutes) * 60;
    const auto fits = [](std::int64_t x) { return x >= INT32_MIN && x <= INT32_MAX; };
    // 52 degrees 30 minutes give 187200 + 1800 = 189000; 600000 degrees give 2160000000, beyond
    // INT32_MAX, so nothing.
    if (!fits(ds) || !fits(ms) || !fits(ds + ms)) return std::nullopt;
    return static_cast<long double>(ds + ms);
}

// Indexed by field number, so the span needs at least eight entries.
std::optional<ArcSecondsRead> DmsRead(std::span<const FieldReading> readByField) {
    const std::optional<long double> wholeB =
        WholeArcSeconds(readByField[2].value, readByField[3].value);
    const std::optional<long double> wholeL =
        WholeArcSeconds(readByField[5].value, readByField[6].value);
    if (!wholeB || !wholeL) return std::nullopt;
    return ArcSecondsRead{*wholeB + readByField[4].value, *wholeL + readByField[7].value};
}

}  // namespace fuzz
