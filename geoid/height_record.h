#pragma once
// One input line of a height task turned into the line its result list receives.
#include <cstdint>
#include <string>
#include <string_view>

#include "geodesy/list_fields.h"
#include "geodesy/reference_frame.h"
#include "geoid/height_anomaly.h"
#include "geoid/height_datum.h"
#include "geoid/height_task.h"
#include "geoid/model_grid.h"

namespace geoid {

// A line read and converted, waiting for its anomaly.
struct ParsedRecord {
    enum class Kind { Skipped, Bad, UnclearComma, Outside, Inside };
    Kind kind = Kind::Skipped;
    std::string_view line;  // the whole input line (a bad record repeats it)
    std::string_view name;  // its first 16 bytes of field 1
    bool nameCut = false;   // field 1 is longer: a line that writes the name writes it cut
    std::int32_t degreesB = 0, minutesB = 0, degreesL = 0, minutesL = 0;
    long double secondsB = 0, secondsL = 0;
    long double height = 0;  // tasks 2 and 3
    long double B = 0, L = 0;  // seconds of arc
    GridCell cell{};           // Inside only
};

// Fields: 1 name (first 16 bytes used), 2-4 B (deg, min: integers; sec: real),
// 5-7 L likewise, 8 H in metres (tasks 2 and 3). Later fields are ignored.
// One processor per thread: it owns the LineFields it reuses for every line.
class HeightRecordProcessor {
public:
    HeightRecordProcessor(HeightTask task, geodesy::ReferenceFrame frame, const ModelGrid& grid,
                          HeightDatum datum = HeightDatum::Kronstadt86);

    // Appends the result line for `line` (Windows-1250 bytes, no line end) to `out`, without
    // a line end, and returns true; returns false, appending nothing, for a line that is
    // skipped (fewer than two fields, or first field "0"). A field that does not convert and
    // an arithmetic fault (such as degrees whose seconds of arc overflow 32 bits) give the
    // bad-record line; a point outside the model gives the outside line.
    bool Process(std::string_view line, std::string& out);

    // Process in two steps, so that a caller can parse a few lines ahead while the grid
    // cells they need come into the cache. `line` must outlive the record.
    ParsedRecord Parse(std::string_view line);
    bool Write(const ParsedRecord& record, std::string& out) const;
    // Write without the input line that a bad-record line repeats: `repeated` is set to the
    // bytes that follow the text appended to `out` in the result line (the record's whole
    // input line), or left empty. A long line is then never copied into `out`.
    bool WriteHead(const ParsedRecord& record, std::string& out, std::string_view& repeated) const;

private:
    HeightTask task_;
    geodesy::ReferenceFrame frame_;
    std::string_view frameLabel_;
    std::string_view normalHeightLabel_;
    const ModelGrid& grid_;
    geodesy::LineFields fields_;
    std::string decimalLine_;  // a line of decimal commas read with points
};

// Prefix of a bad-record line, in Windows-1250: "*** Błędny rekord: " in task 1,
// "*** Błedny rekord: " (plain e) in tasks 2 and 3.
std::string_view BadRecordPrefix(HeightTask task) noexcept;

// Prefix of the line of a record whose commas cannot be read (geodesy/comma_reading.h), in
// Windows-1250: "*** przecinek niejasny (dziesiętny czy separator pól): ", the input line
// after it.
std::string_view UnclearCommaPrefix() noexcept;

// Text after the name in an outside line: " *** punkt poza obszarem dopuszczalnym (k)".
std::string_view OutsideSuffix(HeightTask task) noexcept;

}  // namespace geoid
