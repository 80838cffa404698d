#include "geoid/height_record.h"

#include "geodesy/angles.h"
#include "geodesy/arithmetic_error.h"
#include "geodesy/field_conversion.h"
#include "geodesy/line_text.h"
#include "geodesy/number_format.h"
#include "geoid/frame_step.h"

namespace geoid {

namespace {
constexpr std::size_t kNameBytes = 16;
// A plane coordinate's field is echoed as given; a longer one is no coordinate of a list
// and makes a bad record (a line has a fixed room).
constexpr std::size_t kMostPlaneFieldBytes = 32;
// Widths of the echoed x and y (7 digits, a point and 3 decimals).
constexpr int kPlaneFieldWidth = 11;

// Whether a cell of the model of height differences touches a node without a value.
bool TouchesNodeWithoutValue(const ModelGrid& grid, const GridCell& cell) noexcept {
    return grid.At(cell.row, cell.column) == kNoModelValue ||
           grid.At(cell.row + 1, cell.column) == kNoModelValue ||
           grid.At(cell.row + 1, cell.column + 1) == kNoModelValue ||
           grid.At(cell.row, cell.column + 1) == kNoModelValue;
}
}  // namespace

std::string_view BadRecordPrefix(HeightTask task) noexcept {
    return task == HeightTask::Anomaly ? std::string_view("*** B\xB3\xEA" "dny rekord: ")
                                       : std::string_view("*** B\xB3" "edny rekord: ");
}

std::string_view OutsideSuffix(HeightTask task) noexcept {
    static constexpr std::string_view kSuffixes[kHeightTaskCount] = {
        " *** punkt poza obszarem dopuszczalnym (1)", " *** punkt poza obszarem dopuszczalnym (2)",
        " *** punkt poza obszarem dopuszczalnym (3)", " *** punkt poza obszarem dopuszczalnym (4)",
        " *** punkt poza obszarem dopuszczalnym (5)"};
    return kSuffixes[TaskIndex(task)];
}

std::string RefusedPositionSuffix(HeightTask task, geodesy::PlaneRefusal refusal) {
    std::string text = refusal == geodesy::PlaneRefusal::NoZone
                           ? " *** y nie wskazuje strefy PL-2000 ("
                           : " *** x, y poza obszarem uk\xB3" "adu (";
    text += static_cast<char>('0' + static_cast<int>(task));
    text += ')';
    return text;
}

HeightRecordProcessor::HeightRecordProcessor(HeightTask task, geodesy::ReferenceFrame frame,
                                             const ModelGrid& grid, HeightDatum datum,
                                             PositionKind position)
    : task_(task),
      row_(RowOf(task)),
      position_(position),
      frame_(frame),
      frameLabel_(FrameLabel(frame)),
      normalHeightLabel_(NormalHeightLabel(datum)),
      grid_(grid) {}

ParsedRecord HeightRecordProcessor::Parse(std::string_view line) {
    ParsedRecord r;
    r.line = line;
    const int count = geodesy::SplitListLine(line, fields_);
    if (count <= 1 || fields_.Field(1) == "0") return r;
    r.name = fields_.Field(1).substr(0, kNameBytes);
    if (!ParsePosition(r)) return r;
    const std::optional<GridCell> cell = LocateGridCell(r.B, r.L);
    if (!cell || (row_.model == TaskModel::HeightDifference &&
                  TouchesNodeWithoutValue(grid_, *cell))) {
        r.kind = ParsedRecord::Kind::Outside;
        return r;
    }
    r.kind = ParsedRecord::Kind::Inside;
    r.cell = *cell;
    PrefetchGridCell(grid_, r.cell);
    return r;
}

// The position and the height fields into r.B, r.L (seconds of arc) and r.height; false with
// r.kind set when the record ends there (a bad record, a refused plane position).
bool HeightRecordProcessor::ParsePosition(ParsedRecord& r) const {
    const int heightField = 2 + RowOf(position_).fields;
    if (position_ == PositionKind::Geodetic) {
        // In this order; the first field that does not convert ends the reading. The forms
        // that do not throw: a conversion error would copy the field, however long it is.
        const bool converted =
            geodesy::TryFieldToInteger(fields_.Field(2), r.degreesB) &&
            geodesy::TryFieldToInteger(fields_.Field(3), r.minutesB) &&
            geodesy::TryFieldToReal(fields_.Field(4), r.secondsB) &&
            geodesy::TryFieldToInteger(fields_.Field(5), r.degreesL) &&
            geodesy::TryFieldToInteger(fields_.Field(6), r.minutesL) &&
            geodesy::TryFieldToReal(fields_.Field(7), r.secondsL) &&
            (!row_.readsHeight || geodesy::TryFieldToReal(fields_.Field(heightField), r.height));
        if (!converted) {
            r.kind = ParsedRecord::Kind::Bad;
            return false;
        }
        try {
            r.B = geodesy::DmsToArcSeconds(r.degreesB, r.minutesB, r.secondsB);
            r.L = geodesy::DmsToArcSeconds(r.degreesL, r.minutesL, r.secondsL);
        } catch (const geodesy::ArithmeticError&) {
            r.kind = ParsedRecord::Kind::Bad;
            return false;
        }
        return true;
    }
    r.x = fields_.Field(2);
    r.y = fields_.Field(3);
    long double x = 0.0L, y = 0.0L;
    const bool converted =
        r.x.size() <= kMostPlaneFieldBytes && r.y.size() <= kMostPlaneFieldBytes &&
        geodesy::TryFieldToReal(r.x, x) && geodesy::TryFieldToReal(r.y, y) &&
        (!row_.readsHeight || geodesy::TryFieldToReal(fields_.Field(heightField), r.height));
    if (!converted) {
        r.kind = ParsedRecord::Kind::Bad;
        return false;
    }
    geodesy::PlaneToGeodeticResult position;
    try {
        position = geodesy::PlaneToGeodetic(RowOf(position_).plane, x, y);
    } catch (const geodesy::ArithmeticError&) {
        r.kind = ParsedRecord::Kind::Bad;
        return false;
    }
    if (position.refusal != geodesy::PlaneRefusal::None) {
        r.kind = ParsedRecord::Kind::Refused;
        r.refusal = position.refusal;
        return false;
    }
    r.B = position.position.B;
    r.L = position.position.L;
    return true;
}

// Degrees, minutes and seconds, or x and y, are written as read, whatever the frame.
void HeightRecordProcessor::WritePosition(const ParsedRecord& r, geodesy::LineText& line) const {
    if (position_ != PositionKind::Geodetic) {
        line.Text(r.x, kPlaneFieldWidth).Char(' ');
        line.Text(r.y, kPlaneFieldWidth).Char(' ');
        return;
    }
    line.Integer(r.degreesB, 2).Char(' ');
    line.Integer(r.minutesB, 2).Char(' ');
    line.Fixed(r.secondsB, 8, 5).Char(' ');
    line.Integer(r.degreesL, 2).Char(' ');
    line.Integer(r.minutesL, 2).Char(' ');
    line.Fixed(r.secondsL, 8, 5).Char(' ');
}

bool HeightRecordProcessor::Write(const ParsedRecord& record, std::string& out) const {
    std::string_view repeated;
    if (!WriteHead(record, out, repeated)) return false;
    out.append(repeated);
    return true;
}

bool HeightRecordProcessor::WriteHead(const ParsedRecord& r, std::string& out,
                                      std::string_view& repeated) const {
    repeated = {};
    switch (r.kind) {
        case ParsedRecord::Kind::Skipped:
            return false;
        case ParsedRecord::Kind::Bad:
            out.append(BadRecordPrefix(task_));
            repeated = r.line;
            return true;
        case ParsedRecord::Kind::Outside:
            out.append(r.name);
            out.append(OutsideSuffix(task_));
            return true;
        case ParsedRecord::Kind::Refused:
            out.append(r.name);
            out.append(RefusedPositionSuffix(task_, r.refusal));
            return true;
        case ParsedRecord::Kind::Inside:
            break;
    }

    const std::size_t lineStart = out.size();
    try {
        long double modelValue = 0.0L;
        if (row_.model == TaskModel::QuasiGeoid) {
            // The flags are tested once for the frame step; a fault found then is met again
            // with every routine testing, which throws.
            geodesy::ComputeWithOneFaultTest(
                [&] { modelValue = CarryAnomalyIntoFrame(r.B, r.L, InterpolateInCell(grid_, r.cell), frame_); },
                [] {});
        } else {
            // The difference of two models in one frame, at B, L as given: moving B, L
            // between the frames (well under 1 m) changes it by far less than 0.1 mm.
            modelValue = InterpolateInCell(grid_, r.cell);
        }
        // A height read from a list is finite and N is metres: their sum or difference
        // cannot overflow, so no guard is needed here.
        long double value = modelValue;
        if (row_.readsHeight) {
            value = row_.heightSign < 0.0L ? r.height - modelValue : r.height + modelValue;
        }

        geodesy::LineText line;
        line.Text(r.name, 16).Char(' ');
        WritePosition(r, line);
        line.Fixed(value, row_.valueWidth, 3).Char(' ');
        if (task_ == HeightTask::EllipsoidalToNormal) line.Text(normalHeightLabel_);
        line.Text(row_.heightLabel);
        if (row_.writesFrame) line.Text(frameLabel_);
        out.append(line.View());
        return true;
    } catch (const geodesy::ArithmeticError&) {
        // A fault in the frame step of an absurd point: that record's bad-record line.
        out.resize(lineStart);
        out.append(BadRecordPrefix(task_));
        repeated = r.line;
        return true;
    }
}

bool HeightRecordProcessor::Process(std::string_view line, std::string& out) {
    return Write(Parse(line), out);
}

}  // namespace geoid
