#pragma once
// quasimod_2008R's one reading of an input line (HeightRecordReader: the run, the map and the
// fuzz targets all read a record here), and the line its result list receives.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "geodesy/line_text.h"
#include "geodesy/list_fields.h"
#include "geodesy/reference_frame.h"
#include "geoid/height_anomaly.h"
#include "geoid/height_datum.h"
#include "geoid/height_task.h"
#include "geoid/model_grid.h"
#include "geoid/position_kind.h"

namespace geoid {

// A line read and converted, waiting for its anomaly.
struct ParsedRecord {
    // Refused: a plane position that gives no B, L (refusal says why). UnclearComma: commas
    // that cannot be read, nothing converted.
    enum class Kind { Skipped, Bad, UnclearComma, Outside, Refused, Inside };
    Kind kind = Kind::Skipped;
    std::string_view line;  // the whole input line (a bad record repeats it)
    std::string_view name;  // its first 16 bytes of field 1
    bool nameCut = false;   // field 1 is longer: a line that writes the name writes it cut
    std::int32_t degreesB = 0, minutesB = 0, degreesL = 0, minutesL = 0;
    long double secondsB = 0, secondsL = 0;
    std::string_view x, y;  // the plane kinds: the fields as read, echoed as given
    geodesy::PlaneRefusal refusal = geodesy::PlaneRefusal::None;  // Refused only
    long double height = 0;    // tasks that read a height
    long double B = 0, L = 0;  // seconds of arc; for Bad only when hasPosition
    bool hasPosition = false;  // B, L converted (a bad record whose height did not)
    GridCell cell{};           // Inside only
};

// Fields: 1 name (first 16 bytes used), 2-4 B (deg, min: integers; sec: real),
// 5-7 L likewise, 8 H in metres (tasks that read a height). Later fields are ignored.
// With a plane position kind: 2 x, 3 y (metres, reals, at most 32 bytes each), 4 H. Commas
// read by the decimal-comma rule (geodesy/comma_reading.h); the name keeps the bytes it was
// written with. One reader per thread: it owns the LineFields it reuses for every line.
class HeightRecordReader {
public:
    explicit HeightRecordReader(HeightTask task, PositionKind position = PositionKind::Geodetic)
        : row_(RowOf(task)), position_(position) {}

    // Skipped: fewer than two fields, or first field "0". UnclearComma: commas that cannot
    // be read, nothing converted. Bad: a field that does not convert, or degrees whose
    // seconds of arc overflow 32 bits. Refused: x, y that give no B, L (a y naming no PL-2000
    // zone, a point outside the system's area). Outside: B, L outside the model's area.
    // `line` must outlive the record.
    ParsedRecord Read(std::string_view line);

private:
    bool ReadPosition(ParsedRecord& r);

    const HeightTaskRow& row_;
    PositionKind position_;
    geodesy::LineFields fields_;
    std::string decimalLine_;  // a line of decimal commas read with points
};

// Text after the name in the line of a plane position that gives no B, L, in Windows-1250:
// " *** y nie wskazuje strefy PL-2000 (k)" or " *** x, y poza obszarem układu (k)".
std::string RefusedPositionSuffix(HeightTask task, geodesy::PlaneRefusal refusal);

// Prefix of the line of a record whose commas cannot be read (geodesy/comma_reading.h), in
// Windows-1250: "*** przecinek niejasny (dziesiętny czy separator pól): ", the input line
// after it, in every task.
std::string_view UnclearCommaPrefix() noexcept;

class HeightRecordProcessor {
public:
    // Tasks that use the model of height differences take `grid` to be that model: a cell
    // that touches a node without a value is outside.
    HeightRecordProcessor(HeightTask task, geodesy::ReferenceFrame frame, const ModelGrid& grid,
                          HeightDatum datum, PositionKind position = PositionKind::Geodetic);

    // Appends the result line for `line` (Windows-1250 bytes, no line end) to `out`, without
    // a line end, and returns true; returns false, appending nothing, for a line that is
    // skipped. A bad record gives the bad-record line; a point outside the model the outside
    // line; a refused plane position its own line; an arithmetic fault in the frame step the
    // bad-record line.
    bool Process(std::string_view line, std::string& out);

    // Process in two steps, so that a caller can parse a few lines ahead while the grid
    // cells they need come into the cache. `line` must outlive the record.
    ParsedRecord Parse(std::string_view line);
    bool Write(const ParsedRecord& record, std::string& out) const;
    // Write without the input line that a bad-record line repeats: `repeated` is set to the
    // bytes that follow the text appended to `out` in the result line (the record's whole
    // input line), or left empty. A long line is then never copied into `out`. `computed`,
    // when given, is set to the value written (metres), or to nothing for a line without one.
    bool WriteHead(const ParsedRecord& record, std::string& out, std::string_view& repeated,
                   std::optional<long double>* computed = nullptr) const;

private:
    void WritePosition(const ParsedRecord& r, geodesy::LineText& line) const;

    const HeightTaskRow& row_;
    PositionKind position_;
    std::string_view frameLabel_;
    std::string_view normalHeightLabel_;
    geodesy::ReferenceFrame frame_;
    const ModelGrid& grid_;
    HeightRecordReader reader_;
};

}  // namespace geoid
