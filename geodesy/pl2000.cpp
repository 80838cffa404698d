#include "geodesy/pl2000.h"

#include <cmath>

namespace geodesy {

namespace {
constexpr long double kArcSecondsPerDegree = 3600.0L;
constexpr long double kScale = 0.999923L;  // on each zone's central meridian

// Bounds of the area, seconds of arc.
constexpr long double kMinB = 48.5L * kArcSecondsPerDegree, kMaxB = 56.0L * kArcSecondsPerDegree;
constexpr long double kMinL = 13.5L * kArcSecondsPerDegree, kMaxL = 25.5L * kArcSecondsPerDegree;
// The meridians between the zones: 16 deg 30', 19 deg 30', 22 deg 30', seconds of arc.
constexpr long double kBoundary56 = 16.5L * kArcSecondsPerDegree;
constexpr long double kBoundary67 = 19.5L * kArcSecondsPerDegree;
constexpr long double kBoundary78 = 22.5L * kArcSecondsPerDegree;

constexpr GaussKrugerZone MakeZone(int zone) {
    return {"GeodeticToPl2000", 3.0L * zone * kArcSecondsPerDegree, kScale, 0.0L,
            zone * 1000000.0L + 500000.0L};
}
constexpr GaussKrugerZone kZones[4] = {MakeZone(5), MakeZone(6), MakeZone(7), MakeZone(8)};

constexpr GaussKrugerZone MakeInverseZone(int zone) {
    return {"Pl2000ToGeodetic", 3.0L * zone * kArcSecondsPerDegree, kScale, 0.0L,
            zone * 1000000.0L + 500000.0L};
}
constexpr GaussKrugerZone kInverseZones[4] = {MakeInverseZone(5), MakeInverseZone(6),
                                              MakeInverseZone(7), MakeInverseZone(8)};

// How far from its central meridian a zone's point may lie, seconds of arc, and a plane
// box around the area that keeps the series far from overflow (metres: 48.5 deg N lies
// near x = 5370 km, 56 deg N near x = 6210 km).
constexpr long double kMaxFromCentralMeridian = 2.0L * kArcSecondsPerDegree;
constexpr long double kMinX = 4000000.0L, kMaxX = 7500000.0L;
constexpr long double kMaxEastingOffset = 400000.0L;
}  // namespace

bool InPl2000Area(long double B, long double L) noexcept {
    return B >= kMinB && B <= kMaxB && L >= kMinL && L <= kMaxL;
}

int Pl2000Zone(long double L) noexcept {
    if (L < kBoundary56) return 5;
    if (L <= kBoundary67) return 6;
    if (L <= kBoundary78) return 7;
    return 8;
}

std::optional<Pl2000Point> GeodeticToPl2000(long double B, long double L) {
    if (!InPl2000Area(B, L)) return std::nullopt;
    const int zone = Pl2000Zone(L);
    return Pl2000Point{zone, GeodeticToGaussKruger(B, L, kZones[zone - 5])};
}

}  // namespace geodesy

namespace geodesy {

int Pl2000ZoneOfEasting(long double y) noexcept {
    if (!(y >= 5000000.0L && y < 9000000.0L)) return 0;
    return static_cast<int>(y / 1000000.0L);
}

PlaneToGeodeticResult Pl2000ToGeodetic(long double x, long double y) {
    const int zone = Pl2000ZoneOfEasting(y);
    if (zone == 0) return {PlaneRefusal::NoZone, {0.0L, 0.0L}};
    constexpr PlaneToGeodeticResult kOutside{PlaneRefusal::OutsideDomain, {0.0L, 0.0L}};
    const GaussKrugerZone& parameters = kInverseZones[zone - 5];
    if (!(x >= kMinX && x <= kMaxX &&
          std::fabs(y - parameters.falseEasting) <= kMaxEastingOffset)) {
        return kOutside;
    }
    const GeodeticArcSeconds position = GaussKrugerToGeodetic(x, y, parameters);
    if (!InPl2000Area(position.B, position.L) ||
        !(std::fabs(position.L - parameters.centralMeridianArcSeconds) <=
          kMaxFromCentralMeridian)) {
        return kOutside;
    }
    return {PlaneRefusal::None, position};
}

}  // namespace geodesy
