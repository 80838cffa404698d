// A whole run of all five height tasks on fuzzed lists bl, blh_e, blh_n, blh_n86 and blh_n07,
// with the position columns the input's first byte chooses (B, L in degrees, minutes and
// seconds; PL-2000 x, y; PUW 1992 x, y) and either datum. Both models are synthetic with
// values known at every point: the quasi-geoid a linear function of B and L, the model of
// height differences another one with a block of nodes without a value. Every input line
// that is not skipped gives exactly one line: the bad-record line with the whole input line,
// the refused-position line, the outside line, or a record line whose position is the one
// read and whose height is the expected one, for plane positions at the B, L of the
// reference's own inverse series. The run completes, replaces only the result lists of the
// tasks it carries out and leaves no descriptor open.
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/field_reading.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_folder.h"
#include "fuzz/height_events.h"
#include "fuzz/height_lines.h"
#include "fuzz/height_tasks.h"
#include "fuzz/reference_geodesy.h"
#include "fuzz/reference_text.h"
#include "fuzz/synthetic_models.h"
#include "fuzz/written_lines.h"
#include "geoid/height_run.h"
#include "geoid/model_grid.h"
#include "platform/run_events.h"

namespace {

using fuzz::Printable;
using geodesy::ReferenceFrame;

constexpr std::string_view kEndMessage = " koniec obliczeń ";
const std::string kUnclearCommaPrefix = "*** przecinek niejasny (dziesi\xEAtny czy separator p\xF3l): ";
constexpr std::string_view kStale = "stale\r\n";

enum class Value { Anomaly, HeightMinusN, HeightPlusN, HeightPlusD, HeightMinusD };

struct TaskNames {
    const fuzz::HeightTaskLists& lists;
    Value value;
    bool readsHeight;
    int valueWidth;
};
const TaskNames kTasks[5] = {
    {fuzz::kHeightTaskLists[0], Value::Anomaly, false, 7},
    {fuzz::kHeightTaskLists[1], Value::HeightMinusN, true, 8},
    {fuzz::kHeightTaskLists[2], Value::HeightPlusN, true, 8},
    {fuzz::kHeightTaskLists[3], Value::HeightPlusD, true, 8},
    {fuzz::kHeightTaskLists[4], Value::HeightMinusD, true, 8},
};

struct DatumNames {
    geoid::HeightDatum datum;
    std::string_view normalHeightLabel;  // task 2's, after the value and a blank
};
constexpr DatumNames kDatums[2] = {{geoid::HeightDatum::Kronstadt86, " KRONSTADT-86 z "},
                                   {geoid::HeightDatum::Evrf2007, " EVRF2007     z "}};

enum class Position { Geodetic, Pl2000, Puw1992 };

// The model of height differences: -150000 + 40 r - 30 c units, no value on the nodes of
// rows 300..309 and columns 600..609 (51.00..51.09 N, 19.00..19.09 E).
long double ModelDifference(long double u, long double v) { return (-150000.0L + 40.0L * u - 30.0L * v) * 1e-5L; }
constexpr int kHoleRows[2] = {300, 309}, kHoleColumns[2] = {600, 609};

std::int32_t DifferenceUnits(int r, int c) {
    const bool hole =
        r >= kHoleRows[0] && r <= kHoleRows[1] && c >= kHoleColumns[0] && c <= kHoleColumns[1];
    return hole ? INT32_MIN : -150000 + 40 * r - 30 * c;
}

// The synthetic quasi-geoid and the model of height differences.
const fuzz::FuzzFolder& ModelFolder() {
    static const fuzz::FuzzFolder folder;
    static const bool written = [] {
        folder.Put("quasi_geoid.bin", fuzz::ModelFileBytes(fuzz::SyntheticAnomalyUnits));
        folder.Put("differences.bin", fuzz::ModelFileBytes(DifferenceUnits));
        return true;
    }();
    (void)written;
    return folder;
}

geoid::ModelGrid& Grid(int which) {
    static const std::unique_ptr<geoid::ModelGrid> grids[2] = {std::make_unique<geoid::ModelGrid>(),
                                                               std::make_unique<geoid::ModelGrid>()};
    return *grids[which];
}

using Events = fuzz::HeightRecordEvents<5>;

using fuzz::FieldReading;

// Which cells the model grid may take for u, v within `margin` (rows and columns clamped to
// the grid's cells): whether all of them, or none, touch the block without values.
struct HoleContact {
    bool all = true, any = false;
};
HoleContact TouchesHole(long double u, long double v, long double margin) {
    HoleContact contact;
    for (const long double du : {-margin, margin}) {
        for (const long double dv : {-margin, margin}) {
            const long double cu = std::fmin(std::fmax(std::floor(u + du), 0.0L), 799.0L);
            const long double cv = std::fmin(std::fmax(std::floor(v + dv), 0.0L), 1199.0L);
            const bool touches = cu + 1 >= kHoleRows[0] && cu <= kHoleRows[1] && cv + 1 >= kHoleColumns[0] &&
                                 cv <= kHoleColumns[1];
            contact.all = contact.all && touches;
            contact.any = contact.any || touches;
        }
    }
    return contact;
}

struct Context {
    int task;  // 1..5
    const TaskNames& names;
    Position position;
    ReferenceFrame frame;
    std::string_view frameLabel;
    const DatumNames& datum;
};

// The text after the value: task 2 names the datum, tasks 4 and 5 both datums instead of
// the frame.
std::string AfterValue(const Context& c) {
    switch (c.names.value) {
        case Value::HeightMinusN: return " " + std::string(c.datum.normalHeightLabel) + std::string(c.frameLabel);
        case Value::HeightPlusD: return "  PL-EVRF2007-NH z KRONSTADT-86";
        case Value::HeightMinusD: return "  KRONSTADT-86 z PL-EVRF2007-NH";
        default: return " " + std::string(c.frameLabel);
    }
}

// The field as the line holds it (a decimal comma kept), from its reading in `storage`.
std::string_view AsWritten(std::string_view field, const std::string& input, const std::string& storage,
                           bool decimal) {
    if (!decimal) return field;
    return std::string_view(input).substr(static_cast<std::size_t>(field.data() - storage.data()), field.size());
}

void CheckLine(const std::string& line, const std::string& input, const fuzz::ReferenceLineFields& read,
               const std::string& storage, const Context& c) {
    const std::vector<std::string_view>& fields = read.fields;
    const std::string name(read.name.substr(0, 16));
    const std::string where = "task " + std::to_string(c.task) + " line [" + Printable(line) + "] for input [" +
                              Printable(input) + "]";
    const std::string badLine = std::string(c.names.lists.badPrefix) + input;
    const std::string outsideLine = name + " *** punkt poza obszarem dopuszczalnym (" + std::to_string(c.task) + ")";
    const bool plane = c.position != Position::Geodetic;

    // The position read, in seconds of arc, or why there is none.
    bool bad = false, either = false;
    long double B = 0, L = 0, height = 0;
    long double edge = 1e-9L;  // of u, v: where the model's bounds may round either way
    FieldReading dms[8];
    std::optional<fuzz::PlanePositionRef> planePosition;
    // The height in field `n`, after the position.
    const auto readHeight = [&](std::size_t n) {
        const FieldReading h = fuzz::ReadRealField(fields, n);
        either = either || h.either;
        bad = !h.good;
        height = h.value;
    };
    if (!plane) {
        const std::size_t order[6] = {2, 3, 4, 5, 6, 7};
        for (std::size_t n : order) {
            dms[n] = (n == 4 || n == 7) ? fuzz::ReadRealField(fields, n)
                                        : fuzz::ReadIntegerField(fields, n);
            either = either || dms[n].either;
            if (!dms[n].good) {
                bad = true;
                break;
            }
        }
        if (!bad && c.names.readsHeight) readHeight(8);
        if (!bad) {
            const std::optional<fuzz::ArcSecondsRead> angles = fuzz::DmsRead(dms);
            bad = !angles;
            if (!bad) {
                B = angles->B;
                L = angles->L;
            }
        }
    } else {
        // x and y echoed as the line holds them: more than 32 bytes is no coordinate.
        const bool fitting = fields.size() >= 3 && fields[1].size() <= 32 && fields[2].size() <= 32;
        const FieldReading x = fitting ? fuzz::ReadRealField(fields, 2) : FieldReading{};
        const FieldReading y = fitting ? fuzz::ReadRealField(fields, 3) : FieldReading{};
        either = x.either || y.either;
        bad = !x.good || !y.good;
        if (!bad) {
            planePosition = fuzz::ReferencePlanePosition(
                c.position == Position::Puw1992 ? fuzz::PlaneSystemRef::Puw1992 : fuzz::PlaneSystemRef::Pl2000,
                x.value, y.value);
        }
        if (!bad && c.names.readsHeight) readHeight(4);
        if (!bad && planePosition->zoneEdge) return;  // a zone's first digit at its edge: anything is fair
        if (!bad && planePosition->at) {
            B = planePosition->at->B;
            L = planePosition->at->L;
            edge = 2e-4L;  // 0.2 m: the series at the range's corners
        }
    }
    if (bad) {
        FUZZ_CHECK(line == badLine || either, where + ": a bad record did not get the bad-record line");
        return;
    }
    if (line == badLine) {
        FUZZ_CHECK(either, where + ": a good record got the bad-record line");
        return;
    }
    if (plane) {
        const fuzz::PlanePositionRef& p = *planePosition;
        const std::string task = "(" + std::to_string(c.task) + ")";
        if (p.noZone) {
            FUZZ_CHECK(line == name + " *** y nie wskazuje strefy PL-2000 " + task,
                       where + ": a y of no zone was not refused");
            return;
        }
        if (line == name + " *** x, y poza obszarem uk\xB3" "adu " + task) {
            FUZZ_CHECK(p.outside, where + ": a position inside the system's area was refused");
            return;
        }
        FUZZ_CHECK(p.inside, where + ": a position outside the system's area was not refused");
        if (!p.at) {
            // Beyond the reference series' reach: only the line's shape is checked.
            FUZZ_CHECK(line == outsideLine || line.compare(0, 16, fuzz::RightAligned(name, 16)) == 0,
                       where + ": name");
            return;
        }
    }

    const fuzz::ModelReach reach = fuzz::ModelReachOf(B, L, edge);
    const long double u = reach.u, v = reach.v;
    bool inside = reach.inside, outside = reach.outside;
    const bool differences = c.names.value == Value::HeightPlusD || c.names.value == Value::HeightMinusD;
    if (differences && !outside) {
        const HoleContact hole = TouchesHole(u, v, edge + 1e-12L);
        if (hole.any) inside = false;
        if (hole.all) outside = true;
    }
    if (line == outsideLine) {
        FUZZ_CHECK(!inside, where + ": a point inside the model was called outside");
        return;
    }
    FUZZ_CHECK(!outside, where + ": a point outside the model got a result line");

    fuzz::LineCursor cursor(line);
    FUZZ_CHECK(cursor.Literal(fuzz::RightAligned(name, 16)), where + ": name");
    if (plane) {
        const bool decimal = read.commas == fuzz::ReferenceCommas::Decimal;
        for (std::size_t n = 2; n <= 3; ++n) {
            FUZZ_CHECK(cursor.Literal(" "), where + ": blank before field " + std::to_string(n));
            const auto token = cursor.Aligned(11);
            FUZZ_CHECK(token && *token == AsWritten(fields[n - 1], input, storage, decimal),
                       where + ": field " + std::to_string(n) + " is not echoed as given");
        }
    } else {
        fuzz::CheckWrittenDms(cursor, dms, where);
    }
    const long double written =
        fuzz::ReadWrittenHeight(cursor, c.names.valueWidth, AfterValue(c), where);

    long double expected = 0;
    switch (c.names.value) {
        case Value::Anomaly: expected = fuzz::SyntheticAnomaly(u, v); break;
        case Value::HeightMinusN: expected = height - fuzz::SyntheticAnomaly(u, v); break;
        case Value::HeightPlusN: expected = height + fuzz::SyntheticAnomaly(u, v); break;
        case Value::HeightPlusD: expected = height + ModelDifference(u, v); break;
        case Value::HeightMinusD: expected = height - ModelDifference(u, v); break;
    }
    // The quasi-geoid's frame step moves N by centimetres; the differences take none. A plane
    // position's B, L carry the series' error (under a metre: 1e-6 m in the model).
    const long double tolerance = fuzz::HeightTolerance(
        expected, differences || c.frame == ReferenceFrame::Etrf2000 ? 1e-9L : 0.15L,
        plane ? 1e-5L : 0.0L);
    FUZZ_CHECK(std::fabs(written - expected) <= tolerance,
               where + ": height differs from the expected " +
                   std::to_string(static_cast<double>(expected)));
}

// What a result line says of its record: a refused position is a bad record, as the run
// tells it.
platform::RecordOutcome OutcomeOfLine(const std::string& line, const TaskNames& task, int number) {
    if (line.compare(0, task.lists.badPrefix.size(), task.lists.badPrefix) == 0)
        return platform::RecordOutcome::BadRecord;
    if (line.compare(0, kUnclearCommaPrefix.size(), kUnclearCommaPrefix) == 0) return platform::RecordOutcome::BadRecord;
    const auto endsWith = [&line](const std::string& tail) {
        return line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
    };
    const std::string taskNumber = "(" + std::to_string(number) + ")";
    if (endsWith(" *** punkt poza obszarem dopuszczalnym " + taskNumber)) return platform::RecordOutcome::Outside;
    if (endsWith(" *** y nie wskazuje strefy PL-2000 " + taskNumber) || endsWith(" *** x, y poza obszarem uk\xB3" "adu " + taskNumber)) {
        return platform::RecordOutcome::BadRecord;
    }
    return platform::RecordOutcome::Computed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FloatingPointUnitWatch watch;
    if (size < 6) return 0;
    static const Position kPositions[3] = {Position::Geodetic, Position::Pl2000, Position::Puw1992};
    static const geoid::PositionKind kPositionKinds[3] = {geoid::PositionKind::Geodetic, geoid::PositionKind::Pl2000,
                                                          geoid::PositionKind::Puw1992};
    const fuzz::HeightFrame& frame = fuzz::kHeightFrames[(data[0] & 0x0f) % 3];
    const int positionIndex = ((data[0] & 0x0f) / 3) % 3;
    const DatumNames& datum = kDatums[(data[0] & 0x80) ? 1 : 0];
    const bool twoThreads = (data[0] & 0x40) != 0;
    geoid::TaskTicks ticks{};
    for (int t = 0; t < 5; ++t) ticks[static_cast<std::size_t>(t)] = (data[1] & (1 << t)) == 0;
    const bool otherCase = (data[1] & 0x20) != 0;
    const bool stale = (data[1] & 0x40) != 0;
    fuzz::StartWithFaultFlags((data[1] & 0x80) != 0);

    // The rest cut into the five lists at proportions given by data[2] to data[5].
    const std::string_view rest(reinterpret_cast<const char*>(data + 6), size - 6);
    std::string contents[5];
    std::size_t begin = 0;
    for (int t = 0; t < 5; ++t) {
        const std::size_t end = t == 4 ? rest.size() : begin + (rest.size() - begin) * data[2 + t] / 256;
        contents[t] = std::string(rest.substr(begin, end - begin));
        begin = end;
    }

    const fuzz::FuzzFolder& folder = fuzz::WorkFolder();
    folder.Clear();
    std::map<std::string, std::string> before;
    for (int t = 0; t < 5; ++t) {
        const std::string input =
            otherCase ? kTasks[t].lists.inputOtherCase : kTasks[t].lists.input;
        folder.Put(input, contents[t]);
        before[input] = contents[t];
        if (stale) {
            folder.Put(kTasks[t].lists.staleResult, kStale);
            before[kTasks[t].lists.staleResult] = std::string(kStale);
        }
    }

    geoid::HeightRunSettings settings;
    settings.WorkFolder = folder.path();
    settings.Frame = frame.frame;
    settings.Datum = datum.datum;
    settings.ModelPath = ModelFolder() / "quasi_geoid.bin";
    settings.DifferenceModelPath = ModelFolder() / "differences.bin";
    settings.Position = kPositionKinds[positionIndex];
    settings.Stream.threads = twoThreads ? 2 : 1;
    settings.Tasks = ticks;
    Events host;
    const int descriptors = fuzz::OpenDescriptorCount();
    const geoid::HeightRunOutcome outcome = geoid::RunHeightTasks(settings, host, Grid(0), Grid(1));
    FUZZ_CHECK(fuzz::OpenDescriptorCount() == descriptors, "the run left a descriptor open");
    FUZZ_CHECK(outcome == geoid::HeightRunOutcome::Completed, "the run did not complete");
    FUZZ_CHECK(!host.messages.empty() && host.messages.back().rfind(kEndMessage, 0) == 0, "no closing message");

    std::size_t tasksRun = 0;
    std::map<std::string, std::string> expected = before;
    for (int t = 0; t < 5; ++t) {
        const TaskNames& task = kTasks[t];
        const std::string resultName = stale ? task.lists.staleResult : task.lists.result;
        const std::optional<std::string> result = folder.Read(resultName);
        if (!ticks[static_cast<std::size_t>(t)]) {
            FUZZ_CHECK(stale ? result == std::string(kStale) : !result,
                       "the result list of a task not run was touched: " + resultName);
            continue;
        }
        ++tasksRun;
        FUZZ_CHECK(result, "no result list " + resultName);
        expected[resultName] = *result;
        const Context context{t + 1,       task,        kPositions[positionIndex],
                              frame.frame, frame.label, datum};
        const std::vector<std::string> lines = fuzz::WrittenLines(*result, "result list");
        std::size_t k = 0;
        std::string storage;
        for (const std::string& input : fuzz::ReferenceListLines(contents[t])) {
            const fuzz::ReferenceLineFields read = fuzz::ReferenceFieldsReadingCommas(input, storage);
            if (read.fields.size() <= 1 || read.name == "0") continue;  // skipped without a trace
            FUZZ_CHECK(k < lines.size(), "task " + std::to_string(t + 1) + ": input line [" + Printable(input) +
                                             "] has no result line");
            const std::string& line = lines[k++];
            if (read.commas == fuzz::ReferenceCommas::Unclear) {
                FUZZ_CHECK(line == kUnclearCommaPrefix + input,
                           "input line [" + Printable(input) + "] of unclear commas was not refused");
                continue;
            }
            CheckLine(line, input, read, storage, context);
        }
        FUZZ_CHECK(k == lines.size(), "task " + std::to_string(t + 1) + ": extra result lines");
        FUZZ_CHECK(host.outcomes[t].size() == lines.size(),
                   "task " + std::to_string(t + 1) + ": records told unlike the lines written");
        for (std::size_t r = 0; r < lines.size() && r < host.outcomes[t].size(); ++r) {
            FUZZ_CHECK(host.outcomes[t][r] == OutcomeOfLine(lines[r], task, t + 1),
                       "task " + std::to_string(t + 1) + ": the outcome told of [" + Printable(lines[r]) +
                           "] is not what its line says");
        }
    }
    // A message naming the lists before each task run, and the closing one.
    FUZZ_CHECK(host.messages.size() == tasksRun + 1, "other messages than the task and closing ones");
    // The input lists untouched; nothing but the result lists of the tasks run created.
    std::map<std::string, std::string> after;
    for (const std::string& name : folder.Names()) after[name] = *folder.Read(name);
    FUZZ_CHECK(after == expected, "the folder holds other lists or contents than the run should leave");
    return 0;
}
