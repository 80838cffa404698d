// Fault flags left over by a caller (a NaN comparison in a window toolkit, say) must not
// turn good points into arithmetic errors, and must still reach the caller's own guard.
#include <cfenv>
#include <cmath>

#include <gtest/gtest.h>

#include "geodesy/arithmetic_error.h"
#include "geodesy/grs80.h"

namespace geodesy {
namespace {

volatile long double gZero = 0.0L;

void RaiseInvalid() {
    volatile long double nan = gZero / gZero;  // raises FE_INVALID
    (void)nan;
}

TEST(FloatingPointGuard, FlagsRaisedBeforeItNeverThrowAndAreGivenBack) {
    std::feclearexcept(FE_ALL_EXCEPT);
    RaiseInvalid();
    {
        FloatingPointGuard guard;
        EXPECT_NO_THROW(guard.Check("first"));
        EXPECT_NO_THROW(guard.Check("second"));
    }
    EXPECT_TRUE(std::fetestexcept(FE_INVALID));
    std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(FloatingPointGuard, FaultInsideIsReportedToItAndToAnEnclosingGuard) {
    std::feclearexcept(FE_ALL_EXCEPT);
    FloatingPointGuard outer;
    {
        FloatingPointGuard inner;
        RaiseInvalid();
        EXPECT_THROW(inner.Check("inner"), ArithmeticError);
    }
    // The inner guard cleared its own fault when it threw; a fault it did not see stays.
    {
        FloatingPointGuard inner;
        EXPECT_NO_THROW(inner.Check("inner"));
    }
    RaiseInvalid();
    {
        FloatingPointGuard inner;
        EXPECT_NO_THROW(inner.Check("inner"));
    }
    EXPECT_THROW(outer.Check("outer"), ArithmeticError);
}

TEST(FloatingPointGuard, NewtonInverseIgnoresFlagsLeftByTheCaller) {
    const Cartesian point = GeodeticToCartesian(52.0L * 3600.0L, 19.0L * 3600.0L, 100.0L);
    std::feclearexcept(FE_ALL_EXCEPT);
    RaiseInvalid();
    Geodetic result{};
    EXPECT_EQ(CartesianToGeodeticNewton(point.X, point.Y, point.Z, result),
              NewtonStatus::Computed);
    EXPECT_NEAR(static_cast<double>(result.H), 100.0, 1e-8);
    EXPECT_NO_THROW(CartesianToGeodetic(point.X, point.Y, point.Z));
    std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
}  // namespace geodesy
