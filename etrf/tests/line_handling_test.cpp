// How input lines become result lines: fields, names, line ends, defects, formats.
#include "run_test_support.h"
#include "tests/case_name.h"

namespace etrf::testing {
namespace {

// fixtures/lines: the worked example of the result line, short lines, a heading, a long
// and a Windows-1250 name, LF and lone CR, an empty line, defects (zero point, a field that
// is not a number, a coordinate whose square overflows, exactly 1000000 m), negative values,
// every separator, halves rounding away from zero, and 0x1A ending the list.
TEST(LineHandling, FixtureListGivesExpectedResultListByteForByte) {
    WorkFolder folder;
    folder.CopyIn(kFixtures / "lines" / "XYZ_2000", "XYZ_2000");
    const RunOutcome outcome =
        RunTransformation(Settings(folder, ReferenceFrame::Etrf2000, ReferenceFrame::Etrf2000, 4,
                                   kBlhAndPuw1992));
    ASSERT_EQ(outcome.status, Status::Completed);
    EXPECT_EQ(folder.Read("XYZ_2000.1"), ReadFile(kFixtures / "lines" / "expected" / "XYZ_2000.1"));

    // Defective records never reach the additional lists; the others do, in order.
    std::vector<std::string> transformed;
    for (const std::string& line : ListLines(folder.Read("XYZ_2000.1"))) {
        if (line.find("defekt") == std::string::npos) transformed.push_back(line.substr(0, 16));
    }
    for (const char* list : {"blh_2000", "xy92_2000"}) {
        const auto lines = ListLines(folder.Read(list));
        ASSERT_EQ(lines.size(), 3 + transformed.size()) << list;
        for (std::size_t i = 0; i < transformed.size(); ++i) {
            EXPECT_EQ(lines[3 + i].substr(0, 16), transformed[i]) << list;
        }
    }
}

struct LineEndCase {
    const char* description;
    std::string input;
    std::vector<std::string> names;  // first field of each result line, in order
    std::vector<bool> defect;
};

class LineEnds : public ::testing::TestWithParam<LineEndCase> {};

TEST_P(LineEnds, SplitTheListIntoRecords) {
    const LineEndCase& c = GetParam();
    WorkFolder folder;
    folder.Write("XYZ_2000", c.input);
    ASSERT_EQ(RunTransformation(Settings(folder, ReferenceFrame::Etrf2000, ReferenceFrame::Etrf2000))
                  .status,
              Status::Completed);
    const auto lines = ListLines(folder.Read("XYZ_2000.1"));
    ASSERT_EQ(lines.size(), c.names.size()) << c.description;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(Words(lines[i]).front(), c.names[i]) << c.description;
        EXPECT_EQ(lines[i].find("defekt") != std::string::npos, c.defect[i]) << c.description;
    }
}

const std::string kXyz = " 3654321.1 1412345.2 5012345.3";

INSTANTIATE_TEST_SUITE_P(
    Table, LineEnds,
    ::testing::Values(
        LineEndCase{"CR LF", "A" + kXyz + "\r\nB" + kXyz + "\r\n", {"A", "B"}, {false, false}},
        LineEndCase{"LF", "A" + kXyz + "\nB" + kXyz + "\n", {"A", "B"}, {false, false}},
        LineEndCase{"no final line end", "A" + kXyz + "\r\nB" + kXyz, {"A", "B"}, {false, false}},
        // A lone CR does not end a line: it is dropped, so B's name runs into A's Z field.
        LineEndCase{"lone CR", "A" + kXyz + "\rB" + kXyz + "\r", {"A"}, {true}},
        LineEndCase{"0x1A ends the list", "A" + kXyz + "\r\n\x1a" "B" + kXyz + "\r\n", {"A"},
                    {false}},
        LineEndCase{"0x1A alone", "\x1a", {}, {}},
        LineEndCase{"empty list", "", {}, {}},
        LineEndCase{"blank lines only", "\r\n \t\r\n,;\r\n", {}, {}},
        LineEndCase{"three fields", "A 3654321.1 1412345.2\r\n", {}, {}},
        LineEndCase{"NUL separates", std::string("A\0", 2) + kXyz + "\r\n", {"A"}, {false}}),
    [](const auto& info) { return test_names::CaseName(info.param.description); });

TEST(LineHandling, EmptyListGivesEmptyResultAndBareHeadings) {
    WorkFolder folder;
    folder.Write("XYZ_2005", "");
    ASSERT_EQ(RunTransformation(Settings(folder, ReferenceFrame::Etrf2005, ReferenceFrame::Etrf89, 4,
                                         kBlhAndPuw1992))
                  .status,
              Status::Completed);
    EXPECT_EQ(folder.Read("XYZ_1989.1"), "");
    EXPECT_EQ(ListLines(folder.Read("blh_1989")).size(), 3u);
    EXPECT_EQ(ListLines(folder.Read("xy92_1989")).size(), 3u);
}

struct DecimalsCase {
    int decimals;
    const char* expected;
};

class Decimals : public ::testing::TestWithParam<DecimalsCase> {};

TEST_P(Decimals, FixTheCoordinateColumns) {
    WorkFolder folder;
    folder.Write("XYZ_1989", "N -1234567.123456 2345678.5 3456789.0000049\r\n");
    ASSERT_EQ(RunTransformation(Settings(folder, ReferenceFrame::Etrf89, ReferenceFrame::Etrf89,
                                         GetParam().decimals))
                  .status,
              Status::Completed);
    EXPECT_EQ(folder.Read("XYZ_1989.1"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Decimals,
    ::testing::Values(
        DecimalsCase{3, "               N    -1234567.123     2345678.500     3456789.000  "
                        "ETRF-1989  ETRF-1989 \r\n"},
        DecimalsCase{4, "               N   -1234567.1235    2345678.5000    3456789.0000  "
                        "ETRF-1989  ETRF-1989 \r\n"},
        DecimalsCase{5, "               N  -1234567.12346   2345678.50000   3456789.00000  "
                        "ETRF-1989  ETRF-1989 \r\n"}),
    [](const auto& info) { return "Decimals" + std::to_string(info.param.decimals); });

// A result list renamed to the input list of its frame is read back as the same points:
// with equal frames and the same precision its names and coordinates come out unchanged.
TEST(LineHandling, RenamedResultListReproducesItself) {
    WorkFolder folder;
    folder.CopyIn(kSamples / "XYZ_1989", "XYZ_1989");
    ASSERT_EQ(RunTransformation(Settings(folder, ReferenceFrame::Etrf89, ReferenceFrame::Etrf2005, 5))
                  .status,
              Status::Completed);
    const std::string first = folder.Read("XYZ_2005.1");
    fs::rename(folder / "XYZ_2005.1", folder / "XYZ_2005");
    ASSERT_EQ(RunTransformation(Settings(folder, ReferenceFrame::Etrf2005, ReferenceFrame::Etrf2005, 5))
                  .status,
              Status::Completed);
    const auto before = ListLines(first);
    const auto after = ListLines(folder.Read("XYZ_2005.1"));
    ASSERT_EQ(after.size(), before.size());
    ASSERT_GT(after.size(), 10u);
    for (std::size_t i = 0; i < after.size(); ++i) {
        // Names and coordinates (and the defect text of the heading line) are unchanged;
        // only the input label now names ETRF2005.
        if (before[i].find("defekt") != std::string::npos) {
            EXPECT_EQ(after[i].substr(0, 16), before[i].substr(0, 16));
            continue;
        }
        EXPECT_EQ(after[i].substr(0, 65), before[i].substr(0, 65));
        EXPECT_EQ(after[i].substr(65), " ETRF-2005  ETRF-2005 ");
    }
}

}  // namespace
}  // namespace etrf::testing
