#include "geodesy/plane_position.h"

#include "geodesy/field_conversion.h"
#include "geodesy/pl2000.h"
#include "geodesy/puw1992.h"

namespace geodesy {

PlaneToGeodeticResult PlaneToGeodetic(PlaneSystem system, long double x, long double y) {
    return system == PlaneSystem::Pl2000 ? Pl2000ToGeodetic(x, y) : Puw1992ToGeodetic(x, y);
}

PlaneToGeodeticResult PlaneFieldsToGeodetic(PlaneSystem system, std::string_view xField,
                                            std::string_view yField) {
    const long double x = FieldToReal(xField);
    const long double y = FieldToReal(yField);
    return PlaneToGeodetic(system, x, y);
}

}  // namespace geodesy
