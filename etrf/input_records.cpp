#include "etrf/input_records.h"

#include <cstdint>
#include <string>

#include "geodesy/angles.h"
#include "geodesy/arithmetic_error.h"
#include "geodesy/comma_reading.h"
#include "geodesy/field_conversion.h"
#include "geodesy/grs80.h"
#include "geodesy/plane_position.h"

namespace etrf {

namespace {

constexpr std::size_t kNameBytes = 16;
// |B| beyond a quarter circle names no point, seconds of arc.
constexpr long double kPoleArcSeconds = 324000.0L;
// The out-of-area texts of the two planes, as their additional lists write them.
constexpr std::string_view kPuw1992Outside =
    " * Punkt poza rozszerzonym zakresem PUW1992 (45-60)x(10-30) stopni B i L";
constexpr std::string_view kPl2000Outside =
    " * Punkt poza zakresem PL-2000 (48.5-56)x(13.5-25.5) stopni B i L";

// A line split by the decimal-comma rule (geodesy/comma_reading.h); a line of decimal commas
// is read from a copy, this thread's.
struct SplitLine {
    std::string_view line;
    std::string_view decimalLine;
    geodesy::CommaSplit split;
};

SplitLine Split(std::string_view line, geodesy::LineFields& fields) {
    thread_local std::string decimalLine;
    const geodesy::CommaSplit split =
        geodesy::SplitListLineReadingCommas(line, decimalLine, fields);
    return {line, decimalLine, split};
}

// The record of the line with its name as written; a line of unclear commas is never read
// further.
XyzRecord Named(const geodesy::LineFields& fields, const SplitLine& read, XyzRecord::Kind kind) {
    XyzRecord record;
    record.kind = read.split.use == geodesy::CommaUse::Unclear ? XyzRecord::Kind::UnclearComma
                                                                : kind;
    const std::string_view name = geodesy::FieldInLine(fields.Field(1), read.line, read.decimalLine);
    record.name = name.substr(0, kNameBytes);
    record.nameCut = name.size() > kNameBytes;
    return record;
}

// Degrees and minutes as integers, seconds as a real: fields first .. first + 2.
bool ReadDms(const geodesy::LineFields& fields, int first, long double& arcSeconds) {
    std::int32_t degrees = 0, minutes = 0;
    long double seconds = 0.0L;
    if (!geodesy::TryFieldToInteger(fields.Field(first), degrees) ||
        !geodesy::TryFieldToInteger(fields.Field(first + 1), minutes) ||
        !geodesy::TryFieldToReal(fields.Field(first + 2), seconds)) {
        return false;
    }
    arcSeconds = geodesy::DmsToArcSeconds(degrees, minutes, seconds);
    return true;
}

// The point of B, L (seconds of arc) and H (metres) in X, Y, Z; a position no point of the
// Earth can have is a defect.
void PlaceOnEllipsoid(long double B, long double L, long double H, XyzRecord& record) {
    if (!(B >= -kPoleArcSeconds && B <= kPoleArcSeconds)) return;
    const geodesy::Cartesian point = geodesy::GeodeticToCartesian(B, L, H);
    if (!PlausibleGeocentricDistance(point.X, point.Y, point.Z)) return;
    record.xyz = point;
    record.kind = XyzRecord::Kind::Point;
}

}  // namespace

// The BLH list's headings have fewer than seven fields.

XyzRecord ReadBlhRecord(std::string_view line, geodesy::LineFields& fields) {
    const SplitLine read = Split(line, fields);
    if (read.split.count < 7) return {};
    XyzRecord record = Named(fields, read, XyzRecord::Kind::Defect);
    if (record.kind == XyzRecord::Kind::UnclearComma) return record;
    try {
        long double B = 0.0L, L = 0.0L, H = 0.0L;
        if (!ReadDms(fields, 2, B) || !ReadDms(fields, 5, L)) return record;
        record.heightMissing = !geodesy::TryFieldToReal(fields.Field(8), H);
        if (record.heightMissing) H = 0.0L;
        PlaceOnEllipsoid(B, L, H, record);
    } catch (const geodesy::ArithmeticError&) {
        record.kind = XyzRecord::Kind::Defect;  // degrees beyond 32 bits, an overflow
    }
    return record;
}

namespace {

// name x y [what follows]: a plane list's line, without a height. Its column titles
// ("Nr x92 y92 ..."; "Nr x2000 y2000 ...") are skipped, its rules have one field.
XyzRecord ReadPlane(std::string_view line, geodesy::LineFields& fields,
                    geodesy::PlaneSystem system, std::string_view xTitle,
                    std::string_view outsideText) {
    const SplitLine read = Split(line, fields);
    if (read.split.count < 3) return {};
    if (fields.Field(1) == "Nr" && fields.Field(2) == xTitle) return {};
    XyzRecord record = Named(fields, read, XyzRecord::Kind::Defect);
    record.heightMissing = true;
    if (record.kind == XyzRecord::Kind::UnclearComma) return record;
    try {
        long double x = 0.0L, y = 0.0L;  // metres
        if (!geodesy::TryFieldToReal(fields.Field(2), x) ||
            !geodesy::TryFieldToReal(fields.Field(3), y)) {
            return record;
        }
        const geodesy::PlaneToGeodeticResult result = geodesy::PlaneToGeodetic(system, x, y);
        if (result.refusal == geodesy::PlaneRefusal::OutsideDomain) {
            record.kind = XyzRecord::Kind::Outside;
            record.outsideText = outsideText;
        } else if (result.refusal == geodesy::PlaneRefusal::None) {
            PlaceOnEllipsoid(result.position.B, result.position.L, 0.0L, record);
        }
    } catch (const geodesy::ArithmeticError&) {
        record.kind = XyzRecord::Kind::Defect;
    }
    return record;
}

}  // namespace

XyzRecord ReadPuw1992Record(std::string_view line, geodesy::LineFields& fields) {
    return ReadPlane(line, fields, geodesy::PlaneSystem::Puw1992, "x92", kPuw1992Outside);
}
XyzRecord ReadPl2000Record(std::string_view line, geodesy::LineFields& fields) {
    return ReadPlane(line, fields, geodesy::PlaneSystem::Pl2000, "x2000", kPl2000Outside);
}


}  // namespace etrf

