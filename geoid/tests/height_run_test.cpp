// The run of the height tasks: result lists byte for byte, messages, ticks, highlighting,
// and the runs that stop early.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "geoid/height_run.h"
#include "geoid/model_file.h"
#include "geoid/tests/frame_step_reference.h"
#include "geoid/tests/test_support.h"
#include "platform/file_system.h"
#include "platform/list_io.h"
#include "platform/tests/file_size_limit.h"
#include "tests/case_name.h"

namespace {

using geodesy::ReferenceFrame;
using geoid::HeightRunOutcome;
using geoid::HeightTask;
using geoid::MessageKind;
using geoid_test::FileBytes;
using geoid_test::Message;
using geoid_test::RecordingEvents;
using geoid_test::ScratchFolder;

const std::string kEnd = " koniec obliczeń ";
constexpr std::int32_t kModel3125 = 3125000;  // 31.25 m at every node

std::string PathMessage(const ScratchFolder& folder, const char* input, const char* result) {
    return folder / input + "->" + folder / result;
}

// A model of 31.25 m everywhere, frame 2000: every written height can be checked by hand.
TEST(HeightRun, WritesTheThreeResultListsByteForByte) {
    ScratchFolder folder;
    geoid_test::CopyFixtureInput("layout", folder.path());
    folder.Put("quasimod_2008R.bin", geoid_test::ConstantModelBytes(kModel3125));
    RecordingEvents host;
    auto grid = geoid_test::NewGrid();

    for (int threads : {1, 2}) {
        auto settings = geoid_test::SettingsFor(folder.path(), ReferenceFrame::Etrf2000);
        settings.Stream.threads = threads;
        ASSERT_EQ(geoid_test::RunTasks(settings, host, *grid), HeightRunOutcome::Completed);
        for (const char* list : {"bln", "blh_n.1", "blh_e.1"}) {
            EXPECT_EQ(FileBytes(folder / list),
                      FileBytes(geoid_test::FixturePath("layout") + "/expected/" + list))
                << list << " with " << threads << " thread(s)";
        }
    }
    const std::vector<std::string> oneRun = {PathMessage(folder, "bl", "bln"),
                                             PathMessage(folder, "blh_e", "blh_n.1"),
                                             PathMessage(folder, "blh_n", "blh_e.1"),
                                             // The three names of more than 16 bytes.
                                             kEnd + "\nskrócono 3 nazwy do 16 znaków"};
    std::vector<std::string> twoRuns = oneRun;
    twoRuns.insert(twoRuns.end(), oneRun.begin(), oneRun.end());
    EXPECT_EQ(host.MessageTexts(), twoRuns);
    EXPECT_EQ(host.messages.front().kind, MessageKind::Plain);
    EXPECT_EQ(host.messages.back().kind, MessageKind::Plain);
}

// Progress while loading, then the window closes; each result panel lights up as its list is
// created, before any task.
TEST(HeightRun, ShowsItsStepsInOrder) {
    ScratchFolder folder;
    geoid_test::CopyFixtureInput("layout", folder.path());
    folder.Put("quasimod_2008R.bin", geoid_test::ConstantModelBytes(kModel3125));
    RecordingEvents host;
    auto grid = geoid_test::NewGrid();
    ASSERT_EQ(geoid_test::RunTasks(geoid_test::SettingsFor(folder.path(), ReferenceFrame::Etrf2000),
                                    host, *grid),
              HeightRunOutcome::Completed);
    const std::vector<std::string> expected = {"progress", "close", "highlight 1",
                                               "highlight 2", "highlight 3", "message",
                                               "message", "message", "message"};
    EXPECT_EQ(host.events, expected);
    EXPECT_EQ(host.positions.back(), geoid::ModelLoadProgress::kMaximum);
}

// The help window's example: frame ETRF89 and a model that gives 34.479 m there.
TEST(HeightRun, HelpExampleA100InEtrf89) {
    const auto& a100 = geoid_test::kFrameStepReferences[0];
    ASSERT_STREQ(a100.name, "A100");
    // The frame step at A100 hardly depends on N: choose N2000 so that N89 = 34.479 m.
    const long double step = a100.n89 - a100.n2000;
    const auto units = static_cast<std::int32_t>(std::lround((34.479L - step) * 1e5L));

    ScratchFolder folder;
    folder.Put("bl", "A100 51 32 19.85593 19 36 3.24319\r\n");
    folder.Put("quasimod_2008R.bin", geoid_test::ConstantModelBytes(units));
    RecordingEvents host;
    auto grid = geoid_test::NewGrid();
    ASSERT_EQ(geoid_test::RunTasks(geoid_test::SettingsFor(folder.path(), ReferenceFrame::Etrf89),
                                    host, *grid),
              HeightRunOutcome::Completed);
    EXPECT_EQ(FileBytes(folder / "bln"),
              "            A100 51 32 19.85593 19 36  3.24319  34.479  ETRF-89(PL)\r\n");
}

// Frames 1989 and 2005 differ from 2000 by the frame step only: the same lines with B and
// L as read, N moved by the step of the reference computation.
TEST(HeightRun, FramesDifferByTheFrameStepOnly) {
    constexpr long double kModelMetres = 34.4L;
    ScratchFolder folder;
    std::string bl;
    for (const auto& r : geoid_test::kFrameStepReferences) {
        char line[128];
        std::snprintf(line, sizeof line, "P %d %d %.5Lf %d %d %.5Lf\r\n", r.bDeg, r.bMin, r.bSec,
                      r.lDeg, r.lMin, r.lSec);
        bl += line;
    }
    folder.Put("bl", bl);
    folder.Put("quasimod_2008R.bin", geoid_test::ConstantModelBytes(3440000));
    auto grid = geoid_test::NewGrid();

    auto runFrame = [&](ReferenceFrame frame) {
        RecordingEvents host;
        EXPECT_EQ(geoid_test::RunTasks(geoid_test::SettingsFor(folder.path(), frame), host, *grid),
                  HeightRunOutcome::Completed);
        std::vector<std::string> lines;
        const std::string bytes = FileBytes(folder / "bln");
        for (std::size_t at = 0, end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2) {
            lines.push_back(bytes.substr(at, end - at));
        }
        return lines;
    };
    const auto in2000 = runFrame(ReferenceFrame::Etrf2000);
    const auto in89 = runFrame(ReferenceFrame::Etrf89);
    const auto in2005 = runFrame(ReferenceFrame::Etrf2005);
    ASSERT_EQ(in2000.size(), std::size(geoid_test::kFrameStepReferences));
    ASSERT_EQ(in89.size(), in2000.size());
    ASSERT_EQ(in2005.size(), in2000.size());

    auto nOf = [](const std::string& line) { return std::stold(line.substr(47, 7)); };
    for (std::size_t k = 0; k < in2000.size(); ++k) {
        const auto& r = geoid_test::kFrameStepReferences[k];
        SCOPED_TRACE(r.name);
        // The step hardly depends on N (0.06 mm per km of height): take it at the row's N.
        EXPECT_EQ(in89[k].substr(0, 47), in2000[k].substr(0, 47));
        EXPECT_EQ(in2005[k].substr(0, 47), in2000[k].substr(0, 47));
        EXPECT_EQ(nOf(in2000[k]), kModelMetres);
        EXPECT_NEAR(static_cast<double>(nOf(in89[k])),
                    static_cast<double>(kModelMetres + (r.n89 - r.n2000)), 0.0005 + 1e-5);
        EXPECT_NEAR(static_cast<double>(nOf(in2005[k])),
                    static_cast<double>(kModelMetres + (r.n2005 - r.n2000)), 0.0005 + 1e-5);
        EXPECT_EQ(in89[k].substr(54), "  ETRF-89(PL)");
        EXPECT_EQ(in2005[k].substr(54), "  ETRF-2005 ep.2008.13");
        EXPECT_EQ(in2000[k].substr(54), "  ETRF-2000 ep.2011 ");
    }
}

// Runs that end without tasks or stop early: what they show and which lists they touch.
struct EarlyEndCase {
    const char* what;
    std::vector<std::pair<const char*, const char*>> files;  // name, bytes ("" = empty)
    geoid::TaskTicks ticks;
    bool model;
    HeightRunOutcome outcome;
    std::vector<Message> messages;  // "{dir}" stands for the work folder
    std::vector<HeightTask> highlighted;
    std::vector<std::pair<const char*, const char*>> after;  // name, bytes; nullptr = absent
};

const char* const kLine = "P1 51 0 0 19 0 0 100\r\n";
const char* const kOld = "OLD\r\n";

const EarlyEndCase kEarlyEndCases[] = {
    {"no_input_list", {{"bln", kOld}}, {true, true, true}, true, HeightRunOutcome::NoInputList,
     {{MessageKind::Information, "*** Brak zbioru danych "}}, {}, {{"bln", kOld}}},
    {"only_one_looked_up_list", {{"deltah.gps", kLine}}, {true, true, true}, true,
     HeightRunOutcome::NoInputList, {{MessageKind::Information, "*** Brak zbioru danych "}}, {}, {}},
    {"only_the_two_looked_up_lists", {{"deltah.gps", kLine}, {"BLH.GRS", kLine}}, {true, true, true},
     true, HeightRunOutcome::Completed, {{MessageKind::Plain, kEnd}}, {},
     {{"bln", nullptr}, {"blh_n.1", nullptr}, {"blh_e.1", nullptr}}},
    {"input_present_but_unticked", {{"bl", kLine}, {"bln", kOld}}, {false, true, true}, true,
     HeightRunOutcome::Completed, {{MessageKind::Plain, kEnd}}, {}, {{"bln", kOld}}},
    {"only_task_2_ticked", {{"bl", kLine}, {"blh_e", kLine}, {"blh_n", kLine}},
     {false, true, false}, true, HeightRunOutcome::Completed,
     {{MessageKind::Plain, "{dir}/blh_e->{dir}/blh_n.1"}, {MessageKind::Plain, kEnd}},
     {HeightTask::EllipsoidalToNormal}, {{"bln", nullptr}, {"blh_e.1", nullptr}}},
    {"empty_input_list", {{"BL", ""}, {"bln", kOld}}, {true, true, true}, true,
     HeightRunOutcome::Completed,
     {{MessageKind::Plain, "{dir}/bl->{dir}/bln"}, {MessageKind::Plain, kEnd}},
     {HeightTask::Anomaly}, {{"bln", ""}}},
    {"result_list_in_other_letter_case", {{"blh_n", ""}, {"BLH_e.1", kOld}}, {true, true, true},
     true, HeightRunOutcome::Completed,
     {{MessageKind::Plain, "{dir}/blh_n->{dir}/blh_e.1"}, {MessageKind::Plain, kEnd}},
     {HeightTask::NormalToEllipsoidal}, {{"BLH_e.1", ""}, {"blh_e.1", nullptr}}},
    {"model_missing", {{"bl", kLine}, {"bln", kOld}}, {true, true, true}, false,
     HeightRunOutcome::ModelMissing,
     {{MessageKind::Information, "*** Brak pliku: quasimod_2008R.bin"}}, {}, {{"bln", kOld}}},
};

void PrintTo(const EarlyEndCase& c, std::ostream* os) { *os << c.what; }

class EarlyEnd : public testing::TestWithParam<EarlyEndCase> {};

// "{dir}/" becomes the work folder and the platform's separator.
std::string WithFolder(std::string text, const std::string& folder) {
    const std::string prefix = folder + test_kit::kSeparator;
    for (std::size_t at; (at = text.find("{dir}/")) != std::string::npos;) text.replace(at, 6, prefix);
    return text;
}

TEST_P(EarlyEnd, ShowsAndTouchesOnlyWhatItShould) {
    const EarlyEndCase& c = GetParam();
    ScratchFolder folder;
    for (const auto& [name, bytes] : c.files) folder.Put(name, bytes);
    if (c.model) folder.Put("quasimod_2008R.bin", geoid_test::ConstantModelBytes(kModel3125));
    RecordingEvents host;
    host.ticks = c.ticks;
    auto grid = geoid_test::NewGrid();

    EXPECT_EQ(geoid_test::RunTasks(geoid_test::SettingsFor(folder.path(), ReferenceFrame::Etrf2000),
                                    host, *grid),
              c.outcome);
    std::vector<Message> expected;
    for (const Message& m : c.messages) expected.push_back({m.kind, WithFolder(m.text, folder.path())});
    EXPECT_EQ(host.messages, expected);
    EXPECT_EQ(host.highlighted, c.highlighted);
    for (const auto& [name, bytes] : c.after) {
        const bool present = std::filesystem::exists(folder / name);
        // Exact spelling: the run must reuse a list of another letter case, not add one.
        bool spelledSo = false;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            spelledSo = spelledSo || entry.path().filename() == name;
        }
        if (bytes == nullptr) {
            EXPECT_FALSE(spelledSo) << name << " should not exist";
        } else {
            ASSERT_TRUE(present && spelledSo) << name;
            EXPECT_EQ(FileBytes(folder / name), bytes) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EarlyEnd, testing::ValuesIn(kEarlyEndCases),
                         [](const auto& info) { return test_names::CaseName(info.param.what); });

#ifndef _WIN32  // symbolic links and /dev/null

// A result list swapped after the check by path and before it is opened (the file layer's
// seam does it): the check on the opened files refuses it with the same message as a link
// found at once, and no file is emptied, the model and the input lists least of all.
struct SwapCase {
    const char* what;
    void (*swap)(const ScratchFolder&);  // what blh_n.1 becomes just before it is opened
    const char* message;                 // "{dir}/" stands for the work folder
};

const SwapCase kSwapCases[] = {
    {"hard link of the model",
     [](const ScratchFolder& f) {
         std::filesystem::remove(f / "blh_n.1");
         std::filesystem::create_hard_link(f / "quasimod_2008R.bin", f / "blh_n.1");
     },
     "*** Lista wynikowa {dir}/blh_n.1 to ten sam plik co plik modelu {dir}/quasimod_2008R.bin.\n"
     "Obliczenia przerwane."},
    {"symbolic link to an input list",
     [](const ScratchFolder& f) {
         std::filesystem::remove(f / "blh_n.1");
         std::filesystem::create_symlink(f / "bl", f / "blh_n.1");
     },
     "*** Lista wynikowa {dir}/blh_n.1 to ten sam plik co lista danych {dir}/bl.\n"
     "Obliczenia przerwane."},
    {"symbolic link to another result list",
     [](const ScratchFolder& f) {
         std::filesystem::remove(f / "blh_n.1");
         std::filesystem::create_symlink(f / "bln", f / "blh_n.1");
     },
     "*** Lista wynikowa {dir}/blh_n.1 to ten sam plik co lista wynikowa {dir}/bln.\n"
     "Obliczenia przerwane."},
    {"a device",
     [](const ScratchFolder& f) {
         std::filesystem::remove(f / "blh_n.1");
         std::filesystem::create_symlink("/dev/null", f / "blh_n.1");
     },
     "*** Nie można utworzyć listy: {dir}/blh_n.1\n(to nie jest zwykły plik).\n"
     "Obliczenia przerwane."},
};

class SwappedResultList : public testing::TestWithParam<SwapCase> {
protected:
    void TearDown() override { platform::SetOutputOpenHook({}); }
};

TEST_P(SwappedResultList, IsRefusedOnTheOpenedFileWithNothingEmptied) {
    const SwapCase& c = GetParam();
    ScratchFolder folder;
    folder.Put("bl", kLine);
    folder.Put("blh_e", kLine);
    folder.Put("bln", kOld);
    folder.Put("blh_n.1", kOld);
    const std::string model = geoid_test::ConstantModelBytes(kModel3125);
    folder.Put("quasimod_2008R.bin", model);
    const std::string swapped = folder / "blh_n.1";
    platform::SetOutputOpenHook([&](const std::string& path) {
        if (path == swapped) c.swap(folder);
    });
    RecordingEvents host;
    host.ticks = {true, true, false};
    auto grid = geoid_test::NewGrid();

    EXPECT_EQ(geoid_test::RunTasks(geoid_test::SettingsFor(folder.path(), ReferenceFrame::Etrf2000),
                                    host, *grid),
              HeightRunOutcome::ListFailure);
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back(),
              (Message{MessageKind::Failure, WithFolder(c.message, folder.path())}));
    EXPECT_EQ(FileBytes(folder / "bl"), kLine);
    EXPECT_EQ(FileBytes(folder / "blh_e"), kLine);
    EXPECT_EQ(FileBytes(folder / "bln"), kOld);
    EXPECT_EQ(FileBytes(folder / "quasimod_2008R.bin"), model);
}

INSTANTIATE_TEST_SUITE_P(Cases, SwappedResultList, testing::ValuesIn(kSwapCases),
                         [](const auto& info) { return test_names::CaseName(info.param.what); });

#endif

// Observes the records of a run: what the map is fed with.
class RecordObserver final : public geoid::HeightRunEvents {
public:
    bool ObservesRecords() const override { return true; }
    void Record(const platform::RecordEvent& record) override {
        records.push_back(record);
        names.emplace_back(record.name);
    }
    void ListFinished(const platform::ListEvent& list, const platform::ListSummary& summary) override {
        finished.push_back({list.list, summary});
    }
    std::vector<platform::RecordEvent> records;
    std::vector<std::string> names;  // the views of `records` end with the event
    std::vector<std::pair<int, platform::ListSummary>> finished;
};

// Each record is told in input order with its line number, outcome, position and the value
// computed, the same on one thread or several; the list's fingerprint is that of its lines.
TEST(HeightRun, RecordsAreToldInOrderWithTheirOutcomes) {
    const std::vector<std::string> lines = {"P1 51 0 0 19 0 0 100", "0 skipped", "BAD 51 x 0 19 0 0",
                                            "HBAD 51 0 0 19 0 0 abc", "FAR 10 0 0 19 0 0 5",
                                            "", "P2 52 30 0 20 0 0 200"};
    std::string bytes;
    platform::ListFingerprint fingerprint;
    for (const std::string& line : lines) {
        bytes += line + "\r\n";
        fingerprint.AddLine(line);
    }
    for (const int threads : {1, 4}) {
        ScratchFolder folder;
        folder.Put("blh_e", bytes);
        folder.Put("quasimod_2008R.bin", geoid_test::ConstantModelBytes(kModel3125));
        geoid::HeightRunSettings settings = geoid_test::SettingsFor(folder.path(), ReferenceFrame::Etrf2000);
        settings.Tasks = {false, true, false};
        settings.Stream = {threads, 2};
        RecordObserver observer;
        auto grid = geoid_test::NewGrid();
        ASSERT_EQ(geoid::RunHeightTasks(settings, observer, *grid), HeightRunOutcome::Completed);
        ASSERT_EQ(observer.finished.size(), 1u);
        EXPECT_EQ(observer.finished[0].first, geoid::TaskIndex(HeightTask::EllipsoidalToNormal));
        EXPECT_EQ(observer.finished[0].second.fingerprint, fingerprint.value());
        EXPECT_EQ(observer.finished[0].second.lines, lines.size());
        using O = platform::RecordOutcome;
        const std::vector<std::size_t> lineNumbers = {1, 3, 4, 5, 7};
        const std::vector<O> outcomes = {O::Computed, O::BadRecord, O::BadRecord, O::Outside,
                                         O::Computed};
        ASSERT_EQ(observer.records.size(), lineNumbers.size()) << threads;
        for (std::size_t k = 0; k < lineNumbers.size(); ++k) {
            const platform::RecordEvent& r = observer.records[k];
            EXPECT_EQ(r.lineNumber, lineNumbers[k]) << k;
            EXPECT_EQ(r.outcome, outcomes[k]) << k;
        }
        EXPECT_EQ(observer.names, (std::vector<std::string>{"P1", "BAD", "HBAD", "FAR", "P2"}));
        // A bad record keeps its position only when B and L converted.
        EXPECT_FALSE(observer.records[1].hasPosition);
        EXPECT_TRUE(observer.records[2].hasPosition);
        EXPECT_EQ(observer.records[2].B, 51.0L * 3600.0L);
        // Hn = He - N: 100 m less the model's 31.25 m.
        EXPECT_TRUE(observer.records[0].hasValue);
        EXPECT_NEAR(static_cast<double>(observer.records[0].valueMetres), 100.0 - 31.25, 1e-9);
        EXPECT_FALSE(observer.records[3].hasValue);
    }
}

// A model file of the wrong length stops the run before any list is read; the message
// names the file, its length and the length expected.
TEST(HeightRun, ModelOfWrongLengthStopsBeforeAnyList) {
    for (const std::size_t bytes : {std::size_t{0}, std::size_t{3848000}, std::size_t{3848008}}) {
        ScratchFolder folder;
        folder.Put("bl", kLine);
        folder.Put("bln", kOld);
        std::string model = geoid_test::ConstantModelBytes(kModel3125);
        model.resize(bytes, '\0');
        folder.Put("quasimod_2008R.bin", model);
        RecordingEvents host;
        auto grid = geoid_test::NewGrid();
        EXPECT_EQ(geoid_test::RunTasks(geoid_test::SettingsFor(folder.path(), ReferenceFrame::Etrf2000),
                                        host, *grid),
                  HeightRunOutcome::ModelUnusable);
        ASSERT_EQ(host.messages.size(), 1u);
        const std::string& text = host.messages[0].text;
        EXPECT_EQ(host.messages[0].kind, MessageKind::Failure);
        EXPECT_NE(text.find(folder / "quasimod_2008R.bin"), std::string::npos) << text;
        const std::string length = std::string(" ") + std::to_string(bytes) + " ";
        EXPECT_NE(text.find(length), std::string::npos) << text;
        EXPECT_NE(text.find("3848004"), std::string::npos) << text;
        EXPECT_EQ(text.find(kEnd), std::string::npos);
        EXPECT_EQ(FileBytes(folder / "bln"), kOld);
        EXPECT_EQ(host.events, std::vector<std::string>{"message"});
    }
}

// A list that cannot be created, written or read stops the run at once with a message
// naming the list and the reason; there is no closing message, and lists are closed. A result
// list that is no regular file, or the same file as a list or the model the run reads, or as
// another result list, is refused before any list is emptied.
struct ListFailureCase {
    const char* what;
    const char* needs;  // a system file the case relies on; skipped where it is absent
    void (*arrange)(const ScratchFolder&);
    std::string expectedStart;  // "{dir}" = the work folder
    const char* reason;
    std::size_t fileSizeLimit = 0;  // bytes a written file may reach (a full disk); 0: none
};

std::string ManyLines(int count) {
    std::string lines;
    for (int k = 0; k < count; ++k) lines += kLine;
    return lines;
}

const ListFailureCase kListFailureCases[] = {
    {"result_list_is_a_folder", "/",
     [](const ScratchFolder& f) {
         f.Put("bl", kLine);
         f.Put("blh_e", kLine);
         std::filesystem::create_directory(f / "blh_n.1");
     },
     "*** Nie można utworzyć listy: {dir}/blh_n.1\n", "to jest folder, nie plik"},
    {"result_list_is_a_hard_link_of_an_input", "/",
     [](const ScratchFolder& f) {
         f.Put("bl", kLine);
         f.Put("blh_n", kLine);
         std::filesystem::create_hard_link(f / "blh_n", f / "bln");
     },
     "*** Lista wynikowa {dir}/bln to ten sam plik co lista danych {dir}/blh_n.\n",
     "Obliczenia przerwane."},
    {"result_list_is_a_hard_link_of_the_model", "/",
     [](const ScratchFolder& f) {
         f.Put("bl", kLine);
         f.Put("quasimod_2008R.bin", "");  // the test writes the model into it
         std::filesystem::create_hard_link(f / "quasimod_2008R.bin", f / "bln");
     },
     "*** Lista wynikowa {dir}/bln to ten sam plik co plik modelu {dir}/quasimod_2008R.bin.\n",
     "Obliczenia przerwane."},
    {"result_lists_are_one_file", "/",
     [](const ScratchFolder& f) {
         f.Put("bl", kLine);
         f.Put("blh_n", kLine);
         f.Put("bln", "old\r\n");
         std::filesystem::create_hard_link(f / "bln", f / "blh_e.1");
     },
     "*** Lista wynikowa {dir}/blh_e.1 to ten sam plik co lista wynikowa {dir}/bln.\n",
     "Obliczenia przerwane."},
    {"disk_full_while_writing", "/",
     [](const ScratchFolder& f) {
         f.Put("bl", ManyLines(100));
         f.Put("blh_e", kLine);
     },
     "*** Błąd zapisu listy: {dir}/bln\n", "plik zbyt duży", 1000},
    {"input_list_unreadable", "/proc/self/mem",
     [](const ScratchFolder& f) {
         std::filesystem::create_symlink("/proc/self/mem", f / "blh_n");
     },
     "*** Błąd odczytu listy: {dir}/blh_n\n", "błąd wejścia/wyjścia"},
};

void PrintTo(const ListFailureCase& c, std::ostream* os) { *os << c.what; }

class ListFailure : public testing::TestWithParam<ListFailureCase> {};

TEST_P(ListFailure, StopsWithAClearMessageAndNoClosingMessage) {
    const ListFailureCase& c = GetParam();
    if (!std::filesystem::exists(c.needs)) GTEST_SKIP() << c.needs << " is not available here";
#ifdef _WIN32
    // Wine shows the Linux root as a drive, but a Windows program cannot use its devices.
    if (std::string_view(c.needs) != "/") GTEST_SKIP() << c.needs << " is a Linux device";
    if (c.fileSizeLimit != 0) GTEST_SKIP() << "the full disk is made with a POSIX file-size limit";
#endif
    ScratchFolder folder;
    c.arrange(folder);
    const std::string model = geoid_test::ConstantModelBytes(kModel3125);
    folder.Put("quasimod_2008R.bin", model);
    RecordingEvents host;
    auto grid = geoid_test::NewGrid();
    HeightRunOutcome outcome;
    {
#ifndef _WIN32
        std::optional<platform_test::FileSizeLimit> full;
        if (c.fileSizeLimit != 0) full.emplace(c.fileSizeLimit);
#endif
        outcome = geoid_test::RunTasks(
            geoid_test::SettingsFor(folder.path(), ReferenceFrame::Etrf2000), host, *grid);
    }
    EXPECT_EQ(outcome, HeightRunOutcome::ListFailure);
    ASSERT_FALSE(host.messages.empty());
    const Message& last = host.messages.back();
    EXPECT_EQ(last.kind, MessageKind::Failure);
    EXPECT_EQ(last.text.rfind(WithFolder(c.expectedStart, folder.path()), 0), 0u) << last.text;
    EXPECT_NE(last.text.find(c.reason), std::string::npos) << last.text;
    for (const Message& m : host.messages) EXPECT_EQ(m.text.find(kEnd), std::string::npos);
    EXPECT_TRUE(FileBytes(folder / "quasimod_2008R.bin") == model) << "the model was changed";
    // Every input list is as it was.
    for (const char* input : {"bl", "blh_e", "blh_n"}) {
        if (std::filesystem::is_regular_file(std::filesystem::symlink_status(folder / input))) {
            EXPECT_TRUE(FileBytes(folder / input).rfind(kLine, 0) == 0) << input;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ListFailure, testing::ValuesIn(kListFailureCases),
                         [](const auto& info) { return test_names::CaseName(info.param.what); });

#ifndef _WIN32
// A failure in task 1 leaves task 2's result list created but closed: it can be replaced.
TEST(HeightRun, ListsAreClosedAfterAFailure) {
    if (!std::filesystem::exists("/proc/self/fd")) GTEST_SKIP() << "/proc/self/fd is not available here";
    ScratchFolder folder;
    folder.Put("bl", ManyLines(100));
    folder.Put("blh_e", kLine);
    folder.Put("quasimod_2008R.bin", geoid_test::ConstantModelBytes(kModel3125));
    RecordingEvents host;
    auto grid = geoid_test::NewGrid();
    {
        const platform_test::FileSizeLimit full_after(1000);  // bln fails, a full disk
        ASSERT_EQ(geoid_test::RunTasks(geoid_test::SettingsFor(folder.path(), ReferenceFrame::Etrf2000),
                                        host, *grid),
                  HeightRunOutcome::ListFailure);
    }
    // Nothing is made of the lists the run would have written.
    EXPECT_FALSE(std::filesystem::exists(folder / "bln"));
    EXPECT_FALSE(std::filesystem::exists(folder / "blh_n.1"));
    // Every descriptor the run opened is closed again.
    std::size_t open = 0;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ignored;
        const auto target = std::filesystem::read_symlink(fd.path(), ignored).string();
        open += target.rfind(folder.path(), 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(open, 0u);
}
#endif

#ifndef _WIN32
// A list is finished only once every result list is written and in place: a run stopped by
// a full disk in its second task tells no list finished (the map keeps no outcomes of it),
// and the first task's old result list keeps its bytes.
TEST(HeightRun, NoListIsFinishedWhenALaterTaskFails) {
    ScratchFolder folder;
    folder.Put("bl", kLine);
    folder.Put("bln", kOld);
    folder.Put("blh_e", ManyLines(100));
    folder.Put("quasimod_2008R.bin", geoid_test::ConstantModelBytes(kModel3125));
    geoid::HeightRunSettings settings = geoid_test::SettingsFor(folder.path(), ReferenceFrame::Etrf2000);
    settings.Tasks = {true, true, false};
    RecordObserver observer;
    auto grid = geoid_test::NewGrid();
    {
        const platform_test::FileSizeLimit full_after(1000);  // blh_n.1 fails, a full disk
        ASSERT_EQ(geoid::RunHeightTasks(settings, observer, *grid), HeightRunOutcome::ListFailure);
    }
    EXPECT_FALSE(observer.records.empty());  // task 1's record was told
    EXPECT_TRUE(observer.finished.empty());
    EXPECT_EQ(FileBytes(folder / "bln"), kOld);
    EXPECT_FALSE(std::filesystem::exists(folder / "blh_n.1"));

    // Without the limit both lists are finished, in task order, after their records.
    RecordObserver whole;
    ASSERT_EQ(geoid::RunHeightTasks(settings, whole, *grid), HeightRunOutcome::Completed);
    ASSERT_EQ(whole.finished.size(), 2u);
    EXPECT_EQ(whole.finished[0].first, geoid::TaskIndex(HeightTask::Anomaly));
    EXPECT_EQ(whole.finished[1].first, geoid::TaskIndex(HeightTask::EllipsoidalToNormal));
    EXPECT_NE(FileBytes(folder / "bln"), kOld);
}
#endif

}  // namespace
