#include "geoid/tools/grid_sampler.h"

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include <proj.h>

namespace geoid {

namespace {
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
constexpr double kHair = 1e-9;  // degrees; ~0.1 mm, far below the model's 0.00001 m
}  // namespace

VerticalGridSampler::VerticalGridSampler(const std::string& gridPath) {
    context_ = proj_context_create();
    proj_log_level(context_, PJ_LOG_NONE);
    const std::string absolute = std::filesystem::absolute(gridPath).string();
    if (absolute.find(' ') != std::string::npos) {
        proj_context_destroy(context_);
        throw std::runtime_error(gridPath + ": a grid path with spaces cannot be passed to PROJ");
    }
    // z_out = z_in + 1 * grid value: at z_in = 0 the result is the grid value itself.
    const std::string definition = "+proj=vgridshift +grids=" + absolute + " +multiplier=1";
    shift_ = proj_create(context_, definition.c_str());
    if (shift_ == nullptr) {
        const std::string reason =
            proj_context_errno_string(context_, proj_context_errno(context_));
        proj_context_destroy(context_);
        throw std::runtime_error(gridPath + ": " + reason);
    }
}

VerticalGridSampler::~VerticalGridSampler() {
    proj_destroy(shift_);
    proj_context_destroy(context_);
}

std::optional<double> VerticalGridSampler::AtPoint(double latitudeDegrees,
                                                   double longitudeDegrees) {
    proj_errno_reset(shift_);
    PJ_COORD in = proj_coord(longitudeDegrees * kRadiansPerDegree,
                             latitudeDegrees * kRadiansPerDegree, 0.0, 0.0);
    const PJ_COORD out = proj_trans(shift_, PJ_FWD, in);
    if (proj_errno(shift_) != 0 || !std::isfinite(out.xyz.z) || out.xyz.z == HUGE_VAL) {
        return std::nullopt;
    }
    return out.xyz.z;
}

std::optional<double> VerticalGridSampler::AtNode(double latitudeDegrees,
                                                  double longitudeDegrees) {
    if (auto value = AtPoint(latitudeDegrees, longitudeDegrees)) return value;
    const double offsets[4][2] = {{kHair, kHair}, {kHair, -kHair}, {-kHair, kHair}, {-kHair, -kHair}};
    for (const auto& offset : offsets) {
        if (auto value = AtPoint(latitudeDegrees + offset[0], longitudeDegrees + offset[1])) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace geoid
