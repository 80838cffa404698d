// A whole transformation run on one fuzzed input list, for every pair of frames with both
// additional lists, in a work folder of its own. Checked line by line against the rules:
// every input line of four fields or more gives exactly one result line, either the defect
// line or a record line whose values re-read as finite numbers in their columns, close to
// the input point; every record line gives one BLH and one PUW 1992 line that agree with
// independent formulas; the run completes, replaces the lists it should, creates nothing
// else and leaves no descriptor open.
#include <array>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "etrf/transformation_run.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_folder.h"
#include "fuzz/reference_geodesy.h"
#include "fuzz/reference_text.h"
#include "fuzz/transformation_events.h"
#include "fuzz/transformation_lines.h"
#include "fuzz/written_lines.h"
#include "platform/run_events.h"

namespace {

using etrf::ReferenceFrame;
using fuzz::Printable;

struct FrameNames {
    ReferenceFrame frame;
    const char* input;
    const char* inputOtherCase;
    const char* result;
    const char* blh;
    const char* puw;
    const char* label;
};
constexpr FrameNames kFrames[3] = {
    {ReferenceFrame::Etrf89, "XYZ_1989", "xyz_1989", "XYZ_1989.1", "blh_1989", "xy92_1989", " ETRF-1989 "},
    {ReferenceFrame::Etrf2005, "XYZ_2005", "Xyz_2005", "XYZ_2005.1", "blh_2005", "xy92_2005", " ETRF-2005 "},
    {ReferenceFrame::Etrf2000, "XYZ_2000", "xyZ_2000", "XYZ_2000.1", "blh_2000", "xy92_2000", " ETRF-2000 "},
};

constexpr std::string_view kDefect = " *** defekt rekordu danych";
constexpr std::string_view kBlhDefect = " *** defekt rekordu danych ";
constexpr std::string_view kOutOfRange =
    " * Punkt poza rozszerzonym zakresem PUW1992 (45-60)x(10-30) stopni B i L";

// What a record must give, from the reference readings of its fields.
enum class Expect { Defect, Record, Either };

// After the name: a blank and the text of a line whose commas cannot be read (Windows-1250).
const std::string kUnclearComma = "  *** przecinek niejasny (dziesi\xEAtny czy separator p\xF3l)";

struct Record {
    std::string name;
    Expect expect = Expect::Defect;
    long double X = 0, Y = 0, Z = 0;
};

Record ExpectedRecord(const std::vector<std::string_view>& fields) {
    Record r;
    r.name = std::string(fields[0].substr(0, 16));
    long double* coordinates[3] = {&r.X, &r.Y, &r.Z};
    bool either = false;
    for (int k = 0; k < 3; ++k) {
        const fuzz::ReferenceReal real = fuzz::ReferenceRealOf(fields[static_cast<std::size_t>(k) + 1]);
        if (real.kind != fuzz::ReferenceReal::Kind::Value) return r;  // malformed or beyond range
        // A mantissa of thousands of digits may overflow on the way: either is fair.
        if (real.significantDigits > 4000) either = true;
        *coordinates[k] = real.value;
    }
    const long double squares = r.X * r.X + r.Y * r.Y + r.Z * r.Z;
    if (std::isinf(squares)) {
        r.expect = Expect::Defect;
    } else if (squares > LDBL_MAX / 2) {
        r.expect = Expect::Either;  // at the edge of the range the test may round either way
    } else {
        const long double radius = std::sqrt(squares);
        if (radius > 1000000.0L * (1 + 1e-15L)) r.expect = Expect::Record;
        else if (radius >= 1000000.0L * (1 - 1e-15L)) r.expect = Expect::Either;
        else r.expect = Expect::Defect;
    }
    if (either && r.expect != Expect::Defect) r.expect = Expect::Either;
    return r;
}

struct Written {
    long double X, Y, Z;
};

// A record line; gives the values written, or nothing when it is the defect line.
std::optional<Written> CheckResultLine(const std::string& line, const Record& record,
                                       const FrameNames& in, const FrameNames& out, int decimals) {
    const std::string where = "result line [" + Printable(line) + "] for " + Printable(record.name);
    const std::string name = fuzz::RightAligned(record.name, 16) + " ";
    FUZZ_CHECK(line.compare(0, name.size(), name) == 0, where + ": name");
    if (line == name + std::string(kDefect)) {
        FUZZ_CHECK(record.expect != Expect::Record, where + ": a good point got the defect line");
        return std::nullopt;
    }
    FUZZ_CHECK(record.expect != Expect::Defect, where + ": a defective record got a result line");
    fuzz::LineCursor cursor(std::string_view(line).substr(name.size()));
    const std::array<long double, 3> values =
        fuzz::ReadWrittenXyz(cursor, decimals, in.label, out.label, where);

    const long double read[3] = {record.X, record.Y, record.Z};
    const long double largest = std::fmax(std::fabs(read[0]), std::fmax(std::fabs(read[1]), std::fabs(read[2])));
    for (int k = 0; k < 3; ++k) {
        // Equal frames only round; any other pair moves a point by centimetres (and a
        // few parts in 10^8 of its distance).
        long double tolerance = in.frame == out.frame
            ? 0.5L * std::pow(10.0L, -decimals) * (1 + 1e-9L) + std::fabs(read[k]) * 1e-17L
            : 2.0L + largest * 1e-6L;
        // From 1e36 on the mantissa keeps only `decimals` decimals.
        if (std::fabs(values[k]) >= 1e35L) tolerance += largest * std::pow(10.0L, -decimals);
        FUZZ_CHECK(std::fabs(values[k] - read[k]) <= tolerance,
                   where + ": coordinate " + std::to_string(k + 1) + " is far from the input value");
    }
    return Written{values[0], values[1], values[2]};
}

using Angles = fuzz::WrittenAngles;

// A BLH line: the point's angles, or nothing for the defect line.
std::optional<Angles> CheckBlhLine(const std::string& line, const Record& record, const Written& point,
                                   const FrameNames& in, const FrameNames& out, int decimals) {
    const std::string where = "BLH line [" + Printable(line) + "]";
    const std::string name = fuzz::RightAligned(record.name, 16);
    FUZZ_CHECK(line.compare(0, name.size(), name) == 0, where + ": name");
    const long double radius = std::sqrt(point.X * point.X + point.Y * point.Y + point.Z * point.Z);
    if (line == name + std::string(kBlhDefect)) {
        // Only coordinates beyond any real use may fail the conversion.
        FUZZ_CHECK(radius > 1e30L, where + ": a point at " + std::to_string(static_cast<double>(radius)) +
                                       " m from the centre was not converted");
        return std::nullopt;
    }
    fuzz::LineCursor cursor(std::string_view(line).substr(name.size()));
    const Angles angles = fuzz::ReadWrittenBl(cursor, where);
    const long double B = angles.B, L = angles.L;
    const auto heightToken = cursor.Aligned(9);
    FUZZ_CHECK(heightToken, where + ": H not in its columns");
    const auto H = fuzz::WrittenNumber(*heightToken, 4);
    FUZZ_CHECK(H, where + ": H is not a number");
    fuzz::CheckBlhLineEnd(cursor, angles, out.label, in.label, where);

    // Within 100 km of the ellipsoid, where the textbook inverse converges, against it
    // (the written X, Y, Z carry at most half a millimetre of rounding).
    const long double p = std::hypot(point.X, point.Y);
    const long double geocentricLatitude = std::atan2(point.Z, p);
    const long double ellipsoidRadius =  // b / sqrt(1 - e2 cos^2), e2 of GRS80
        6356752.314140L / std::sqrt(1.0L - 0.00669438002290L * std::cos(geocentricLatitude) * std::cos(geocentricLatitude));
    if (std::fabs(radius - ellipsoidRadius) < 100000.0L && p > 1000.0L) {
        const fuzz::GeodeticRef ref = fuzz::ReferenceGeodetic(point.X, point.Y, point.Z);
        long double dL = std::fabs(L - ref.L);
        if (dL > 648000.0L) dL = 1296000.0L - dL;
        // The rounding of the written coordinates turns the angles by up to this much.
        const long double rounding = 0.5L * std::pow(10.0L, -decimals) * 1.5L;  // metres
        const long double arcSeconds = 206264.8L;
        FUZZ_CHECK(std::fabs(B - ref.B) < 1e-4L + rounding / radius * arcSeconds &&
                       dL < 1e-4L + rounding / p * arcSeconds && std::fabs(*H - ref.H) < 2e-3L,
                   where + ": B, L, H differ from the reference");
    }
    return angles;
}

void CheckPuwLine(const std::string& line, const Record& record, const std::optional<Angles>& angles,
                  const FrameNames& in, const FrameNames& out, int decimals) {
    const std::string where = "PUW 1992 line [" + Printable(line) + "]";
    const std::string name = fuzz::RightAligned(record.name, 16);
    FUZZ_CHECK(line.compare(0, name.size(), name) == 0, where + ": name");
    if (!angles) {
        FUZZ_CHECK(line == name + std::string(kDefect), where + ": the BLH list has the defect line");
        return;
    }
    const long double B = angles->B, L = angles->L;
    // The written angles carry half a millionth of a second of rounding.
    constexpr long double kEdge = 1e-5L;
    const bool inside = B >= 162000.0L + kEdge && B <= 216000.0L - kEdge && L >= 36000.0L + kEdge &&
                        L <= 108000.0L - kEdge;
    const bool outside = B < 162000.0L - kEdge || B > 216000.0L + kEdge || L < 36000.0L - kEdge ||
                         L > 108000.0L + kEdge;
    if (line == name + " " + std::string(kOutOfRange)) {
        FUZZ_CHECK(!inside, where + ": a point inside the range was not projected");
        return;
    }
    FUZZ_CHECK(!outside, where + ": a point outside the range was projected");
    fuzz::LineCursor cursor(std::string_view(line).substr(name.size()));
    const fuzz::WrittenPlaneColumns written =
        fuzz::ReadWrittenPlaneColumns(cursor, false, " xy92", out.label, in.label, decimals, where);
    const fuzz::Puw1992Ref ref = fuzz::ReferencePuw1992(B, L);
    FUZZ_CHECK(std::fabs(written.x - ref.x) < 1.0L && std::fabs(written.y - ref.y) < 1.0L,
               where + ": x, y differ from the series");
    FUZZ_CHECK(std::fabs(written.sigma - ref.sigma) < 0.05L,
               where + ": sigma differs from the series");
    // The convergence is written with the opposite sign: negative east of 19 deg E.
    FUZZ_CHECK(std::fabs(written.gamma + ref.gamma) < 1e-5L,
               where + ": gamma differs from the series");
}

// Each record told once, in order, a defect line exactly for a bad record; the fingerprint
// that of the list's lines.
void CheckRecordEvents(const fuzz::TransformationRecordEvents& events,
                       const std::vector<std::string>& inputLines, const std::string& resultBytes) {
    const std::vector<std::string> result = fuzz::WrittenLines(resultBytes, "result list");
    FUZZ_CHECK(events.outcomes.size() == result.size(), "records told unlike the result lines");
    for (std::size_t k = 0; k < result.size() && k < events.outcomes.size(); ++k) {
        const auto endsWith = [&](std::string_view end) {
            return result[k].size() >= end.size() &&
                   result[k].compare(result[k].size() - end.size(), end.size(), end) == 0;
        };
        // A line of unclear commas is a bad record too.
        const bool defect = endsWith(kDefect) || endsWith(kUnclearComma);
        FUZZ_CHECK((events.outcomes[k] == platform::RecordOutcome::BadRecord) == defect,
                   "the outcome told of [" + Printable(result[k]) + "] is not what its line says");
    }
    platform::ListFingerprint fingerprint;
    for (const std::string& line : inputLines) fingerprint.AddLine(line);
    FUZZ_CHECK(events.fingerprint == fingerprint.value(), "the fingerprint is not that of the list's lines");
}

// What the run must count as passed over: lines of fewer than four fields (an empty one
// too) and names longer than 16 bytes (every record's line writes its name).
struct PassedOverCount {
    std::uint64_t skippedLines = 0;
    std::uint64_t cutNames = 0;
};

PassedOverCount CheckRun(const std::vector<std::string>& inputLines, const FrameNames& in,
                         const FrameNames& out, int decimals, const std::string& resultBytes,
                         const std::string& blhBytes, const std::string& puwBytes) {
    PassedOverCount passedOver;
    const std::vector<std::string> result = fuzz::WrittenLines(resultBytes, "result list");
    const std::vector<std::string> blh = fuzz::WrittenLines(blhBytes, "BLH list");
    const std::vector<std::string> puw = fuzz::WrittenLines(puwBytes, "PUW 1992 list");
    FUZZ_CHECK(blh.size() >= 3 && puw.size() >= 3, "an additional list lacks its heading");
    for (int k = 0; k < 3; ++k) {
        FUZZ_CHECK(blh[static_cast<std::size_t>(k)] == fuzz::kBlhHeading[k],
                   "BLH heading line " + std::to_string(k + 1));
        FUZZ_CHECK(puw[static_cast<std::size_t>(k)] == fuzz::kPuwHeading[k],
                   "PUW 1992 heading line " + std::to_string(k + 1));
    }
    std::size_t r = 0, b = 3, p = 3;
    std::string storage;
    for (const std::string& line : inputLines) {
        const fuzz::ReferenceLineFields read = fuzz::ReferenceFieldsReadingCommas(line, storage);
        if (read.fields.size() < 4) {  // skipped without a trace in the lists
            if (!read.fields.empty()) ++passedOver.skippedLines;  // an empty line holds nothing
            continue;
        }
        FUZZ_CHECK(r < result.size(), "input line [" + Printable(line) + "] has no result line");
        if (read.name.size() > 16) ++passedOver.cutNames;
        const std::string name(read.name.substr(0, 16));
        if (read.commas == fuzz::ReferenceCommas::Unclear) {
            // Never computed: the name and the line naming the comma, nothing else.
            FUZZ_CHECK(result[r++] == fuzz::RightAligned(name, 16) + kUnclearComma,
                       "input line [" + Printable(line) + "] of unclear commas was not refused");
            continue;
        }
        Record record = ExpectedRecord(read.fields);
        record.name = name;  // as written, a comma kept
        const std::optional<Written> point = CheckResultLine(result[r++], record, in, out, decimals);
        if (!point) continue;
        FUZZ_CHECK(b < blh.size() && p < puw.size(), "a record line has no BLH or PUW 1992 line");
        const std::optional<Angles> angles = CheckBlhLine(blh[b++], record, *point, in, out, decimals);
        CheckPuwLine(puw[p++], record, angles, in, out, decimals);
    }
    FUZZ_CHECK(r == result.size(), "the result list has " + std::to_string(result.size() - r) + " extra lines");
    FUZZ_CHECK(b == blh.size() && p == puw.size(), "an additional list has extra lines");
    return passedOver;
}

std::string FindIgnoringCase(const std::vector<std::string>& names, std::string_view wanted) {
    for (const std::string& name : names) {
        if (name.size() != wanted.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < name.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(name[i])) == std::tolower(static_cast<unsigned char>(wanted[i]));
        if (same) return name;
    }
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FloatingPointUnitWatch watch;
    if (size < 2) return 0;
    const int decimals = 3 + data[0] % 3;
    platform::StreamOptions stream;
    stream.threads = (data[0] & 0x10) ? 2 : 1;
    stream.blockLines = (data[1] & 0x80) ? 2048 : 1 + data[1] % 8;
    const bool staleLists = (data[0] & 0x20) != 0;
    const bool staleFlags = (data[0] & 0x40) != 0;
    const std::string content(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::vector<std::string> inputLines = fuzz::ReferenceListLines(content);
    const fuzz::FuzzFolder& folder = fuzz::WorkFolder();

    for (const FrameNames& in : kFrames) {
        for (const FrameNames& out : kFrames) {
            folder.Clear();
            // The input in another letter case; stale lists, in other cases, to be replaced.
            const std::string inputName = (data[1] & 0x40) ? in.inputOtherCase : in.input;
            folder.Put(inputName, content);
            std::set<std::string> expectedNames = {inputName};
            std::string resultName = out.result, blhName = out.blh, puwName = out.puw;
            if (staleLists && in.frame != out.frame) {
                resultName = "xyz_" + std::string(out.result + 4);
                blhName = "BLH_" + std::string(out.blh + 4);
                puwName = "XY92_" + std::string(out.puw + 5);
                for (const std::string& stale : {resultName, blhName, puwName})
                    folder.Put(stale, "stale list\r\nstale list\r\nstale list\r\nstale list\r\n");
            }
            expectedNames.insert({resultName, blhName, puwName});

            etrf::RunSettings settings;
            settings.WorkFolder = folder.path();
            settings.InputFrame = in.frame;
            settings.OutputFrame = out.frame;
            settings.OutputDecimals = decimals;
            settings.AdditionalLists = etrf::kBlhAndPuw1992;
            settings.Stream = stream;
            fuzz::TransformationRecordEvents events;
            const etrf::RunOutcome outcome = fuzz::RunWatched(settings, events, staleFlags);
            FUZZ_CHECK(outcome.status == etrf::Status::Completed && outcome.presence && !outcome.failure,
                       "the run did not complete");
            FUZZ_CHECK(outcome.presence->InputList(in.frame), "the input list was not seen");
            FUZZ_CHECK(outcome.presence->ResultList(out.frame) == (staleLists && in.frame != out.frame),
                       "the presence of the result list before the run");

            const std::vector<std::string> names = folder.Names();
            FUZZ_CHECK(std::set<std::string>(names.begin(), names.end()) == expectedNames,
                       "the folder holds other lists than the run should leave");
            FUZZ_CHECK(folder.Read(inputName) == content, "the input list was changed");
            const PassedOverCount passedOver = CheckRun(
                inputLines, in, out, decimals, *folder.Read(FindIgnoringCase(names, out.result)),
                *folder.Read(FindIgnoringCase(names, out.blh)),
                *folder.Read(FindIgnoringCase(names, out.puw)));
            FUZZ_CHECK(outcome.passedOver.skippedLines == passedOver.skippedLines &&
                           outcome.passedOver.cutNames == passedOver.cutNames,
                       "the run counted " + std::to_string(outcome.passedOver.skippedLines) +
                           " lines skipped and " + std::to_string(outcome.passedOver.cutNames) +
                           " names cut, not " + std::to_string(passedOver.skippedLines) +
                           " and " + std::to_string(passedOver.cutNames));
            CheckRecordEvents(events, inputLines, *folder.Read(FindIgnoringCase(names, out.result)));
        }
    }
    return 0;
}
