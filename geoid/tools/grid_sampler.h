#pragma once
// Sampling a vertical grid readable by PROJ (GeoTIFF, GTX) at single points, with PROJ's
// own bilinear interpolation (vgridshift). Used by quasimod-model only.
#include <optional>
#include <string>

struct pj_ctx;
struct PJconsts;

namespace geoid {

class VerticalGridSampler {
public:
    // Throws std::runtime_error naming the grid and PROJ's reason when it cannot be used.
    explicit VerticalGridSampler(const std::string& gridPath);
    ~VerticalGridSampler();
    VerticalGridSampler(const VerticalGridSampler&) = delete;
    VerticalGridSampler& operator=(const VerticalGridSampler&) = delete;

    // The grid's value (metres) at a node given in degrees, or nothing where the grid does
    // not cover it (outside the grid, or a no-data value in the cell PROJ interpolates).
    // A node next to no-data cells still counts when one of the cells around it is whole:
    // it is then sampled a hair (1e-9 deg) inside that cell.
    std::optional<double> AtNode(double latitudeDegrees, double longitudeDegrees);

private:
    std::optional<double> AtPoint(double latitudeDegrees, double longitudeDegrees);

    pj_ctx* context_ = nullptr;
    PJconsts* shift_ = nullptr;
};

}  // namespace geoid
