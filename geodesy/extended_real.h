#pragma once
// Every real of the system is the x87 80-bit extended type; results written to the
// fifth decimal of a metre depend on its 64-bit mantissa.
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit x87 extended type (64-bit mantissa)");
static_assert(std::numeric_limits<long double>::is_iec559,
              "long double must follow IEEE arithmetic (flags, rounding to nearest)");
