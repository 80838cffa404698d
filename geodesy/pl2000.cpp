#include "geodesy/pl2000.h"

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
