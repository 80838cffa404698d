// The PL-2000 list: heading, line layout, the zone at and next to each boundary, the area's
// bounds, defects, the three frames, values against an independent computation
// (GeographicLib's exact transverse Mercator, fixtures made by reference/make_reference.py),
// and the other lists left byte for byte as they are without it.
#include <fstream>
#include <map>

#include "etrf/extra_lines.h"
#include "etrf/frame_lists.h"
#include "geodesy/grs80.h"
#include "run_test_support.h"

namespace etrf::testing {
namespace {

const std::string kRule = " " + std::string(119, '-');
const std::string kTitles =
    "              Nr           x2000           y2000 strefa  sigma[cm/km]        gamma[g]      "
    "Komentarze ";
const std::string kOutOfArea =
    "  * Punkt poza zakresem PL-2000 (48.5-56)x(13.5-25.5) stopni B i L";

struct Expected {
    bool inArea = false;
    int zone = 0;
    long double x = 0, y = 0, sigma = 0, gamma = 0;
};

std::map<std::string, Expected> LoadExpected(const fs::path& path) {
    std::map<std::string, Expected> table;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto w = Words(line);
        Expected e;
        if (w[1] != "out") {
            e = {true, std::stoi(w[1]), std::stold(w[2]), std::stold(w[3]), std::stold(w[4]),
                 std::stold(w[5])};
        }
        table[w[0]] = e;
    }
    return table;
}

RunSettings WithPl2000(RunSettings settings) {
    settings.AdditionalLists = settings.AdditionalLists.With(etrf::ListKind::Pl2000);
    return settings;
}

// Half a unit of the last written decimal, plus the room of the 80-bit series (and, for
// gamma, of the 7-decimal grads-per-radian constant).
void ExpectLineMatches(const std::string& line, const Expected& e, int decimals) {
    const auto w = Words(line);
    ASSERT_EQ(w.size(), 12u) << line;
    EXPECT_NEAR(std::stold(w[1]), e.x, 0.5L * std::pow(10.0L, -decimals) + 1e-6L) << line;
    EXPECT_NEAR(std::stold(w[2]), e.y, 0.5L * std::pow(10.0L, -decimals) + 1e-6L) << line;
    EXPECT_EQ(std::stoi(w[3]), e.zone) << line;
    EXPECT_EQ(w[2][0] - '0', e.zone) << "the zone leads y: " << line;
    EXPECT_NEAR(std::stold(w[4]), e.sigma, 0.5e-3L + 1e-6L) << line;
    EXPECT_EQ(w[5], "[cm/km]");
    EXPECT_NEAR(std::stold(w[6]), e.gamma, 0.5e-7L + 1e-8L) << line;
    EXPECT_EQ(w[7], "[g]");
    EXPECT_EQ(w[2].size() - w[2].find('.') - 1, static_cast<std::size_t>(decimals)) << line;
}

// Points a thousandth of a second either side of each boundary, inside and outside each
// bound of the area; the PL-2000 list alone, in every precision.
TEST(Pl2000List, ZonesAtTheBoundariesBoundsOfTheAreaAndLayout) {
    const auto expected = LoadExpected(kFixtures / "pl2000" / "expected.txt");
    ASSERT_EQ(expected.size(), 27u);
    for (int decimals : {3, 4, 5}) {
        SCOPED_TRACE(decimals);
        WorkFolder folder;
        folder.CopyIn(kFixtures / "pl2000" / "XYZ_2000", "XYZ_2000");
        ASSERT_EQ(RunTransformation(WithPl2000(Settings(folder, ReferenceFrame::Etrf2000,
                                                        ReferenceFrame::Etrf2000, decimals)))
                      .status,
                  Status::Completed);
        EXPECT_FALSE(folder.Has("blh_2000"));
        EXPECT_FALSE(folder.Has("xy92_2000"));
        ASSERT_TRUE(folder.Has("xy2000_2000"));  // created in lower case
        const auto lines = ListLines(folder.Read("xy2000_2000"));
        ASSERT_EQ(lines.size(), 3u + expected.size());
        EXPECT_EQ(lines[0], kRule);
        EXPECT_EQ(lines[1], kTitles);
        EXPECT_EQ(lines[2], kRule);
        for (std::size_t i = 3; i < lines.size(); ++i) {
            const std::string name = Words(lines[i])[0];
            const auto found = expected.find(name);
            ASSERT_NE(found, expected.end()) << lines[i];
            if (!found->second.inArea) {
                EXPECT_EQ(lines[i], std::string(16 - name.size(), ' ') + name + kOutOfArea);
                continue;
            }
            ExpectLineMatches(lines[i], found->second, decimals);
            EXPECT_EQ(lines[i].substr(lines[i].size() - 35),
                      " [g]  xy2000 ETRF-2000 z ETRF-2000 ");
            EXPECT_EQ(lines[i].substr(49, 6), std::string(5, ' ') + Words(lines[i])[3]);
        }
    }
}

// The sample list carried from ETRF89 into each frame: the list of that frame with its
// label; in ETRF2000 every value against GeographicLib.
TEST(Pl2000List, TheThreeFramesAndTheSampleListAgainstAnIndependentComputation) {
    const auto expected = LoadExpected(kFixtures / "pl2000_samples.txt");
    ASSERT_EQ(expected.size(), 21u);
    for (ReferenceFrame frame :
         {ReferenceFrame::Etrf89, ReferenceFrame::Etrf2005, ReferenceFrame::Etrf2000}) {
        const std::string year = FrameYear(frame);
        SCOPED_TRACE(year);
        WorkFolder folder;
        folder.CopyIn(kSamples / "XYZ_1989", "XYZ_1989");
        ASSERT_EQ(RunTransformation(WithPl2000(Settings(folder, ReferenceFrame::Etrf89, frame, 5,
                                                        kBlhAndPuw1992)))
                      .status,
                  Status::Completed);
        for (const std::string other : {"1989", "2005", "2000"}) {
            EXPECT_EQ(folder.Has("xy2000_" + other), other == year);
        }
        const auto lines = ListLines(folder.Read("xy2000_" + year));
        ASSERT_EQ(lines.size(), 24u);
        for (std::size_t i = 3; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].substr(lines[i].size() - 35),
                      " [g]  xy2000 ETRF-" + year + " z ETRF-1989 ");
            const auto found = expected.find(Words(lines[i])[0]);
            ASSERT_NE(found, expected.end()) << lines[i];
            if (frame == ReferenceFrame::Etrf2000) {
                ExpectLineMatches(lines[i], found->second, 5);
            } else {
                // The frames differ by centimetres: same zone, nearly the same place.
                EXPECT_EQ(std::stoi(Words(lines[i])[3]), found->second.zone) << lines[i];
                EXPECT_NEAR(std::stold(Words(lines[i])[1]), found->second.x, 1.0L) << lines[i];
                EXPECT_NEAR(std::stold(Words(lines[i])[2]), found->second.y, 1.0L) << lines[i];
            }
        }
    }
}

// A point whose conversion to B, L, H fails gets the PUW 1992 list's defect line here too.
TEST(Pl2000List, FailedConversionGivesTheDefectLine) {
    WorkFolder folder;
    folder.CopyIn(kFixtures / "overflow" / "XYZ_2000", "XYZ_2000");
    ASSERT_EQ(RunTransformation(WithPl2000(Settings(folder, ReferenceFrame::Etrf2000,
                                                    ReferenceFrame::Etrf89, 4, kBlhAndPuw1992)))
                  .status,
              Status::Completed);
    const auto lines = ListLines(folder.Read("xy2000_1989"));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3], "            HUGE *** defekt rekordu danych");
    EXPECT_EQ(lines[4].substr(0, 16), "               P");
    EXPECT_EQ(Words(lines[4])[3], "7");
}

// Asking for the PL-2000 list changes no byte of the lists written without it, whatever the
// other choice, precision and frames.
TEST(Pl2000List, OtherListsAreTheSameWithIt) {
    for (std::size_t choice = 0; choice < 4; ++choice) {
        const ListKindSet extra = kAdditionalListChoices[choice].kinds;
        for (int decimals : {3, 5}) {
            SCOPED_TRACE(::testing::Message() << kAdditionalListChoices[choice].batchName << " "
                                              << decimals);
            WorkFolder without, with;
            for (const WorkFolder* folder : {&without, &with}) {
                folder->CopyIn(kSamples / "XYZ_1989", "XYZ_1989");
                folder->CopyIn(kFixtures / "pl2000" / "XYZ_2000", "XYZ_2005");
            }
            const RunSettings plain =
                Settings(without, ReferenceFrame::Etrf2005, ReferenceFrame::Etrf89, decimals, extra);
            ASSERT_EQ(RunTransformation(plain).status, Status::Completed);
            RunSettings more = plain;
            more.WorkFolder = with.str();
            ASSERT_EQ(RunTransformation(WithPl2000(more)).status, Status::Completed);
            auto withEntries = with.Snapshot();
            ASSERT_EQ(withEntries.erase("xy2000_1989=" + with.Read("xy2000_1989")), 1u);
            EXPECT_EQ(withEntries, without.Snapshot());
        }
    }
}

// The formatter on its own: the centre of the Earth gets the defect line, 52 N 19 E a line in
// zone 6.
TEST(Pl2000List, FormatterPointByPoint) {
    const LineStyle style{3, ListsOfFrame(ReferenceFrame::Etrf2005).label,
                          ListsOfFrame(ReferenceFrame::Etrf2000).label};
    std::string defect;
    RowOf(ListKind::Pl2000).format({"O", {}, nullptr}, style, defect);
    EXPECT_EQ(defect, "               O *** defekt rekordu danych");
    const geodesy::Cartesian pkt7{3720636.42746468L, 1281117.86098750L, 5002882.14644410L};
    geodesy::Geodetic blh{};
    ASSERT_EQ(geodesy::CartesianToGeodeticNewton(pkt7.X, pkt7.Y, pkt7.Z, blh),
              geodesy::NewtonStatus::Computed);
    std::string line;
    RowOf(ListKind::Pl2000).format({"Pkt_7", pkt7, &blh}, style, line);
    EXPECT_EQ(Words(line)[0], "Pkt_7");
    EXPECT_EQ(Words(line)[3], "6");  // 19 E: between 16 30' and 19 30'
    EXPECT_EQ(Words(line)[2].substr(0, 2), "65");
}

}  // namespace
}  // namespace etrf::testing
