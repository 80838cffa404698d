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

// (degrees*3600 + minutes*60) in 32-bit integer arithmetic, + seconds in 80-bit (one
// rounding: half a unit in the last place, 7.2e-15 s for sums below 2^18 s = 72.8 deg).
// Each part keeps its own sign (-5 deg 30 min is -4.5 deg). A bracket that overflows
// 32 bits raises ArithmeticError instead of wrapping into a wrong angle.
long double DmsToArcSeconds(std::int32_t degrees, std::int32_t minutes, long double seconds);

// Degrees and minutes truncated toward zero, seconds the rest; no carry. The rests are
// taken in 80-bit arithmetic and are exact (the subtractions only cancel leading bits),
// so the three parts add up to arcSeconds exactly. Back from DmsToArcSeconds, the seconds
// differ from those given by the sum's rounding alone: at most 7.2e-15 s below 72 degrees.
// A NaN, an infinity or |arcSeconds| beyond what 32-bit degrees hold raises
// ArithmeticError.
Dms ArcSecondsToDms(long double arcSeconds);

}  // namespace geodesy
