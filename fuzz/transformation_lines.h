#pragma once
// The columns of the lines a transformation run writes (result, BLH, PUW 1992 and PL-2000
// lists), taken apart after the name; a column out of its place or not a number breaks the
// property, with `where` naming the line.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/reference_text.h"

namespace fuzz {

// The three heading lines of the additional lists.
inline constexpr std::string_view kBlhHeading[3] = {
    " --------------------------------------------------------------------------------------",
    "              Nr          B                  L             H      Komentarze",
    " --------------------------------------------------------------------------------------"};
inline constexpr std::string_view kPuwHeading[3] = {
    " -------------------------------------------------------------------------------------------------------------",
    "              Nr          x92             y92     sigma[cm/km]         gamma[g]      Komentarze ",
    " -------------------------------------------------------------------------------------------------------------"};
inline constexpr std::string_view kPl2000Heading[3] = {
    " -----------------------------------------------------------------------------------------------------------------------",
    "              Nr           x2000           y2000 strefa  sigma[cm/km]        gamma[g]      Komentarze ",
    " -----------------------------------------------------------------------------------------------------------------------"};

// X, Y, Z in metres, each in 15 columns with `decimals` decimals and a blank after, then the
// input frame's label, the output frame's and the end of the line.
std::array<long double, 3> ReadWrittenXyz(LineCursor& cursor, int decimals,
                                          std::string_view inLabel, std::string_view outLabel,
                                          const std::string& where);

// Degrees, minutes and seconds as written in a BLH line (3, 3 and 9 columns, a blank
// between), in seconds of arc.
long double ReadWrittenDms(LineCursor& cursor, const std::string& where);

// B and L of a BLH line, seconds of arc.
struct WrittenAngles {
    long double B, L;
};

// A blank, B, two blanks, L and two blanks: what a BLH line holds before H.
WrittenAngles ReadWrittenBl(LineCursor& cursor, const std::string& where);

// After H: a blank, the output frame's label, "z", the input frame's and the end of the
// line; then B within the poles and L within one turn (to the written rounding).
void CheckBlhLineEnd(LineCursor& cursor, const WrittenAngles& angles, std::string_view outLabel,
                     std::string_view inLabel, const std::string& where);

// A plane line's values: x, y in metres, sigma in cm/km, gamma in grads as written.
struct WrittenPlaneColumns {
    long double x, y, sigma, gamma;
    std::optional<std::int32_t> zone;  // PL-2000 only
};

// A blank, x and y (15 columns, `decimals` decimals), the zone (6 columns, 5 to 8) when
// `zoned`, sigma " [cm/km] ", gamma " [g] ", the list's label (" xy92"), the output frame's
// label, "z", the input frame's and the end of the line.
WrittenPlaneColumns ReadWrittenPlaneColumns(LineCursor& cursor, bool zoned,
                                            std::string_view listLabel, std::string_view outLabel,
                                            std::string_view inLabel, int decimals,
                                            const std::string& where);

}  // namespace fuzz
