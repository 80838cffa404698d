#include "geoid/height_record.h"

#include <cstdint>

#include "geodesy/angles.h"
#include "geodesy/arithmetic_error.h"  // ArithmeticError from the core
#include "geodesy/field_conversion.h"
#include "geodesy/number_format.h"
#include "geoid/frame_step.h"
#include "geoid/height_anomaly.h"

namespace geoid {

namespace {

constexpr std::size_t kNameBytes = 16;

struct RecordFields {
    std::int32_t degreesB, minutesB;
    long double secondsB;
    std::int32_t degreesL, minutesL;
    long double secondsL;
    long double height;  // tasks 2 and 3
};

// Fields 2..7 (and 8) in order; the first that does not convert throws ConversionError.
RecordFields ReadRecordFields(const geodesy::LineFields& fields, bool withHeight) {
    RecordFields r{};
    r.degreesB = geodesy::FieldToInteger(fields.Field(2));
    r.minutesB = geodesy::FieldToInteger(fields.Field(3));
    r.secondsB = geodesy::FieldToReal(fields.Field(4));
    r.degreesL = geodesy::FieldToInteger(fields.Field(5));
    r.minutesL = geodesy::FieldToInteger(fields.Field(6));
    r.secondsL = geodesy::FieldToReal(fields.Field(7));
    if (withHeight) r.height = geodesy::FieldToReal(fields.Field(8));
    return r;
}

}  // namespace

std::string_view BadRecordPrefix(HeightTask task) noexcept {
    return task == HeightTask::Anomaly ? std::string_view("*** B\xB3\xEA" "dny rekord: ")
                                       : std::string_view("*** B\xB3" "edny rekord: ");
}

std::string_view OutsideSuffix(HeightTask task) noexcept {
    switch (task) {
        case HeightTask::Anomaly: return " *** punkt poza obszarem dopuszczalnym (1)";
        case HeightTask::EllipsoidalToNormal: return " *** punkt poza obszarem dopuszczalnym (2)";
        case HeightTask::NormalToEllipsoidal: return " *** punkt poza obszarem dopuszczalnym (3)";
    }
    return {};
}

HeightRecordProcessor::HeightRecordProcessor(HeightTask task, geodesy::ReferenceFrame frame,
                                             const ModelGrid& grid)
    : task_(task), frame_(frame), frameLabel_(FrameLabel(frame)), grid_(grid) {}

bool HeightRecordProcessor::Process(std::string_view line, std::string& out) {
    const int count = geodesy::SplitListLine(line, fields_);
    if (count <= 1 || fields_.Field(1) == "0") return false;
    const std::string_view name = fields_.Field(1).substr(0, kNameBytes);

    const std::size_t lineStart = out.size();
    try {
        const RecordFields r = ReadRecordFields(fields_, task_ != HeightTask::Anomaly);
        const long double B = geodesy::DmsToArcSeconds(r.degreesB, r.minutesB, r.secondsB);
        const long double L = geodesy::DmsToArcSeconds(r.degreesL, r.minutesL, r.secondsL);

        const HeightAnomaly modelAnomaly = InterpolateHeightAnomaly(grid_, B, L);
        if (!modelAnomaly) {
            out.append(name);
            out.append(OutsideSuffix(task_));
            return true;
        }
        const long double anomaly = CarryAnomalyIntoFrame(B, L, *modelAnomaly, frame_);

        // A height read from a list is finite and N is metres: their sum or difference
        // cannot overflow, so no guard is needed here.
        long double value = anomaly;
        if (task_ == HeightTask::EllipsoidalToNormal) value = r.height - anomaly;
        if (task_ == HeightTask::NormalToEllipsoidal) value = r.height + anomaly;

        // Degrees, minutes and seconds are written as read, whatever the frame.
        geodesy::FormatText(name, 16, out);
        out += ' ';
        geodesy::FormatInteger(r.degreesB, 2, out);
        out += ' ';
        geodesy::FormatInteger(r.minutesB, 2, out);
        out += ' ';
        geodesy::FormatFixed(r.secondsB, 8, 5, out);
        out += ' ';
        geodesy::FormatInteger(r.degreesL, 2, out);
        out += ' ';
        geodesy::FormatInteger(r.minutesL, 2, out);
        out += ' ';
        geodesy::FormatFixed(r.secondsL, 8, 5, out);
        out += ' ';
        if (task_ == HeightTask::Anomaly) {
            geodesy::FormatFixed(value, 7, 3, out);
        } else {
            geodesy::FormatFixed(value, 8, 3, out);
        }
        out += ' ';
        if (task_ == HeightTask::EllipsoidalToNormal) out += " KRONSTADT-86 z ";
        out += frameLabel_;
        return true;
    } catch (const geodesy::ConversionError&) {
    } catch (const geodesy::ArithmeticError&) {
    }
    out.resize(lineStart);
    out.append(BadRecordPrefix(task_));
    out.append(line);
    return true;
}

}  // namespace geoid
