#pragma once
// A vertical grid's value at a point as PROJ's vgridshift gives it: quasimod-model checks
// every node it samples itself against it, so a grid read differently from PROJ is caught.
#include <optional>
#include <string>

struct pj_ctx;
struct PJconsts;

namespace geoid {

class ProjGridProbe {
public:
    // Throws std::runtime_error naming the grid and PROJ's reason when PROJ cannot use it.
    explicit ProjGridProbe(const std::string& gridPath);
    ~ProjGridProbe();
    ProjGridProbe(const ProjGridProbe&) = delete;
    ProjGridProbe& operator=(const ProjGridProbe&) = delete;

    // Metres at a point given in degrees, or a hair (1e-9 deg) beside it where PROJ's
    // radians put a point on the grid's edge outside; nothing where PROJ gives no value.
    std::optional<double> At(double latitudeDegrees, double longitudeDegrees);

private:
    std::optional<double> AtExactly(double latitudeDegrees, double longitudeDegrees);

    pj_ctx* context_ = nullptr;
    PJconsts* shift_ = nullptr;
};

}  // namespace geoid
