#include "geodesy/puw1992.h"

#include <cmath>

#include "geodesy/grs80_constants.h"

namespace geodesy {

namespace {
constexpr GaussKrugerZone kPuw1992{
    "GeodeticToPuw1992",
    constants::puw1992::kCentralMeridianArcSeconds,
    constants::puw1992::kScaleOnCentralMeridian,
    constants::puw1992::kFalseNorthingSubtracted,
    constants::puw1992::kFalseEasting,
};
constexpr GaussKrugerZone kPuw1992Inverse{
    "Puw1992ToGeodetic",
    kPuw1992.centralMeridianArcSeconds,
    kPuw1992.scale,
    kPuw1992.falseNorthingSubtracted,
    kPuw1992.falseEasting,
};

// The domain, seconds of arc, and a plane box around it that keeps the series far from
// overflow (metres: 45 deg N lies near x = -320 km, 60 deg N near x = 1350 km, 10 and
// 30 deg E at most 880 km from the central meridian).
constexpr long double kMinB = 45.0L * 3600.0L, kMaxB = 60.0L * 3600.0L;
constexpr long double kMinL = 10.0L * 3600.0L, kMaxL = 30.0L * 3600.0L;
constexpr long double kMinX = -1000000.0L, kMaxX = 2000000.0L;
constexpr long double kMaxEastingOffset = 1500000.0L;
}  // namespace

Puw1992Point GeodeticToPuw1992(long double B, long double L) {
    return GeodeticToGaussKruger(B, L, kPuw1992);
}

PlaneToGeodeticResult Puw1992ToGeodetic(long double x, long double y) {
    constexpr PlaneToGeodeticResult kOutside{PlaneRefusal::OutsideDomain, {0.0L, 0.0L}};
    if (!(x >= kMinX && x <= kMaxX && std::fabs(y - kPuw1992.falseEasting) <= kMaxEastingOffset)) {
        return kOutside;
    }
    const GeodeticArcSeconds position = GaussKrugerToGeodetic(x, y, kPuw1992Inverse);
    if (!(position.B >= kMinB && position.B <= kMaxB && position.L >= kMinL &&
          position.L <= kMaxL)) {
        return kOutside;
    }
    return {PlaneRefusal::None, position};
}

}  // namespace geodesy
