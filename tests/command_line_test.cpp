// The command line of both tools, one family: the same exit codes (0 completed, 1 stopped,
// 2 usage), --help and --version, the same refusal of a missing or unusable --folder before
// anything is touched, and Polish messages naming what was wrong. Then the runs a user
// starts from the command line: every option taking effect, the current folder by default.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/case_name.h"
#include "tests/tool_run.h"
#include "tests/tools.h"

namespace robustness {
namespace {

namespace fs = std::filesystem;

struct CommandCase {
    const char* name;
    Tool tool;
    // "{work}" stands for a work folder holding a good input list, "{model}" for a good
    // model file, "{missing}" for a path that does not exist, "{file}" for a regular file.
    std::vector<std::string> arguments;
    int exitCode;
    const char* out;  // what stdout must hold ("" for nothing)
    const char* err;  // what stderr must hold ("" for nothing)
    RunAs as = RunAs::CurrentUser;
    mode_t workMode = 0777;  // permissions of the work folder during the run
};

constexpr const char* kKoordexUsage = "Użycie: koordex-batch [--folder DIR] --from";
constexpr const char* kQuasimodUsage = "Użycie: quasimod-batch [--folder DIR] --frame";

// One case a row, as far as it fits.
// clang-format off
const CommandCase kCommandCases[] = {
    // --help and --version answer alone, whatever else was given.
    {"KoordexHelp", Tool::Koordex, {"--help"}, 0, kKoordexUsage, ""},
    {"KoordexShortHelpAmongWrongArguments", Tool::Koordex, {"--fast", "-h"}, 0, kKoordexUsage, ""},
    {"KoordexVersion", Tool::Koordex, {"--version"}, 0, "koordex-batch (KOORDEX v. 1.0)\n", ""},
    {"KoordexHelpNamesTheExtraChoices", Tool::Koordex, {"--help"}, 0,
     "[--extra {none|blh|puw|both|puw2000|blh+puw2000|puw+puw2000|all}]", ""},
    {"KoordexHelpSaysWhatAllHolds", Tool::Koordex, {"--help"}, 0,
     "all (blh, puw i puw2000)", ""},
    {"QuasimodHelp", Tool::Quasimod, {"--help"}, 0, kQuasimodUsage, ""},
    {"QuasimodShortHelpAmongWrongArguments", Tool::Quasimod, {"--frames", "-h"}, 0,
     kQuasimodUsage, ""},
    {"QuasimodHelpNamesTheDatums", Tool::Quasimod, {"--help"}, 0,
     "[--datum {kron86|evrf2007}] [--model FILE]", ""},
    {"QuasimodVersion", Tool::Quasimod, {"--version"}, 0,
     "quasimod-batch (QUASIMOD_2008R, wersja 3.0)\n", ""},

    // Usage errors: the reason, then where the usage is told, on stderr.
    {"KoordexNoArguments", Tool::Koordex, {}, 2, "", "koordex-batch: brak opcji --from\n"},
    {"KoordexWithoutTo", Tool::Koordex, {"--folder", "{work}", "--from", "1989"}, 2, "",
     "koordex-batch: brak opcji --to\n"},
    {"KoordexUnknownFrameYear", Tool::Koordex,
     {"--folder", "{work}", "--from", "1990", "--to", "2000"}, 2, "",
     "koordex-batch: --from: nieznana wartość 1990 (do wyboru: 1989, 2005, 2000)\n"},
    {"KoordexSixDecimals", Tool::Koordex,
     {"--folder", "{work}", "--from", "2000", "--to", "2000", "--decimals", "6"}, 2, "",
     "koordex-batch: --decimals: nieznana wartość 6 (do wyboru: 3, 4, 5)\n"},
    {"KoordexUnknownExtraLists", Tool::Koordex,
     {"--folder", "{work}", "--from", "2000", "--to", "2000", "--extra", "pl2000"}, 2, "",
     "koordex-batch: --extra: nieznana wartość pl2000 (do wyboru: none, blh, puw, both, "
     "puw2000, blh+puw2000, puw+puw2000, all)\n"},
    {"KoordexUnknownOption", Tool::Koordex,
     {"--folder", "{work}", "--from", "2000", "--to", "2000", "--fast"}, 2, "",
     "koordex-batch: nieznana opcja: --fast\n"},
    {"KoordexStrayArgument", Tool::Koordex, {"--from", "2000", "--to", "2000", "XYZ_2000"}, 2, "",
     "koordex-batch: nieoczekiwany argument: XYZ_2000\n"},
    {"KoordexOptionWithoutValue", Tool::Koordex, {"--to", "2000", "--from"}, 2, "",
     "koordex-batch: --from: brak wartości\n"},
    {"KoordexEmptyValue", Tool::Koordex, {"--folder=", "--from", "2000", "--to", "2000"}, 2, "",
     "koordex-batch: --folder: pusta wartość\n"},
    {"KoordexOptionTwice", Tool::Koordex, {"--from", "1989", "--to", "2000", "--from", "2005"}, 2,
     "", "koordex-batch: --from: opcja podana dwa razy\n"},
    {"QuasimodNoArguments", Tool::Quasimod, {}, 2, "", "quasimod-batch: brak opcji --frame\n"},
    {"QuasimodUnknownFrameYear", Tool::Quasimod, {"--folder", "{work}", "--frame", "1990"}, 2, "",
     "quasimod-batch: --frame: nieznana wartość 1990 (do wyboru: 1989, 2005, 2000)\n"},
    {"QuasimodUnknownTask", Tool::Quasimod,
     {"--folder", "{work}", "--frame", "2000", "--tasks", "16"}, 2, "",
     "quasimod-batch: --tasks: nieznane zadanie 6 (do wyboru: 1, 2, 3, 4, 5)\n"},
    {"QuasimodUnknownPosition", Tool::Quasimod,
     {"--folder", "{work}", "--frame", "2000", "--position", "xy"}, 2, "",
     "quasimod-batch: --position: nieznana wartość xy (do wyboru: bl, pl2000, puw92)\n"},
    {"QuasimodNoTasks", Tool::Quasimod, {"--folder", "{work}", "--frame", "2000", "--tasks", ""},
     2, "", "quasimod-batch: --tasks: pusta wartość\n"},
    {"QuasimodUnknownOption", Tool::Quasimod, {"--folder", "{work}", "--frames", "2000"}, 2, "",
     "quasimod-batch: nieznana opcja: --frames\n"},
    {"QuasimodStrayArgument", Tool::Quasimod, {"--frame", "2000", "bl"}, 2, "",
     "quasimod-batch: nieoczekiwany argument: bl\n"},
    {"QuasimodOptionWithoutValue", Tool::Quasimod, {"--frame"}, 2, "",
     "quasimod-batch: --frame: brak wartości\n"},
    {"QuasimodOptionTwice", Tool::Quasimod, {"--frame=2000", "--frame=1989"}, 2, "",
     "quasimod-batch: --frame: opcja podana dwa razy\n"},
    {"QuasimodUnknownDatum", Tool::Quasimod,
     {"--folder", "{work}", "--frame", "2000", "--datum", "evrf2000"}, 2, "",
     "quasimod-batch: --datum: nieznana wartość evrf2000 (do wyboru: kron86, evrf2007)\n"},

    // A work folder that is missing, no folder or unreadable: a usage error for both alike.
    {"KoordexMissingFolder", Tool::Koordex,
     {"--folder", "{missing}", "--from", "2000", "--to", "2000"}, 2, "",
     "koordex-batch: brak folderu {missing} (nie ma takiego pliku ani folderu)\n"},
    {"QuasimodMissingFolder", Tool::Quasimod,
     {"--folder", "{missing}", "--frame", "2000", "--model", "{model}"}, 2, "",
     "quasimod-batch: brak folderu {missing} (nie ma takiego pliku ani folderu)\n"},
    {"KoordexFileForFolder", Tool::Koordex,
     {"--folder", "{file}", "--from", "2000", "--to", "2000"}, 2, "",
     "koordex-batch: {file} nie jest folderem\n"},
    {"QuasimodFileForFolder", Tool::Quasimod,
     {"--folder", "{file}", "--frame", "2000", "--model", "{model}"}, 2, "",
     "quasimod-batch: {file} nie jest folderem\n"},
    {"KoordexUnreadableFolder", Tool::Koordex,
     {"--folder", "{work}", "--from", "2000", "--to", "2000"}, 2, "",
     "koordex-batch: nie można odczytać folderu {work} (brak uprawnień)\n", RunAs::Nobody, 0333},
    {"QuasimodUnreadableFolder", Tool::Quasimod,
     {"--folder", "{work}", "--frame", "2000", "--model", "{model}"}, 2, "",
     "quasimod-batch: nie można odczytać folderu {work} (brak uprawnień)\n",
     RunAs::Nobody, 0333},

    // Runs: completed, or stopped by what the run finds.
    {"KoordexCompleted", Tool::Koordex, {"--folder", "{work}", "--from", "2000", "--to", "2000"}, 0,
     "", " KONIEC OBLICZEŃ\n"},
    {"QuasimodCompleted", Tool::Quasimod,
     {"--folder", "{work}", "--frame", "2000", "--model", "{model}"}, 0, "",
     " koniec obliczeń \n"},
    {"KoordexNoInputList", Tool::Koordex,
     {"--folder", "{work}", "--from", "1989", "--to", "2000"}, 1, "",
     " *** BRAK ZBIORU DANYCH\n"},
    {"QuasimodKronstadt86Completed", Tool::Quasimod,
     {"--folder", "{work}", "--frame", "2000", "--datum", "kron86", "--model", "{model}"}, 0, "",
     "bln\n koniec obliczeń \n"},
    {"QuasimodEvrf2007Completed", Tool::Quasimod,
     {"--folder", "{work}", "--frame", "2000", "--datum", "evrf2007", "--model", "{model}"}, 0,
     "", "bln\nwysokości normalne w układzie PL-EVRF2007-NH\n koniec obliczeń \n"
         "wysokości normalne w układzie PL-EVRF2007-NH\n"},
    {"QuasimodNoModel", Tool::Quasimod,
     {"--folder", "{work}", "--frame", "2000", "--model", "{missing}"}, 1, "",
     "*** Brak pliku: {missing}\n"},
    {"QuasimodEvrf2007NoModel", Tool::Quasimod,
     {"--folder", "{work}", "--frame", "2000", "--datum", "evrf2007", "--model", "{missing}"}, 1,
     "", "*** Brak pliku: {missing}\n"},
};
// clang-format on

std::string Replaced(std::string text, const std::string& key, const std::string& value) {
    for (std::size_t at = text.find(key); at != std::string::npos;
         at = text.find(key, at + value.size())) {
        text.replace(at, key.size(), value);
    }
    return text;
}

class CommandLine : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandLine, ExitCodeAndMessagesAreThoseOfTheFamily) {
    const CommandCase& c = GetParam();
    if (c.as == RunAs::Nobody && !CanRunAsNobody())
        GTEST_SKIP() << "cannot run as an unprivileged user here";
    const TempFolder scratch;
    const TempFolder work;
    work.Put(c.tool == Tool::Koordex ? "XYZ_2000" : "bl", GoodList(c.tool, 3));
    scratch.Put("plain", "x");
    const auto fill = [&](std::string text) {
        text = Replaced(text, "{work}", work.path());
        text = Replaced(text, "{model}", ModelPath());
        text = Replaced(text, "{missing}", scratch / "absent");
        return Replaced(text, "{file}", scratch / "plain");
    };
    std::vector<std::string> arguments;
    for (const std::string& argument : c.arguments) arguments.push_back(fill(argument));
    const auto before = work.Snapshot();

    ::chmod(work.path().c_str(), c.workMode);
    const ToolResult result = RunTool(ToolPath(c.tool), arguments, c.as);
    ::chmod(work.path().c_str(), 0777);

    EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
    const std::string out = fill(c.out);
    const std::string err = fill(c.err);
    if (out.empty()) {
        EXPECT_EQ(result.out, "");
    } else {
        EXPECT_NE(result.out.find(out), std::string::npos) << "stdout: " << result.out;
    }
    if (err.empty()) {
        EXPECT_EQ(result.err, "");
    } else if (c.exitCode == 2) {
        // The reason, then the hint to --help, and nothing else: the reason is not buried
        // above the usage. Nothing was looked at or written.
        const std::string name = c.tool == Tool::Koordex ? "koordex-batch" : "quasimod-batch";
        EXPECT_EQ(result.err, err + "(opis wywołania: " + name + " --help)\n");
        EXPECT_EQ(work.Snapshot(), before);
    } else {
        EXPECT_NE(result.err.find(err), std::string::npos) << "stderr: " << result.err;
    }
}

INSTANTIATE_TEST_SUITE_P(BothTools, CommandLine, ::testing::ValuesIn(kCommandCases),
                         test_names::ByName());

std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const fs::path kEtrfFixtures = ETRF_FIXTURES_DIR;
const fs::path kGeoidFixtures = GEOID_FIXTURES_DIR;

// Each option takes effect: frames, three decimals, the blh list only; the folder given with
// a trailing separator.
TEST(CommandLineRun, KoordexWritesWhatItsOptionsAsk) {
    const TempFolder work;
    work.Put("XYZ_2005", FileBytes(kEtrfFixtures / "chain" / "points"));
    const ToolResult result =
        RunTool(ToolPath(Tool::Koordex), {"--folder", work.path() + "/", "--from", "2005", "--to",
                                          "1989", "--decimals", "3", "--extra", "blh"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, " KONIEC OBLICZEŃ\n");
    const std::vector<std::string> lines = ListLines(work.Read("XYZ_1989.1"));
    ASSERT_EQ(lines.size(), 7u);
    for (const std::string& line : lines) {
        const std::size_t point = line.find('.');
        ASSERT_NE(point, std::string::npos) << line;
        EXPECT_EQ(line.substr(point + 4, 1), " ") << "three decimals: " << line;
        EXPECT_NE(line.find("ETRF-2005  ETRF-1989"), std::string::npos) << line;
    }
    EXPECT_TRUE(work.Has("blh_1989"));
    EXPECT_FALSE(work.Has("xy92_1989"));
}

// Every value of --extra: which of the three additional lists the run writes.
struct ExtraCase {
    const char* name;
    const char* value;
    bool blh, puw, pl2000;
};
const ExtraCase kExtraCases[] = {
    {"None", "none", false, false, false},       {"Blh", "blh", true, false, false},
    {"Puw", "puw", false, true, false},          {"Both", "both", true, true, false},
    {"Puw2000", "puw2000", false, false, true},  {"BlhPuw2000", "blh+puw2000", true, false, true},
    {"PuwPuw2000", "puw+puw2000", false, true, true}, {"All", "all", true, true, true},
};

class KoordexExtra : public ::testing::TestWithParam<ExtraCase> {};

TEST_P(KoordexExtra, WritesTheListsItNames) {
    const TempFolder work;
    work.Put("XYZ_2005", FileBytes(kEtrfFixtures / "chain" / "points"));
    const ToolResult result = RunTool(ToolPath(Tool::Koordex),
                                      {"--folder", work.path(), "--from", "2005", "--to", "2000",
                                       "--extra", GetParam().value});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, " KONIEC OBLICZEŃ\n");
    EXPECT_TRUE(work.Has("XYZ_2000.1"));
    EXPECT_EQ(work.Has("blh_2000"), GetParam().blh);
    EXPECT_EQ(work.Has("xy92_2000"), GetParam().puw);
    EXPECT_EQ(work.Has("xy2000_2000"), GetParam().pl2000);
    if (GetParam().pl2000) {
        const std::vector<std::string> lines = ListLines(work.Read("xy2000_2000"));
        ASSERT_EQ(lines.size(), 3u + 7u);
        // The NW corner (54.5 N, 14.2 E) in zone 5, the centre (52 N, 19 E) in zone 6.
        EXPECT_NE(lines[3].find(" 5 "), std::string::npos) << lines[3];
        EXPECT_NE(lines[7].find(" 6 "), std::string::npos) << lines[7];
    }
}

INSTANTIATE_TEST_SUITE_P(Values, KoordexExtra, ::testing::ValuesIn(kExtraCases),
                         test_names::ByName());

// Without --folder a tool works in the current folder; options also take the --name=value
// form.
TEST(CommandLineRun, KoordexWorksInTheCurrentFolderByDefault) {
    const TempFolder work;
    work.Put("XYZ_2000", FileBytes(kEtrfFixtures / "lines" / "XYZ_2000"));
    const ToolResult result = RunTool(ToolPath(Tool::Koordex), {"--from=2000", "--to=2000"},
                                      RunAs::CurrentUser, {}, work.path());
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(work.Read("XYZ_2000.1"),
              FileBytes(kEtrfFixtures / "lines" / "expected" / "XYZ_2000.1"));
}

TEST(CommandLineRun, QuasimodWorksInTheCurrentFolderByDefaultAndNamesItAbsolutely) {
    const TempFolder work;
    for (const char* list : {"bl", "blh_e", "blh_n"})
        work.Put(list, FileBytes(kGeoidFixtures / "layout" / "input" / list));
    work.Put("quasimod_2008R.bin", ConstantModelBytes(3125000));
    const ToolResult result = RunTool(ToolPath(Tool::Quasimod), {"--frame", "1989", "--tasks", "2"},
                                      RunAs::CurrentUser, {}, work.path());
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.err.find(work / "blh_e" + "->" + (work / "blh_n.1")), std::string::npos)
        << result.err;
    EXPECT_TRUE(work.Has("blh_n.1"));
    EXPECT_FALSE(work.Has("bln"));
    EXPECT_FALSE(work.Has("blh_e.1"));
    EXPECT_NE(work.Read("blh_n.1").find(" ETRF-89(PL)"), std::string::npos);
}

// All three tasks on the layout fixture: the lists byte for byte, each task named, the end.
TEST(CommandLineRun, QuasimodWritesTheThreeListsOfTheLayoutFixture) {
    const TempFolder work;
    for (const char* list : {"bl", "blh_e", "blh_n"})
        work.Put(list, FileBytes(kGeoidFixtures / "layout" / "input" / list));
    work.Put("quasimod_2008R.bin", ConstantModelBytes(3125000));  // 31.25 m at every node
    const ToolResult result =
        RunTool(ToolPath(Tool::Quasimod), {"--folder", work.path(), "--frame", "2000"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    for (const char* list : {"bln", "blh_n.1", "blh_e.1"}) {
        EXPECT_EQ(work.Read(list), FileBytes(kGeoidFixtures / "layout" / "expected" / list))
            << list;
    }
    EXPECT_EQ(result.err, work / "bl" + "->" + (work / "bln") + "\n" + (work / "blh_e") + "->" +
                              (work / "blh_n.1") + "\n" + (work / "blh_n") + "->" +
                              (work / "blh_e.1") +
                              "\n koniec obliczeń \nskrócono 3 nazwy do 16 znaków\n");
}

// Each datum takes its own model file from the work folder; --model overrides either. Task 2's
// lines name the datum in the same 16 columns.
TEST(CommandLineRun, QuasimodDatumChoosesTheModelFileAndItsName) {
    struct DatumCase {
        std::vector<std::string> options;
        const char* modelValue;  // N written in bln
        const char* label;       // after the normal height in blh_n.1
    };
    const DatumCase cases[] = {
        {{}, "31.250", " KRONSTADT-86 z  ETRF-2000"},
        {{"--datum", "kron86"}, "31.250", " KRONSTADT-86 z  ETRF-2000"},
        {{"--datum=evrf2007"}, "31.100", " EVRF2007     z  ETRF-2000"},
        {{"--datum", "evrf2007", "--model", "{other}"}, "40.000", " EVRF2007     z  ETRF-2000"},
    };
    const TempFolder other;
    other.Put("chosen.bin", ConstantModelBytes(4000000));
    for (const DatumCase& c : cases) {
        const TempFolder work;
        for (const char* list : {"bl", "blh_e"})
            work.Put(list, FileBytes(kGeoidFixtures / "layout" / "input" / list));
        work.Put("quasimod_2008R.bin", ConstantModelBytes(3125000));
        work.Put("quasimod_EVRF2007.bin", ConstantModelBytes(3110000));
        std::vector<std::string> arguments = {"--folder", work.path(), "--frame", "2000"};
        for (const std::string& option : c.options)
            arguments.push_back(option == "{other}" ? other / "chosen.bin" : option);
        const ToolResult result = RunTool(ToolPath(Tool::Quasimod), arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        // Point A100 of the fixture, in both lists.
        const auto a100 = [&](const char* list) {
            for (const std::string& line : ListLines(work.Read(list)))
                if (line.rfind("            A100 ", 0) == 0) return line;
            return std::string();
        };
        const std::string bln = a100("bln"), blhN = a100("blh_n.1");
        ASSERT_FALSE(bln.empty() || blhN.empty()) << result.err;
        EXPECT_EQ(bln.substr(48, 6), c.modelValue) << bln;
        // The label follows the 8.3 height in column 56, as Kronstadt'86's always did.
        EXPECT_EQ(blhN.substr(56, 26), c.label) << blhN;
    }
}

// With no model in the work folder, the one beside the program (the build's default model).
TEST(CommandLineRun, QuasimodTakesTheModelBesideItselfWhenTheFolderHasNone) {
    const fs::path beside = fs::path(ToolPath(Tool::Quasimod)).parent_path() / "quasimod_2008R.bin";
    if (!fs::exists(beside))
        GTEST_SKIP() << "no model beside " << ToolPath(Tool::Quasimod) << " in this build";
    const TempFolder work;
    work.Put("bl", FileBytes(kGeoidFixtures / "layout" / "input" / "bl"));
    const ToolResult result =
        RunTool(ToolPath(Tool::Quasimod), {"--folder", work.path(), "--frame", "2000"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The fixture's N were made with 31.25 m everywhere; the model beside gives others.
    EXPECT_NE(work.Read("bln"), FileBytes(kGeoidFixtures / "layout" / "expected" / "bln"));
}

// A shell command's exit status and what it wrote on stderr.
struct ShellResult {
    int exitCode = -1;
    std::string err;
};

ShellResult RunShell(const std::string& command) {
    const TempFolder scratch;
    const std::string errPath = scratch / "err";
    std::string line = command;
    line += " 2>'";
    line += errPath;
    line += '\'';
    const int status = std::system(line.c_str());
    std::ifstream in(errPath, std::ios::binary);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            std::string(std::istreambuf_iterator<char>(in), {})};
}

// --help and --version into a full device: the text never arrived, so no success.
TEST(CommandLineRun, HelpIntoAFullDeviceIsNoSuccess) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    for (const Tool tool : {Tool::Koordex, Tool::Quasimod}) {
        for (const char* request : {"--help", "--version"}) {
            SCOPED_TRACE(ToolPath(tool) + " " + request);
            std::string command(1, '\'');
            command += ToolPath(tool);
            command += "' ";
            command += request;
            command += " >/dev/full";
            const ShellResult result = RunShell(command);
            EXPECT_EQ(result.exitCode, 1);
            EXPECT_NE(result.err.find("nie można wypisać tekstu na standardowe wyjście"),
                      std::string::npos)
                << result.err;
        }
    }
}

// The Qt programs started where there is no display: a Polish line and exit 1, not Qt's
// English abort.
TEST(CommandLineRun, WindowProgramsWithoutADisplaySayItInPolish) {
    const fs::path bin = fs::path(ToolPath(Tool::Koordex)).parent_path();
    for (const char* program : {"KOORDEX", "quasimod_2008R"}) {
        SCOPED_TRACE(program);
        if (!fs::exists(bin / program)) GTEST_SKIP() << "no " << program << " in this build";
        std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '";
        command += (bin / program).string();
        command += "' </dev/null >/dev/null";
        const ShellResult result = RunShell(command);
        EXPECT_EQ(result.exitCode, 1);
        std::string expected = program;
        expected += ": brak ekranu graficznego (nie ustawiono zmiennej DISPLAY ani "
                    "WAYLAND_DISPLAY); program okienkowy trzeba uruchomić w środowisku "
                    "graficznym.\n";
        EXPECT_EQ(result.err, expected);
    }
}

}  // namespace
}  // namespace robustness
