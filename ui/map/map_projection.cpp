#include "ui/map/map_projection.h"

#include "geodesy/arithmetic_error.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui::map {
namespace {
// 1 + cos of the angle from the centre: below this the point lies within about 0.3 seconds
// of arc of the point opposite, 10^6 times the Earth's radius away on the plane.
constexpr long double kSmallestDenominator = 1.0e-12L;
}  // namespace

PlanePoint ProjectDegrees(long double latitudeDegrees, long double longitudeDegrees) {
    geodesy::FloatingPointGuard guard;
    constexpr long double kRadiansPerDegree = std::numbers::pi_v<long double> / 180.0L;
    const long double b0 = kCentreLatitudeDegrees * kRadiansPerDegree;
    const long double b = latitudeDegrees * kRadiansPerDegree;
    const long double dl = (longitudeDegrees - kCentreLongitudeDegrees) * kRadiansPerDegree;
    const long double denominator =
        1.0L + std::sin(b0) * std::sin(b) + std::cos(b0) * std::cos(b) * std::cos(dl);
    // The point opposite the centre has no place on the plane: refused whatever the flags'
    // tests (a drawing computes with them deferred), so the scale below stays finite.
    if (!(denominator > kSmallestDenominator)) {
        throw geodesy::ArithmeticError("ProjectDegrees: the point opposite the map's centre");
    }
    const long double k = 2.0L / denominator;
    PlanePoint point;
    point.eastingMetres = kSphereRadiusMetres * k * std::cos(b) * std::sin(dl);
    point.northingMetres = kSphereRadiusMetres * k *
                           (std::cos(b0) * std::sin(b) - std::sin(b0) * std::cos(b) * std::cos(dl));
    guard.Check("ProjectDegrees");
    return point;
}

DegreesPoint UnprojectToDegrees(PlanePoint point) {
    geodesy::FloatingPointGuard guard;
    constexpr long double kDegreesPerRadian = 180.0L / std::numbers::pi_v<long double>;
    const long double b0 = kCentreLatitudeDegrees / kDegreesPerRadian;
    const long double x = point.eastingMetres, y = point.northingMetres;
    const long double rho = std::hypot(x, y);
    if (rho == 0.0L) return {kCentreLatitudeDegrees, kCentreLongitudeDegrees};
    const long double c = 2.0L * std::atan(rho / (2.0L * kSphereRadiusMetres));
    const long double sine =
        std::clamp(std::cos(c) * std::sin(b0) + y * std::sin(c) * std::cos(b0) / rho, -1.0L, 1.0L);
    DegreesPoint result;
    result.latitudeDegrees = std::asin(sine) * kDegreesPerRadian;
    result.longitudeDegrees =
        kCentreLongitudeDegrees + std::atan2(x * std::sin(c), rho * std::cos(b0) * std::cos(c) -
                                                                  y * std::sin(b0) * std::sin(c)) *
                                      kDegreesPerRadian;
    guard.Check("UnprojectToDegrees");
    return result;
}

}  // namespace ui::map
