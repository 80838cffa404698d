#pragma once
// The national quasi-geoid grid carried in data/geoid/, read for the tests with libtiff
// directly (not with quasimod-model's reader, which the tests check): its nodes, which of
// them hold data, and its credit line.
#include <cstdint>
#include <string>
#include <vector>

namespace geoid_test {

struct NationalGrid {
    // Node (row, column) sits on B = (southHundredths + row) / 100 deg,
    // L = (westHundredths + column) / 100 deg; row 0 is the southernmost.
    int southHundredths = 0, westHundredths = 0;
    int rows = 0, columns = 0;
    std::vector<float> values;  // metres, row by row from the south
    std::vector<char> hasData;  // not the no-data value
    std::string credit;         // the TIFF copyright tag

    float At(int row, int column) const { return values[Index(row, column)]; }
    bool HasData(int row, int column) const { return hasData[Index(row, column)] != 0; }
    std::size_t Index(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column);
    }
};

// Path of the project's copy of the grid, and of its credit file.
std::string NationalGridPath();
std::string NationalCreditPath();
// Path of the project's copy of PL-geoid-2021 (EVRF2007).
std::string Evrf2007GridPath();
// Path of the project's copy of PL-geoid-2011 for EVRF2007 (same nodes as the Kronstadt'86 grid).
std::string Evrf2007Grid2011Path();

// Reads the grid; throws std::runtime_error when the file is not the pixel-is-point,
// 0.01-degree float32 grid on whole hundredths of a degree that it is documented to be.
NationalGrid ReadNationalGrid(const std::string& path);

// The node of the quasi-geoid model (0.00001 m) at model row and column, read from a model
// file's bytes.
std::int32_t ModelNode(const std::string& modelBytes, int row, int column);

}  // namespace geoid_test
