#include "etrf/input_forms.h"

#include <cstdint>
#include <stdexcept>

#include "etrf/record_processor.h"
#include "geodesy/angles.h"
#include "geodesy/arithmetic_error.h"
#include "geodesy/field_conversion.h"
#include "geodesy/plane_position.h"

namespace etrf {

namespace {

constexpr std::size_t kNameBytes = 16;
// |B| beyond a quarter circle names no point, seconds of arc.
constexpr long double kPoleArcSeconds = 324000.0L;
constexpr std::string_view kPuwOutside =
    " * Punkt poza rozszerzonym zakresem PUW1992 (45-60)x(10-30) stopni B i L";
constexpr std::string_view kPl2000Outside =
    " * Punkt poza zakresem PL-2000 (48.5-56)x(13.5-25.5) stopni B i L";

InputRecord Named(const geodesy::LineFields& fields, InputRecord::Kind kind) {
    InputRecord record;
    record.kind = kind;
    record.name = fields.Field(1).substr(0, kNameBytes);
    return record;
}

// name X Y Z: as the run has always read it.
InputRecord ReadXyz(const geodesy::LineFields& fields) {
    if (fields.Count < 4) return {};
    InputRecord record = Named(fields, InputRecord::Kind::Defect);
    geodesy::Cartesian& read = record.position;
    if (geodesy::TryFieldToReal(fields.Field(2), read.X) &&
        geodesy::TryFieldToReal(fields.Field(3), read.Y) &&
        geodesy::TryFieldToReal(fields.Field(4), read.Z) &&
        PlausibleGeocentricDistance(read.X, read.Y, read.Z)) {
        record.kind = InputRecord::Kind::Point;
    }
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
void PlaceOnEllipsoid(long double B, long double L, long double H, InputRecord& record) {
    if (!(B >= -kPoleArcSeconds && B <= kPoleArcSeconds)) return;
    const geodesy::Cartesian point = geodesy::GeodeticToCartesian(B, L, H);
    if (!PlausibleGeocentricDistance(point.X, point.Y, point.Z)) return;
    record.position = point;
    record.kind = InputRecord::Kind::Point;
}

// name  B (d m s)  L (d m s)  [H]  [labels]: the BLH list's line; a field 8 that is no
// number (a label, or the list's own "brak H") leaves the point without a height. The
// heading lines have fewer than seven fields.
InputRecord ReadBlh(const geodesy::LineFields& fields) {
    if (fields.Count < 7) return {};
    InputRecord record = Named(fields, InputRecord::Kind::Defect);
    try {
        long double B = 0.0L, L = 0.0L, H = 0.0L;
        if (!ReadDms(fields, 2, B) || !ReadDms(fields, 5, L)) return record;
        record.heightMissing = !geodesy::TryFieldToReal(fields.Field(8), H);
        if (record.heightMissing) H = 0.0L;
        PlaceOnEllipsoid(B, L, H, record);
    } catch (const geodesy::ArithmeticError&) {
        record.kind = InputRecord::Kind::Defect;  // degrees beyond 32 bits, an overflow
    }
    return record;
}

// name x y [what follows]: a plane list's line, without a height. Its column titles
// ("Nr x92 y92 ..."; "Nr x2000 y2000 ...") are skipped, its rules have one field.
InputRecord ReadPlane(const geodesy::LineFields& fields, geodesy::PlaneSystem system,
                      std::string_view xTitle) {
    if (fields.Count < 3) return {};
    if (fields.Field(1) == "Nr" && fields.Field(2) == xTitle) return {};
    InputRecord record = Named(fields, InputRecord::Kind::Defect);
    record.heightMissing = true;
    try {
        long double x = 0.0L, y = 0.0L;  // metres
        if (!geodesy::TryFieldToReal(fields.Field(2), x) ||
            !geodesy::TryFieldToReal(fields.Field(3), y)) {
            return record;
        }
        const geodesy::PlaneToGeodeticResult result = geodesy::PlaneToGeodetic(system, x, y);
        if (result.refusal == geodesy::PlaneRefusal::OutsideDomain) {
            record.kind = InputRecord::Kind::Outside;
        } else if (result.refusal == geodesy::PlaneRefusal::None) {
            PlaceOnEllipsoid(result.position.B, result.position.L, 0.0L, record);
        }
    } catch (const geodesy::ArithmeticError&) {
        record.kind = InputRecord::Kind::Defect;
    }
    return record;
}

InputRecord ReadPuw1992(const geodesy::LineFields& fields) {
    return ReadPlane(fields, geodesy::PlaneSystem::Puw1992, "x92");
}
InputRecord ReadPl2000(const geodesy::LineFields& fields) {
    return ReadPlane(fields, geodesy::PlaneSystem::Pl2000, "x2000");
}

}  // namespace

const InputFormRow kInputForms[4] = {
    {InputForm::Xyz, "XYZ", "xyz", &FrameLists::inputList, {}, ReadXyz},
    {InputForm::Blh, "BLH", "blh", &FrameLists::blhList, {}, ReadBlh},
    {InputForm::Puw1992, "PUW 1992", "puw92", &FrameLists::puwList, kPuwOutside, ReadPuw1992},
    {InputForm::Pl2000, "PL-2000", "pl2000", &FrameLists::xy2000List, kPl2000Outside,
     ReadPl2000},
};

const InputFormRow& RowOfInputForm(InputForm form) {
    for (const InputFormRow& row : kInputForms) {
        if (row.form == form) return row;
    }
    throw std::invalid_argument("RowOfInputForm: no such input form");
}

std::string_view InputListName(InputForm form, geodesy::ReferenceFrame frame) {
    return ListsOfFrame(frame).*(RowOfInputForm(form).list);
}

InputRecord ReadInputRecord(InputForm form, std::string_view line, geodesy::LineFields& fields) {
    if (geodesy::SplitListLine(line, fields) == 0) return {};
    return RowOfInputForm(form).read(fields);
}

}  // namespace etrf
