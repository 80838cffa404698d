#include "etrf/xyz_record.h"

#include <cmath>
#include <string>

#include "geodesy/arithmetic_error.h"
#include "geodesy/comma_reading.h"
#include "geodesy/field_conversion.h"

namespace etrf {

namespace {
constexpr std::size_t kNameBytes = 16;
// A real point of the Earth lies farther than this from the geocentre, metres.
constexpr long double kMinimumRadius = 1000000.0L;
}  // namespace

bool PlausibleGeocentricDistance(long double X, long double Y, long double Z) {
    try {
        geodesy::FloatingPointGuard guard;
        const long double radius = std::sqrt(X * X + Y * Y + Z * Z);
        guard.Check("plausibility test");
        return radius > kMinimumRadius;
    } catch (const geodesy::ArithmeticError&) {
        return false;  // a square beyond the 80-bit range: no real list holds such a point
    }
}

XyzRecord ReadXyzRecord(std::string_view line, geodesy::LineFields& fields) {
    XyzRecord record;
    // A line of decimal commas is split from a copy read with points: this thread's.
    thread_local std::string decimalLine;
    const geodesy::CommaSplit split =
        geodesy::SplitListLineReadingCommas(line, decimalLine, fields);
    if (split.count < 4) {
        // Told after the run: a line that held something. An empty line (or one of separators
        // only) holds nothing to lose, as a blank line at the end of a typed list.
        record.skippedLine = split.count > 0;
        return record;
    }
    const std::string_view wholeName = geodesy::FieldInLine(fields.Field(1), line, decimalLine);
    record.name = wholeName.substr(0, kNameBytes);
    record.nameCut = wholeName.size() > kNameBytes;
    if (split.use == geodesy::CommaUse::Unclear) {
        record.kind = XyzRecord::Kind::UnclearComma;
        return record;
    }
    geodesy::Cartesian& read = record.xyz;
    record.kind = geodesy::TryFieldToReal(fields.Field(2), read.X) &&
                          geodesy::TryFieldToReal(fields.Field(3), read.Y) &&
                          geodesy::TryFieldToReal(fields.Field(4), read.Z) &&
                          PlausibleGeocentricDistance(read.X, read.Y, read.Z)
                      ? XyzRecord::Kind::Point
                      : XyzRecord::Kind::Defect;
    return record;
}

}  // namespace etrf
