// Cutting list lines into fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geodesy/list_fields.h"

namespace geodesy {
namespace {

std::vector<std::string> FieldsOf(const LineFields& fields) {
    std::vector<std::string> result;
    for (int n = 1; n <= fields.Count; ++n) result.emplace_back(fields.Field(n));
    return result;
}

TEST(IsFieldChar, OnlyFiveSeparators) {
    for (int byte = 0; byte < 256; ++byte) {
        const bool separator = byte == 0x00 || byte == 0x09 || byte == 0x20 || byte == 0x2C || byte == 0x3B;
        EXPECT_EQ(IsFieldChar(static_cast<unsigned char>(byte)), separator ? 0 : 1) << byte;
    }
}

TEST(SplitListLine, Lines) {
    using Fields = std::vector<std::string>;
    const Fields point = {"A100", "51", "32", "19.85593", "19", "36", "3.24319"};
    struct Case {
        std::string line;
        Fields expected;
    };
    const Case cases[] = {
        {"", {}},
        {" \t ,;;, \t", {}},
        {std::string("\0\0", 2), {}},
        {"A100 51 32 19.85593 19 36  3.24319", point},
        {"   A100 51 32 19.85593 19 36  3.24319  \t ", point},
        {"A100,51;32 19.85593,19;36;3.24319", point},
        {"A100;;51,,32\t19.85593 ,19; 36 ,; 3.24319;", point},
        {std::string("A100") + '\0' + "51 32" + '\0' + "19.85593 19 36 3.24319", point},
        {"12,345", {"12", "345"}},
        {"x", {"x"}},
        // Control bytes other than TAB and NUL, a stray CR and bytes 0x80-0xFF are field bytes.
        {"\x01\xB9\xE6 a\rb \x7F", {"\x01\xB9\xE6", "a\rb", "\x7F"}},
        {"-1.5e3 +$1F 1.2.3", {"-1.5e3", "+$1F", "1.2.3"}},
    };
    for (const Case& c : cases) {
        LineFields fields;
        EXPECT_EQ(SplitListLine(c.line, fields), static_cast<int>(c.expected.size())) << c.line;
        EXPECT_EQ(fields.Count, static_cast<int>(c.expected.size()));
        EXPECT_EQ(FieldsOf(fields), c.expected) << c.line;
    }
}

TEST(SplitListLine, SlotsAreViewsIntoTheLine) {
    const std::string line = "  P1 12.5";
    LineFields fields;
    SplitListLine(line, fields);
    EXPECT_EQ(fields.slot[1].data(), line.data() + 2);
    EXPECT_EQ(fields.slot[2].data(), line.data() + 5);
}

TEST(SplitListLine, NothingOfAnEarlierLineSurvives) {
    LineFields fields;
    const std::string nine = "a b c d e f g h i";
    const std::string three = "x y z";
    ASSERT_EQ(SplitListLine(nine, fields), 9);
    ASSERT_EQ(SplitListLine(three, fields), 3);
    EXPECT_EQ(FieldsOf(fields), (std::vector<std::string>{"x", "y", "z"}));
    for (int n = 4; n <= kMaxListFields; ++n) {
        EXPECT_TRUE(fields.slot[n].empty()) << n;
        EXPECT_TRUE(fields.Field(n).empty()) << n;
    }
    ASSERT_EQ(SplitListLine("", fields), 0);
    for (int n = 1; n <= kMaxListFields; ++n) EXPECT_TRUE(fields.slot[n].empty()) << n;
}

TEST(SplitListLine, BeyondTwoHundredFieldsCountsButStoresNothing) {
    std::string line;
    for (int n = 1; n <= 250; ++n) line.append("f").append(std::to_string(n)).append(" ");
    LineFields fields;
    EXPECT_EQ(SplitListLine(line, fields), 250);
    EXPECT_EQ(fields.Count, 250);
    EXPECT_EQ(fields.Field(1), "f1");
    EXPECT_EQ(fields.Field(200), "f200");
    EXPECT_TRUE(fields.Field(201).empty());
    EXPECT_TRUE(fields.Field(250).empty());
    EXPECT_TRUE(fields.Field(0).empty());
    EXPECT_TRUE(fields.slot[0].empty());

    ASSERT_EQ(SplitListLine("a b", fields), 2);
    for (int n = 3; n <= kMaxListFields; ++n) EXPECT_TRUE(fields.slot[n].empty()) << n;
}

}  // namespace
}  // namespace geodesy
