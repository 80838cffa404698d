#include "geodesy/puw1992.h"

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
}  // namespace

Puw1992Point GeodeticToPuw1992(long double B, long double L) {
    return GeodeticToGaussKruger(B, L, kPuw1992);
}

}  // namespace geodesy
