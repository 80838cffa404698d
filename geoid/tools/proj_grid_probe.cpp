#include "geoid/tools/proj_grid_probe.h"

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include <proj.h>

namespace geoid {

namespace {
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
}  // namespace

ProjGridProbe::ProjGridProbe(const std::string& gridPath) {
    const std::string absolute = std::filesystem::absolute(gridPath).string();
    if (absolute.find(' ') != std::string::npos) {
        throw std::runtime_error(gridPath + ": PROJ nie przyjmie ścieżki siatki ze spacjami");
    }
    context_ = proj_context_create();
    proj_log_level(context_, PJ_LOG_NONE);
    // z_out = z_in + 1 * grid value: at z_in = 0 the result is the grid value itself.
    const std::string definition = "+proj=vgridshift +grids=" + absolute + " +multiplier=1";
    shift_ = proj_create(context_, definition.c_str());
    if (shift_ == nullptr) {
        const std::string reason =
            proj_context_errno_string(context_, proj_context_errno(context_));
        proj_context_destroy(context_);
        throw std::runtime_error(gridPath + ": PROJ: " + reason);
    }
}

ProjGridProbe::~ProjGridProbe() {
    proj_destroy(shift_);
    proj_context_destroy(context_);
}

std::optional<double> ProjGridProbe::At(double latitudeDegrees, double longitudeDegrees) {
    if (auto value = AtExactly(latitudeDegrees, longitudeDegrees)) return value;
    constexpr double hair = 1e-9;
    for (const double dLat : {-hair, 0.0, hair}) {
        for (const double dLon : {-hair, 0.0, hair}) {
            if (auto value = AtExactly(latitudeDegrees + dLat, longitudeDegrees + dLon)) return value;
        }
    }
    return std::nullopt;
}

std::optional<double> ProjGridProbe::AtExactly(double latitudeDegrees, double longitudeDegrees) {
    proj_errno_reset(shift_);
    const PJ_COORD in = proj_coord(longitudeDegrees * kRadiansPerDegree,
                                   latitudeDegrees * kRadiansPerDegree, 0.0, 0.0);
    const PJ_COORD out = proj_trans(shift_, PJ_FWD, in);
    if (proj_errno(shift_) != 0 || !std::isfinite(out.xyz.z)) return std::nullopt;
    return out.xyz.z;
}

}  // namespace geoid
