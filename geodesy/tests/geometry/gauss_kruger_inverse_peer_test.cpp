// The inverse projections of PUW 1992 and of the four PL-2000 zones against PROJ's inverse
// transverse Mercator (its exact algorithm) with each system's parameters: plane points
// that PROJ makes from random places over Poland and along the zone boundaries, taken back
// by both.
#include <gtest/gtest.h>

#include <iomanip>
#include <random>
#include <string>
#include <vector>

#include "geodesy/pl2000.h"
#include "geodesy/puw1992.h"
#include "proj_peer.h"
#include "tests/case_name.h"

namespace geodesy {
namespace {

using testing::LargestDifference;
using testing::ProjPeer;

// Seconds of arc of latitude in one metre, about: the tolerances below are set in metres.
constexpr long double kArcSecondsPerMetre = 1.0L / 30.87L;

struct Place {
    double latitudeDeg;
    double longitudeDeg;
};

std::vector<Place> PlacesIn(double west, double east, unsigned seed) {
    std::vector<Place> places;
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> latitude(48.6, 55.9);
    std::uniform_real_distribution<double> longitude(west, east);
    for (int i = 0; i < 2000; ++i) places.push_back({latitude(random), longitude(random)});
    // The western and eastern edges, where the series work hardest.
    for (double edge : {west, east}) {
        for (int step = 0; step <= 146; ++step) places.push_back({48.6 + 0.05 * step, edge});
    }
    return places;
}

struct SystemCase {
    const char* name;
    std::string definition;
    double west, east;  // degrees: where the places are drawn
    PlaneToGeodeticResult (*inverse)(long double x, long double y);
};

class InverseAgainstProj : public ::testing::TestWithParam<SystemCase> {};

TEST_P(InverseAgainstProj, LatitudeAndLongitude) {
    const SystemCase& system = GetParam();
    ProjPeer peer(system.definition.c_str());
    ASSERT_TRUE(peer.Valid()) << system.definition;
    LargestDifference latitude(std::string(system.name) + "_inverse_B", "arcsec");
    LargestDifference longitude(std::string(system.name) + "_inverse_L", "arcsec");
    for (const Place& place : PlacesIn(system.west, system.east, 1992)) {
        const PJ_COORD plane = peer.Forward(place.latitudeDeg, place.longitudeDeg);
        const PJ_COORD theirs = peer.Inverse(plane.enu.e, plane.enu.n, 0.0);
        const PlaneToGeodeticResult ours = system.inverse(plane.enu.n, plane.enu.e);
        SCOPED_TRACE(::testing::Message() << std::setprecision(12) << plane.enu.n << " "
                                          << plane.enu.e);
        ASSERT_EQ(ours.refusal, PlaneRefusal::None);
        // A list gives B, L to 5 decimals of a second: stay far below 1e-6 m.
        EXPECT_LE(latitude.Add(ours.position.B, ProjPeer::RadiansToArcSeconds(theirs.lp.phi)),
                  1e-6L * kArcSecondsPerMetre);
        EXPECT_LE(longitude.Add(ours.position.L, ProjPeer::RadiansToArcSeconds(theirs.lp.lam)),
                  2e-6L * kArcSecondsPerMetre);
    }
}

std::string Zone(int zone) {
    return "+proj=tmerc +lat_0=0 +lon_0=" + std::to_string(3 * zone) +
           " +k=0.999923 +x_0=" + std::to_string(zone * 1000000 + 500000) +
           " +y_0=0 +ellps=GRS80";
}

INSTANTIATE_TEST_SUITE_P(
    Systems, InverseAgainstProj,
    ::testing::Values(
        SystemCase{"Puw1992",
                   "+proj=tmerc +lat_0=0 +lon_0=19 +k=0.9993 +x_0=500000 +y_0=-5300000 "
                   "+ellps=GRS80",
                   14.0, 24.2, Puw1992ToGeodetic},
        SystemCase{"Pl2000Zone5", Zone(5), 13.5, 16.5, Pl2000ToGeodetic},
        SystemCase{"Pl2000Zone6", Zone(6), 16.5, 19.5, Pl2000ToGeodetic},
        SystemCase{"Pl2000Zone7", Zone(7), 19.5, 22.5, Pl2000ToGeodetic},
        SystemCase{"Pl2000Zone8", Zone(8), 22.5, 25.5, Pl2000ToGeodetic}),
    test_names::ByName());

}  // namespace
}  // namespace geodesy
