#pragma once
// The few 80-bit elementary functions of the core's per-point routines, taken straight from
// the x87 instructions. The C library's long-double sine and cosine reduce every argument
// above pi/4 in software (some 200 ns a call); fsincos gives both in about 25 ns, within
// 3.5e-20 of the true values for |x| <= 2 pi (measured against 60-digit values). The
// instructions raise the same fault flags as the library functions (an invalid operand, a
// logarithm of zero), so FloatingPointGuard sees them as before. Other compilers and
// processors get the library functions.
#include <cmath>

#include "geodesy/extended_real.h"

namespace geodesy::x87 {

struct SineCosine {
    long double sin;
    long double cos;
};

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))

// sin x and cos x, x in radians. fsincos leaves an operand of 2^63 or more unchanged
// (flag C2) instead of reducing it; such arguments, infinities and NaNs go to the library,
// which reduces them or raises the invalid operation.
inline SineCosine SinCos(long double x) {
    if (__builtin_expect(!(std::fabs(x) < 0x1p63L), 0)) return {std::sin(x), std::cos(x)};
    long double s, c;
    asm("fsincos" : "=t"(c), "=u"(s) : "0"(x));
    return {s, c};
}

// The angle of the vector (x, y) from the positive x axis, -pi..pi (the library's atan2).
inline long double Atan2(long double y, long double x) {
    long double angle;
    asm("fpatan" : "=t"(angle) : "0"(x), "u"(y) : "st(1)");
    return angle;
}

// factor * log2(x): a negative x is an invalid operation, zero a division by zero.
inline long double ScaledLog2(long double x, long double factor) {
    long double result;
    asm("fyl2x" : "=t"(result) : "0"(x), "u"(factor) : "st(1)");
    return result;
}

// 2^x - 1 for |x| <= 1 (the instruction is undefined beyond).
inline long double Exp2Minus1(long double x) {
    long double result;
    asm("f2xm1" : "=t"(result) : "0"(x));
    return result;
}

#else

inline SineCosine SinCos(long double x) { return {std::sin(x), std::cos(x)}; }
inline long double Atan2(long double y, long double x) { return std::atan2(y, x); }
inline long double ScaledLog2(long double x, long double factor) { return factor * std::log2(x); }
inline long double Exp2Minus1(long double x) {
    return std::expm1(x * 0.693147180559945309417232121458176568L);  // x ln 2
}

#endif

}  // namespace geodesy::x87
