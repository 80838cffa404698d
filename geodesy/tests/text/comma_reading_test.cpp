// How the commas of a list line read: separators, decimal commas, or an unclear line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geodesy/comma_reading.h"
#include "tests/case_name.h"

namespace geodesy {
namespace {

using Fields = std::vector<std::string>;

struct CommaCase {
    const char* name;
    std::string line;
    CommaUse use;
    Fields fields;  // as read; for an unclear line the fields that name it
};

const Fields kDecimalPoint = {"P1", "3654553.4383", "1403746.6839", "5018608.8223"};

const CommaCase kCases[] = {
    // The Polish way: decimal commas with blanks, tabs or semicolons between the fields.
    {"DecimalCommasWithBlanks", "P1 3654553,4383 1403746,6839 5018608,8223",
     CommaUse::DecimalCommas, kDecimalPoint},
    {"DecimalCommasWithTabs", "P1\t3654553,4383\t1403746,6839\t5018608,8223",
     CommaUse::DecimalCommas, kDecimalPoint},
    {"DecimalCommasWithSemicolons", "P1;3654553,4383;1403746,6839;5018608,8223",
     CommaUse::DecimalCommas, kDecimalPoint},
    {"DecimalCommasWithBlanksAround", "  P1 3654553,4383  1403746,6839 5018608,8223 ;",
     CommaUse::DecimalCommas, kDecimalPoint},
    {"DecimalCommasOfAnAngleLine", "A100 51 32 19,85593 19 36 3,24319", CommaUse::DecimalCommas,
     {"A100", "51", "32", "19.85593", "19", "36", "3.24319"}},
    {"DecimalCommaWithASign", "P1 -0,5 +12,25 1e3", CommaUse::DecimalCommas,
     {"P1", "-0.5", "+12.25", "1e3"}},
    // A point in the name says nothing of the numbers: only fields after it count.
    {"DecimalPointOnlyInTheName", "PKT.1 3654553,4383 1403746,6839 5018608,8223",
     CommaUse::DecimalCommas, {"PKT.1", "3654553.4383", "1403746.6839", "5018608.8223"}},
    {"DecimalPointOnlyInTheNameWithSemicolons", "PKT.1;3654553,4383;1403746,6839;5018608,8223",
     CommaUse::DecimalCommas, {"PKT.1", "3654553.4383", "1403746.6839", "5018608.8223"}},
    // Commas as the specified reading: a line with decimal points, one of commas only.
    {"CommasBesideDecimalPoints", "P1,3654553.4383,1403746.6839,5018608.8223",
     CommaUse::Separators, kDecimalPoint},
    {"MixedSeparatorsWithDecimalPoints", "A1;51;32;19.85593,19,36;3.24319", CommaUse::Separators,
     {"A1", "51", "32", "19.85593", "19", "36", "3.24319"}},
    {"DecimalPointsInTheNameAndTheNumbers", "PKT.1 3654553.4383,1403746.6839,5018608.8223",
     CommaUse::Separators, {"PKT.1", "3654553.4383", "1403746.6839", "5018608.8223"}},
    {"OnlyCommas", "P1,3654553,4383,1403746", CommaUse::Separators,
     {"P1", "3654553", "4383", "1403746"}},
    {"OnlyCommasWithBlanksOutside", "  12,345  ", CommaUse::Separators, {"12", "345"}},
    {"CommasBesideBlanksNotBetweenDigits", "P1, 51 32, 19", CommaUse::Separators,
     {"P1", "51", "32", "19"}},
    {"CommaAfterALetter", "P1,A 51 32", CommaUse::Separators, {"P1", "A", "51", "32"}},
    {"NoComma", "P1 3654553 1403746 5018608", CommaUse::Separators,
     {"P1", "3654553", "1403746", "5018608"}},
    {"Empty", "", CommaUse::Separators, {}},
    // A comma between digits and another standing alone: which is meant cannot be told.
    {"DecimalCommaAndASeparatorComma", "P1 3654553,4383, 1403746,6839 5018608,8223",
     CommaUse::Unclear, {"P1", "3654553", "4383", "1403746", "6839", "5018608", "8223"}},
    {"SeparatorCommaAtTheEnd", "P1 1,5 2,5 3,5,", CommaUse::Unclear,
     {"P1", "1", "5", "2", "5", "3", "5"}},
    {"CommaBeforeADigitOnly", "P1 ,5 2,5 3", CommaUse::Unclear, {"P1", "5", "2", "5", "3"}},
};

class CommaReading : public ::testing::TestWithParam<CommaCase> {};

TEST_P(CommaReading, LineShapes) {
    const CommaCase& c = GetParam();
    EXPECT_EQ(ReadCommaUse(c.line), c.use);
    std::string decimalLine;
    LineFields fields;
    const CommaSplit split = SplitListLineReadingCommas(c.line, decimalLine, fields);
    EXPECT_EQ(split.use, c.use);
    ASSERT_EQ(split.count, static_cast<int>(c.fields.size()));
    for (int n = 1; n <= split.count; ++n) EXPECT_EQ(fields.Field(n), c.fields[n - 1]) << n;
}

INSTANTIATE_TEST_SUITE_P(Lines, CommaReading, ::testing::ValuesIn(kCases), test_names::ByName());

TEST(CommaReading, NameKeepsTheCommaItWasWrittenWith) {
    const std::string line = "P1,5 3654553,4383 1403746,6839 5018608,8223";
    std::string decimalLine;
    LineFields fields;
    ASSERT_EQ(SplitListLineReadingCommas(line, decimalLine, fields).use, CommaUse::DecimalCommas);
    EXPECT_EQ(fields.Field(1), "P1.5");
    EXPECT_EQ(FieldInLine(fields.Field(1), line, decimalLine), "P1,5");
    // A field of the line itself is given back as it is.
    LineFields plain;
    SplitListLine("P7 1 2 3", plain);
    EXPECT_EQ(FieldInLine(plain.Field(1), line, decimalLine), "P7");
}

}  // namespace
}  // namespace geodesy
