// Long lists and odd shapes through the tools: very long lines, hundreds of fields, lists
// of separators only, no line end, 0x1A in the middle. Each gives exactly the lines the
// same records give in a plain list, and no line is lost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/case_name.h"
#include "tests/tool_run.h"
#include "tests/tools.h"

namespace robustness {
namespace {

const char* InputList(Tool tool) { return tool == Tool::Koordex ? "XYZ_2000" : "blh_e"; }
const char* ResultList(Tool tool) { return tool == Tool::Koordex ? "XYZ_2000.1" : "blh_n.1"; }

// The result list the tool writes for `input`; fails the test unless the run completes.
std::string ResultOf(Tool tool, const std::string& input) {
    const TempFolder work;
    work.Put(InputList(tool), input);
    const ToolResult result = RunTool(ToolPath(tool), UsualArguments(tool, work.path()));
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return work.Has(ResultList(tool)) ? work.Read(ResultList(tool)) : std::string("<no result list>");
}

std::string Record(Tool tool, const std::string& name = "P1") {
    return tool == Tool::Koordex ? name + " 3655000.123 1245000.5 5025000.25"
                                 : name + " 51 32 19.85593 19 36 3.24319 100.25";
}

class OddLists : public ::testing::TestWithParam<Tool> {};

// Whatever follows the fields a record needs is ignored: a 1 MB comment, or 300 fields.
TEST_P(OddLists, LongLinesAndManyFieldsGiveThePlainRecordsLines) {
    const Tool tool = GetParam();
    const std::string plain = ResultOf(tool, Record(tool) + "\r\n" + Record(tool, "P2") + "\r\n");
    ASSERT_EQ(ListLines(plain).size(), 2u);

    const std::string megabyte(1 << 20, 'c');
    EXPECT_EQ(ResultOf(tool, Record(tool) + " " + megabyte + "\r\n" + Record(tool, "P2") + "\r\n"), plain);
    std::string fields;
    while (fields.size() < 300 * 4) fields += ";f" + std::to_string(fields.size() % 97);
    EXPECT_EQ(ResultOf(tool, Record(tool) + fields + "\r\n" + Record(tool, "P2") + "\r\n"), plain);

    // A name of 1 MB is cut to its first 16 bytes.
    const std::string longName = "NAME_OF_16_BYTES" + megabyte;
    const std::vector<std::string> named = ListLines(ResultOf(tool, Record(tool, longName) + "\r\n"));
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named[0], ListLines(ResultOf(tool, Record(tool, "NAME_OF_16_BYTES") + "\r\n"))[0]);
}

TEST_P(OddLists, SeparatorsOnlyGiveAnEmptyResultList) {
    const Tool tool = GetParam();
    EXPECT_EQ(ResultOf(tool, " \t,;\r\n;;;,,,\r\n\t\t\r\n   \r\n"), "");
    EXPECT_EQ(ResultOf(tool, std::string(1 << 20, ' ')), "");
}

TEST_P(OddLists, ListWithoutAnyLineEndIsOneRecord) {
    const Tool tool = GetParam();
    EXPECT_EQ(ResultOf(tool, Record(tool)), ResultOf(tool, Record(tool) + "\r\n"));
}

TEST_P(OddLists, ByteOneAInTheMiddleEndsTheList) {
    const Tool tool = GetParam();
    const std::string before = Record(tool) + "\r\n";
    EXPECT_EQ(ResultOf(tool, before + "\x1A" + Record(tool, "P2") + "\r\n"), ResultOf(tool, before));
    EXPECT_EQ(ResultOf(tool, before + Record(tool, "P2").substr(0, 6) + "\x1A" + "rest\r\n"),
              ResultOf(tool, before + Record(tool, "P2").substr(0, 6)));
}

// Every record line in gives one line out, in order, across the blocks the tools stream in.
TEST_P(OddLists, NoLineIsLostInALongList) {
    const Tool tool = GetParam();
    constexpr int kLines = 100000;
    const std::vector<std::string> lines = ListLines(ResultOf(tool, GoodList(tool, kLines)));
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kLines));
    for (int k : {0, 2047, 2048, 4095, 4096, kLines - 1}) {
        // The char 'P', not "P": GCC 12 warns falsely (-Wrestrict) on "P" + std::to_string.
        const std::string name = 'P' + std::to_string(k);
        EXPECT_EQ(lines[static_cast<std::size_t>(k)].substr(0, 16), std::string(16 - name.size(), ' ') + name);
    }
}

INSTANTIATE_TEST_SUITE_P(Tools, OddLists, ::testing::Values(Tool::Koordex, Tool::Quasimod),
                         [](const auto& info) { return std::string(info.param == Tool::Koordex ? "Koordex" : "Quasimod"); });

// Line shapes of decimal commas and commas as separators through both tools: a line that
// reads as meant gives the line of the same record written with points and blanks; an unclear
// line gives the line naming the comma, never numbers.
struct CommaShape {
    const char* name;
    Tool tool;
    std::string line;
    bool unclear = false;
    std::string recordName = "P1";  // the name the line is written with
};

const CommaShape kCommaShapes[] = {
    {"KoordexDecimalCommasWithBlanks", Tool::Koordex, "P1 3655000,123 1245000,5 5025000,25"},
    {"KoordexDecimalCommasWithTabs", Tool::Koordex, "P1\t3655000,123\t1245000,5\t5025000,25"},
    {"KoordexDecimalCommasWithSemicolons", Tool::Koordex, "P1;3655000,123;1245000,5;5025000,25"},
    {"KoordexCommasBesidePoints", Tool::Koordex, "P1,3655000.123,1245000.5,5025000.25"},
    {"KoordexUnclear", Tool::Koordex, "P1 3655000,123, 1245000,5 5025000,25", true},
    // A point in the name does not make the decimal commas separators.
    {"KoordexDecimalCommasAfterADottedName", Tool::Koordex,
     "PKT.1 3655000,123 1245000,5 5025000,25", false, "PKT.1"},
    {"QuasimodDecimalCommasWithBlanks", Tool::Quasimod, "P1 51 32 19,85593 19 36 3,24319 100,25"},
    {"QuasimodDecimalCommasWithTabs", Tool::Quasimod,
     "P1\t51\t32\t19,85593\t19\t36\t3,24319\t100,25"},
    {"QuasimodDecimalCommasWithSemicolons", Tool::Quasimod,
     "P1;51;32;19,85593;19;36;3,24319;100,25"},
    {"QuasimodCommasBesidePoints", Tool::Quasimod, "P1;51;32;19.85593,19,36;3.24319,100.25"},
    {"QuasimodUnclear", Tool::Quasimod, "P1 51 32 19,85593, 19 36 3,24319 100,25", true},
    {"QuasimodDecimalCommasAfterADottedName", Tool::Quasimod,
     "PKT.1;51;32;19,85593;19;36;3,24319;100,25", false, "PKT.1"},
};

class CommaShapes : public ::testing::TestWithParam<CommaShape> {};

TEST_P(CommaShapes, ReadAsMeantOrRefusedNamingTheComma) {
    const CommaShape& c = GetParam();
    const std::string result = ResultOf(c.tool, c.line + "\r\n");
    if (!c.unclear) {
        EXPECT_EQ(result, ResultOf(c.tool, Record(c.tool, c.recordName) + "\r\n"));
        return;
    }
    const std::string expected =
        c.tool == Tool::Koordex
            ? "              P1  *** przecinek niejasny (dziesi\xEAtny czy separator p\xF3l)\r\n"
            : "*** przecinek niejasny (dziesi\xEAtny czy separator p\xF3l): " + c.line + "\r\n";
    EXPECT_EQ(result, expected);
}

INSTANTIATE_TEST_SUITE_P(Tools, CommaShapes, ::testing::ValuesIn(kCommaShapes),
                         test_names::ByName());

}  // namespace
}  // namespace robustness
