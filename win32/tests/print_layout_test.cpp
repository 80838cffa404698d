// Cutting a printed line at the page's width, measured here one unit per character.
#include "win32/print_layout.h"

#include <gtest/gtest.h>

namespace win32::testing {
namespace {

// Checks where WrapLine cuts a line that is wider than the page. Each case gives a line, a width
// and the parts expected; the measuring function passed in counts one unit per character, so no
// printer or font is needed. In every case the parts joined together give the whole line back,
// blanks included.
struct WrapCase {
    const char* name;
    std::wstring line;
    int width;
    std::vector<std::wstring> parts;
};

class WrapLineTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapLineTest, CutsWhereTheCaseSays) {
    const auto perCharacter = [](std::wstring_view piece) {
        return static_cast<int>(piece.size());
    };
    EXPECT_EQ(WrapLine(GetParam().line, GetParam().width, perCharacter), GetParam().parts);
}

// With width 5, "P1 5234 13" has room for "P1 52", but that would split a word, so the cut goes
// back to "P1 ". Width 0 still has to yield one character per part, or the cutting would never
// end.
INSTANTIATE_TEST_SUITE_P(
    Lines, WrapLineTest,
    ::testing::Values(
        WrapCase{"Empty", L"", 10, {L""}},
        WrapCase{"Fits", L"P1 52 13", 10, {L"P1 52 13"}},
        WrapCase{"FitsExactly", L"0123456789", 10, {L"0123456789"}},
        WrapCase{"AfterTheLastBlankThatFits", L"P1 52 13 45.1", 10, {L"P1 52 13 ", L"45.1"}},
        WrapCase{"BlanksAtTheCutHang", L"P1 52    13", 5, {L"P1 52    ", L"13"}},
        WrapCase{"BackToTheBlankBeforeTheWord", L"P1 5234 13", 5, {L"P1 ", L"5234 ", L"13"}},
        WrapCase{"LongWordCutInside", L"0123456789ABCDEF", 6, {L"012345", L"6789AB", L"CDEF"}},
        WrapCase{"WordLongerThanTheRest", L"ab 0123456789", 6, {L"ab ", L"012345", L"6789"}},
        WrapCase{"NarrowerThanOneCharacter", L"abc", 0, {L"a", L"b", L"c"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace win32::testing
