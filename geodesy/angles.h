#pragma once
// Angles travel through lists as degrees, minutes, seconds and through computations as
// seconds of arc.
#include <cstdint>

namespace geodesy {

struct Dms {
    std::int32_t degrees;
    std::int32_t minutes;
    long double seconds;
};

// (degrees*3600 + minutes*60) in 32-bit integer arithmetic, + seconds in 80-bit.
// Each part keeps its own sign (-5 deg 30 min is -4.5 deg). A bracket that overflows
// 32 bits raises ArithmeticError instead of wrapping into a wrong angle.
long double DmsToArcSeconds(std::int32_t degrees, std::int32_t minutes, long double seconds);

// Degrees and minutes truncated toward zero, seconds the rest; no carry.
// |arcSeconds| beyond what 32-bit degrees hold raises ArithmeticError.
Dms ArcSecondsToDms(long double arcSeconds);

}  // namespace geodesy
