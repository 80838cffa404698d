// LoadModelGrid: the file's order and byte order, the gauge positions, and files that are
// missing or of the wrong length.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "geoid/height_anomaly.h"
#include "geoid/model_file.h"
#include "geoid/tests/test_support.h"
#include "tests/case_name.h"

namespace {

using geoid::LoadModelGrid;
using geoid::ModelLoadStatus;
using geoid_test::ScratchFolder;

class RecordedPositions final : public geoid::ModelLoadProgress {
public:
    std::vector<int> positions;
    void SetPosition(int position) override { positions.push_back(position); }
};

// Value k = k - 480000: negative values and all four bytes in use.
std::int32_t Shifted(std::size_t k) { return static_cast<std::int32_t>(k) - 480000; }

TEST(ModelFile, ValueKGoesToRowKDiv1201ColumnKMod1201) {
    ScratchFolder folder;
    const std::string path = folder.Put("quasimod_2008R.bin", geoid_test::ModelFileBytes(Shifted));
    auto grid = geoid_test::NewGrid();
    RecordedPositions progress;
    ASSERT_EQ(LoadModelGrid(path, *grid, progress).status, ModelLoadStatus::Loaded);

    EXPECT_EQ(grid->At(0, 0), Shifted(0));
    EXPECT_EQ(grid->At(0, 1200), Shifted(1200));
    EXPECT_EQ(grid->At(1, 0), Shifted(1201));
    EXPECT_EQ(grid->At(800, 1200), Shifted(801 * 1201 - 1));
    EXPECT_EQ(grid->At(400, 7), Shifted(400 * 1201 + 7));
    // The last value is the node at 56 N 25 E, the first at 48 N 13 E.
    const auto northEast = geoid::InterpolateHeightAnomaly(*grid, 56 * 3600.0L, 25 * 3600.0L);
    const auto southWest = geoid::InterpolateHeightAnomaly(*grid, 48 * 3600.0L, 13 * 3600.0L);
    ASSERT_TRUE(northEast && southWest);
    EXPECT_NEAR(static_cast<double>(*northEast), Shifted(801 * 1201 - 1) * 1e-5, 1e-12);
    EXPECT_NEAR(static_cast<double>(*southWest), Shifted(0) * 1e-5, 1e-12);
}

// The model of height differences marks the nodes without a value (sea, abroad) with
// kNoModelValue: such a file is a model, loaded with each marker where it stands, however
// far the marker lies from any height a model can hold.
TEST(ModelFile, NodesWithoutAValueLoadAsMarked) {
    std::string bytes = geoid_test::ConstantModelBytes(15000);  // 0.15 m, as over Poland
    const std::size_t marked[] = {0, 480600, 480601, geoid::kModelValueCount - 1};
    const auto marker = static_cast<std::uint32_t>(geoid::kNoModelValue);
    for (const std::size_t node : marked) {
        for (int b = 0; b < 4; ++b) {
            bytes[4 * node + b] = static_cast<char>((marker >> (8 * b)) & 0xFF);
        }
    }
    ScratchFolder folder;
    const std::string path = folder.Put("quasimod_K86_EVRF2007.bin", bytes);
    auto grid = geoid_test::NewGrid();
    RecordedPositions progress;
    ASSERT_EQ(LoadModelGrid(path, *grid, progress).status, ModelLoadStatus::Loaded);
    for (const std::size_t node : marked) {
        EXPECT_EQ(grid->value[node], geoid::kNoModelValue) << node;
    }
    EXPECT_EQ(grid->value[1], 15000);
    EXPECT_EQ(grid->value[480602], 15000);
    EXPECT_EQ(progress.positions.size(), 100u);
}

// A gauge of maximum 190000 advanced by one per value repaints at each whole percent:
// 1900, 3800, ..., 190000, and stays full for the remaining 772001 values.
TEST(ModelFile, GaugeRepaintsAtEachWholePercentUntilFull) {
    ScratchFolder folder;
    const std::string path = folder.Put("model.bin", geoid_test::ConstantModelBytes(7));
    auto grid = geoid_test::NewGrid();
    RecordedPositions progress;
    ASSERT_EQ(LoadModelGrid(path, *grid, progress).status, ModelLoadStatus::Loaded);
    ASSERT_EQ(progress.positions.size(), 100u);
    for (int percent = 1; percent <= 100; ++percent) {
        EXPECT_EQ(progress.positions[percent - 1], percent * 1900) << percent;
    }
}

struct BadFileCase {
    const char* what;
    long long bytes;  // -1: no file at all
    ModelLoadStatus status;
};

void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.what; }

class UnusableModelFile : public testing::TestWithParam<BadFileCase> {};

TEST_P(UnusableModelFile, LeavesTheGridAsItWasAndShowsNoProgress) {
    const BadFileCase& c = GetParam();
    ScratchFolder folder;
    std::string path = folder / "quasimod_2008R.bin";
    if (c.bytes >= 0) {
        std::string bytes = geoid_test::ConstantModelBytes(5);
        bytes.resize(static_cast<std::size_t>(c.bytes), '\x01');
        folder.Put("quasimod_2008R.bin", bytes);
    }
    auto grid = geoid_test::NewGrid();
    grid->value[0] = 4242;
    grid->value[geoid::kModelValueCount - 1] = -4242;
    RecordedPositions progress;

    const geoid::ModelLoadResult result = LoadModelGrid(path, *grid, progress);
    EXPECT_EQ(result.status, c.status);
    if (c.status == ModelLoadStatus::WrongSize) {
        EXPECT_EQ(result.fileBytes, static_cast<std::uintmax_t>(c.bytes));
    }
    EXPECT_EQ(grid->value[0], 4242);
    EXPECT_EQ(grid->value[geoid::kModelValueCount - 1], -4242);
    EXPECT_EQ(grid->value[1], 0);
    EXPECT_TRUE(progress.positions.empty());
}

INSTANTIATE_TEST_SUITE_P(
    MissingShortLong, UnusableModelFile,
    testing::Values(BadFileCase{"missing", -1, ModelLoadStatus::Missing},
                    BadFileCase{"empty", 0, ModelLoadStatus::WrongSize},
                    BadFileCase{"one_value_short", 3848000, ModelLoadStatus::WrongSize},
                    BadFileCase{"one_byte_long", 3848005, ModelLoadStatus::WrongSize}),
    [](const auto& info) { return test_names::CaseName(info.param.what); });

TEST(ModelFile, AFolderOfTheModelsNameIsNoMissingFile) {
    ScratchFolder folder;
    std::filesystem::create_directory(folder / "quasimod_2008R.bin");
    auto grid = geoid_test::NewGrid();
    geoid::SilentModelLoadProgress progress;
    const geoid::ModelLoadResult result =
        LoadModelGrid(folder / "quasimod_2008R.bin", *grid, progress);
    EXPECT_EQ(result.status, ModelLoadStatus::ReadFailure);
    EXPECT_EQ(result.code, std::errc::is_a_directory);
}

// Values up to ±200 m are a model; one beyond, anywhere, is not (a byte-swapped or foreign
// file), and the first is named. A node without a value (kNoModelValue, which the model of
// height differences holds where it has none) is no value beyond: one beside it still is.
TEST(ModelFile, ValuesBeyond200MetresRefuseTheModel) {
    struct Case {
        std::size_t node;
        std::int32_t value;  // 0.00001 m
        ModelLoadStatus status;
    };
    const Case cases[] = {
        {0, 20000000, ModelLoadStatus::Loaded},
        {5000, -20000000, ModelLoadStatus::Loaded},
        {0, 20000001, ModelLoadStatus::ImplausibleValue},
        {geoid::kModelValueCount - 1, -20000001, ModelLoadStatus::ImplausibleValue},
        {480600, 2147483647, ModelLoadStatus::ImplausibleValue},
        {0, geoid::kNoModelValue, ModelLoadStatus::Loaded},
        {geoid::kModelValueCount - 1, geoid::kNoModelValue, ModelLoadStatus::Loaded},
        // One unit above the marker: a byte-swapped or foreign value like any other.
        {480600, geoid::kNoModelValue + 1, ModelLoadStatus::ImplausibleValue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        ScratchFolder folder;
        std::string bytes = geoid_test::ConstantModelBytes(3125000);
        const auto u = static_cast<std::uint32_t>(c.value);
        for (int b = 0; b < 4; ++b) {
            bytes[4 * c.node + b] = static_cast<char>((u >> (8 * b)) & 0xFF);
        }
        folder.Put("model", bytes);
        auto grid = geoid_test::NewGrid();
        geoid::SilentModelLoadProgress progress;
        const geoid::ModelLoadResult result = LoadModelGrid(folder / "model", *grid, progress);
        EXPECT_EQ(result.status, c.status);
        if (c.status == ModelLoadStatus::ImplausibleValue) {
            EXPECT_EQ(result.value, c.value);
            EXPECT_EQ(result.node, c.node);
        }
    }
}

// A model of height differences: values only over a patch, the marker at every other node.
// It loads; a byte-swapped value among the marked nodes still refuses it.
TEST(ModelFile, NodesWithoutAValueAroundAPatchOfValues) {
    std::string bytes(geoid::kModelFileBytes, '\0');
    const auto put = [&](std::size_t node, std::int32_t value) {
        const auto u = static_cast<std::uint32_t>(value);
        for (int b = 0; b < 4; ++b) bytes[4 * node + b] = static_cast<char>((u >> (8 * b)) & 0xFF);
    };
    for (std::size_t node = 0; node < geoid::kModelValueCount; ++node) {
        const std::size_t row = node / geoid::kModelColumns, column = node % geoid::kModelColumns;
        const bool patch = row >= 200 && row < 300 && column >= 400 && column < 500;
        put(node, patch ? 3125 : geoid::kNoModelValue);  // 0.03125 m inside
    }
    for (const bool swapped : {false, true}) {
        SCOPED_TRACE(swapped);
        // 0.03125 m byte-swapped: 0x350C0000, about 8900 m.
        if (swapped) put(700 * geoid::kModelColumns + 10, 0x350C0000);
        ScratchFolder folder;
        folder.Put("model", bytes);
        auto grid = geoid_test::NewGrid();
        geoid::SilentModelLoadProgress progress;
        const geoid::ModelLoadResult result = LoadModelGrid(folder / "model", *grid, progress);
        EXPECT_EQ(result.status,
                  swapped ? ModelLoadStatus::ImplausibleValue : ModelLoadStatus::Loaded);
        if (swapped) {
            EXPECT_EQ(result.node, 700u * geoid::kModelColumns + 10u);
        }
    }
}

}  // namespace
