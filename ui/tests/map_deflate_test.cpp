// The map's deflate stream, inflated by python's zlib (an independent inflater): every kind of
// input comes back byte for byte, and the map's picture shrinks to a small part of its pixels.
#include "test_kit/scratch_folder.h"
#include "tests/case_name.h"
#include "ui/map/deflate.h"
#include "ui/map/map_drawing.h"
#include "ui/map/png_writer.h"
#include "ui/map/run_outcomes.h"
#include "ui/map/software_canvas.h"
#include "ui/quasimod/quasimod_map.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <random>

namespace ui::map {
namespace {

bool HavePythonZlib() {
#ifdef _WIN32
    return false;
#else
    return std::system("python3 -c 'import zlib' > /dev/null 2>&1") == 0;
#endif
}

// True when python's raw inflater turns `deflated` back into exactly `raw`.
bool InflatesTo(const std::string& deflated, const std::vector<std::uint8_t>& raw) {
    test_kit::ScratchFolder folder;
    folder.Put("stream", deflated);
    folder.Put("raw", std::string(raw.begin(), raw.end()));
    const std::string command =
        "python3 -c 'import sys, zlib; d = open(sys.argv[1], \"rb\").read(); "
        "sys.exit(0 if zlib.decompress(d, -15) == open(sys.argv[2], \"rb\").read() else 1)' '" +
        (folder / "stream") + "' '" + (folder / "raw") + "'";
    return std::system(command.c_str()) == 0;
}

struct DeflateCase {
    const char* name;
    std::function<std::vector<std::uint8_t>()> make;
};

std::vector<std::uint8_t> Run(std::size_t count, std::uint8_t value) {
    return std::vector<std::uint8_t>(count, value);
}

std::vector<std::uint8_t> RandomBytes(std::size_t count) {
    std::mt19937 random(12345);
    std::vector<std::uint8_t> bytes(count);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random() & 0xFF);
    return bytes;
}

// Random rows repeated: matches at the row's distance, up to near the window's end.
std::vector<std::uint8_t> RepeatedRows(std::size_t rowBytes, int rows) {
    const std::vector<std::uint8_t> row = RandomBytes(rowBytes);
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < rows; ++i) bytes.insert(bytes.end(), row.begin(), row.end());
    return bytes;
}

const DeflateCase kCases[] = {
    {"empty", [] { return std::vector<std::uint8_t>{}; }},
    {"one_byte", [] { return Run(1, 0xFF); }},
    {"two_bytes", [] { return std::vector<std::uint8_t>{7, 200}; }},
    {"long_run", [] { return Run(100000, 0); }},
    {"random", [] { return RandomBytes(70000); }},
    {"rows_of_2281_bytes", [] { return RepeatedRows(2281, 40); }},
    {"rows_near_the_window", [] { return RepeatedRows(32700, 4); }},
    {"rows_beyond_the_window", [] { return RepeatedRows(33000, 3); }},
    {"every_length", [] {
         std::vector<std::uint8_t> bytes;
         for (int length = 1; length <= 300; ++length) {
             bytes.insert(bytes.end(), static_cast<std::size_t>(length),
                          static_cast<std::uint8_t>(length));
             bytes.push_back(0);
         }
         return bytes;
     }},
};

class Deflate : public ::testing::TestWithParam<DeflateCase> {};

TEST_P(Deflate, InflatesBackByteForByte) {
    if (!HavePythonZlib()) GTEST_SKIP() << "python3 with zlib checks the stream on Linux only";
    const std::vector<std::uint8_t> raw = GetParam().make();
    EXPECT_TRUE(InflatesTo(DeflateBytes(raw), raw));
}

INSTANTIATE_TEST_SUITE_P(Inputs, Deflate, ::testing::ValuesIn(kCases), test_names::ByName());

TEST(PngWriter, TheMapsPictureIsCompressed) {
    SoftwareCanvas canvas(760, 560);
    MapViewState view(760, 560);
    DrawMap(quasimod::ReadQuasimodMap(std::string(MAP_LISTS_DIR) + "/quasimod", RunOutcomes{}),
            view, canvas);
    const std::string png = EncodePng(canvas.WidthPx(), canvas.HeightPx(), canvas.Bytes());
    // 1.28 MB of pixels, most of them sea and land of one colour each.
    EXPECT_LT(png.size(), canvas.Bytes().size() / 20) << png.size();
}

}  // namespace
}  // namespace ui::map
