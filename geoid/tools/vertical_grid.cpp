#include "geoid/tools/vertical_grid.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

#include <tiffio.h>

namespace geoid {

namespace {

constexpr double kSnap = 1e-9;  // of a cell: a point this close to a node line is on it

[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw std::runtime_error(path + ": " + what);
}

// ---- GTX: 40-byte big-endian header (south, west, steps, rows, columns), then float32
// big-endian values row by row from the south.

std::uint64_t BigEndian(const unsigned char* bytes, int size) {
    std::uint64_t value = 0;
    for (int k = 0; k < size; ++k) value = (value << 8) | bytes[k];
    return value;
}

VerticalGrid ReadGtx(const std::string& path, const std::string& bytes) {
    if (bytes.size() < 40) Fail(path, "za krótki na siatkę GTX");
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    VerticalGrid grid;
    grid.path = path;
    grid.south = std::bit_cast<double>(BigEndian(b, 8));
    grid.west = std::bit_cast<double>(BigEndian(b + 8, 8));
    grid.latStep = std::bit_cast<double>(BigEndian(b + 16, 8));
    grid.lonStep = std::bit_cast<double>(BigEndian(b + 24, 8));
    grid.rows = static_cast<std::int32_t>(BigEndian(b + 32, 4));
    grid.columns = static_cast<std::int32_t>(BigEndian(b + 36, 4));
    grid.gtxNoData = true;
    if (grid.rows < 2 || grid.columns < 2 || !(grid.latStep > 0) || !(grid.lonStep > 0)) {
        Fail(path, "to nie siatka GTX o co najmniej 2 x 2 węzłach");
    }
    const std::size_t count = static_cast<std::size_t>(grid.rows) * static_cast<std::size_t>(grid.columns);
    if (bytes.size() != 40 + 4 * count) Fail(path, "długość GTX nie zgadza się z nagłówkiem");
    grid.values.resize(count);
    for (std::size_t k = 0; k < count; ++k) {
        grid.values[k] = std::bit_cast<float>(static_cast<std::uint32_t>(BigEndian(b + 40 + 4 * k, 4)));
    }
    return grid;
}

// ---- GeoTIFF through libtiff, which does not know the GeoTIFF and GDAL tags itself.

constexpr ttag_t kPixelScaleTag = 33550;
constexpr ttag_t kTiepointTag = 33922;
constexpr ttag_t kTransformationTag = 34264;
constexpr ttag_t kGeoKeysTag = 34735;
constexpr ttag_t kGdalNoDataTag = 42113;
constexpr unsigned kModelTypeKey = 1024;     // 2 = geographic
constexpr unsigned kRasterTypeKey = 1025;    // 1 = pixel is area, 2 = pixel is point

const TIFFFieldInfo kGeoFields[] = {
    {kPixelScaleTag, -1, -1, TIFF_DOUBLE, FIELD_CUSTOM, 1, 1, const_cast<char*>("ModelPixelScale")},
    {kTiepointTag, -1, -1, TIFF_DOUBLE, FIELD_CUSTOM, 1, 1, const_cast<char*>("ModelTiepoint")},
    {kTransformationTag, -1, -1, TIFF_DOUBLE, FIELD_CUSTOM, 1, 1, const_cast<char*>("ModelTransformation")},
    {kGeoKeysTag, -1, -1, TIFF_SHORT, FIELD_CUSTOM, 1, 1, const_cast<char*>("GeoKeyDirectory")},
    {kGdalNoDataTag, -1, -1, TIFF_ASCII, FIELD_CUSTOM, 1, 0, const_cast<char*>("GDALNoDataValue")},
};

TIFFExtendProc previousExtender = nullptr;

void AddGeoFields(TIFF* tiff) {
    TIFFMergeFieldInfo(tiff, kGeoFields, sizeof kGeoFields / sizeof kGeoFields[0]);
    if (previousExtender != nullptr) previousExtender(tiff);
}

struct TiffCloser {
    void operator()(TIFF* tiff) const noexcept { TIFFClose(tiff); }
};

int GeoKey(const std::uint16_t* keys, std::uint16_t count, unsigned key, int otherwise) {
    if (count < 4) return otherwise;
    for (std::uint16_t k = 1; k <= keys[3] && 4 * k + 3 < count; ++k) {
        if (keys[4 * k] == key && keys[4 * k + 1] == 0) return keys[4 * k + 3];
    }
    return otherwise;
}

// Copies `rows` x `columns` floats of a decoded block (row stride `blockWidth`) into the
// north-up image at (top, left).
void CopyBlock(const std::vector<float>& block, std::uint32_t blockWidth, std::uint32_t top,
               std::uint32_t left, std::uint32_t rows, std::uint32_t columns,
               std::uint32_t width, std::vector<float>& image) {
    for (std::uint32_t r = 0; r < rows; ++r) {
        std::memcpy(&image[static_cast<std::size_t>(top + r) * width + left],
                    &block[static_cast<std::size_t>(r) * blockWidth], columns * sizeof(float));
    }
}

VerticalGrid ReadGeoTiff(const std::string& path) {
    static const bool registered = [] {
        previousExtender = TIFFSetTagExtender(AddGeoFields);
        TIFFSetWarningHandler(nullptr);
        return true;
    }();
    (void)registered;

    std::unique_ptr<TIFF, TiffCloser> tiff(TIFFOpen(path.c_str(), "r"));
    if (!tiff) Fail(path, "nie daje się odczytać jako TIFF");
    std::uint32_t width = 0, height = 0;
    std::uint16_t bits = 0, format = SAMPLEFORMAT_UINT, samples = 1;
    TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_SAMPLEFORMAT, &format);
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_SAMPLESPERPIXEL, &samples);
    if (format != SAMPLEFORMAT_IEEEFP || bits != 32 || samples != 1) {
        Fail(path, "obsługiwane są tylko jednokanałowe siatki GeoTIFF float32");
    }
    if (width < 2 || height < 2) Fail(path, "siatka musi mieć co najmniej 2 x 2 węzły");

    std::uint16_t count = 0;
    double* scale = nullptr;
    double* tiepoint = nullptr;
    std::uint16_t* keys = nullptr;
    std::uint16_t keyCount = 0;
    if (!TIFFGetField(tiff.get(), kPixelScaleTag, &count, &scale) || count < 2) {
        Fail(path, "brak ModelPixelScale (sama ModelTransformation nie jest obsługiwana)");
    }
    if (!TIFFGetField(tiff.get(), kTiepointTag, &count, &tiepoint) || count < 6) {
        Fail(path, "brak ModelTiepoint");
    }
    TIFFGetField(tiff.get(), kGeoKeysTag, &keyCount, &keys);
    if (GeoKey(keys, keyCount, kModelTypeKey, 2) != 2) Fail(path, "nie w stopniach geograficznych");
    const bool pixelIsPoint = GeoKey(keys, keyCount, kRasterTypeKey, 1) == 2;

    VerticalGrid grid;
    grid.path = path;
    grid.rows = static_cast<int>(height);
    grid.columns = static_cast<int>(width);
    grid.lonStep = scale[0];
    grid.latStep = scale[1];
    // Node of pixel (column c, row r) from the north: tiepoint pixel (i, j) lies at (X, Y);
    // with pixel-is-area the nodes are the pixel centres.
    const double half = pixelIsPoint ? 0.0 : 0.5;
    grid.west = tiepoint[3] + (half - tiepoint[0]) * grid.lonStep;
    const double north = tiepoint[4] - (half - tiepoint[1]) * grid.latStep;
    grid.south = north - (height - 1) * grid.latStep;
    char* noData = nullptr;
    if (TIFFGetField(tiff.get(), kGdalNoDataTag, &noData) && noData != nullptr) {
        grid.noData = std::strtod(noData, nullptr);
    }
    char* copyright = nullptr;
    if (TIFFGetField(tiff.get(), TIFFTAG_COPYRIGHT, &copyright) && copyright != nullptr) {
        grid.credit = copyright;
    }

    std::vector<float> image(static_cast<std::size_t>(width) * height);
    if (TIFFIsTiled(tiff.get())) {
        std::uint32_t tileWidth = 0, tileHeight = 0;
        TIFFGetField(tiff.get(), TIFFTAG_TILEWIDTH, &tileWidth);
        TIFFGetField(tiff.get(), TIFFTAG_TILELENGTH, &tileHeight);
        std::vector<float> block(static_cast<std::size_t>(tileWidth) * tileHeight);
        for (std::uint32_t top = 0; top < height; top += tileHeight) {
            for (std::uint32_t left = 0; left < width; left += tileWidth) {
                const ttile_t tile = TIFFComputeTile(tiff.get(), left, top, 0, 0);
                if (TIFFReadEncodedTile(tiff.get(), tile, block.data(),
                                        static_cast<tmsize_t>(block.size() * sizeof(float))) < 0) {
                    Fail(path, "nie daje się zdekodować kafelka");
                }
                CopyBlock(block, tileWidth, top, left, std::min(tileHeight, height - top),
                          std::min(tileWidth, width - left), width, image);
            }
        }
    } else {
        std::uint32_t rowsPerStrip = height;
        TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
        rowsPerStrip = std::min(rowsPerStrip, height);
        std::vector<float> block(static_cast<std::size_t>(width) * rowsPerStrip);
        for (std::uint32_t top = 0; top < height; top += rowsPerStrip) {
            const tstrip_t strip = TIFFComputeStrip(tiff.get(), top, 0);
            if (TIFFReadEncodedStrip(tiff.get(), strip, block.data(),
                                     static_cast<tmsize_t>(block.size() * sizeof(float))) < 0) {
                Fail(path, "nie daje się zdekodować pasa");
            }
            CopyBlock(block, width, top, 0, std::min(rowsPerStrip, height - top), width, width, image);
        }
    }

    // The image runs from the north; the grid from the south.
    grid.values.resize(image.size());
    for (std::uint32_t r = 0; r < height; ++r) {
        std::memcpy(&grid.values[static_cast<std::size_t>(height - 1 - r) * width],
                    &image[static_cast<std::size_t>(r) * width], width * sizeof(float));
    }
    return grid;
}

// Position along one axis in cells, snapped onto a node line when within kSnap of it.
double CellPosition(double coordinate, double origin, double step) {
    const double position = (coordinate - origin) / step;
    const double nearest = std::round(position);
    return std::fabs(position - nearest) < kSnap ? nearest : position;
}

}  // namespace

bool VerticalGrid::IsNoData(float value) const {
    if (std::isnan(value)) return true;
    if (gtxNoData) return value > 1000.0f || value < -1000.0f || value == -88.88880f;
    return noData && static_cast<double>(value) == *noData;
}

VerticalGrid ReadVerticalGrid(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail(path, "nie daje się otworzyć");
    char magic[4] = {};
    in.read(magic, 4);
    const bool tiff = (std::memcmp(magic, "II*\0", 4) == 0) || (std::memcmp(magic, "MM\0*", 4) == 0);
    if (tiff) return ReadGeoTiff(path);
    in.seekg(0);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ReadGtx(path, bytes);
}

std::optional<double> SampleVerticalGrid(const VerticalGrid& grid, double latitude,
                                         double longitude) {
    // A grid round the whole earth takes the longitude in its own 360 degrees.
    if (grid.columns * grid.lonStep >= 360.0 - 1e-9) {
        longitude = grid.west + std::fmod(std::fmod(longitude - grid.west, 360.0) + 360.0, 360.0);
    }
    double x = CellPosition(longitude, grid.west, grid.lonStep);
    double y = CellPosition(latitude, grid.south, grid.latStep);
    if (!(x >= 0 && x <= grid.columns - 1 && y >= 0 && y <= grid.rows - 1)) return std::nullopt;

    int column = static_cast<int>(std::floor(x));
    int row = static_cast<int>(std::floor(y));
    if (column == grid.columns - 1) --column;
    if (row == grid.rows - 1) --row;
    const double fx = x - column;
    const double fy = y - row;

    const double weights[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
    const float corners[4] = {grid.At(row, column), grid.At(row, column + 1),
                              grid.At(row + 1, column), grid.At(row + 1, column + 1)};
    double value = 0;
    for (int k = 0; k < 4; ++k) {
        if (weights[k] == 0) continue;
        if (grid.IsNoData(corners[k])) return std::nullopt;
        value += corners[k] * weights[k];
    }
    return value;
}

}  // namespace geoid
