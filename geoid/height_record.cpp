#include "geoid/height_record.h"

#include "geodesy/angles.h"
#include "geodesy/arithmetic_error.h"
#include "geodesy/comma_reading.h"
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

std::string RefusedPositionSuffix(HeightTask task, geodesy::PlaneRefusal refusal) {
    std::string text = refusal == geodesy::PlaneRefusal::NoZone
                           ? " *** y nie wskazuje strefy PL-2000 ("
                           : " *** x, y poza obszarem uk\xB3" "adu (";
    text += static_cast<char>('0' + static_cast<int>(task));
    text += ')';
    return text;
}

std::string_view UnclearCommaPrefix() noexcept {
    return "*** przecinek niejasny (dziesi\xEAtny czy separator p\xF3l): ";
}

ParsedRecord HeightRecordReader::Read(std::string_view line) {
    ParsedRecord r;
    r.line = line;
    // Decimal commas read as points; the name keeps the line's bytes, which outlive the copy
    // made for the next line.
    const geodesy::CommaSplit split =
        geodesy::SplitListLineReadingCommas(line, decimalLine_, fields_);
    const std::string_view first = geodesy::FieldInLine(fields_.Field(1), line, decimalLine_);
    if (split.count <= 1 || first == "0") return r;
    r.name = first.substr(0, kNameBytes);
    r.nameCut = first.size() > kNameBytes;
    if (split.use == geodesy::CommaUse::Unclear) {
        r.kind = ParsedRecord::Kind::UnclearComma;
        return r;
    }
    if (position_ != PositionKind::Geodetic) {
        if (!ReadPosition(r)) return r;
        const std::optional<GridCell> cell = LocateGridCell(r.B, r.L);
        r.kind = cell ? ParsedRecord::Kind::Inside : ParsedRecord::Kind::Outside;
        if (cell) r.cell = *cell;
        return r;
    }
    // In this order; the first field that does not convert ends the reading. The forms that
    // do not throw: a conversion error would copy the field, however long it is.
    const bool positionConverted =
        geodesy::TryFieldToInteger(fields_.Field(2), r.degreesB) &&
        geodesy::TryFieldToInteger(fields_.Field(3), r.minutesB) &&
        geodesy::TryFieldToReal(fields_.Field(4), r.secondsB) &&
        geodesy::TryFieldToInteger(fields_.Field(5), r.degreesL) &&
        geodesy::TryFieldToInteger(fields_.Field(6), r.minutesL) &&
        geodesy::TryFieldToReal(fields_.Field(7), r.secondsL);
    const bool converted =
        positionConverted && (!row_.readsHeight || geodesy::TryFieldToReal(fields_.Field(8), r.height));
    try {
        if (positionConverted) {
            r.B = geodesy::DmsToArcSeconds(r.degreesB, r.minutesB, r.secondsB);
            r.L = geodesy::DmsToArcSeconds(r.degreesL, r.minutesL, r.secondsL);
            r.hasPosition = true;
        }
    } catch (const geodesy::ArithmeticError&) {
        r.kind = ParsedRecord::Kind::Bad;
        return r;
    }
    if (!converted) {
        r.kind = ParsedRecord::Kind::Bad;
        return r;
    }
    const std::optional<GridCell> cell = LocateGridCell(r.B, r.L);
    if (!cell) {
        r.kind = ParsedRecord::Kind::Outside;
        return r;
    }
    r.kind = ParsedRecord::Kind::Inside;
    r.cell = *cell;
    return r;
}

// x, y and the height of a plane position into r.B, r.L (seconds of arc) and r.height; false
// with r.kind set when the record ends there (a bad record, a refused position).
bool HeightRecordReader::ReadPosition(ParsedRecord& r) {
    // Echoed as the line holds them: the copy of a line of decimal commas is remade for the
    // next line, the line itself outlives the record.
    r.x = geodesy::FieldInLine(fields_.Field(2), r.line, decimalLine_);
    r.y = geodesy::FieldInLine(fields_.Field(3), r.line, decimalLine_);
    long double x = 0.0L, y = 0.0L;
    const bool positionConverted = r.x.size() <= kMostPlaneFieldBytes &&
                                   r.y.size() <= kMostPlaneFieldBytes &&
                                   geodesy::TryFieldToReal(fields_.Field(2), x) &&
                                   geodesy::TryFieldToReal(fields_.Field(3), y);
    const bool converted = positionConverted &&
        (!row_.readsHeight || geodesy::TryFieldToReal(fields_.Field(4), r.height));
    geodesy::PlaneToGeodeticResult position{geodesy::PlaneRefusal::OutsideDomain, {0.0L, 0.0L}};
    if (positionConverted) {
        try {
            position = geodesy::PlaneToGeodetic(RowOf(position_).plane, x, y);
        } catch (const geodesy::ArithmeticError&) {
            r.kind = ParsedRecord::Kind::Bad;
            return false;
        }
        if (position.refusal == geodesy::PlaneRefusal::None) {
            r.B = position.position.B;
            r.L = position.position.L;
            r.hasPosition = true;
        }
    }
    if (!converted) {
        r.kind = ParsedRecord::Kind::Bad;
        return false;
    }
    if (position.refusal != geodesy::PlaneRefusal::None) {
        r.kind = ParsedRecord::Kind::Refused;
        r.refusal = position.refusal;
        return false;
    }
    return true;
}

HeightRecordProcessor::HeightRecordProcessor(HeightTask task, geodesy::ReferenceFrame frame,
                                             const ModelGrid& grid, HeightDatum datum,
                                             PositionKind position)
    : row_(RowOf(task)),
      position_(position),
      frameLabel_(FrameLabel(frame)),
      normalHeightLabel_(DatumOf(datum).normalHeightLabel),
      frame_(frame),
      grid_(grid),
      reader_(task, position) {}

ParsedRecord HeightRecordProcessor::Parse(std::string_view line) {
    ParsedRecord r = reader_.Read(line);
    if (r.kind == ParsedRecord::Kind::Inside && row_.model == TaskModel::HeightDifference &&
        TouchesNodeWithoutValue(grid_, r.cell)) {
        r.kind = ParsedRecord::Kind::Outside;
    }
    if (r.kind == ParsedRecord::Kind::Inside) PrefetchGridCell(grid_, r.cell);
    return r;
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
                                      std::string_view& repeated,
                                      std::optional<long double>* computed) const {
    repeated = {};
    if (computed) computed->reset();
    switch (r.kind) {
        case ParsedRecord::Kind::Skipped:
            return false;
        case ParsedRecord::Kind::Bad:
            out.append(row_.badRecordPrefix);
            repeated = r.line;
            return true;
        case ParsedRecord::Kind::UnclearComma:
            out.append(UnclearCommaPrefix());
            repeated = r.line;
            return true;
        case ParsedRecord::Kind::Outside:
            out.append(r.name);
            out.append(row_.outsideSuffix);
            return true;
        case ParsedRecord::Kind::Refused:
            out.append(r.name);
            out.append(RefusedPositionSuffix(row_.task, r.refusal));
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
        switch (row_.computed) {
            case HeightComputed::Anomaly: break;
            case HeightComputed::NormalFromEllipsoidal:
            case HeightComputed::Kronstadt86FromEvrf2007: value = r.height - modelValue; break;
            case HeightComputed::EllipsoidalFromNormal:
            case HeightComputed::Evrf2007FromKronstadt86: value = r.height + modelValue; break;
        }

        geodesy::LineText line;
        line.Text(r.name, 16).Char(' ');
        WritePosition(r, line);
        line.Fixed(value, row_.valueWidth, 3).Char(' ');
        if (row_.namesDatum) line.Text(normalHeightLabel_);
        if (row_.datumsText.empty()) {
            line.Text(frameLabel_);
        } else {
            line.Text(row_.datumsText);
        }
        out.append(line.View());
        if (computed) *computed = value;
        return true;
    } catch (const geodesy::ArithmeticError&) {
        // A fault in the frame step of an absurd point: that record's bad-record line.
        out.resize(lineStart);
        out.append(row_.badRecordPrefix);
        repeated = r.line;
        return true;
    }
}

bool HeightRecordProcessor::Process(std::string_view line, std::string& out) {
    return Write(Parse(line), out);
}

}  // namespace geoid
