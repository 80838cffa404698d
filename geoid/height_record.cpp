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
}  // namespace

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

HeightRecordProcessor::HeightRecordProcessor(HeightTask task, geodesy::ReferenceFrame frame,
                                             const ModelGrid& grid, HeightDatum datum)
    : row_(RowOf(task)),
      frameLabel_(FrameLabel(frame)),
      normalHeightLabel_(DatumOf(datum).normalHeightLabel),
      frame_(frame),
      grid_(grid),
      reader_(task) {}

ParsedRecord HeightRecordProcessor::Parse(std::string_view line) {
    ParsedRecord r = reader_.Read(line);
    if (r.kind == ParsedRecord::Kind::Inside) PrefetchGridCell(grid_, r.cell);
    return r;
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
        case ParsedRecord::Kind::Inside:
            break;
    }

    const std::size_t lineStart = out.size();
    try {
        // The flags are tested once for the frame step; a fault found then is met again
        // with every routine testing, which throws.
        long double anomaly = 0.0L;
        geodesy::ComputeWithOneFaultTest(
            [&] { anomaly = CarryAnomalyIntoFrame(r.B, r.L, InterpolateInCell(grid_, r.cell), frame_); },
            [] {});
        // A height read from a list is finite and N is metres: their sum or difference
        // cannot overflow, so no guard is needed here.
        long double value = anomaly;
        if (row_.computed == HeightComputed::NormalFromEllipsoidal) value = r.height - anomaly;
        if (row_.computed == HeightComputed::EllipsoidalFromNormal) value = r.height + anomaly;

        // Degrees, minutes and seconds are written as read, whatever the frame.
        geodesy::LineText line;
        line.Text(r.name, 16).Char(' ');
        line.Integer(r.degreesB, 2).Char(' ');
        line.Integer(r.minutesB, 2).Char(' ');
        line.Fixed(r.secondsB, 8, 5).Char(' ');
        line.Integer(r.degreesL, 2).Char(' ');
        line.Integer(r.minutesL, 2).Char(' ');
        line.Fixed(r.secondsL, 8, 5).Char(' ');
        line.Fixed(value, row_.valueWidth, 3).Char(' ');
        if (row_.namesDatum) line.Text(normalHeightLabel_);
        line.Text(frameLabel_);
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
