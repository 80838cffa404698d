// The four ETRF transformations: each set checked against its parameter table (centroid,
// shift and every coefficient), each pair against each other, and the size of the
// shifts over Poland.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>

#include "geodesy/etrf_transform.h"
#include "geodesy/grs80.h"
#include "proj_peer.h"

namespace geodesy {
namespace {

using testing::LargestDifference;

using Transform = Cartesian (*)(Cartesian);

struct TransformCase {
    const char* name;
    Transform apply;
    Transform partner;
    Cartesian centroid;      // metres
    Cartesian shift;         // metres
    long double c[3][3];     // metres per 100 km, rows X', Y', Z'
    long double scalePer100Km;  // metres per 100 km added to a distance from the centroid
    long double largestShiftOverPolandM;  // "at most about"
};

// The parameter tables, typed here independently of the program's own copy.
const TransformCase kTransforms[] = {
    {"Etrf2000ToEtrf89", Etrf2000ToEtrf89, Etrf89ToEtrf2000,
     {3696865.52504L, 1301613.55103L, 5009805.44696L},
     {0.0345L, 0.0374L, 0.0555L},
     {{0.005948L, 0.001921L, -0.004966L},
      {-0.001921L, 0.005948L, -0.008406L},
      {0.004966L, 0.008406L, 0.005948L}},
     0.005948L, 0.13L},
    {"Etrf89ToEtrf2000", Etrf89ToEtrf2000, Etrf2000ToEtrf89,
     {3696865.55949L, 1301613.58847L, 5009805.50249L},
     {-0.0345L, -0.0374L, -0.0555L},
     {{-0.005948L, -0.001921L, 0.004966L},
      {0.001921L, -0.005948L, 0.008406L},
      {-0.004966L, -0.008406L, -0.005948L}},
     -0.005948L, 0.13L},
    {"Etrf2000ToEtrf2005", Etrf2000ToEtrf2005, Etrf2005ToEtrf2000,
     {3704191.4564L, 1319675.17588L, 5000172.33085L},
     {0.0139L, 0.0152L, 0.0147L},
     {{0.0L, -0.000273L, 0.000882L}, {0.000273L, 0.0L, 0.000523L}, {-0.000882L, -0.000523L, 0.0L}},
     0.0L, 0.03L},
    {"Etrf2005ToEtrf2000", Etrf2005ToEtrf2000, Etrf2000ToEtrf2005,
     {3704191.47035L, 1319675.19105L, 5000172.34553L},
     {-0.0139L, -0.0152L, -0.0147L},
     {{0.0L, 0.000273L, -0.000882L}, {-0.000273L, 0.0L, -0.000523L}, {0.000882L, 0.000523L, 0.0L}},
     0.0L, 0.03L},
};

long double Component(const Cartesian& v, int axis) {
    return axis == 0 ? v.X : axis == 1 ? v.Y : v.Z;
}

Cartesian Offset(const Cartesian& v, long double dX, long double dY, long double dZ) {
    return {v.X + dX, v.Y + dY, v.Z + dZ};
}

long double Distance(const Cartesian& a, const Cartesian& b) {
    return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) +
                     (a.Z - b.Z) * (a.Z - b.Z));
}

// Points of Poland (49..55 N, 14..24.2 E) from sea level to the Tatras.
template <typename Visit>
void ForEachPolishPoint(Visit visit) {
    for (long double latitudeDeg = 49.0L; latitudeDeg <= 55.0L; latitudeDeg += 0.5L)
        for (long double longitudeDeg = 14.0L; longitudeDeg <= 24.2L; longitudeDeg += 0.6L)
            for (const long double heightM : {0.0L, 2500.0L})
                visit(GeodeticToCartesian(latitudeDeg * 3600.0L, longitudeDeg * 3600.0L, heightM));
}

TEST(EtrfTransform, CentroidMovesByTheShift) {
    for (const TransformCase& t : kTransforms) {
        SCOPED_TRACE(t.name);
        const Cartesian moved = t.apply(t.centroid);
        EXPECT_NEAR(moved.X, t.centroid.X + t.shift.X, 1e-9L);
        EXPECT_NEAR(moved.Y, t.centroid.Y + t.shift.Y, 1e-9L);
        EXPECT_NEAR(moved.Z, t.centroid.Z + t.shift.Z, 1e-9L);
    }
}

// 100 km from the centroid along one axis adds the coefficient column of that axis,
// in metres, to the shift: every coefficient in its place with its sign.
TEST(EtrfTransform, HundredKilometresAlongAnAxisAddsItsCoefficientColumn) {
    for (const TransformCase& t : kTransforms) {
        for (int axis = 0; axis < 3; ++axis) {
            SCOPED_TRACE(::testing::Message() << t.name << " along axis " << axis);
            const Cartesian input = Offset(t.centroid, axis == 0 ? 100000.0L : 0.0L,
                                           axis == 1 ? 100000.0L : 0.0L,
                                           axis == 2 ? 100000.0L : 0.0L);
            const Cartesian moved = t.apply(input);
            for (int row = 0; row < 3; ++row) {
                const long double added =
                    Component(moved, row) - Component(input, row) - Component(t.shift, row);
                EXPECT_NEAR(added, t.c[row][axis], 1e-9L) << "row " << row;
            }
        }
    }
}

TEST(EtrfTransform, EachFollowedByItsPartnerReturnsTheInputOverPoland) {
    for (const TransformCase& t : kTransforms) {
        SCOPED_TRACE(t.name);
        LargestDifference roundTrip(std::string(t.name) + "_then_partner", "m");
        ForEachPolishPoint([&](const Cartesian& point) {
            const Cartesian back = t.partner(t.apply(point));
            EXPECT_LE(roundTrip.Add(back.X, point.X), 1e-8L);
            EXPECT_LE(roundTrip.Add(back.Y, point.Y), 1e-8L);
            EXPECT_LE(roundTrip.Add(back.Z, point.Z), 1e-8L);
        });
    }
}

TEST(EtrfTransform, ShiftOverPolandStaysWithinItsPublishedSize) {
    for (const TransformCase& t : kTransforms) {
        SCOPED_TRACE(t.name);
        long double largest = 0.0L;
        ForEachPolishPoint([&](const Cartesian& point) {
            largest = std::max(largest, Distance(t.apply(point), point));
        });
        std::cout << "[ shift    ] " << t.name << " moves points of Poland by at most "
                  << static_cast<double>(largest) << " m\n";
        EXPECT_LE(largest, t.largestShiftOverPolandM * 1.05L);
        // The shift alone is a good part of it, so the bound is not vacuous.
        EXPECT_GE(largest, Distance(t.shift, {0.0L, 0.0L, 0.0L}));
    }
}

// A distance from the centroid grows by the diagonal term per 100 km; the off-diagonal
// pairs only rotate it (ETRF2000 <-> ETRF2005 has no scale at all).
TEST(EtrfTransform, DistanceFromCentroidChangesOnlyByTheScaleTerm) {
    const long double directions[][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.6L, -0.48L, 0.64L}};
    for (const TransformCase& t : kTransforms) {
        const Cartesian movedCentroid = t.apply(t.centroid);
        for (const auto& d : directions) {
            SCOPED_TRACE(::testing::Message() << t.name << " direction " << static_cast<double>(d[0])
                                              << ' ' << static_cast<double>(d[1]) << ' '
                                              << static_cast<double>(d[2]));
            const Cartesian point = Offset(t.centroid, 100000.0L * d[0], 100000.0L * d[1],
                                           100000.0L * d[2]);
            const long double grown = Distance(t.apply(point), movedCentroid) - 100000.0L;
            EXPECT_NEAR(grown, t.scalePer100Km, 1e-8L);  // second-order terms ~5e-10 m
        }
    }
}

}  // namespace
}  // namespace geodesy
