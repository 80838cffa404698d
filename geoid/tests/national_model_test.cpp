// The default model build/bin/quasimod_2008R.bin against the national grid it is built
// from (data/geoid/, read here with libtiff): every national node exactly, no step at the
// edge of the national coverage larger than the steepest inside the national grid, and the
// credit line that travels with the grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "geoid/model_grid.h"
#include "geoid/tests/national_grid.h"
#include "geoid/tests/test_support.h"

namespace {

using geoid_test::FileBytes;
using geoid_test::ModelNode;
using geoid_test::NationalGrid;

class NationalModel : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(DEFAULT_MODEL_FILE))
            << DEFAULT_MODEL_FILE << " has not been built (target quasimod-default-model)";
        if (grid_ == nullptr) {
            grid_ = new NationalGrid(geoid_test::ReadNationalGrid(geoid_test::NationalGridPath()));
            model_ = new std::string(FileBytes(DEFAULT_MODEL_FILE));
        }
        ASSERT_EQ(model_->size(), geoid::kModelFileBytes) << DEFAULT_MODEL_FILE;
    }
    static void TearDownTestSuite() {
        delete grid_;
        delete model_;
        grid_ = nullptr;
        model_ = nullptr;
    }

    // The model row and column of a national node.
    static int ModelRow(int row) { return grid_->southHundredths + row - 4800; }
    static int ModelColumn(int column) { return grid_->westHundredths + column - 1300; }

    static NationalGrid* grid_;
    static std::string* model_;
};
NationalGrid* NationalModel::grid_ = nullptr;
std::string* NationalModel::model_ = nullptr;

// The grid is the one its README describes, inside the model's area.
TEST_F(NationalModel, GridIsTheDocumentedOne) {
    EXPECT_EQ(grid_->rows, 589);
    EXPECT_EQ(grid_->columns, 1016);
    EXPECT_EQ(grid_->southHundredths, 4900);
    EXPECT_EQ(grid_->westHundredths, 1405);
    EXPECT_EQ(std::count(grid_->hasData.begin(), grid_->hasData.end(), 1), 429385);
}

// Each node holding data is in the model as its float32 value in metres rounded half away
// from zero to 0.00001 m.
TEST_F(NationalModel, EveryNationalNodeIsReproducedExactly) {
    int checked = 0, wrong = 0;
    for (int row = 0; row < grid_->rows; ++row) {
        for (int column = 0; column < grid_->columns; ++column) {
            if (!grid_->HasData(row, column)) continue;
            const long long expected = std::llround(static_cast<double>(grid_->At(row, column)) * 1e5);
            const std::int32_t actual = ModelNode(*model_, ModelRow(row), ModelColumn(column));
            ++checked;
            if (actual != expected && ++wrong <= 10) {
                char where[120];
                std::snprintf(where, sizeof where, "node B = %.2f L = %.2f: %d in the model, %lld from the grid",
                              (grid_->southHundredths + row) / 100.0, (grid_->westHundredths + column) / 100.0,
                              actual, expected);
                ADD_FAILURE() << where;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(checked, 429385);
}

// Neighbours along a row or a column: inside the national grid (both hold data) the
// steepest step, from the grid's own floats; in the model no step where the national
// coverage meets the fill, nor within the fill, may be steeper.
TEST_F(NationalModel, NoStepOutsideTheNationalGridIsSteeperThanInsideIt) {
    double inside = 0;
    for (int row = 0; row < grid_->rows; ++row) {
        for (int column = 0; column < grid_->columns; ++column) {
            if (!grid_->HasData(row, column)) continue;
            const double value = grid_->At(row, column);
            if (column + 1 < grid_->columns && grid_->HasData(row, column + 1)) {
                inside = std::max(inside, std::fabs(grid_->At(row, column + 1) - value));
            }
            if (row + 1 < grid_->rows && grid_->HasData(row + 1, column)) {
                inside = std::max(inside, std::fabs(grid_->At(row + 1, column) - value));
            }
        }
    }
    ASSERT_GT(inside, 0.05);  // the Tatras

    // Which model nodes are national ones.
    std::vector<char> national(geoid::kModelValueCount, 0);
    for (int row = 0; row < grid_->rows; ++row) {
        for (int column = 0; column < grid_->columns; ++column) {
            if (grid_->HasData(row, column)) {
                national[static_cast<std::size_t>(ModelRow(row)) * geoid::kModelColumns + ModelColumn(column)] = 1;
            }
        }
    }
    double edge = 0, fill = 0;
    int edgePairs = 0, steeper = 0;
    auto compare = [&](int r1, int c1, int r2, int c2) {
        const bool n1 = national[static_cast<std::size_t>(r1) * geoid::kModelColumns + c1];
        const bool n2 = national[static_cast<std::size_t>(r2) * geoid::kModelColumns + c2];
        if (n1 && n2) return;
        const double step = std::abs(ModelNode(*model_, r1, c1) - ModelNode(*model_, r2, c2)) / 1e5;
        if (n1 != n2) ++edgePairs;
        double& largest = n1 != n2 ? edge : fill;
        if (step > largest) largest = step;
        if (step > inside && ++steeper <= 10) {
            char where[160];
            std::snprintf(where, sizeof where, "%.5f m %s between B = %.2f L = %.2f and B = %.2f L = %.2f",
                          step, n1 != n2 ? "at the edge" : "in the fill", (4800 + r1) / 100.0,
                          (1300 + c1) / 100.0, (4800 + r2) / 100.0, (1300 + c2) / 100.0);
            ADD_FAILURE() << where;
        }
    };
    for (int row = 0; row < geoid::kModelRows; ++row) {
        for (int column = 0; column < geoid::kModelColumns; ++column) {
            if (column + 1 < geoid::kModelColumns) compare(row, column, row, column + 1);
            if (row + 1 < geoid::kModelRows) compare(row, column, row + 1, column);
        }
    }
    EXPECT_EQ(steeper, 0) << "steps steeper than " << inside << " m, the steepest inside the national grid";
    EXPECT_GT(edgePairs, 1000);
    std::printf("  largest step between neighbouring nodes: %.5f m inside the national grid, "
                "%.5f m at the edge of its coverage (%d pairs), %.5f m in the fill\n",
                inside, edge, edgePairs, fill);
}

// The credit line stands word for word as the grid's copyright tag states it in the
// credit file, the grid's README and the project's README.
TEST(NationalGridCredit, TravelsWithTheGrid) {
    const NationalGrid grid = geoid_test::ReadNationalGrid(geoid_test::NationalGridPath());
    ASSERT_FALSE(grid.credit.empty());
    EXPECT_EQ(FileBytes(geoid_test::NationalCreditPath()), grid.credit + "\n");
    EXPECT_NE(FileBytes(std::string(NATIONAL_DATA_DIR) + "/README.md").find(grid.credit), std::string::npos);
    EXPECT_NE(FileBytes(PROJECT_README).find(grid.credit), std::string::npos);
}

// The EVRF2007 model build/bin/quasimod_EVRF2007.bin: PL-geoid-2021 has exactly the model's
// nodes, every one holding a value, and the model is each of them rounded half away from zero
// to 0.00001 m, with no fill anywhere. Its credit line is the one the project carries.
TEST(Evrf2007Model, EveryNodeIsTheGridsOwnValue) {
    ASSERT_TRUE(std::filesystem::exists(EVRF2007_MODEL_FILE))
        << EVRF2007_MODEL_FILE << " has not been built (target quasimod-evrf2007-model)";
    const NationalGrid grid = geoid_test::ReadNationalGrid(geoid_test::Evrf2007GridPath());
    ASSERT_EQ(grid.rows, geoid::kModelRows);
    ASSERT_EQ(grid.columns, geoid::kModelColumns);
    EXPECT_EQ(grid.southHundredths, 4800);
    EXPECT_EQ(grid.westHundredths, 1300);
    EXPECT_EQ(std::count(grid.hasData.begin(), grid.hasData.end(), 1),
              static_cast<std::ptrdiff_t>(geoid::kModelValueCount));
    const std::string model = FileBytes(EVRF2007_MODEL_FILE);
    ASSERT_EQ(model.size(), geoid::kModelFileBytes);
    int wrong = 0;
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            const long long expected = std::llround(static_cast<double>(grid.At(row, column)) * 1e5);
            const std::int32_t actual = ModelNode(model, row, column);
            if (actual != expected && ++wrong <= 10) {
                ADD_FAILURE() << "node B = " << (4800 + row) / 100.0 << " L = " << (1300 + column) / 100.0
                              << ": " << actual << " in the model, " << expected << " from the grid";
            }
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(FileBytes(geoid_test::NationalCreditPath()), grid.credit + "\n");
}

// The model of height differences build/bin/quasimod_K86_EVRF2007.bin: the two PL-geoid-2011
// grids have the same nodes and values at the same nodes; the model is Kronstadt'86 minus
// EVRF2007 at each of them, rounded to 0.00001 m, and holds no value at every other node
// of the model's area. The 2011 EVRF2007 grid carries the same credit line.
TEST(DifferenceModel, EveryNodeIsTheDifferenceOfTheTwoGrids) {
    ASSERT_TRUE(std::filesystem::exists(DIFFERENCE_MODEL_FILE))
        << DIFFERENCE_MODEL_FILE << " has not been built (target quasimod-difference-model)";
    const NationalGrid kronstadt = geoid_test::ReadNationalGrid(geoid_test::NationalGridPath());
    const NationalGrid evrf = geoid_test::ReadNationalGrid(geoid_test::Evrf2007Grid2011Path());
    ASSERT_EQ(evrf.rows, kronstadt.rows);
    ASSERT_EQ(evrf.columns, kronstadt.columns);
    ASSERT_EQ(evrf.southHundredths, kronstadt.southHundredths);
    ASSERT_EQ(evrf.westHundredths, kronstadt.westHundredths);
    EXPECT_EQ(evrf.hasData, kronstadt.hasData);
    const std::string model = FileBytes(DIFFERENCE_MODEL_FILE);
    ASSERT_EQ(model.size(), geoid::kModelFileBytes);
    int wrong = 0;
    std::size_t valued = 0;
    for (int row = 0; row < geoid::kModelRows; ++row) {
        for (int column = 0; column < geoid::kModelColumns; ++column) {
            const int r = row + 4800 - kronstadt.southHundredths;
            const int c = column + 1300 - kronstadt.westHundredths;
            const bool both = r >= 0 && r < kronstadt.rows && c >= 0 && c < kronstadt.columns &&
                              kronstadt.HasData(r, c) && evrf.HasData(r, c);
            const long long expected =
                both ? std::llround((static_cast<double>(kronstadt.At(r, c)) - evrf.At(r, c)) * 1e5)
                     : geoid::kNoModelValue;
            valued += both;
            const std::int32_t actual = ModelNode(model, row, column);
            if (actual != expected && ++wrong <= 10) {
                ADD_FAILURE() << "node B = " << (4800 + row) / 100.0 << " L = " << (1300 + column) / 100.0
                              << ": " << actual << " in the model, " << expected << " from the grids";
            }
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(valued, 429385u);
    EXPECT_EQ(FileBytes(geoid_test::NationalCreditPath()), evrf.credit + "\n");
}

}  // namespace
