// Records of every task with each kind of position columns: the line each gets on a model of
// 30 m (ETRF2000, no frame step) and a model of height differences of 0.166 m with one node
// without a value; the refused plane positions, the bad records and the model's holes.
#include <gtest/gtest.h>

#include <string>

#include "geoid/height_record.h"
#include "geoid/tests/test_support.h"
#include "tests/case_name.h"

namespace {

using geoid::HeightTask;
using geoid::PositionKind;

struct RecordCase {
    const char* name;
    HeightTask task;
    PositionKind position;
    const char* line;
    const char* written;  // Windows-1250; nullptr: skipped
};

// Warsaw (52.234 N 21 E) in PL-2000 zone 7 and in PUW 1992; the model's node at 51 N 20 E
// (row 300, column 700) holds no value in the model of height differences.
const RecordCase kRecords[] = {
    {"Task1Pl2000", HeightTask::Anomaly, PositionKind::Pl2000, "W 5788000.000 7500000.000",
     "               W 5788000.000 7500000.000  30.000  ETRF-2000 ep.2011 "},
    {"Task2Puw1992", HeightTask::EllipsoidalToNormal, PositionKind::Puw1992,
     "W 487000.25 638000.5 130.5 comment", "               W   487000.25    638000.5  100.500  KRONSTADT-86 z  ETRF-2000 ep.2011 "},
    {"Task3Pl2000", HeightTask::NormalToEllipsoidal, PositionKind::Pl2000, "W 5788000 7500000 100",
     "               W     5788000     7500000  130.000  ETRF-2000 ep.2011 "},
    {"Task4Puw1992", HeightTask::Kronstadt86ToEvrf2007, PositionKind::Puw1992, "W 487000 638000 100",
     "               W      487000      638000  100.166  PL-EVRF2007-NH z KRONSTADT-86"},
    {"Task5Bl", HeightTask::Evrf2007ToKronstadt86, PositionKind::Geodetic, "W 52 14 0 21 0 0 100.166",
     "               W 52 14  0.00000 21  0  0.00000  100.000  KRONSTADT-86 z PL-EVRF2007-NH"},
    // A y that names no zone, a PL-2000 point far outside its zone, PUW 1992 out at sea.
    {"NoZone", HeightTask::Kronstadt86ToEvrf2007, PositionKind::Pl2000, "W 5788000 487000 100",
     "W *** y nie wskazuje strefy PL-2000 (4)"},
    {"OutsideZone", HeightTask::Anomaly, PositionKind::Pl2000, "W 5788000 7950000",
     "W *** x, y poza obszarem uk\xB3" "adu (1)"},
    {"OutsidePuw1992", HeightTask::NormalToEllipsoidal, PositionKind::Puw1992, "W 3000000 500000 1",
     "W *** x, y poza obszarem uk\xB3" "adu (3)"},
    // Fields that do not convert, a missing height, a field too long to be a coordinate.
    {"LetterO", HeightTask::Kronstadt86ToEvrf2007, PositionKind::Pl2000, "W 5788O00 7500000 1",
     "*** B\xB3" "edny rekord: W 5788O00 7500000 1"},
    {"NoHeight", HeightTask::Evrf2007ToKronstadt86, PositionKind::Puw1992, "W 487000 638000",
     "*** B\xB3" "edny rekord: W 487000 638000"},
    {"LongField", HeightTask::Anomaly, PositionKind::Pl2000,
     "W 000000000000000000000000005788000 7500000",
     "*** B\xB3\xEA" "dny rekord: W 000000000000000000000000005788000 7500000"},
    {"Skipped", HeightTask::Kronstadt86ToEvrf2007, PositionKind::Pl2000, "0 5788000 7500000 1", nullptr},
    // The cells around the node without a value are outside; the cell beside them is not.
    {"HoleCorner", HeightTask::Kronstadt86ToEvrf2007, PositionKind::Geodetic,
     "H 51 0 0 20 0 0 100", "H *** punkt poza obszarem dopuszczalnym (4)"},
    {"HoleCell", HeightTask::Evrf2007ToKronstadt86, PositionKind::Geodetic,
     "H 50 59 50 19 59 50 100", "H *** punkt poza obszarem dopuszczalnym (5)"},
    {"BesideHole", HeightTask::Evrf2007ToKronstadt86, PositionKind::Geodetic,
     "H 51 0 50 20 0 50 100",
     "               H 51  0 50.00000 20  0 50.00000   99.834  KRONSTADT-86 z PL-EVRF2007-NH"},
};

class PlaneRecords : public testing::TestWithParam<RecordCase> {};

TEST_P(PlaneRecords, GetTheirLine) {
    const RecordCase& c = GetParam();
    static const auto quasiGeoid = [] {
        auto grid = geoid_test::NewGrid();
        for (std::int32_t& value : grid->value) value = 3000000;
        return grid;
    }();
    static const auto differences = [] {
        auto grid = geoid_test::NewGrid();
        for (std::int32_t& value : grid->value) value = 16600;
        grid->value[300 * geoid::kModelColumns + 700] = geoid::kNoModelValue;
        return grid;
    }();
    const geoid::ModelGrid& grid = geoid::UsesHeightDifferences(c.task) ? *differences : *quasiGeoid;
    geoid::HeightRecordProcessor processor(c.task, geodesy::ReferenceFrame::Etrf2000, grid,
                                           geoid::HeightDatum::Kronstadt86, c.position);
    std::string out;
    const bool written = processor.Process(c.line, out);
    if (c.written == nullptr) {
        EXPECT_FALSE(written);
        EXPECT_EQ(out, "");
        return;
    }
    EXPECT_TRUE(written);
    EXPECT_EQ(out, c.written);
}

INSTANTIATE_TEST_SUITE_P(Lines, PlaneRecords, testing::ValuesIn(kRecords), test_names::ByName());

}  // namespace
