// PL-2000 against PROJ's transverse Mercator: each zone's parameters written out, and the
// parameters EPSG gives EPSG:2176 to 2179 (taken from PROJ's database), at random points
// over the PL-2000 area and along every boundary between zones, each point in the zone
// PL-2000 gives it.
#include <gtest/gtest.h>

#include <iomanip>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "geodesy/pl2000.h"
#include "proj_peer.h"
#include "tests/case_name.h"

namespace geodesy {
namespace {

using testing::LargestDifference;
using testing::ProjPeer;

constexpr long double kGradsPerRadian = 200.0L / std::numbers::pi_v<long double>;

std::string WrittenOut(int zone) {
    return "+proj=tmerc +lat_0=0 +lon_0=" + std::to_string(3 * zone) +
           " +k=0.999923 +x_0=" + std::to_string(zone * 1000000 + 500000) +
           " +y_0=0 +ellps=GRS80";
}

// The CRS's own PROJ string, as PROJ's copy of the EPSG database defines it.
std::string FromEpsg(int zone) {
    PJ_CONTEXT* context = proj_context_create();
    PJ* crs = proj_create(context, ("EPSG:" + std::to_string(2171 + zone)).c_str());
    std::string definition;
    if (crs) {
        const char* text = proj_as_proj_string(context, crs, PJ_PROJ_5, nullptr);
        if (text) definition = text;
        proj_destroy(crs);
    }
    proj_context_destroy(context);
    const std::size_t type = definition.find(" +type=crs");
    if (type != std::string::npos) definition.erase(type);
    return definition;
}

struct Place {
    double latitudeDeg;
    double longitudeDeg;
};

std::vector<Place> PlacesOverPoland() {
    std::vector<Place> places;
    std::mt19937 random(20001);
    std::uniform_real_distribution<double> latitude(49.0, 55.0);
    std::uniform_real_distribution<double> longitude(14.1, 24.2);
    for (int i = 0; i < 3000; ++i) places.push_back({latitude(random), longitude(random)});
    // Along every boundary, on it and a hundredth of a second either side, and along the
    // outer edges of the area.
    for (double meridian : {16.5, 19.5, 22.5, 13.5, 25.5}) {
        for (double offset : {-0.01 / 3600.0, 0.0, 0.01 / 3600.0}) {
            if ((meridian == 13.5 && offset < 0) || (meridian == 25.5 && offset > 0)) continue;
            for (int step = 0; step <= 150; ++step) {
                places.push_back({48.5 + 0.05 * step, meridian + offset});
            }
        }
    }
    return places;
}

struct PeerCase {
    const char* name;
    std::string (*definition)(int zone);
};

class Pl2000AgainstProj : public ::testing::TestWithParam<PeerCase> {};

TEST_P(Pl2000AgainstProj, CoordinatesScaleAndConvergence) {
    std::vector<std::unique_ptr<ProjPeer>> peers;
    for (int zone = 5; zone <= 8; ++zone) {
        const std::string definition = GetParam().definition(zone);
        ASSERT_NE(definition.find("+k=0.999923"), std::string::npos) << definition;
        peers.push_back(std::make_unique<ProjPeer>(definition.c_str()));
        ASSERT_TRUE(peers.back()->Valid()) << definition;
    }
    const std::string prefix = std::string("GeodeticToPl2000_") + GetParam().name + "_";
    LargestDifference northing(prefix + "x", "m");
    LargestDifference easting(prefix + "y", "m");
    LargestDifference scale(prefix + "m", "");
    LargestDifference convergence(prefix + "gamma", "grad");

    for (const Place& place : PlacesOverPoland()) {
        SCOPED_TRACE(::testing::Message() << std::setprecision(12) << place.latitudeDeg << " N "
                                          << place.longitudeDeg << " E");
        const auto ours = GeodeticToPl2000(place.latitudeDeg * 3600.0L,
                                           place.longitudeDeg * 3600.0L);
        ASSERT_TRUE(ours.has_value());
        const ProjPeer& peer = *peers.at(ours->zone - 5);
        const PJ_COORD theirs = peer.Forward(place.latitudeDeg, place.longitudeDeg);
        const PJ_FACTORS factors = peer.Factors(place.latitudeDeg, place.longitudeDeg);
        // The list writes at most 5 decimals of a metre, 3 of cm/km (1e-8 of m) and 7 of a
        // grad: the differences must stay far below half of each.
        EXPECT_LE(northing.Add(ours->plane.x, theirs.enu.n), 1e-6L);
        EXPECT_LE(easting.Add(ours->plane.y, theirs.enu.e), 1e-6L);
        EXPECT_LE(scale.Add(ours->plane.m, factors.meridional_scale), 1e-10L);
        EXPECT_LE(scale.Add(ours->plane.m, factors.parallel_scale), 1e-10L);
        // PROJ turns the other way: its convergence is positive east of the meridian.
        EXPECT_LE(convergence.Add(ours->plane.gamma,
                                  -factors.meridian_convergence * kGradsPerRadian),
                  5e-9L);
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, Pl2000AgainstProj,
                         ::testing::Values(PeerCase{"Tmerc", WrittenOut},
                                           PeerCase{"Epsg", FromEpsg}),
                         test_names::ByName());

}  // namespace
}  // namespace geodesy
