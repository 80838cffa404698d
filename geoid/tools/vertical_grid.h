#pragma once
// A vertical offset grid (GTX or GeoTIFF, the forms PROJ reads) held in memory, and its
// bilinear interpolation as PROJ's vgridshift does it, with no-data nodes known.
// Used by quasimod-model only.
#include <optional>
#include <string>
#include <vector>

namespace geoid {

struct VerticalGrid {
    std::string path;
    double south = 0, west = 0;      // node of row 0, column 0, degrees
    double latStep = 0, lonStep = 0;  // degrees
    int rows = 0, columns = 0;       // row 0 is the southernmost
    std::vector<float> values;       // row by row from the south, west to east
    bool gtxNoData = false;          // GTX: -88.8888 or beyond +-1000 m is no data
    std::optional<double> noData;    // GeoTIFF: its GDAL no-data value (and NaN)
    std::string credit;              // GeoTIFF copyright tag, to be passed on

    bool IsNoData(float value) const;
    float At(int row, int column) const {
        return values[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                      static_cast<std::size_t>(column)];
    }
};

// Reads a GTX file or a single-band float GeoTIFF in geographic degrees. Throws
// std::runtime_error naming the file and what is wrong or not supported.
VerticalGrid ReadVerticalGrid(const std::string& path);

// The bilinear value at a point (degrees), or nothing when the point lies outside the grid
// or a node that carries weight in it holds no data. A point on a node or a cell edge
// (within 1e-9 of a cell) needs only the nodes on it.
std::optional<double> SampleVerticalGrid(const VerticalGrid& grid, double latitude,
                                         double longitude);

}  // namespace geoid
