// Faults of list input and output, through the tools as a user meets them: each stops the
// run with a message naming the list and a non-zero exit, and no message of success.
// Folders, pipes, devices and links standing in for lists: file_situations_test.cpp.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/case_name.h"
#include "tests/tool_run.h"
#include "tests/tools.h"

namespace robustness {
namespace {

namespace fs = std::filesystem;

struct FaultCase {
    const char* name;
    Tool tool;
    RunAs as;
    // Prepares the work folder; `outside` is a folder beside it.
    std::function<void(const TempFolder& work, const TempFolder& outside)> prepare;
    // What the message must hold; "{folder}" stands for the work folder.
    std::string message;
    std::size_t fileBytes = 0;  // when set, a full disk: no written file grows past this
    bool withoutAdditionalLists = false;  // koordex-batch without --extra
};

constexpr int kLongList = 200000;  // well past the 64 KiB write buffer: the failure comes half way
constexpr std::size_t kFullDiskBytes = 1 << 20;  // a list of kLongList lines is larger

void PutKoordexInput(const TempFolder& work, int lines = 20) { work.Put("XYZ_2000", GoodList(Tool::Koordex, lines)); }
void PutQuasimodInput(const TempFolder& work, const char* list = "bl", int lines = 20) {
    work.Put(list, GoodList(Tool::Quasimod, lines));
}

const FaultCase kFaultCases[] = {
    {"KoordexUnreadableInput", Tool::Koordex, RunAs::Nobody,
     [](const TempFolder& w, const TempFolder&) {
         PutKoordexInput(w);
         ::chmod((w / "XYZ_2000").c_str(), 0);
     },
     " *** NIE MOŻNA OTWORZYĆ ZBIORU XYZ_2000 (brak uprawnień) - OBLICZENIA PRZERWANE"},
    {"QuasimodUnreadableInput", Tool::Quasimod, RunAs::Nobody,
     [](const TempFolder& w, const TempFolder&) {
         PutQuasimodInput(w);
         ::chmod((w / "bl").c_str(), 0);
     },
     "*** Nie można otworzyć listy: {folder}/bl\n(brak uprawnień)."},
    {"KoordexUnwritableFolder", Tool::Koordex, RunAs::Nobody,
     [](const TempFolder& w, const TempFolder&) {
         PutKoordexInput(w);
         ::chmod(w.path().c_str(), 0555);
     },
     " *** NIE MOŻNA UTWORZYĆ ZBIORU XYZ_2000.1 (brak uprawnień) - OBLICZENIA PRZERWANE"},
    {"QuasimodUnwritableFolder", Tool::Quasimod, RunAs::Nobody,
     [](const TempFolder& w, const TempFolder&) {
         PutQuasimodInput(w);
         ::chmod(w.path().c_str(), 0555);
     },
     "*** Nie można utworzyć listy: {folder}/bln\n(brak uprawnień)."},
    // Root ignores permission bits, but not a file standing where a folder should be.
    {"KoordexResultBehindAFile", Tool::Koordex, RunAs::CurrentUser,
     [](const TempFolder& w, const TempFolder&) {
         PutKoordexInput(w);
         w.Put("plain", "x");
         fs::create_symlink(w / "plain/x", w / "XYZ_2000.1");
     },
     " *** NIE MOŻNA UTWORZYĆ ZBIORU XYZ_2000.1 (element ścieżki nie jest folderem) - OBLICZENIA "
     "PRZERWANE"},
    {"QuasimodResultBehindAFile", Tool::Quasimod, RunAs::CurrentUser,
     [](const TempFolder& w, const TempFolder&) {
         PutQuasimodInput(w);
         w.Put("plain", "x");
         fs::create_symlink(w / "plain/x", w / "bln");
     },
     "*** Nie można utworzyć listy: {folder}/bln\n(element ścieżki nie jest folderem)."},
    {"KoordexResultOnAFullDisk", Tool::Koordex, RunAs::CurrentUser,
     [](const TempFolder& w, const TempFolder&) { PutKoordexInput(w, kLongList); },
     " *** BŁĄD ZAPISU ZBIORU XYZ_2000.1 (plik zbyt duży) - OBLICZENIA PRZERWANE",
     kFullDiskBytes, true},
    // The PUW 1992 list has the longest lines: it is the first to fill the disk.
    {"KoordexAdditionalListOnAFullDisk", Tool::Koordex, RunAs::CurrentUser,
     [](const TempFolder& w, const TempFolder&) { PutKoordexInput(w, kLongList); },
     " *** BŁĄD ZAPISU ZBIORU xy92_2000 (plik zbyt duży) - OBLICZENIA PRZERWANE",
     kFullDiskBytes},
    // Task 1 completes, task 2 fails half way: task 3 must not run.
    {"QuasimodSecondTaskOnAFullDisk", Tool::Quasimod, RunAs::CurrentUser,
     [](const TempFolder& w, const TempFolder&) {
         PutQuasimodInput(w, "bl");
         PutQuasimodInput(w, "blh_e", kLongList);
         PutQuasimodInput(w, "blh_n");
     },
     "*** Błąd zapisu listy: {folder}/blh_n.1\n(plik zbyt duży).",
     kFullDiskBytes},
    // An input list that opens but cannot be read.
    {"KoordexInputCannotBeRead", Tool::Koordex, RunAs::CurrentUser,
     [](const TempFolder& w, const TempFolder&) { fs::create_symlink("/proc/self/mem", w / "XYZ_2000"); },
     " *** BŁĄD ODCZYTU ZBIORU XYZ_2000 (błąd wejścia/wyjścia) - OBLICZENIA PRZERWANE"},
};

std::string WithFolder(std::string text, const std::string& folder) {
    const std::string marker = "{folder}";
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker))
        text.replace(at, marker.size(), folder);
    return text;
}

class ListFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ListFault, StopsWithAClearMessageAndNoSuccess) {
    const FaultCase& c = GetParam();
    if (c.as == RunAs::Nobody && !CanRunAsNobody()) GTEST_SKIP() << "cannot run as an unprivileged user here";
    const TempFolder work;
    const TempFolder outside;
    c.prepare(work, outside);

    std::vector<std::string> arguments = UsualArguments(c.tool, work.path());
    if (c.withoutAdditionalLists) arguments.resize(arguments.size() - 2);  // drops --extra both
    const ToolResult result = RunTool(ToolPath(c.tool), arguments, c.as, {120, c.fileBytes});

    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_NE(result.err.find(WithFolder(c.message, work.path())), std::string::npos)
        << "stderr: [" << result.err << "]\nexpected: [" << WithFolder(c.message, work.path()) << "]";
    EXPECT_EQ(result.err.find(SuccessMessage(c.tool)), std::string::npos) << result.err;
    EXPECT_TRUE(outside.Snapshot().empty());
}

INSTANTIATE_TEST_SUITE_P(Tools, ListFault, ::testing::ValuesIn(kFaultCases),
                         test_names::ByName());

// A full disk half way through a run and at its last write, with the lists of an earlier run
// present: every list keeps its bytes and no list, not even an empty one, is made.
struct FullDiskCase {
    const char* name;
    Tool tool;
    int inputLines;
    std::size_t fileBytes;
};

const FullDiskCase kFullDiskCases[] = {
    {"KoordexHalfWay", Tool::Koordex, kLongList, kFullDiskBytes},
    {"KoordexAtTheLastWrite", Tool::Koordex, 20, 600},
    {"QuasimodHalfWay", Tool::Quasimod, kLongList, kFullDiskBytes},
    {"QuasimodAtTheLastWrite", Tool::Quasimod, 20, 600},
};

class FullDisk : public ::testing::TestWithParam<FullDiskCase> {};

TEST_P(FullDisk, LeavesEveryListAsItWas) {
    const FullDiskCase& c = GetParam();
    const TempFolder work;
    if (c.tool == Tool::Koordex) {
        PutKoordexInput(work, c.inputLines);
        work.Put("XYZ_2000.1", "earlier result\r\n");
        work.Put("xy92_2000", "earlier PUW 1992 list\r\n");
    } else {
        PutQuasimodInput(work, "bl");
        PutQuasimodInput(work, "blh_e", c.inputLines);
        work.Put("bln", "earlier anomalies\r\n");
        work.Put("blh_n.1", "earlier normal heights\r\n");
    }
    const auto before = work.Snapshot();
    const ToolResult result =
        RunTool(ToolPath(c.tool), UsualArguments(c.tool, work.path()), RunAs::CurrentUser,
                {120, c.fileBytes});
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_NE(result.err.find("(plik zbyt duży)"), std::string::npos) << result.err;
    EXPECT_EQ(work.Snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(Tools, FullDisk, ::testing::ValuesIn(kFullDiskCases),
                         test_names::ByName());

TEST(ListFault, AFailedTaskStopsTheHeightRunBeforeTheNextTask) {
    const TempFolder work;
    PutQuasimodInput(work, "blh_e", kLongList);
    PutQuasimodInput(work, "blh_n");
    const ToolResult result = RunTool(ToolPath(Tool::Quasimod), UsualArguments(Tool::Quasimod, work.path()),
                                      RunAs::CurrentUser, {120, kFullDiskBytes});
    EXPECT_EQ(result.exitCode, 1);
    // The third task's lists are named in its message only when it runs.
    EXPECT_EQ(result.err.find(work / "blh_n->"), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(work / "blh_e.1")) << "the third task made its list after the failure";
    EXPECT_FALSE(fs::exists(work / "blh_n.1")) << "the failed list was left part-written";
}

// A symlink named like a list in another letter case, pointing where nothing is yet: it is
// that list's entry, as under the exact spelling, so the list is written where it leads and
// no second entry of the name is made beside it.
TEST(ListSymlinks, DanglingLinkInAnotherSpellingIsTheListsEntry) {
    for (const Tool tool : {Tool::Koordex, Tool::Quasimod}) {
        SCOPED_TRACE(ToolName(tool));
        const TempFolder work;
        const TempFolder outside;
        std::vector<std::string> lists;
        if (tool == Tool::Koordex) {
            PutKoordexInput(work);
            fs::create_symlink(outside / "result", work / "xyz_2000.1");
            fs::create_symlink(outside / "blh", work / "BLH_2000");
            fs::create_symlink(outside / "puw", work / "XY92_2000");
            lists = {"XYZ_2000.1", "blh_2000", "xy92_2000"};
        } else {
            PutQuasimodInput(work);
            fs::create_symlink(outside / "bln", work / "BLN");
            lists = {"bln"};
        }
        const std::vector<std::string> entriesBefore = work.Snapshot();
        const ToolResult result = RunTool(ToolPath(tool), UsualArguments(tool, work.path()));
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(work.Snapshot(), entriesBefore) << "a second entry was made beside a link";
        const std::map<std::string, std::string> ends = {
            {"XYZ_2000.1", "result"}, {"blh_2000", "blh"}, {"xy92_2000", "puw"}, {"bln", "bln"}};
        for (const std::string& list : lists) {
            EXPECT_EQ(ListLines(outside.Read(ends.at(list))).size(),
                      tool == Tool::Koordex && list != "XYZ_2000.1" ? 23u : 20u)
                << list;
        }
    }
}

// An input list that is a symlink to a list elsewhere is read through it, as the system
// reads it, and left as it was.
TEST(ListSymlinks, InputLinkedFromOutsideIsReadAndLeftAlone) {
    for (const Tool tool : {Tool::Koordex, Tool::Quasimod}) {
        SCOPED_TRACE(ToolName(tool));
        const TempFolder work;
        const TempFolder outside;
        const std::string list = GoodList(tool, 20);
        outside.Put("points", list);
        fs::create_symlink(outside / "points", work / (tool == Tool::Koordex ? "xyz_2000" : "BL"));
        const ToolResult result = RunTool(ToolPath(tool), UsualArguments(tool, work.path()));
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(outside.Read("points"), list);
        EXPECT_EQ(outside.Snapshot().size(), 1u);
        EXPECT_EQ(ListLines(work.Read(tool == Tool::Koordex ? "XYZ_2000.1" : "bln")).size(), 20u);
    }
}

}  // namespace
}  // namespace robustness
