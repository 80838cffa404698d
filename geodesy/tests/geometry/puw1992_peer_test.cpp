// PUW 1992 against PROJ's transverse Mercator with the same parameters, over the whole
// area the projection list is written for (45..60 N, 10..30 E).
#include <gtest/gtest.h>

#include <numbers>

#include "geodesy/puw1992.h"
#include "proj_peer.h"

namespace geodesy {
namespace {

using testing::LargestDifference;
using testing::ProjPeer;

TEST(Puw1992AgainstProj, CoordinatesScaleAndConvergence) {
    const ProjPeer peer(
        "+proj=tmerc +lat_0=0 +lon_0=19 +k=0.9993 +x_0=500000 +y_0=-5300000 +ellps=GRS80");
    ASSERT_TRUE(peer.Valid());
    LargestDifference northing("GeodeticToPuw1992_x", "m");
    LargestDifference easting("GeodeticToPuw1992_y", "m");
    LargestDifference scale("GeodeticToPuw1992_m", "");
    LargestDifference convergence("GeodeticToPuw1992_gamma", "grad");
    constexpr long double kGradsPerRadian = 200.0L / std::numbers::pi_v<long double>;

    for (int latitudeStep = 0; latitudeStep <= 60; ++latitudeStep) {
        for (int longitudeStep = 0; longitudeStep <= 80; ++longitudeStep) {
            const double latitudeDeg = 45.0 + 0.25 * latitudeStep;
            const double longitudeDeg = 10.0 + 0.25 * longitudeStep;
            SCOPED_TRACE(::testing::Message() << latitudeDeg << " N " << longitudeDeg << " E");
            const Puw1992Point ours =
                GeodeticToPuw1992(latitudeDeg * 3600.0L, longitudeDeg * 3600.0L);
            const PJ_COORD theirs = peer.Forward(latitudeDeg, longitudeDeg);
            const PJ_FACTORS factors = peer.Factors(latitudeDeg, longitudeDeg);

            EXPECT_LE(northing.Add(ours.x, theirs.enu.n), 1e-3L);
            EXPECT_LE(easting.Add(ours.y, theirs.enu.e), 1e-3L);
            // Conformal: both principal scales are the point scale factor.
            EXPECT_LE(scale.Add(ours.m, factors.meridional_scale), 1e-9L);
            EXPECT_LE(scale.Add(ours.m, factors.parallel_scale), 1e-9L);
            // PROJ turns the other way: its convergence is positive east of the meridian.
            EXPECT_LE(convergence.Add(ours.gamma, -factors.meridian_convergence * kGradsPerRadian),
                      1e-6L);
        }
    }
}

}  // namespace
}  // namespace geodesy
