#pragma once
// A list's position as plane coordinates: the x, y fields of PL-2000 or PUW 1992 read and
// taken back to geodetic B, L, the one reader of a plane position for every run.
#include <string_view>

#include "geodesy/gauss_kruger_inverse.h"

namespace geodesy {

enum class PlaneSystem {
    Pl2000,   // x, y of the zone y names by its leading digit (5..8)
    Puw1992,
};

// The fields x (northing) and y (easting), metres, read with FieldToReal ("." the decimal
// point; a field that is not a number raises ConversionError, as a degree field would),
// then Pl2000ToGeodetic or Puw1992ToGeodetic: B, L in seconds of arc, or the refusal
// (PlaneRefusal::NoZone, PlaneRefusal::OutsideDomain). The x field is read first.
PlaneToGeodeticResult PlaneFieldsToGeodetic(PlaneSystem system, std::string_view xField,
                                            std::string_view yField);

// The same for numbers already read, metres.
PlaneToGeodeticResult PlaneToGeodetic(PlaneSystem system, long double x, long double y);

}  // namespace geodesy
