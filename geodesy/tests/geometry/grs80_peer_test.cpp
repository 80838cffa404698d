// GRS80 conversions against PROJ's geocentric conversion over the whole area of the
// projection lists (45..60 N, 10..30 E), from below the ellipsoid to mountain heights.
#include <gtest/gtest.h>

#include "geodesy/grs80.h"
#include "proj_peer.h"

namespace geodesy {
namespace {

using testing::LargestDifference;
using testing::ProjPeer;

constexpr double kHeightsM[] = {-50.0, 0.0, 350.0, 2500.0};

template <typename Visit>
void ForEachGridPoint(Visit visit) {
    for (int latitudeDeg = 45; latitudeDeg <= 60; ++latitudeDeg)
        for (int longitudeDeg = 10; longitudeDeg <= 30; ++longitudeDeg)
            for (const double heightM : kHeightsM) {
                // Off the whole degree, so that the seconds carry a fraction.
                visit(latitudeDeg + 0.123456789, longitudeDeg + 0.987654321, heightM);
            }
}

TEST(Grs80AgainstProj, GeodeticToCartesian) {
    const ProjPeer peer("+proj=cart +ellps=GRS80");
    ASSERT_TRUE(peer.Valid());
    LargestDifference xyz("GeodeticToCartesian_XYZ", "m");
    ForEachGridPoint([&](double latitudeDeg, double longitudeDeg, double heightM) {
        const Cartesian ours = GeodeticToCartesian(latitudeDeg * 3600.0L, longitudeDeg * 3600.0L,
                                                   heightM);
        const PJ_COORD theirs = peer.Forward(latitudeDeg, longitudeDeg, heightM);
        EXPECT_LE(xyz.Add(ours.X, theirs.xyz.x), 1e-8L) << latitudeDeg << ' ' << longitudeDeg;
        EXPECT_LE(xyz.Add(ours.Y, theirs.xyz.y), 1e-8L) << latitudeDeg << ' ' << longitudeDeg;
        EXPECT_LE(xyz.Add(ours.Z, theirs.xyz.z), 1e-8L) << latitudeDeg << ' ' << longitudeDeg;
    });
}

// Both inverses of a point given in cartesian coordinates, against PROJ's inverse of the
// same coordinates.
TEST(Grs80AgainstProj, BothInverseConversions) {
    const ProjPeer peer("+proj=cart +ellps=GRS80");
    ASSERT_TRUE(peer.Valid());
    LargestDifference angleFootPoint("CartesianToGeodetic_BL", "arc-second");
    LargestDifference heightFootPoint("CartesianToGeodetic_H", "m");
    LargestDifference angleNewton("CartesianToGeodeticNewton_BL", "arc-second");
    LargestDifference heightNewton("CartesianToGeodeticNewton_H", "m");
    ForEachGridPoint([&](double latitudeDeg, double longitudeDeg, double heightM) {
        SCOPED_TRACE(::testing::Message() << latitudeDeg << ' ' << longitudeDeg << ' ' << heightM);
        const PJ_COORD xyz = peer.Forward(latitudeDeg, longitudeDeg, heightM);
        const PJ_COORD theirs = peer.Inverse(xyz.xyz.x, xyz.xyz.y, xyz.xyz.z);
        const long double peerB = ProjPeer::RadiansToArcSeconds(theirs.lpz.phi);
        const long double peerL = ProjPeer::RadiansToArcSeconds(theirs.lpz.lam);

        const Geodetic foot = CartesianToGeodetic(xyz.xyz.x, xyz.xyz.y, xyz.xyz.z);
        EXPECT_LE(angleFootPoint.Add(foot.B, peerB), 1e-6L);
        EXPECT_LE(angleFootPoint.Add(foot.L, peerL), 1e-6L);
        EXPECT_LE(heightFootPoint.Add(foot.H, theirs.lpz.z), 1e-5L);

        Geodetic newton{};
        ASSERT_EQ(CartesianToGeodeticNewton(xyz.xyz.x, xyz.xyz.y, xyz.xyz.z, newton),
                  NewtonStatus::Computed);
        EXPECT_LE(angleNewton.Add(newton.B, peerB), 1e-6L);
        EXPECT_LE(angleNewton.Add(newton.L, peerL), 1e-6L);
        EXPECT_LE(heightNewton.Add(newton.H, theirs.lpz.z), 1e-5L);
    });
}

}  // namespace
}  // namespace geodesy
