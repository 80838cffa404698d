/*
 * Takes written lines apart column by column, failing a FUZZ_CHECK when a text, width, number or
 * range does not fit. The functions share the caller's cursor, which only moves forward, so they
 * must be called in the order of the line, after the name is consumed. For a BLH line that is
 * ReadWrittenBl, the caller's own reading of H, then CheckBlhLineEnd. Result and plane lines are
 * each read to their end by one call.
 */
#include "fuzz/transformation_lines.h"

#include <cmath>

#include "fuzz/fuzz_check.h"

namespace fuzz {

std::array<long double, 3> ReadWrittenXyz(LineCursor& cursor, int decimals,
                                          std::string_view inLabel, std::string_view outLabel,
                                          const std::string& where) {
    std::array<long double, 3> values{};
    for (int k = 0; k < 3; ++k) {
        // A short value needs its padding: 3654321.123 has 11 characters, so 4 spaces must precede
        // it. One longer than 15 comes without spaces, and the blank checked below still separates
        // it from what follows.
        const auto token = cursor.Aligned(15);
        FUZZ_CHECK(token, where + ": coordinate " + std::to_string(k + 1) + " not in its columns");
        const auto value = WrittenNumber(*token, decimals);
        FUZZ_CHECK(value, where + ": coordinate [" + std::string(*token) + "] is not a number");
        values[static_cast<std::size_t>(k)] = *value;
        FUZZ_CHECK(cursor.Literal(" "), where + ": no blank after a coordinate");
    }
    // The input label comes first here; BLH and plane lines put the output label first.
    FUZZ_CHECK(cursor.Literal(inLabel) && cursor.Literal(outLabel) && cursor.AtEnd(),
               where + ": labels");
    return values;
}

long double ReadWrittenDms(LineCursor& cursor, const std::string& where) {
    const auto degrees = cursor.Aligned(3);
    FUZZ_CHECK(degrees && cursor.Literal(" "), where + ": degrees");
    const auto minutes = cursor.Aligned(3);
    FUZZ_CHECK(minutes && cursor.Literal(" "), where + ": minutes");
    const auto seconds = cursor.Aligned(9);
    FUZZ_CHECK(seconds, where + ": seconds");
    const auto d = WrittenInteger(*degrees), m = WrittenInteger(*minutes);
    const auto s = WrittenNumber(*seconds, 6);
    FUZZ_CHECK(d && m && s, where + ": angle fields are not numbers");
    // Seconds may be exactly 60, since 59.9999997 written with six decimals reads 60.000000.
    FUZZ_CHECK(*m > -60 && *m < 60 && std::fabs(*s) <= 60.0L,
               where + ": minutes or seconds out of range");
    // Each part carries its own sign and a zero fits either: 0, -30, -15.5 gives -1815.5. Mixed
    // signs must fail here, as 1, -30, 0 would sum to 1800, just like 0, 30, 0.
    const bool anyPositive = *d > 0 || *m > 0 || *s > 0;
    const bool anyNegative = *d < 0 || *m < 0 || *s < 0;
    FUZZ_CHECK(!(anyPositive && anyNegative), where + ": parts of one angle with different signs");
    return *d * 3600.0L + *m * 60.0L + *s;
}

WrittenAngles ReadWrittenBl(LineCursor& cursor, const std::string& where) {
    FUZZ_CHECK(cursor.Literal(" "), where + ": blank after the name");
    const long double B = ReadWrittenDms(cursor, where);
    FUZZ_CHECK(cursor.Literal("  "), where + ": blanks after B");
    const long double L = ReadWrittenDms(cursor, where);
    FUZZ_CHECK(cursor.Literal("  "), where + ": blanks after L");
    return WrittenAngles{B, L};
}

void CheckBlhLineEnd(LineCursor& cursor, const WrittenAngles& angles, std::string_view outLabel,
                     std::string_view inLabel, const std::string& where) {
    FUZZ_CHECK(cursor.Literal(" ") && cursor.Literal(outLabel) && cursor.Literal("z") &&
                   cursor.Literal(inLabel) && cursor.AtEnd(),
               where + ": labels");
    // The limits are 90 and 360 degrees in seconds of arc; the slack of 1e-5 is twenty times the
    // 5e-7 rounding of six decimals. L passes at both 0 and 360 degrees.
    FUZZ_CHECK(std::fabs(angles.B) <= 324000.0L + 1e-5L && angles.L >= -1e-5L &&
                   angles.L <= 1296000.0L + 1e-5L,
               where + ": B or L out of range");
}

WrittenPlaneColumns ReadWrittenPlaneColumns(LineCursor& cursor, bool zoned,
                                            std::string_view listLabel, std::string_view outLabel,
                                            std::string_view inLabel, int decimals,
                                            const std::string& where) {
    FUZZ_CHECK(cursor.Literal(" "), where + ": blank after the name");
    const auto x = cursor.Aligned(15);
    FUZZ_CHECK(x && cursor.Literal(" "), where + ": x");
    const auto y = cursor.Aligned(15);
    FUZZ_CHECK(y && cursor.Literal(" "), where + ": y");
    std::optional<std::int32_t> zone;
    if (zoned) {
        const auto zoneToken = cursor.Aligned(6);
        FUZZ_CHECK(zoneToken && cursor.Literal(" "), where + ": zone");
        zone = WrittenInteger(*zoneToken);
        FUZZ_CHECK(zone && *zone >= 5 && *zone <= 8, where + ": zone is not 5 to 8");
    }
    const auto sigma = cursor.Aligned(9);
    FUZZ_CHECK(sigma && cursor.Literal(" [cm/km] "), where + ": sigma");
    const auto gamma = cursor.Aligned(11);
    FUZZ_CHECK(gamma && cursor.Literal(" [g] ") && cursor.Literal(listLabel) &&
                   cursor.Literal(outLabel) && cursor.Literal("z") && cursor.Literal(inLabel) &&
                   cursor.AtEnd(),
               where + ": gamma and labels");
    // These four are converted only once the whole layout has matched, so a shifted column is
    // reported as such and not as a bad number. The tokens are views, so the caller's line must
    // still exist.
    const auto xv = WrittenNumber(*x, decimals), yv = WrittenNumber(*y, decimals);
    const auto sv = WrittenNumber(*sigma, 3), gv = WrittenNumber(*gamma, 7);
    FUZZ_CHECK(xv && yv && sv && gv, where + ": a value is not a number");
    return WrittenPlaneColumns{*xv, *yv, *sv, *gv, zone};
}

}  // namespace fuzz
