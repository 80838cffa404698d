// A whole transformation run on one fuzzed input list of the forms beside X, Y, Z: B, L, H
// ("blh_<frame>"), PUW 1992 x, y ("xy92_<frame>") and PL-2000 x, y ("xy2000_<frame>"), for the
// frames, additional lists and options the input's first bytes choose. Checked line by line
// against the rules and independent formulas: every input line that makes a record gives
// exactly one result line (the defect line, the out-of-area line, the line of a point without
// a height, or X, Y, Z agreeing with the reference's geodetic-to-cartesian), and every point
// one line in each additional list; B, L written come back through the reference's forward
// series to the input's x, y; the run completes (or refuses to write over its input list),
// replaces only the lists it should and leaves no descriptor open.
#include <array>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "etrf/transformation_run.h"
#include "fuzz/field_reading.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_folder.h"
#include "fuzz/reference_geodesy.h"
#include "fuzz/reference_text.h"
#include "fuzz/transformation_events.h"
#include "fuzz/transformation_lines.h"
#include "fuzz/written_lines.h"
#include "platform/run_events.h"

namespace {

using etrf::ListKind;
using etrf::ReferenceFrame;
using fuzz::Printable;

struct FrameNames {
    ReferenceFrame frame;
    const char* year;
    const char* label;
};
constexpr FrameNames kFrames[3] = {
    {ReferenceFrame::Etrf89, "1989", " ETRF-1989 "},
    {ReferenceFrame::Etrf2005, "2005", " ETRF-2005 "},
    {ReferenceFrame::Etrf2000, "2000", " ETRF-2000 "},
};

// The forms read, in the order of the first byte's choice.
enum class Form { Blh, Puw1992, Pl2000 };
struct FormNames {
    Form form;
    ListKind kind;
    const char* prefix;  // of the list's name, before the frame's year
};
constexpr FormNames kForms[3] = {
    {Form::Blh, ListKind::Blh, "blh_"},
    {Form::Puw1992, ListKind::Puw1992, "xy92_"},
    {Form::Pl2000, ListKind::Pl2000, "xy2000_"},
};

// The additional lists a run may be asked for: the choices of the window's second box.
struct Additional {
    bool blh, puw, pl2000;
};
constexpr Additional kAdditional[8] = {
    {false, false, false}, {true, false, false}, {false, true, false}, {true, true, false},
    {false, false, true},  {true, false, true},  {false, true, true},  {true, true, true},
};

constexpr std::string_view kDefect = " *** defekt rekordu danych";
constexpr std::string_view kBlhDefect = " *** defekt rekordu danych ";
// After the name of a point given without a height (Windows-1250 "wysokości").
constexpr std::string_view kHeightMissing = "  *** brak wysoko\x9c" "ci H";
const std::string kUnclearComma = "  *** przecinek niejasny (dziesi\xEAtny czy separator p\xF3l)";
constexpr std::string_view kPuwOutside =
    " * Punkt poza rozszerzonym zakresem PUW1992 (45-60)x(10-30) stopni B i L";
constexpr std::string_view kPl2000Outside =
    " * Punkt poza zakresem PL-2000 (48.5-56)x(13.5-25.5) stopni B i L";
constexpr std::string_view kStale = "stale list\r\nstale list\r\nstale list\r\nstale list\r\n";
constexpr long double kArcSecondsPerRadian = 206264.80624709635515647L;

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

long double Puw1992SeriesError(long double L) {
    return fuzz::ReferenceSeriesError(fuzz::PlaneSystemRef::Puw1992, L);
}

// ---- What a line must give, from the reference readings of its fields ----

struct Expected {
    bool noRecord = false;
    bool unclear = false;
    bool defect = false, outside = false, point = false;  // each allowed outcome
    bool heightMissing = false;
    bool heightEither = false;  // field 8 at the edge of reading: either form is fair
    // The point in the input frame, when the reference knows it: B, L in seconds of arc
    // (L as read), H in metres (0 without one).
    bool known = false;
    long double B = 0, L = 0, H = 0;
    // A plane input: its x, y, when the reference inverse found B, L.
    bool plane = false;
    long double x = 0, y = 0;
    fuzz::ZoneRef zone{};
};

// A point of B, L, H placed on the ellipsoid: farther than 1000000 m from the centre is a
// point, nearer (or beyond the 80-bit range) a defect.
void Place(Expected& e, long double B, long double L, long double H) {
    if (std::fabs(B) > 324000.0L * (1 + 1e-15L)) {
        e.defect = true;
        return;
    }
    if (std::fabs(B) >= 324000.0L * (1 - 1e-15L)) e.defect = true;  // rounding at the pole
    // The radius does not depend on L.
    const fuzz::CartesianRef at = fuzz::ReferenceCartesian(B, 0.0L, H);
    const long double squares = at.X * at.X + at.Z * at.Z;
    if (!std::isfinite(at.X) || !std::isfinite(at.Z) || !std::isfinite(squares)) {
        e.defect = true;
        if (std::isfinite(at.X) && std::isfinite(at.Z)) e.point = true;  // the squares at the edge
        return;
    }
    if (squares > LDBL_MAX / 4) e.defect = true;
    const long double radius = std::sqrt(squares);
    if (radius > 1000000.0L * (1 + 1e-12L)) e.point = true;
    else if (radius >= 1000000.0L * (1 - 1e-12L)) e.point = e.defect = true;
    else e.defect = true;
    // An absurd L (the x87 sine reduces its argument only below 2^63 radians) or H near the
    // end of the range may fail on the way: either is fair.
    if (std::fabs(L) > 1e17L || std::fabs(H) > 1e4000L) e.defect = true;
    e.known = e.point && std::fabs(L) < 1e12L;
    e.B = B;
    e.L = L;
    e.H = H;
}

Expected ExpectBlh(const std::vector<std::string_view>& fields) {
    Expected e;
    if (fields.size() < 7) {
        e.noRecord = true;
        return e;
    }
    std::optional<std::int32_t> whole[4];
    fuzz::FieldReading seconds[2];
    const std::size_t integers[4] = {2, 3, 5, 6};
    for (int k = 0; k < 4; ++k) whole[k] = fuzz::ReferenceInteger(fields[integers[k] - 1]);
    seconds[0] = fuzz::ReadRealField(fields, 4);
    seconds[1] = fuzz::ReadRealField(fields, 7);
    bool either = seconds[0].either || seconds[1].either;
    bool bad = !whole[0] || !whole[1] || !whole[2] || !whole[3] || !seconds[0].good || !seconds[1].good;
    long double angles[2] = {0, 0};
    for (int k = 0; k < 2 && !bad; ++k) {
        const std::optional<long double> arc =
            fuzz::WholeArcSeconds(*whole[2 * k], *whole[2 * k + 1]);
        if (!arc) bad = true;
        else angles[k] = *arc + seconds[k].value;
    }
    if (bad) {
        e.defect = true;
        if (either) e.point = true;  // no value known: only the line's shape is checked
        return e;
    }
    const fuzz::FieldReading height = fuzz::ReadRealField(fields, 8);
    e.heightMissing = !height.good;
    e.heightEither = height.either;
    Place(e, angles[0], angles[1], height.good ? height.value : 0.0L);
    if (either || height.either) {
        e.defect = e.point = true;
        e.known = false;
    }
    return e;
}

// The plane forms: where the reference inverse puts x, y, and whether the system's area
// holds that point (a margin either side of its bounds, where the series may round either
// way, allows both).
Expected ExpectPlane(Form form, const std::vector<std::string_view>& fields) {
    Expected e;
    e.heightMissing = true;
    const char* title = form == Form::Puw1992 ? "x92" : "x2000";
    if (fields.size() < 3 || (fields[0] == "Nr" && fields[1] == title)) {
        e.noRecord = true;
        return e;
    }
    const fuzz::FieldReading x = fuzz::ReadRealField(fields, 2), y = fuzz::ReadRealField(fields, 3);
    if (!x.good || !y.good) {
        e.defect = true;
        e.outside = e.point = x.either || y.either;
        return e;
    }
    if (x.either || y.either) e.defect = e.outside = e.point = true;
    const fuzz::PlanePositionRef position = fuzz::ReferencePlanePosition(
        form == Form::Puw1992 ? fuzz::PlaneSystemRef::Puw1992 : fuzz::PlaneSystemRef::Pl2000, x.value, y.value);
    if (position.zoneEdge) e.defect = e.outside = e.point = true;
    if (position.noZone) {
        e.defect = true;  // y names no zone
        return e;
    }
    if (position.outside) e.outside = true;
    if (position.inside) e.point = true;
    if (!position.at) return e;  // a point got is checked by its reprojection
    e.known = true;
    e.B = position.at->B;
    e.L = position.at->L;
    e.H = 0;
    e.plane = true;
    e.x = x.value;
    e.y = y.value;
    e.zone = position.zone;
    return e;
}

// ---- The lines written ----

struct Run {
    const FormNames& form;
    const FrameNames& in;
    const FrameNames& out;
    int decimals;
    Additional lists;
    bool sameFrame() const { return in.frame == out.frame; }
};

// The longitude's difference in seconds of arc, the way round the circle.
long double LongitudeDifference(long double a, long double b) {
    long double d = std::fmod(std::fabs(a - b), 1296000.0L);
    if (d > 648000.0L) d = 1296000.0L - d;
    return d;
}

// How far another frame moves a point: centimetres in Poland, under 3 m anywhere near the
// Earth (and a few parts in 10^8 of its distance).
long double FrameShift(const Run& run, long double radius) {
    return run.sameFrame() ? 0.0L : 3.0L + radius * 1e-6L;
}

// The result line of a point with a height: X, Y, Z against the reference's.
void CheckXyzLine(const std::string& line, std::string_view name, const Expected& e, const Run& run,
                  const std::string& where) {
    fuzz::LineCursor cursor(line);
    FUZZ_CHECK(cursor.Literal(fuzz::RightAligned(name, 16)) && cursor.Literal(" "), where + ": name");
    const std::array<long double, 3> values =
        fuzz::ReadWrittenXyz(cursor, run.decimals, run.in.label, run.out.label, where);
    if (!e.known) return;
    const fuzz::CartesianRef ref = fuzz::ReferenceCartesian(e.B, e.L, e.H);
    const long double reference[3] = {ref.X, ref.Y, ref.Z};
    const long double largest = std::fmax(std::fabs(ref.X), std::fmax(std::fabs(ref.Y), std::fabs(ref.Z)));
    for (int k = 0; k < 3; ++k) {
        // The written rounding, the reference's own (a few ulps, the sine of a long L).
        long double tolerance = 0.5L * std::pow(10.0L, -run.decimals) + 1e-6L + largest * 1e-15L *
                                (1.0L + std::fabs(e.L) / 1296000.0L) + FrameShift(run, largest);
        if (std::fabs(values[k]) >= 1e35L) tolerance += largest * std::pow(10.0L, -run.decimals);
        FUZZ_CHECK(std::fabs(values[k] - reference[k]) <= tolerance,
                   where + ": coordinate " + std::to_string(k + 1) + " differs from the reference " +
                       std::to_string(static_cast<double>(reference[k])));
    }
}

using Angles = fuzz::WrittenAngles;

// A BLH line: the angles written, or nothing for its defect line.
std::optional<Angles> CheckBlhLine(const std::string& line, std::string_view name, const Expected& e,
                                   const Run& run) {
    const std::string where = "BLH line [" + Printable(line) + "]";
    const std::string aligned = fuzz::RightAligned(name, 16);
    FUZZ_CHECK(line.compare(0, aligned.size(), aligned) == 0, where + ": name");
    if (line == aligned + std::string(kBlhDefect)) {
        FUZZ_CHECK(!e.known || std::fabs(e.H) > 1e30L, where + ": a point near the Earth was not converted");
        return std::nullopt;
    }
    fuzz::LineCursor cursor(std::string_view(line).substr(aligned.size()));
    const Angles angles = fuzz::ReadWrittenBl(cursor, where);
    const long double B = angles.B, L = angles.L;
    std::optional<long double> H;
    // A point without a height: "brak H", right-aligned in H's 9 columns.
    if (cursor.Literal("   brak H")) {
        FUZZ_CHECK(e.heightMissing || e.heightEither, where + ": a point with a height got no H");
    } else {
        FUZZ_CHECK(!e.heightMissing || e.heightEither, where + ": a point without a height got an H");
        const auto heightToken = cursor.Aligned(9);
        FUZZ_CHECK(heightToken, where + ": H not in its columns");
        H = fuzz::WrittenNumber(*heightToken, 4);
        FUZZ_CHECK(H, where + ": H is not a number");
    }
    fuzz::CheckBlhLineEnd(cursor, angles, run.out.label, run.in.label, where);
    // Near the ellipsoid, off the poles, against the point read (B, L to the written
    // millionths of a second and the 5e-5 m at which the inverse stops; H to its tenths of
    // a millimetre).
    if (e.known && std::fabs(e.H) < 100000.0L && std::fabs(e.B) < 89.0L * 3600.0L) {
        const long double shift = FrameShift(run, 6400000.0L);
        // A plane input's B, L are the reference inverse's, with the series' error.
        const long double series = !e.plane ? 0.0L
                                   : run.form.form == Form::Puw1992 ? Puw1992SeriesError(e.L)
                                                                    : 2e-4L;
        const long double angleTolerance = 2e-5L + (shift + 2 * series) / 6300000.0L * kArcSecondsPerRadian;
        const long double cosB = std::cos(e.B / kArcSecondsPerRadian);
        FUZZ_CHECK(std::fabs(B - e.B) <= angleTolerance &&
                       LongitudeDifference(L, e.L) <= angleTolerance / cosB,
                   where + ": B, L differ from the point read");
        if (H) {
            FUZZ_CHECK(std::fabs(*H - e.H) <= 2e-4L + shift, where + ": H differs from the height read");
        }
        if (e.plane && run.sameFrame()) {
            // Back through the reference series to the input's x, y.
            const fuzz::Puw1992Ref back = fuzz::ReferenceGaussKruger(B, L, e.zone);
            const long double rounding = 0.5e-6L / kArcSecondsPerRadian * 6400000.0L;
            FUZZ_CHECK(std::fabs(back.x - e.x) <= series + 2 * rounding && std::fabs(back.y - e.y) <= series + 2 * rounding,
                       where + ": B, L do not come back to x, y of the input");
        }
    }
    return angles;
}

// A line of the PUW 1992 or the PL-2000 list from B, L in the output frame; `angles` the
// BLH list's, when written.
void CheckPlaneLine(const std::string& line, std::string_view name, const Expected& e, const Run& run,
                    bool pl2000, const std::optional<Angles>& angles, bool blhDefect) {
    const std::string where = std::string(pl2000 ? "PL-2000" : "PUW 1992") + " line [" + Printable(line) + "]";
    const std::string aligned = fuzz::RightAligned(name, 16);
    FUZZ_CHECK(line.compare(0, aligned.size(), aligned) == 0, where + ": name");
    if (line == aligned + std::string(kDefect)) {
        FUZZ_CHECK(!angles && (blhDefect || !e.known || std::fabs(e.H) > 1e30L),
                   where + ": a point near the Earth got the defect line");
        return;
    }
    FUZZ_CHECK(!blhDefect, where + ": the BLH list has the defect line");
    // Where the point is: the BLH list's angles, else the reference's, moved by the frames.
    long double B, L, edge;
    // A plane input's B, L from the reference inverse carry its series' error, metres.
    long double inverseError = 0.0L;
    if (angles) {
        B = angles->B;
        L = angles->L;
        edge = 1e-5L;
    } else if (e.known && std::fabs(e.H) < 100000.0L) {
        B = e.B;
        L = std::fmod(e.L, 1296000.0L);
        if (L < 0) L += 1296000.0L;
        if (e.plane) {
            inverseError = fuzz::ReferenceSeriesError(
                run.form.form == Form::Puw1992 ? fuzz::PlaneSystemRef::Puw1992 : fuzz::PlaneSystemRef::Pl2000, e.L);
        }
        edge = 1e-4L + (FrameShift(run, 6400000.0L) + 2 * inverseError) / 30.0L;
    } else {
        return;  // nothing to hold the line against but its shape, checked with the text
    }
    const std::string_view outsideText = pl2000 ? kPl2000Outside : kPuwOutside;
    const long double lowB = pl2000 ? 174600.0L : 162000.0L, highB = pl2000 ? 201600.0L : 216000.0L;
    const long double lowL = pl2000 ? 48600.0L : 36000.0L, highL = pl2000 ? 91800.0L : 108000.0L;
    const bool inside = B >= lowB + edge && B <= highB - edge && L >= lowL + edge && L <= highL - edge;
    const bool outside = B < lowB - edge || B > highB + edge || L < lowL - edge || L > highL + edge;
    if (line == aligned + " " + std::string(outsideText)) {
        FUZZ_CHECK(!inside, where + ": a point inside the range was not projected");
        return;
    }
    FUZZ_CHECK(!outside, where + ": a point outside the range was projected");
    fuzz::LineCursor cursor(std::string_view(line).substr(aligned.size()));
    const fuzz::WrittenPlaneColumns written =
        fuzz::ReadWrittenPlaneColumns(cursor, pl2000, pl2000 ? " xy2000" : " xy92", run.out.label,
                                      run.in.label, run.decimals, where);
    const std::optional<std::int32_t> zone = written.zone;
    fuzz::ZoneRef zoneRef = fuzz::kPuw1992Zone;
    if (pl2000) {
        // Zone 5 west of 16.5 E, 6 up to 19.5 E, 7 up to 22.5 E, 8 east of it.
        const long double degrees = L / 3600.0L;
        const int expectedZone = degrees < 16.5L ? 5 : degrees <= 19.5L ? 6 : degrees <= 22.5L ? 7 : 8;
        const bool nearBoundary = std::fabs(degrees - 16.5L) * 3600.0L < edge ||
                                  std::fabs(degrees - 19.5L) * 3600.0L < edge ||
                                  std::fabs(degrees - 22.5L) * 3600.0L < edge;
        FUZZ_CHECK(*zone == expectedZone || nearBoundary, where + ": the zone is not that of L");
        zoneRef = fuzz::Pl2000ZoneRef(*zone);
    }
    const fuzz::Puw1992Ref ref = fuzz::ReferenceGaussKruger(B, L, zoneRef);
    const long double series = pl2000 ? 2e-4L : Puw1992SeriesError(L);
    // The written angles' rounding, or the frames' shift when the reference's are used.
    const long double position = angles ? 5e-5L : FrameShift(run, 6400000.0L) + 1e-3L + 2 * inverseError;
    const long double rounding = 0.5L * std::pow(10.0L, -run.decimals);
    FUZZ_CHECK(std::fabs(written.x - ref.x) <= series + position + rounding &&
                   std::fabs(written.y - ref.y) <= series + position + rounding,
               where + ": x, y differ from the series");
    FUZZ_CHECK(std::fabs(written.sigma - ref.sigma) < 0.05L,
               where + ": sigma differs from the series");
    // The convergence is written with the opposite sign: negative east of the meridian.
    FUZZ_CHECK(std::fabs(written.gamma + ref.gamma) < 1e-5L + (angles ? 0.0L : 1e-4L),
               where + ": gamma differs from the series");
}

struct ListsWritten {
    std::vector<std::string> result, blh, puw, pl2000;
};

// Every input line against its lines; the cut names counted.
std::uint64_t CheckLines(const std::vector<std::string>& inputLines, const Run& run,
                         const ListsWritten& lists,
                         const fuzz::TransformationRecordEvents& events) {
    std::uint64_t cutNames = 0;
    std::size_t r = 0, b = 3, p = 3, q = 3;
    std::string storage;
    std::vector<platform::RecordOutcome> outcomes;
    for (const std::string& input : inputLines) {
        const fuzz::ReferenceLineFields read = fuzz::ReferenceFieldsReadingCommas(input, storage);
        const Expected e = run.form.form == Form::Blh ? ExpectBlh(read.fields) : ExpectPlane(run.form.form, read.fields);
        if (e.noRecord) continue;
        const std::string where = "input line [" + Printable(input) + "]";
        FUZZ_CHECK(r < lists.result.size(), where + " has no result line");
        const std::string& line = lists.result[r++];
        if (read.name.size() > 16) ++cutNames;
        const std::string_view name = read.name.substr(0, 16);
        const std::string aligned = fuzz::RightAligned(name, 16);
        const std::string lineWhere = "result line [" + Printable(line) + "] for " + where;
        if (read.commas == fuzz::ReferenceCommas::Unclear) {
            FUZZ_CHECK(line == aligned + kUnclearComma, where + " of unclear commas was not refused");
            outcomes.push_back(platform::RecordOutcome::BadRecord);
            continue;
        }
        if (line == aligned + " " + std::string(kDefect)) {
            FUZZ_CHECK(e.defect, lineWhere + ": a good record got the defect line");
            outcomes.push_back(platform::RecordOutcome::BadRecord);
            continue;
        }
        const std::string_view outsideText = run.form.form == Form::Pl2000 ? kPl2000Outside : kPuwOutside;
        if (run.form.form != Form::Blh && line == aligned + " " + std::string(outsideText)) {
            FUZZ_CHECK(e.outside, lineWhere + ": a point inside the system's area was called outside");
            outcomes.push_back(platform::RecordOutcome::Outside);
            continue;
        }
        FUZZ_CHECK(e.point, lineWhere + ": a record that is no point got a point's line");
        if (line == aligned + std::string(kHeightMissing)) {
            FUZZ_CHECK(e.heightMissing || e.heightEither, lineWhere + ": a point with a height got no X, Y, Z");
        } else {
            FUZZ_CHECK(!e.heightMissing || e.heightEither, lineWhere + ": a point without a height got X, Y, Z");
            CheckXyzLine(line, name, e, run, lineWhere);
        }
        outcomes.push_back(platform::RecordOutcome::Computed);
        std::optional<Angles> angles;
        bool blhDefect = false;
        if (run.lists.blh) {
            FUZZ_CHECK(b < lists.blh.size(), where + " has no BLH line");
            angles = CheckBlhLine(lists.blh[b], name, e, run);
            blhDefect = !angles;
            ++b;
        }
        if (run.lists.puw) {
            FUZZ_CHECK(p < lists.puw.size(), where + " has no PUW 1992 line");
            CheckPlaneLine(lists.puw[p++], name, e, run, false, angles, blhDefect);
        }
        if (run.lists.pl2000) {
            FUZZ_CHECK(q < lists.pl2000.size(), where + " has no PL-2000 line");
            CheckPlaneLine(lists.pl2000[q++], name, e, run, true, angles, blhDefect);
        }
    }
    FUZZ_CHECK(r == lists.result.size(), "the result list has extra lines");
    FUZZ_CHECK(b == lists.blh.size() || !run.lists.blh, "the BLH list has extra lines");
    FUZZ_CHECK(p == lists.puw.size() || !run.lists.puw, "the PUW 1992 list has extra lines");
    FUZZ_CHECK(q == lists.pl2000.size() || !run.lists.pl2000, "the PL-2000 list has extra lines");
    FUZZ_CHECK(events.outcomes == outcomes, "the outcomes told are not what the result lines say");
    return cutNames;
}

std::vector<std::string> ListWithHeading(const std::optional<std::string>& bytes, const std::string_view (&heading)[3],
                                         std::string_view list) {
    FUZZ_CHECK(bytes, std::string(list) + " was not written");
    std::vector<std::string> lines = fuzz::WrittenLines(*bytes, list);
    FUZZ_CHECK(lines.size() >= 3, std::string(list) + " lacks its heading");
    for (std::size_t k = 0; k < 3; ++k)
        FUZZ_CHECK(lines[k] == heading[k], std::string(list) + ": heading line " + std::to_string(k + 1));
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FloatingPointUnitWatch watch;
    if (size < 3) return 0;
    const int formIndex = (data[0] & 0x0f) % 3;
    const FormNames& form = kForms[formIndex];
    const bool twoThreads = (data[0] & 0x10) != 0;
    const bool staleLists = (data[0] & 0x20) != 0;
    const bool staleFlags = (data[0] & 0x40) != 0;
    const bool otherCase = (data[0] & 0x80) != 0;
    const FrameNames& in = kFrames[data[1] % 3];
    const FrameNames& out = kFrames[(data[1] / 3) % 3];
    const int decimals = 3 + (data[1] / 9) % 3;
    const int choice = data[2] % 8;
    const Additional lists = kAdditional[choice];
    platform::StreamOptions stream;
    stream.threads = twoThreads ? 2 : 1;
    stream.blockLines = (data[2] & 0x80) ? 2048 : 1 + (data[2] >> 3) % 8;
    const std::string content(reinterpret_cast<const char*>(data + 3), size - 3);
    const std::vector<std::string> inputLines = fuzz::ReferenceListLines(content);
    const Run run{form, in, out, decimals, lists};

    const fuzz::FuzzFolder& folder = fuzz::WorkFolder();
    folder.Clear();
    const std::string inputName = std::string(form.prefix) + in.year;
    const std::string storedInput = otherCase ? Upper(inputName) : inputName;
    folder.Put(storedInput, content);
    // The lists the run may write, and which it is asked for.
    struct OutputList {
        std::string name;
        bool chosen;
    };
    const OutputList outputs[4] = {{std::string("XYZ_") + out.year + ".1", true},
                                   {std::string("blh_") + out.year, lists.blh},
                                   {std::string("xy92_") + out.year, lists.puw},
                                   {std::string("xy2000_") + out.year, lists.pl2000}};
    // Stale lists in other letter cases, to be replaced when chosen and left alone when not;
    // never one of the input's name.
    std::map<std::string, std::string> expected = {{storedInput, content}};
    std::string stored[4];
    for (int k = 0; k < 4; ++k) {
        stored[k] = outputs[k].name;
        if (staleLists && !SameIgnoringCase(outputs[k].name, inputName)) {
            stored[k] = k == 0 ? "xyz_" + std::string(out.year) + ".1" : Upper(outputs[k].name);
            folder.Put(stored[k], kStale);
            expected[stored[k]] = std::string(kStale);
        }
    }
    const bool ownListAsked = in.frame == out.frame && outputs[formIndex + 1].chosen;

    etrf::RunSettings settings;
    settings.WorkFolder = folder.path();
    settings.InputFrame = in.frame;
    settings.OutputFrame = out.frame;
    settings.OutputDecimals = decimals;
    settings.InputForm = form.kind;
    settings.AdditionalLists = {};
    if (lists.blh) settings.AdditionalLists = settings.AdditionalLists.With(ListKind::Blh);
    if (lists.puw) settings.AdditionalLists = settings.AdditionalLists.With(ListKind::Puw1992);
    if (lists.pl2000) settings.AdditionalLists = settings.AdditionalLists.With(ListKind::Pl2000);
    settings.Stream = stream;
    fuzz::TransformationRecordEvents events;
    const etrf::RunOutcome outcome = fuzz::RunWatched(settings, events, staleFlags);

    const std::vector<std::string> names = folder.Names();
    if (ownListAsked) {
        // Its own form's additional list in its own frame would be the input list itself.
        FUZZ_CHECK(outcome.status == etrf::Status::InputListAsResult, "a run asked to write over its input list");
        std::map<std::string, std::string> after;
        for (const std::string& name : names) after[name] = *folder.Read(name);
        FUZZ_CHECK(after == expected, "a refused run changed the folder");
        return 0;
    }
    FUZZ_CHECK(outcome.status == etrf::Status::Completed && outcome.presence && !outcome.failure,
               "the run did not complete");
    // The flags tell the XYZ lists (the window's panels), of which the folder holds none, and
    // the result lists as they were before the run.
    for (const FrameNames& frame : kFrames) {
        FUZZ_CHECK(!outcome.presence->InputList(frame.frame), "an XYZ list seen that is not there");
        FUZZ_CHECK(outcome.presence->ResultList(frame.frame) == (staleLists && frame.frame == out.frame),
                   "the presence of the result lists before the run");
    }
    FUZZ_CHECK(folder.Read(storedInput) == content, "the input list was changed");
    for (int k = 0; k < 4; ++k) {
        if (outputs[k].chosen) expected[stored[k]] = "";  // replaced: its lines are checked below
    }
    FUZZ_CHECK(names.size() == expected.size(), "the folder holds other lists than the run should leave");
    for (const std::string& name : names) {
        const auto entry = expected.find(name);
        FUZZ_CHECK(entry != expected.end(), "the run created " + Printable(name));
        if (!entry->second.empty()) {
            FUZZ_CHECK(folder.Read(name) == entry->second, "the run changed " + Printable(name) + ", not asked for");
        }
    }

    ListsWritten written;
    written.result = fuzz::WrittenLines(*folder.Read(stored[0]), "result list");
    if (lists.blh)
        written.blh = ListWithHeading(folder.Read(stored[1]), fuzz::kBlhHeading, "BLH list");
    if (lists.puw)
        written.puw = ListWithHeading(folder.Read(stored[2]), fuzz::kPuwHeading, "PUW 1992 list");
    if (lists.pl2000)
        written.pl2000 =
            ListWithHeading(folder.Read(stored[3]), fuzz::kPl2000Heading, "PL-2000 list");
    const std::uint64_t cutNames = CheckLines(inputLines, run, written, events);
    // A form's headings and short lines are no records and are not counted as skipped.
    FUZZ_CHECK(outcome.passedOver.skippedLines == 0 && outcome.passedOver.cutNames == cutNames,
               "the run counted " + std::to_string(outcome.passedOver.skippedLines) + " lines skipped and " +
                   std::to_string(outcome.passedOver.cutNames) + " names cut, not 0 and " +
                   std::to_string(cutNames));
    return 0;
}
