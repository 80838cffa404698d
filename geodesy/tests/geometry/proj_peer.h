#pragma once
// PROJ as the independent peer of the geometry tests: one PROJ operation in a context of
// its own, angles in degrees at this interface, and a record of the largest difference
// found against it, printed when the record goes out of scope.
#include <gtest/gtest.h>
#include <proj.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <numbers>
#include <sstream>
#include <string>

namespace geodesy::testing {

class ProjPeer {
public:
    explicit ProjPeer(const char* definition)
        : context_(proj_context_create()), operation_(proj_create(context_, definition)) {}
    ~ProjPeer() {
        if (operation_) proj_destroy(operation_);
        proj_context_destroy(context_);
    }
    ProjPeer(const ProjPeer&) = delete;
    ProjPeer& operator=(const ProjPeer&) = delete;

    bool Valid() const { return operation_ != nullptr; }

    // Geodetic (degrees, metres) to the operation's output.
    PJ_COORD Forward(double latitudeDeg, double longitudeDeg, double height = 0.0) const {
        return proj_trans(operation_, PJ_FWD,
                          proj_coord(Radians(longitudeDeg), Radians(latitudeDeg), height, 0.0));
    }
    // The operation's output back to geodetic; lam and phi of the result in radians.
    PJ_COORD Inverse(double x, double y, double z) const {
        return proj_trans(operation_, PJ_INV, proj_coord(x, y, z, 0.0));
    }
    PJ_FACTORS Factors(double latitudeDeg, double longitudeDeg) const {
        return proj_factors(operation_,
                            proj_coord(Radians(longitudeDeg), Radians(latitudeDeg), 0.0, 0.0));
    }

    static double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
    static long double RadiansToArcSeconds(double radians) {
        return static_cast<long double>(radians) * 180.0L * 3600.0L / std::numbers::pi_v<long double>;
    }

private:
    PJ_CONTEXT* context_;
    PJ* operation_;
};

// The largest |ours - peer| of one quantity over a test's grid, for the test log.
class LargestDifference {
public:
    LargestDifference(std::string name, std::string unit)
        : name_(std::move(name)), unit_(std::move(unit)) {}
    ~LargestDifference() {
        std::ostringstream text;
        text << std::scientific << std::setprecision(2) << largest_ << ' ' << unit_;
        std::cout << "[ peer     ] largest |difference| " << name_ << ": " << text.str() << '\n';
        ::testing::Test::RecordProperty("largest_difference_" + name_, text.str());
    }
    LargestDifference(const LargestDifference&) = delete;
    LargestDifference& operator=(const LargestDifference&) = delete;

    long double Add(long double ours, long double peer) {
        const long double difference = std::fabs(ours - peer);
        largest_ = std::max(largest_, difference);
        return difference;
    }

private:
    std::string name_;
    std::string unit_;
    long double largest_ = 0.0L;
};

}  // namespace geodesy::testing
