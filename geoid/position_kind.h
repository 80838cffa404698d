#pragma once
// The position columns of the height lists, one row each: B, L in degrees, minutes and
// seconds (as always, and the default), or plane x, y of PL-2000 (the zone from the leading
// digit of y) or of PUW 1992, taken back to B, L by the inverse projection
// (geodesy/plane_position.h).
#include <string_view>

#include "geodesy/plane_position.h"

namespace geoid {

enum class PositionKind { Geodetic, Pl2000, Puw1992 };

struct PositionKindRow {
    PositionKind kind;
    int fields;                     // after the name: 6 (deg min sec, deg min sec) or 2 (x y)
    std::string_view batchName;     // `quasimod-batch --position` value
    geodesy::PlaneSystem plane;     // the plane kinds only
};

inline constexpr PositionKindRow kPositionKindRows[] = {
    {PositionKind::Geodetic, 6, "bl", geodesy::PlaneSystem::Pl2000},  // the plane system unused
    {PositionKind::Pl2000, 2, "pl2000", geodesy::PlaneSystem::Pl2000},
    {PositionKind::Puw1992, 2, "puw92", geodesy::PlaneSystem::Puw1992},
};

inline constexpr const PositionKindRow& RowOf(PositionKind kind) noexcept {
    return kPositionKindRows[static_cast<int>(kind)];
}

}  // namespace geoid
