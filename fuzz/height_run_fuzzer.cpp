// A whole run of the height tasks on fuzzed lists bl, blh_e and blh_n, with a synthetic
// model whose height anomaly is a known linear function of B and L, so every number written
// can be checked: every input line that is not skipped gives exactly one line, which is the
// bad-record line with the whole input line, the outside line, or a record line whose
// degrees, minutes and seconds are those read and whose height is the expected one; the run
// shows its messages in order, ends with its closing message, touches only the lists it
// should and leaves no descriptor open.
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/field_reading.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_folder.h"
#include "fuzz/height_events.h"
#include "fuzz/height_lines.h"
#include "fuzz/height_tasks.h"
#include "fuzz/reference_text.h"
#include "fuzz/synthetic_models.h"
#include "fuzz/written_lines.h"
#include "geoid/height_run.h"
#include "geoid/model_file.h"
#include "geoid/model_grid.h"
#include "platform/run_events.h"

namespace {

using fuzz::Printable;
using geodesy::ReferenceFrame;

constexpr std::string_view kEndMessage = " koniec obliczeń ";
// Before the input line of a record whose commas cannot be read (Windows-1250).
const std::string kUnclearCommaPrefix =
    "*** przecinek niejasny (dziesi\xEAtny czy separator p\xF3l): ";

// What the closing message adds for names cut to 16 bytes: nothing for none; Polish counts
// take "nazwę" for 1, "nazwy" for 2 to 4 (not 12 to 14) in the last digits, else "nazw".
std::string CutNamesText(std::uint64_t count) {
    if (count == 0) return "";
    const std::uint64_t tens = count % 100, ones = count % 10;
    const char* noun = count == 1 ? "nazwę"
                       : (ones >= 2 && ones <= 4 && !(tens >= 12 && tens <= 14)) ? "nazwy"
                                                                                 : "nazw";
    return "\nskrócono " + std::to_string(count) + " " + noun + " do 16 znaków";
}
constexpr std::string_view kNoInputMessage = "*** Brak zbioru danych ";

struct TaskNames {
    const fuzz::HeightTaskLists& lists;
    std::string_view outsideSuffix;
    int valueWidth;
    std::string_view afterValue;
};
const TaskNames kTasks[3] = {
    {fuzz::kHeightTaskLists[0], " *** punkt poza obszarem dopuszczalnym (1)", 7, " "},
    {fuzz::kHeightTaskLists[1], " *** punkt poza obszarem dopuszczalnym (2)", 8,
     "  KRONSTADT-86 z "},
    {fuzz::kHeightTaskLists[2], " *** punkt poza obszarem dopuszczalnym (3)", 8, " "},
};
// Planted in result lists before the run: a task that runs has to replace it, a task that does not
// run has to leave it byte for byte.
constexpr std::string_view kStale = "stale\r\n";

// The model: the synthetic quasi-geoid, a plane in B and L.
const fuzz::FuzzFolder& ModelFolder() {
    static const fuzz::FuzzFolder folder;
    static const bool written = [] {
        folder.Put(geoid::kModelFileName, fuzz::ModelFileBytes(fuzz::SyntheticAnomalyUnits));
        return true;
    }();
    (void)written;
    return folder;
}

// One grid serves every input, so anything a run leaves behind in it is met by the next run.
geoid::ModelGrid& Grid() {
    static const std::unique_ptr<geoid::ModelGrid> grid = std::make_unique<geoid::ModelGrid>();
    return *grid;
}

// The run's events as a window observes them: every record with its outcome, kept per task,
// the panels highlighted, the progress window closed and each list's fingerprint.
class Events final : public fuzz::HeightRecordEvents<3> {
public:
    void ProgressEnded() override { closed = true; }
    void ListStarted(const platform::ListEvent& list) override {
        highlighted.push_back(list.list + 1);
    }
    void ListFinished(const platform::ListEvent& list, const platform::ListSummary& summary) override {
        fingerprints[list.list] = summary.fingerprint;
    }

    bool closed = false;
    std::vector<int> highlighted;
    std::uint64_t fingerprints[3] = {0, 0, 0};
};

// What a result line says of its record, as the map would have read it.
platform::RecordOutcome OutcomeOfLine(const std::string& line, int task) {
    const std::string_view bad = fuzz::kHeightTaskLists[task - 1].badPrefix;
    const std::string outside = " *** punkt poza obszarem dopuszczalnym (" + std::to_string(task) + ")";
    if (line.compare(0, bad.size(), bad) == 0) return platform::RecordOutcome::BadRecord;
    // A line of unclear commas is a bad record too.
    if (line.compare(0, kUnclearCommaPrefix.size(), kUnclearCommaPrefix) == 0) {
        return platform::RecordOutcome::BadRecord;
    }
    if (line.size() >= outside.size() && line.compare(line.size() - outside.size(), outside.size(), outside) == 0) {
        return platform::RecordOutcome::Outside;
    }
    return platform::RecordOutcome::Computed;
}

using fuzz::FieldReading;

void CheckLine(const std::string& line, const std::string& input,
               const std::vector<std::string_view>& fields, std::string_view nameAsWritten,
               const TaskNames& task, int taskNumber, ReferenceFrame frame,
               std::string_view label) {
    const std::string name(nameAsWritten.substr(0, 16));
    const std::string where = "task " + std::to_string(taskNumber) + " line [" + Printable(line) +
                              "] for input [" + Printable(input) + "]";
    const std::string badLine = std::string(task.lists.badPrefix) + input;

    // Fields 2..7 (and 8) in order; the first that does not read ends the record.
    const std::size_t order[7] = {2, 3, 4, 5, 6, 7, 8};
    FieldReading read[9];
    bool bad = false, either = false;
    for (std::size_t k = 0; k < (taskNumber == 1 ? 6u : 7u) && !bad; ++k) {
        const std::size_t n = order[k];
        read[n] = (n == 4 || n == 7 || n == 8) ? fuzz::ReadRealField(fields, n)
                                               : fuzz::ReadIntegerField(fields, n);
        if (read[n].either) either = true;
        if (!read[n].good) bad = true;
    }
    if (!bad) {
        const std::optional<fuzz::ArcSecondsRead> angles = fuzz::DmsRead(read);
        bad = !angles;
        if (!bad) {
            const fuzz::ModelReach reach = fuzz::ModelReachOf(angles->B, angles->L, 1e-9L);
            const long double u = reach.u, v = reach.v;
            const bool inside = reach.inside, outside = reach.outside;
            if (line == name + std::string(task.outsideSuffix)) {
                FUZZ_CHECK(!inside, where + ": a point inside the model was called outside");
                return;
            }
            FUZZ_CHECK(line != badLine || either, where + ": a good record got the bad-record line");
            if (line == badLine) return;
            FUZZ_CHECK(!outside, where + ": a point outside the model got a result line");

            fuzz::LineCursor cursor(line);
            FUZZ_CHECK(cursor.Literal(fuzz::RightAligned(name, 16)), where + ": name");
            fuzz::CheckWrittenDms(cursor, read, where);
            const long double written = fuzz::ReadWrittenHeight(
                cursor, task.valueWidth, std::string(task.afterValue) + std::string(label), where);

            const long double N = fuzz::SyntheticAnomaly(u, v);
            const long double H = taskNumber == 1 ? 0.0L : read[8].value;
            const long double expected = taskNumber == 1 ? N : taskNumber == 2 ? H - N : H + N;
            // The frame step moves N by centimetres; scientific notation keeps 4 digits.
            const long double tolerance = fuzz::HeightTolerance(
                expected, frame == ReferenceFrame::Etrf2000 ? 1e-9L : 0.15L, 0.0L);
            FUZZ_CHECK(std::fabs(written - expected) <= tolerance,
                       where + ": height differs from the expected " +
                           std::to_string(static_cast<double>(expected)));
            return;
        }
    }
    FUZZ_CHECK(line == badLine || either, where + ": a bad record did not get the bad-record line");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FloatingPointUnitWatch watch;
    if (size < 4) return 0;
    const fuzz::HeightFrame& frame = fuzz::kHeightFrames[data[0] % 3];
    const geoid::TaskTicks ticks{(data[0] & 0x08) == 0, (data[0] & 0x10) == 0, (data[0] & 0x20) == 0};
    const bool present[3] = {(data[1] & 0x01) == 0, (data[1] & 0x02) == 0, (data[1] & 0x04) == 0};
    const bool lookedUpPair = (data[1] & 0x08) != 0;
    const bool otherCase = (data[1] & 0x10) != 0;
    const bool stale = (data[1] & 0x20) != 0;
    fuzz::StartWithFaultFlags((data[1] & 0x40) != 0);

    // The rest is cut into the three lists at proportions given by data[2] and data[3].
    const std::string_view rest(reinterpret_cast<const char*>(data + 4), size - 4);
    const std::size_t cut1 = rest.size() * data[2] / 256;
    const std::size_t cut2 = cut1 + (rest.size() - cut1) * data[3] / 256;
    const std::string contents[3] = {std::string(rest.substr(0, cut1)), std::string(rest.substr(cut1, cut2 - cut1)),
                                     std::string(rest.substr(cut2))};

    const fuzz::FuzzFolder& folder = fuzz::WorkFolder();
    folder.Clear();
    std::set<std::string> before;
    for (int t = 0; t < 3; ++t) {
        if (present[t])
            folder.Put(otherCase ? kTasks[t].lists.inputOtherCase : kTasks[t].lists.input,
                       contents[t]);
        if (stale) folder.Put(kTasks[t].lists.staleResult, kStale);
    }
    if (lookedUpPair) {
        folder.Put("deltah.gps", "x\r\n");
        folder.Put("BLH.grs", "x\r\n");
    }
    for (const std::string& name : folder.Names()) before.insert(name + "=" + *folder.Read(name));

    geoid::HeightRunSettings settings;
    settings.WorkFolder = folder.path();
    settings.Frame = frame.frame;
    settings.ModelPath = ModelFolder() / geoid::kModelFileName;
    settings.Stream.threads = (data[0] & 0x40) ? 2 : 1;
    settings.Tasks = ticks;
    Events host;
    const int descriptors = fuzz::OpenDescriptorCount();
    const geoid::HeightRunOutcome outcome = geoid::RunHeightTasks(settings, host, Grid());
    FUZZ_CHECK(fuzz::OpenDescriptorCount() == descriptors, "the run left a descriptor open");
    FUZZ_CHECK(host.closed, "the progress window was not closed after the model loaded");

    const bool anyInput = present[0] || present[1] || present[2] || lookedUpPair;
    if (!anyInput) {
        FUZZ_CHECK(outcome == geoid::HeightRunOutcome::NoInputList && host.messages.size() == 1 &&
                       host.messages[0] == kNoInputMessage,
                   "a run without input lists");
        std::set<std::string> after;
        for (const std::string& name : folder.Names()) after.insert(name + "=" + *folder.Read(name));
        FUZZ_CHECK(after == before, "a run without input lists changed the folder");
        return 0;
    }
    FUZZ_CHECK(outcome == geoid::HeightRunOutcome::Completed, "the run did not complete");
    FUZZ_CHECK(!host.messages.empty() && host.messages.back().rfind(kEndMessage, 0) == 0,
               "no closing message");
    std::uint64_t cutNames = 0;

    std::size_t message = 0;
    std::vector<int> prepared;
    for (int t = 0; t < 3; ++t) {
        const TaskNames& task = kTasks[t];
        const std::string resultName = stale ? task.lists.staleResult : task.lists.result;
        const std::optional<std::string> result = folder.Read(resultName);
        if (!present[t] || !ticks[static_cast<std::size_t>(t)]) {
            FUZZ_CHECK(stale ? result == std::string(kStale) : !result,
                       "the result list of a task not run was touched: " + resultName);
            continue;
        }
        prepared.push_back(t + 1);
        FUZZ_CHECK(result, "no result list " + resultName);
        // The message names the lists by their fixed names, whatever spelling is stored.
        const std::string expectedMessage =
            (folder / task.lists.input) + "->" + (folder / task.lists.result);
        FUZZ_CHECK(message < host.messages.size() && host.messages[message] == expectedMessage,
                   "the message before task " + std::to_string(t + 1) + ": [" +
                       (message < host.messages.size() ? host.messages[message] : "none") + "], expected [" +
                       expectedMessage + "]");
        ++message;

        const std::vector<std::string> lines = fuzz::WrittenLines(*result, "result list");
        std::size_t k = 0;
        std::string storage;
        for (const std::string& input : fuzz::ReferenceListLines(contents[t])) {
            const fuzz::ReferenceLineFields read =
                fuzz::ReferenceFieldsReadingCommas(input, storage);
            if (read.fields.size() <= 1 || read.name == "0") continue;  // skipped without a trace
            FUZZ_CHECK(k < lines.size(), "task " + std::to_string(t + 1) + ": input line [" + Printable(input) +
                                             "] has no result line");
            const std::string& line = lines[k++];
            if (read.commas == fuzz::ReferenceCommas::Unclear) {
                FUZZ_CHECK(
                    line == kUnclearCommaPrefix + input,
                    "input line [" + Printable(input) + "] of unclear commas was not refused");
                continue;
            }
            CheckLine(line, input, read.fields, read.name, task, t + 1, frame.frame, frame.label);
            // A line that writes the name (not the bad-record line, which repeats the input).
            if (read.name.size() > 16 && line != std::string(task.lists.badPrefix) + input)
                ++cutNames;
        }
        FUZZ_CHECK(k == lines.size(), "task " + std::to_string(t + 1) + ": extra result lines");
        // The events told each record, in order, with what its result line says.
        FUZZ_CHECK(host.outcomes[t].size() == lines.size(), "task " + std::to_string(t + 1) +
                                                                ": records told unlike the lines written");
        for (std::size_t r = 0; r < lines.size() && r < host.outcomes[t].size(); ++r) {
            FUZZ_CHECK(host.outcomes[t][r] == OutcomeOfLine(lines[r], t + 1),
                       "task " + std::to_string(t + 1) + ": the outcome told of [" + Printable(lines[r]) +
                           "] is not what its line says");
        }
        platform::ListFingerprint fingerprint;
        for (const std::string& input : fuzz::ReferenceListLines(contents[t])) fingerprint.AddLine(input);
        FUZZ_CHECK(host.fingerprints[t] == fingerprint.value(),
                   "task " + std::to_string(t + 1) + ": the fingerprint is not that of the list's lines");
    }
    FUZZ_CHECK(message + 1 == host.messages.size(), "other messages than the task and closing ones");
    FUZZ_CHECK(host.messages.back() == std::string(kEndMessage) + CutNamesText(cutNames),
               "the closing message does not count the " + std::to_string(cutNames) + " cut names");
    FUZZ_CHECK(host.highlighted == prepared, "the highlighted panels are not those of the tasks run");

    // Nothing but the result lists of the tasks run was created.
    std::set<std::string> expectedNames;
    for (const std::string& entry : before) expectedNames.insert(entry.substr(0, entry.find('=')));
    for (int t : prepared)
        expectedNames.insert(stale ? kTasks[t - 1].lists.staleResult : kTasks[t - 1].lists.result);
    const std::vector<std::string> names = folder.Names();
    FUZZ_CHECK(std::set<std::string>(names.begin(), names.end()) == expectedNames, "unexpected lists in the folder");
    return 0;
}
