// What a run reports and what it leaves behind: missing frames and lists, the presence of
// the six lists before the run, and lists that cannot be read, created or written.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "etrf/run_messages.h"
#include "platform/list_io.h"
#include "platform/system_error_text.h"
#include "platform/tests/file_size_limit.h"
#include "run_test_support.h"

namespace etrf::testing {
namespace {

const std::string kPoint = "P 3654321.1 1412345.2 5012345.3\r\n";
constexpr const char* kCompleted = " KONIEC OBLICZEŃ";

struct FrameCase {
    ReferenceFrame input;
    ReferenceFrame output;
    Status status;
    std::vector<std::string> messages;
};

class MissingFrames : public ::testing::TestWithParam<FrameCase> {};

TEST_P(MissingFrames, StopBeforeAnyListIsLookedAt) {
    WorkFolder folder;
    folder.Write("XYZ_1989", kPoint);
    folder.Write("XYZ_2000.1", "old result\r\n");
    const auto before = folder.Snapshot();
    const RunOutcome outcome =
        RunTransformation(Settings(folder, GetParam().input, GetParam().output, 4, kBlhAndPuw1992));
    EXPECT_EQ(outcome.status, GetParam().status);
    EXPECT_FALSE(outcome.presence.has_value());
    EXPECT_EQ(OutcomeMessages(outcome), GetParam().messages);
    EXPECT_EQ(folder.Snapshot(), before);
}

const std::string kNoInput = " *** ALE OKREŚL NAJPIERW ZBIÓR DANYCH ";
const std::string kNoOutput = " *** ALE OKREŚL NAJPIERW ZBIÓR WYNIKOWY ";

INSTANTIATE_TEST_SUITE_P(
    Table, MissingFrames,
    ::testing::Values(
        FrameCase{ReferenceFrame::None, ReferenceFrame::Etrf2000, Status::MissingInputFrame,
                  {kNoInput}},
        FrameCase{ReferenceFrame::Etrf89, ReferenceFrame::None, Status::MissingOutputFrame,
                  {kNoOutput}},
        FrameCase{ReferenceFrame::None, ReferenceFrame::None, Status::MissingBothFrames,
                  {kNoInput, kNoOutput}}),
    [](const auto& info) {
        return std::string("From") + FrameYear(info.param.input) + "To" + FrameYear(info.param.output);
    });

TEST(Outcomes, MissingInputListTouchesNothing) {
    WorkFolder folder;
    folder.Write("XYZ_2000", kPoint);           // another frame's input list
    folder.Write("xyz_1989.1", "old result\r\n");  // the result list, in another letter case
    folder.Write("BLH_1989", "old blh\r\n");
    fs::create_directory(folder / "XYZ_2005");  // a folder is not a list
    const auto before = folder.Snapshot();

    const RunOutcome outcome = RunTransformation(
        Settings(folder, ReferenceFrame::Etrf2005, ReferenceFrame::Etrf89, 4, kBlhAndPuw1992));
    EXPECT_EQ(outcome.status, Status::MissingInputList);
    EXPECT_EQ(OutcomeMessages(outcome), std::vector<std::string>{" *** BRAK ZBIORU DANYCH"});
    ASSERT_TRUE(outcome.presence.has_value());
    EXPECT_EQ(outcome.presence->present,
              (std::array<bool, 6>{false, false, true, true, false, false}));
    EXPECT_EQ(folder.Snapshot(), before);
}

TEST(Outcomes, PresenceDescribesTheListsBeforeTheRun) {
    WorkFolder folder;
    folder.Write("xyz_1989", kPoint);     // found whatever the letter case
    folder.Write("XYZ_2005.1", "old\r\n");
    const RunOutcome outcome =
        RunTransformation(Settings(folder, ReferenceFrame::Etrf89, ReferenceFrame::Etrf2000));
    ASSERT_EQ(outcome.status, Status::Completed);
    EXPECT_EQ(OutcomeMessages(outcome), std::vector<std::string>{kCompleted});
    // XYZ_2000.1 is created by this run and so is not flagged.
    EXPECT_EQ(outcome.presence->present,
              (std::array<bool, 6>{true, false, false, false, true, false}));
    EXPECT_TRUE(folder.Has("XYZ_2000.1"));
    EXPECT_FALSE(outcome.failure.has_value());
}

TEST(Outcomes, ExistingListsInOtherLetterCaseAreTheOnesReplaced) {
    WorkFolder folder;
    folder.Write("XYZ_2000", kPoint);
    folder.Write("xyz_2000.1", "old\r\n");
    folder.Write("BLH_2000", "old\r\n");
    folder.Write("XY92_2000", "old\r\n");
    ASSERT_EQ(RunTransformation(Settings(folder, ReferenceFrame::Etrf2000, ReferenceFrame::Etrf2000,
                                         4, kBlhAndPuw1992))
                  .status,
              Status::Completed);
    EXPECT_FALSE(folder.Has("XYZ_2000.1"));
    EXPECT_FALSE(folder.Has("blh_2000"));
    EXPECT_FALSE(folder.Has("xy92_2000"));
    EXPECT_EQ(ListLines(folder.Read("xyz_2000.1")).size(), 1u);
    EXPECT_EQ(ListLines(folder.Read("BLH_2000")).size(), 4u);
    EXPECT_EQ(ListLines(folder.Read("XY92_2000")).size(), 4u);
}

TEST(Outcomes, NewListsGetTheirFixedSpelling) {
    WorkFolder folder;
    folder.Write("XYZ_2005", kPoint);
    ASSERT_EQ(RunTransformation(Settings(folder, ReferenceFrame::Etrf2005, ReferenceFrame::Etrf2000,
                                         4, kBlhAndPuw1992))
                  .status,
              Status::Completed);
    EXPECT_TRUE(folder.Has("XYZ_2000.1"));
    EXPECT_TRUE(folder.Has("blh_2000"));
    EXPECT_TRUE(folder.Has("xy92_2000"));
}

TEST(Outcomes, ExtraListsNoneLeavesExistingAdditionalListsAlone) {
    WorkFolder folder;
    folder.Write("XYZ_2000", kPoint);
    folder.Write("blh_2000", "kept\r\n");
    folder.Write("xy92_1989", "kept\r\n");
    ASSERT_EQ(RunTransformation(Settings(folder, ReferenceFrame::Etrf2000, ReferenceFrame::Etrf2000))
                  .status,
              Status::Completed);
    EXPECT_EQ(folder.Read("blh_2000"), "kept\r\n");
    EXPECT_EQ(folder.Read("xy92_1989"), "kept\r\n");
}

TEST(Outcomes, OnlyTheRequestedAdditionalListIsWritten) {
    for (const auto& [extra, blh, puw] : {std::tuple{ListKindSet{ListKind::Blh}, true, false},
                                          std::tuple{ListKindSet{ListKind::Puw1992}, false, true}}) {
        WorkFolder folder;
        folder.Write("XYZ_2000", kPoint);
        ASSERT_EQ(RunTransformation(
                      Settings(folder, ReferenceFrame::Etrf2000, ReferenceFrame::Etrf2000, 4, extra))
                      .status,
                  Status::Completed);
        EXPECT_EQ(folder.Has("blh_2000"), blh);
        EXPECT_EQ(folder.Has("xy92_2000"), puw);
    }
}

// ---- Lists that cannot be read, created or written. The tests run as root, for whom a
// read-only folder is no obstacle; the failures are made with paths that fail for anyone.

#ifndef _WIN32  // the failures are made with Linux devices, symlinks and /proc

using platform_test::FileSizeLimit;

void ExpectStoppedOn(const RunOutcome& outcome, platform::FileOperation operation,
                     const std::string& path, std::errc reason, const std::string& message) {
    ASSERT_EQ(outcome.status, Status::ListFailure);
    ASSERT_TRUE(outcome.failure.has_value());
    EXPECT_EQ(outcome.failure->operation(), operation);
    EXPECT_EQ(outcome.failure->path(), path);
    EXPECT_EQ(outcome.failure->code(), std::make_error_code(reason));
    EXPECT_TRUE(outcome.presence.has_value());
    const auto messages = OutcomeMessages(outcome);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], message);
    EXPECT_EQ(messages[0].find("KONIEC"), std::string::npos);
}

TEST(ListFailures, ResultListThatCannotBeCreated) {
    WorkFolder folder;
    folder.Write("XYZ_1989", kPoint);
    folder.Write("plain_file", "");
    // Creating through a regular file as if it were a folder fails with ENOTDIR.
    fs::create_symlink(folder / "plain_file" / "x", folder / "XYZ_2000.1");
    const RunOutcome outcome = RunTransformation(
        Settings(folder, ReferenceFrame::Etrf89, ReferenceFrame::Etrf2000, 4, kBlhAndPuw1992));
    ExpectStoppedOn(outcome, platform::FileOperation::Create, (folder / "XYZ_2000.1").string(),
                    std::errc::not_a_directory,
                    " *** NIE MOŻNA UTWORZYĆ ZBIORU XYZ_2000.1 (element ścieżki nie jest folderem) - "
                    "OBLICZENIA PRZERWANE");
    EXPECT_FALSE(folder.Has("blh_2000"));  // the run stopped at once
    EXPECT_EQ(folder.Read("XYZ_1989"), kPoint);
}

// A full disk is made with a limit on the size of the files this process writes.
TEST(ListFailures, ResultListOnAFullDisk) {
    WorkFolder folder;
    std::string many;
    for (int i = 0; i < 20000; ++i) many += kPoint;  // far more than a write buffer
    folder.Write("XYZ_2000", many);
    for (int workers : {0, 2}) {
        const FileSizeLimit full_after(100000);
        const RunOutcome outcome =
            RunTransformation(Streamed(Settings(folder, ReferenceFrame::Etrf2000,
                                                ReferenceFrame::Etrf2005),
                                       workers + 1, 64));
        ExpectStoppedOn(outcome, platform::FileOperation::Write, (folder / "XYZ_2005.1").string(),
                        std::errc::file_too_large,
                        " *** BŁĄD ZAPISU ZBIORU XYZ_2005.1 (plik zbyt duży) - OBLICZENIA "
                        "PRZERWANE");
    }
}

TEST(ListFailures, SmallResultOnAFullDiskFailsAtClose) {
    WorkFolder folder;
    folder.Write("XYZ_2000", kPoint);
    const FileSizeLimit full_after(10);
    const RunOutcome outcome =
        RunTransformation(Settings(folder, ReferenceFrame::Etrf2000, ReferenceFrame::Etrf2000));
    ASSERT_EQ(outcome.status, Status::ListFailure);
    EXPECT_EQ(outcome.failure->path(), (folder / "XYZ_2000.1").string());
    EXPECT_EQ(outcome.failure->code(), std::errc::file_too_large);
}

TEST(ListFailures, AdditionalListOnAFullDisk) {
    // The PUW 1992 list has the longest lines: a limit between its size and the others'
    // makes it the one that fails.
    WorkFolder complete;
    complete.Write("XYZ_2000", kPoint);
    const RunSettings both =
        Settings(complete, ReferenceFrame::Etrf2000, ReferenceFrame::Etrf2000, 4, kBlhAndPuw1992);
    ASSERT_EQ(RunTransformation(both).status, Status::Completed);
    const std::size_t others =
        std::max(complete.Read("XYZ_2000.1").size(), complete.Read("blh_2000").size());
    ASSERT_GT(complete.Read("xy92_2000").size(), others + 1);

    WorkFolder folder;
    folder.Write("XYZ_2000", kPoint);
    // The lists of an earlier run, and one list never written before.
    folder.Write("XYZ_2000.1", "old result\r\n");
    folder.Write("xy92_2000", "old PUW 1992 list\r\n");
    const std::set<std::string> before = folder.Snapshot();
    RunOutcome outcome;
    {
        const FileSizeLimit full_after(others + 1);
        outcome = RunTransformation(
            Settings(folder, ReferenceFrame::Etrf2000, ReferenceFrame::Etrf2000, 4, kBlhAndPuw1992));
    }
    ASSERT_EQ(outcome.status, Status::ListFailure);
    EXPECT_EQ(outcome.failure->path(), (folder / "xy92_2000").string());
    EXPECT_EQ(outcome.failure->code(), std::errc::file_too_large);
    // Every list as it was before the run, the ones written whole too; no new list.
    EXPECT_EQ(folder.Snapshot(), before);
}

TEST(ListFailures, InputListThatCannotBeRead) {
    WorkFolder folder;
    // A regular file for stat, but reading its first page fails with EIO.
    fs::create_symlink("/proc/self/mem", folder / "XYZ_2005");
    const RunOutcome outcome =
        RunTransformation(Settings(folder, ReferenceFrame::Etrf2005, ReferenceFrame::Etrf2000));
    ExpectStoppedOn(outcome, platform::FileOperation::Read, (folder / "XYZ_2005").string(),
                    std::errc::io_error,
                    " *** BŁĄD ODCZYTU ZBIORU XYZ_2005 (błąd wejścia/wyjścia) - OBLICZENIA PRZERWANE");
}

#endif

// ---- Lists the run refuses before it empties anything: a result list that is the input
// list or another result list under another name, or that is no regular file.

struct RefusalCase {
    const char* name;
    void (*arrange)(const WorkFolder&);  // XYZ_2000 holds kPoint already
    const char* refused;                 // the list refused
    const char* other;                   // the list it is the same file as, or nullptr
    bool otherIsInput;
    const char* reason;  // as the user reads it
};

const RefusalCase kRefusalCases[] = {
    {"ResultIsAHardLinkOfTheInput",
     [](const WorkFolder& f) { fs::create_hard_link(f / "XYZ_2000", f / "XYZ_1989.1"); },
     "XYZ_1989.1", "XYZ_2000", true, "to ten sam plik co lista czytana w tych obliczeniach"},
    {"AdditionalListIsAHardLinkOfTheResult",
     [](const WorkFolder& f) {
         f.Write("XYZ_1989.1", "old result\r\n");
         fs::create_hard_link(f / "XYZ_1989.1", f / "xy92_1989");
     },
     "xy92_1989", "XYZ_1989.1", false, "to ten sam plik co inna lista wynikowa"},
    {"AdditionalListIsAFolder",
     [](const WorkFolder& f) { fs::create_directory(f / "blh_1989"); },
     "blh_1989", nullptr, false, "to jest folder, nie plik"},
};

class ListRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ListRefusals, StopBeforeAnythingIsEmptied) {
    const RefusalCase& c = GetParam();
    WorkFolder folder;
    folder.Write("XYZ_2000", kPoint);
    c.arrange(folder);
    const auto before = folder.Snapshot();

    const RunOutcome outcome = RunTransformation(
        Settings(folder, ReferenceFrame::Etrf2000, ReferenceFrame::Etrf89, 4, kBlhAndPuw1992));

    ASSERT_EQ(outcome.status, Status::ListFailure);
    ASSERT_TRUE(outcome.failure.has_value());
    EXPECT_EQ(outcome.failure->operation(), platform::FileOperation::Create);
    EXPECT_EQ(outcome.failure->path(), (folder / c.refused).string());
    EXPECT_EQ(platform::PolishErrorText(outcome.failure->code()), c.reason);
    std::string message;
    if (c.other != nullptr) {
        EXPECT_EQ(outcome.failure->code(), c.otherIsInput ? platform::FileRefusal::SameAsInput
                                                          : platform::FileRefusal::SameAsOutput);
        EXPECT_EQ(outcome.failure->otherPath(), (folder / c.other).string());
        message = " *** ZBIÓR WYNIKOWY " + (folder / c.refused).string() + " TO TEN SAM PLIK CO " +
                  (c.otherIsInput ? "ZBIÓR DANYCH " : "ZBIÓR WYNIKOWY ") +
                  (folder / c.other).string() + " - OBLICZENIA PRZERWANE";
    } else {
        message = std::string(" *** NIE MOŻNA UTWORZYĆ ZBIORU ") + c.refused + " (" + c.reason +
                  ") - OBLICZENIA PRZERWANE";
    }
    EXPECT_EQ(OutcomeMessages(outcome), std::vector<std::string>{message});
    EXPECT_EQ(folder.Snapshot(), before) << "a list was created or changed";
}

INSTANTIATE_TEST_SUITE_P(Table, ListRefusals, ::testing::ValuesIn(kRefusalCases),
                         [](const auto& info) { return std::string(info.param.name); });

#ifndef _WIN32  // symbolic links and /dev/null

// ---- A list swapped after the check by path and before the open: the check on the opened
// files refuses it with the same message, and nothing is emptied.

struct SwapCase {
    const char* name;
    const char* swapped;                  // the list replaced just before it is opened
    void (*swap)(const WorkFolder&);      // what it becomes
    const char* message;                  // with {folder} for the folder's path
};

const SwapCase kSwapCases[] = {
    {"ResultBecomesAHardLinkOfTheInput", "XYZ_1989.1",
     [](const WorkFolder& f) {
         fs::remove(f / "XYZ_1989.1");
         fs::create_hard_link(f / "XYZ_2000", f / "XYZ_1989.1");
     },
     " *** ZBIÓR WYNIKOWY {folder}/XYZ_1989.1 TO TEN SAM PLIK CO ZBIÓR DANYCH {folder}/XYZ_2000"
     " - OBLICZENIA PRZERWANE"},
    {"ResultBecomesASymbolicLinkToTheInput", "XYZ_1989.1",
     [](const WorkFolder& f) {
         fs::remove(f / "XYZ_1989.1");
         fs::create_symlink(f / "XYZ_2000", f / "XYZ_1989.1");
     },
     " *** ZBIÓR WYNIKOWY {folder}/XYZ_1989.1 TO TEN SAM PLIK CO ZBIÓR DANYCH {folder}/XYZ_2000"
     " - OBLICZENIA PRZERWANE"},
    {"AdditionalListBecomesALinkToTheResult", "xy92_1989",
     [](const WorkFolder& f) {
         fs::remove(f / "xy92_1989");
         fs::create_symlink(f / "XYZ_1989.1", f / "xy92_1989");
     },
     " *** ZBIÓR WYNIKOWY {folder}/xy92_1989 TO TEN SAM PLIK CO ZBIÓR WYNIKOWY "
     "{folder}/XYZ_1989.1 - OBLICZENIA PRZERWANE"},
    {"ResultBecomesADevice", "XYZ_1989.1",
     [](const WorkFolder& f) {
         fs::remove(f / "XYZ_1989.1");
         fs::create_symlink("/dev/null", f / "XYZ_1989.1");
     },
     " *** NIE MOŻNA UTWORZYĆ ZBIORU XYZ_1989.1 (to nie jest zwykły plik) - OBLICZENIA PRZERWANE"},
};

class SwappedLists : public ::testing::TestWithParam<SwapCase> {
protected:
    void TearDown() override { platform::SetOutputOpenHook({}); }
};

TEST_P(SwappedLists, AreRefusedOnTheOpenedFilesWithNothingEmptied) {
    const SwapCase& c = GetParam();
    WorkFolder folder;
    folder.Write("XYZ_2000", kPoint);
    folder.Write("XYZ_1989.1", "old result\r\n");
    folder.Write("blh_1989", "old blh\r\n");
    folder.Write("xy92_1989", "old puw\r\n");
    const std::string swapped = (folder / c.swapped).string();
    platform::SetOutputOpenHook([&](const std::string& path) {
        if (path == swapped) c.swap(folder);
    });

    const RunOutcome outcome = RunTransformation(
        Settings(folder, ReferenceFrame::Etrf2000, ReferenceFrame::Etrf89, 4, kBlhAndPuw1992));

    std::string message = c.message;
    for (std::size_t at; (at = message.find("{folder}")) != std::string::npos;) {
        message.replace(at, 8, folder.path().string());
    }
    ASSERT_EQ(outcome.status, Status::ListFailure);
    EXPECT_EQ(OutcomeMessages(outcome), std::vector<std::string>{message});
    EXPECT_EQ(folder.Read("XYZ_2000"), kPoint);
    // Every list not swapped keeps its bytes (what the swapped one leads to is checked above
    // or is the device).
    const std::pair<const char*, const char*> lists[] = {
        {"XYZ_1989.1", "old result\r\n"}, {"blh_1989", "old blh\r\n"}, {"xy92_1989", "old puw\r\n"}};
    for (const auto& [name, bytes] : lists) {
        if (std::string(name) != c.swapped) {
            EXPECT_EQ(folder.Read(name), bytes) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SwappedLists, ::testing::ValuesIn(kSwapCases),
                         [](const auto& info) { return std::string(info.param.name); });

#endif

TEST(ListFailures, MessagesNameEveryKindOfFailure) {
    const struct {
        platform::FileOperation operation;
        const char* message;
    } cases[] = {
        {platform::FileOperation::Open,
         " *** NIE MOŻNA OTWORZYĆ ZBIORU XYZ_1989 (brak uprawnień) - OBLICZENIA PRZERWANE"},
        {platform::FileOperation::Read,
         " *** BŁĄD ODCZYTU ZBIORU XYZ_1989 (brak uprawnień) - OBLICZENIA PRZERWANE"},
        {platform::FileOperation::Create,
         " *** NIE MOŻNA UTWORZYĆ ZBIORU XYZ_1989 (brak uprawnień) - OBLICZENIA PRZERWANE"},
        {platform::FileOperation::Write,
         " *** BŁĄD ZAPISU ZBIORU XYZ_1989 (brak uprawnień) - OBLICZENIA PRZERWANE"},
        {platform::FileOperation::Close,
         " *** BŁĄD ZAPISU ZBIORU XYZ_1989 (brak uprawnień) - OBLICZENIA PRZERWANE"},
    };
    for (const auto& c : cases) {
        RunOutcome outcome;
        outcome.status = Status::ListFailure;
        outcome.failure = platform::FileError(c.operation, "/work/x/XYZ_1989",
                                              std::make_error_code(std::errc::permission_denied));
        EXPECT_EQ(OutcomeMessages(outcome), std::vector<std::string>{c.message});
    }
    // A reason the table of common ones lacks is shown as the system words it.
    RunOutcome outcome;
    outcome.status = Status::ListFailure;
    const std::error_code stale(EXDEV, std::generic_category());
    outcome.failure = platform::FileError(platform::FileOperation::Read, "/work/x/XYZ_1989", stale);
    EXPECT_EQ(OutcomeMessages(outcome),
              std::vector<std::string>{" *** BŁĄD ODCZYTU ZBIORU XYZ_1989 (" + stale.message() +
                                       ") - OBLICZENIA PRZERWANE"});
}

// What the run passed over is told after the closing message, only when it happened; one
// and two threads count alike. The Polish forms of the count follow it (1, 2-4, 5 and more,
// 12-14, 22).
TEST(Outcomes, SkippedLinesAndCutNamesAreCountedAfterTheClosingMessage) {
    struct Case {
        int shortLines;
        int longNames;
        std::string told;
    };
    const Case cases[] = {
        {0, 0, ""},
        {1, 0, "\npominięto 1 wiersz o mniej niż czterech polach"},
        {3, 1,
         "\npominięto 3 wiersze o mniej niż czterech polach\nskrócono 1 nazwę do 16 znaków"},
        {5, 2,
         "\npominięto 5 wierszy o mniej niż czterech polach\nskrócono 2 nazwy do 16 znaków"},
        {12, 22,
         "\npominięto 12 wierszy o mniej niż czterech polach\nskrócono 22 nazwy do 16 znaków"},
        {0, 5, "\nskrócono 5 nazw do 16 znaków"},
    };
    for (const Case& c : cases) {
        for (const int threads : {1, 2}) {
            SCOPED_TRACE(c.told + " with " + std::to_string(threads) + " thread(s)");
            std::string list = "EXACTLY-16-BYTES 3655000.1 1245000.5 5025000.2\r\n";
            for (int k = 0; k < c.shortLines; ++k) list += "P 3655000.1 1245000.5\r\n";
            for (int k = 0; k < c.longNames; ++k) {
                // A point, or a defect line, which writes the name cut too.
                list += k % 2 == 0 ? "NAME-OF-SEVENTEEN 3655000.1 1245000.5 5025000.2\r\n"
                                   : "ANOTHER-LONG-NAME-X 0 0 0\r\n";
            }
            WorkFolder folder;
            folder.Write("XYZ_2000", list);
            RunSettings settings =
                Settings(folder, ReferenceFrame::Etrf2000, ReferenceFrame::Etrf89);
            settings.Stream = {threads, 1};  // a block per line: the counts cross blocks
            const RunOutcome outcome = RunTransformation(settings);
            ASSERT_EQ(outcome.status, Status::Completed);
            EXPECT_EQ(OutcomeMessages(outcome),
                      std::vector<std::string>{std::string(kCompleted) + c.told});
        }
    }
}

}  // namespace
}  // namespace etrf::testing
