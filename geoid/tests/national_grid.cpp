#include "geoid/tests/national_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <tiffio.h>

#include "geoid/model_grid.h"

namespace geoid_test {

namespace {

constexpr ttag_t kPixelScale = 33550;
constexpr ttag_t kTiepoint = 33922;
constexpr ttag_t kGeoKeys = 34735;
constexpr ttag_t kNoData = 42113;

const TIFFFieldInfo kGeoTiffFields[] = {
    {kPixelScale, -1, -1, TIFF_DOUBLE, FIELD_CUSTOM, 1, 1, const_cast<char*>("ModelPixelScaleTag")},
    {kTiepoint, -1, -1, TIFF_DOUBLE, FIELD_CUSTOM, 1, 1, const_cast<char*>("ModelTiepointTag")},
    {kGeoKeys, -1, -1, TIFF_SHORT, FIELD_CUSTOM, 1, 1, const_cast<char*>("GeoKeyDirectoryTag")},
    {kNoData, -1, -1, TIFF_ASCII, FIELD_CUSTOM, 1, 0, const_cast<char*>("GDAL_NODATA")},
};

TIFFExtendProc parentExtender = nullptr;

void ExtendWithGeoTiff(TIFF* tiff) {
    TIFFMergeFieldInfo(tiff, kGeoTiffFields, sizeof kGeoTiffFields / sizeof kGeoTiffFields[0]);
    if (parentExtender) parentExtender(tiff);
}

[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw std::runtime_error(path + ": " + what);
}

// Degrees as whole hundredths, or a failure when they are not.
int Hundredths(const std::string& path, double degrees) {
    const double hundredths = degrees * 100.0;
    if (std::fabs(hundredths - std::round(hundredths)) > 1e-6) Fail(path, "nodes not on whole hundredths of a degree");
    return static_cast<int>(std::lround(hundredths));
}

}  // namespace

std::string NationalGridPath() { return std::string(NATIONAL_DATA_DIR) + "/pl_gugik_geoid2011-PL-KRON86-NH.tif"; }
std::string NationalCreditPath() { return std::string(NATIONAL_DATA_DIR) + "/CREDIT.txt"; }
std::string Evrf2007GridPath() {
    return std::string(NATIONAL_DATA_DIR) + "/pl_gugik_geoid2021-PL-EVRF2007-NH.tif";
}

std::string Evrf2007Grid2011Path() {
    return std::string(NATIONAL_DATA_DIR) + "/pl_gugik_geoid2011-PL-EVRF2007-NH.tif";
}

NationalGrid ReadNationalGrid(const std::string& path) {
    static const bool extended = [] {
        parentExtender = TIFFSetTagExtender(ExtendWithGeoTiff);
        TIFFSetWarningHandler(nullptr);  // the GDAL metadata tag is not ours to know
        return true;
    }();
    (void)extended;
    struct Closer {
        void operator()(TIFF* tiff) const { TIFFClose(tiff); }
    };
    std::unique_ptr<TIFF, Closer> tiff(TIFFOpen(path.c_str(), "r"));
    if (!tiff) Fail(path, "cannot be opened as TIFF");

    std::uint32_t width = 0, height = 0, tileWidth = 0, tileHeight = 0;
    std::uint16_t bits = 0, format = 0;
    TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_SAMPLEFORMAT, &format);
    if (bits != 32 || format != SAMPLEFORMAT_IEEEFP || !TIFFIsTiled(tiff.get())) Fail(path, "not a tiled float32 grid");
    TIFFGetField(tiff.get(), TIFFTAG_TILEWIDTH, &tileWidth);
    TIFFGetField(tiff.get(), TIFFTAG_TILELENGTH, &tileHeight);

    std::uint16_t count = 0;
    double* scale = nullptr;
    double* tiepoint = nullptr;
    std::uint16_t* keys = nullptr;
    if (!TIFFGetField(tiff.get(), kPixelScale, &count, &scale) || count < 2) Fail(path, "no pixel scale");
    if (std::fabs(scale[0] - 0.01) > 1e-12 || std::fabs(scale[1] - 0.01) > 1e-12) Fail(path, "not a 0.01-degree grid");
    if (!TIFFGetField(tiff.get(), kTiepoint, &count, &tiepoint) || count < 6) Fail(path, "no tiepoint");
    if (!TIFFGetField(tiff.get(), kGeoKeys, &count, &keys) || count < 4) Fail(path, "no GeoKey directory");
    bool pixelIsPoint = false;
    for (int k = 1; k <= keys[3] && 4 * k + 3 < count; ++k) {
        if (keys[4 * k] == 1025) pixelIsPoint = keys[4 * k + 3] == 2;
    }
    if (!pixelIsPoint) Fail(path, "not pixel-is-point");
    // A grid without a no-data value (PL-geoid-2021) holds a value at every node.
    char* noDataText = nullptr;
    const bool noDataGiven = TIFFGetField(tiff.get(), kNoData, &noDataText) && noDataText != nullptr;
    const float noData = noDataGiven ? std::strtof(noDataText, nullptr) : std::nanf("");
    char* copyright = nullptr;
    TIFFGetField(tiff.get(), TIFFTAG_COPYRIGHT, &copyright);

    NationalGrid grid;
    grid.rows = static_cast<int>(height);
    grid.columns = static_cast<int>(width);
    // Tiepoint pixel (i, j) at (L, B); pixel rows run from the north.
    grid.westHundredths = Hundredths(path, tiepoint[3] - tiepoint[0] * scale[0]);
    grid.southHundredths = Hundredths(path, tiepoint[4] + tiepoint[1] * scale[1]) - (grid.rows - 1);
    if (copyright != nullptr) grid.credit = copyright;

    grid.values.assign(static_cast<std::size_t>(width) * height, 0.0f);
    std::vector<float> tile(static_cast<std::size_t>(tileWidth) * tileHeight);
    for (std::uint32_t top = 0; top < height; top += tileHeight) {
        for (std::uint32_t left = 0; left < width; left += tileWidth) {
            if (TIFFReadTile(tiff.get(), tile.data(), left, top, 0, 0) < 0) Fail(path, "a tile cannot be read");
            for (std::uint32_t r = top; r < std::min(top + tileHeight, height); ++r) {
                for (std::uint32_t c = left; c < std::min(left + tileWidth, width); ++c) {
                    grid.values[grid.Index(static_cast<int>(height - 1 - r), static_cast<int>(c))] =
                        tile[static_cast<std::size_t>(r - top) * tileWidth + (c - left)];
                }
            }
        }
    }
    grid.hasData.resize(grid.values.size());
    for (std::size_t k = 0; k < grid.values.size(); ++k) {
        grid.hasData[k] = std::isfinite(grid.values[k]) && grid.values[k] != noData;
    }
    return grid;
}

std::int32_t ModelNode(const std::string& modelBytes, int row, int column) {
    const std::size_t k = 4 * (static_cast<std::size_t>(row) * geoid::kModelColumns + static_cast<std::size_t>(column));
    std::uint32_t u = 0;
    for (int b = 3; b >= 0; --b) u = (u << 8) | static_cast<unsigned char>(modelBytes.at(k + b));
    return static_cast<std::int32_t>(u);
}

}  // namespace geoid_test
