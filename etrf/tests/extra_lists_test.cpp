// The additional BLH and PUW 1992 lists: headings, line layouts, the range of the
// projection, defects, and values against an independent computation.
#include <cmath>
#include <fstream>
#include <map>

#include "etrf/extra_lines.h"
#include "etrf/frame_lists.h"
#include "geodesy/grs80.h"
#include "run_test_support.h"

namespace etrf::testing {
namespace {

const std::string kBlhRule = " " + std::string(86, '-');
const std::string kPuwRule = " " + std::string(109, '-');
const std::string kBlhTitles =
    "              Nr          B                  L             H      Komentarze";
const std::string kPuwTitles =
    "              Nr          x92             y92     sigma[cm/km]         gamma[g]      "
    "Komentarze ";

RunOutcome RunBoth(const WorkFolder& folder, ReferenceFrame input, ReferenceFrame output,
                   int decimals = 4) {
    return RunTransformation(Settings(folder, input, output, decimals, kBlhAndPuw1992));
}

std::size_t DecimalsOf(const std::string& number) {
    return number.size() - number.find('.') - 1;
}

TEST(ExtraLists, HeadingsAndTheWorkedBlhExample) {
    WorkFolder folder;
    folder.CopyIn(kFixtures / "worked_blh" / "XYZ_1989", "XYZ_1989");
    ASSERT_EQ(RunBoth(folder, ReferenceFrame::Etrf89, ReferenceFrame::Etrf2000).status,
              Status::Completed);
    const auto blh = ListLines(folder.Read("blh_2000"));
    ASSERT_EQ(blh.size(), 4u);
    EXPECT_EQ(blh[0], kBlhRule);
    EXPECT_EQ(blh[1], kBlhTitles);
    EXPECT_EQ(blh[2], kBlhRule);
    // 52 15 25.5, 21 0 0.25, 12.5 m in ETRF2000, read from ETRF89.
    EXPECT_EQ(blh[3],
              "              P1  52  15 25.500000   21   0  0.250000    12.5000  ETRF-2000 z "
              "ETRF-1989 ");
    const auto puw = ListLines(folder.Read("xy92_2000"));
    ASSERT_EQ(puw.size(), 4u);
    EXPECT_EQ(puw[0], kPuwRule);
    EXPECT_EQ(puw[1], kPuwTitles);
    EXPECT_EQ(puw[2], kPuwRule);
    EXPECT_EQ(puw[3].size(), 111u);
    EXPECT_EQ(puw[3].substr(58, 9), " [cm/km] ");
    EXPECT_EQ(puw[3].substr(78), " [g]  xy92 ETRF-2000 z ETRF-1989 ");
}

// Reference: fixtures/samples_1989_to_2000.txt (mpmath; PUW 1992 by GeographicLib).
struct SampleReference {
    long double X, Y, Z, B, L, H, x, y, sigma, gamma;  // B, L in degrees
};

std::map<std::string, SampleReference> LoadSampleReference() {
    std::map<std::string, SampleReference> table;
    std::ifstream in(kFixtures / "samples_1989_to_2000.txt", std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto w = Words(line);
        std::vector<long double> v;
        for (std::size_t i = 1; i < w.size(); ++i) v.push_back(std::stold(w[i]));
        table[w[0]] = {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]};
    }
    return table;
}

long double Degrees(const std::string& d, const std::string& m, const std::string& s) {
    return std::stold(d) + std::stold(m) / 60.0L + std::stold(s) / 3600.0L;
}

TEST(ExtraLists, SampleListMatchesAnIndependentComputation) {
    const auto reference = LoadSampleReference();
    ASSERT_EQ(reference.size(), 21u);
    WorkFolder folder;
    folder.CopyIn(kSamples / "XYZ_1989", "XYZ_1989");
    ASSERT_EQ(RunBoth(folder, ReferenceFrame::Etrf89, ReferenceFrame::Etrf2000, 5).status,
              Status::Completed);
    const auto result = ListLines(folder.Read("XYZ_2000.1"));
    const auto blh = ListLines(folder.Read("blh_2000"));
    const auto puw = ListLines(folder.Read("xy92_2000"));
    ASSERT_EQ(result.size(), 21u);
    ASSERT_EQ(blh.size(), 24u);
    ASSERT_EQ(puw.size(), 24u);
    // Half a unit of the last written decimal, plus the room of the 80-bit computation
    // (and, for gamma, of the 7-decimal grads-per-radian constant).
    for (std::size_t i = 0; i < result.size(); ++i) {
        const auto r = Words(result[i]);
        const auto b = Words(blh[i + 3]);
        const auto p = Words(puw[i + 3]);
        const auto found = reference.find(r[0]);
        ASSERT_NE(found, reference.end()) << result[i];
        const SampleReference& ref = found->second;
        EXPECT_NEAR(std::stold(r[1]), ref.X, 0.5e-5L + 1e-8L) << result[i];
        EXPECT_NEAR(std::stold(r[2]), ref.Y, 0.5e-5L + 1e-8L) << result[i];
        EXPECT_NEAR(std::stold(r[3]), ref.Z, 0.5e-5L + 1e-8L) << result[i];

        ASSERT_EQ(b[0], r[0]);
        EXPECT_NEAR(Degrees(b[1], b[2], b[3]) * 3600.0L, ref.B * 3600.0L, 0.5e-6L + 1e-8L) << blh[i + 3];
        EXPECT_NEAR(Degrees(b[4], b[5], b[6]) * 3600.0L, ref.L * 3600.0L, 0.5e-6L + 1e-8L) << blh[i + 3];
        EXPECT_NEAR(std::stold(b[7]), ref.H, 0.5e-4L + 1e-8L) << blh[i + 3];

        ASSERT_EQ(p[0], r[0]);
        EXPECT_NEAR(std::stold(p[1]), ref.x, 0.5e-5L + 1e-6L) << puw[i + 3];
        EXPECT_NEAR(std::stold(p[2]), ref.y, 0.5e-5L + 1e-6L) << puw[i + 3];
        EXPECT_NEAR(std::stold(p[3]), ref.sigma, 0.5e-3L + 1e-6L) << puw[i + 3];
        EXPECT_NEAR(std::stold(p[5]), ref.gamma, 0.5e-7L + 1e-8L) << puw[i + 3];
    }
}

TEST(ExtraLists, RangeTestTakesItsBoundsInside) {
    const struct {
        long double B, L;
        bool inside;
    } cases[] = {
        {162000.0L, 36000.0L, true},   {216000.0L, 108000.0L, true},
        {162000.0L, 108000.0L, true},  {216000.0L, 36000.0L, true},
        {161999.9L, 68400.0L, false},  {216000.1L, 68400.0L, false},
        {190000.0L, 35999.9L, false},  {190000.0L, 108000.1L, false},
        {std::nanl(""), 68400.0L, false}, {190000.0L, std::nanl(""), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InPuw1992Range(c.B, c.L), c.inside) << c.B << " " << c.L;
    }
}

TEST(ExtraLists, RangeBoundsAreInsideAndATenthOfASecondBeyondIsOutside) {
    WorkFolder folder;
    folder.CopyIn(kFixtures / "range" / "XYZ_2000", "XYZ_2000");
    ASSERT_EQ(RunBoth(folder, ReferenceFrame::Etrf2000, ReferenceFrame::Etrf2000).status,
              Status::Completed);
    const auto blh = ListLines(folder.Read("blh_2000"));
    const auto puw = ListLines(folder.Read("xy92_2000"));
    ASSERT_EQ(blh.size(), 11u);
    ASSERT_EQ(puw.size(), 11u);
    const std::string outside =
        "  * Punkt poza rozszerzonym zakresem PUW1992 (45-60)x(10-30) stopni B i L";
    for (std::size_t i = 3; i < puw.size(); ++i) {
        const std::string name = Words(puw[i])[0];
        EXPECT_EQ(blh[i].size(), 88u) << "full BLH line also outside the range: " << blh[i];
        if (name.rfind("Out", 0) == 0) {
            EXPECT_EQ(puw[i], std::string(16 - name.size(), ' ') + name + outside);
        } else {
            EXPECT_EQ(puw[i].size(), 111u) << puw[i];
            EXPECT_NE(puw[i].find(" xy92"), std::string::npos) << puw[i];
        }
    }
    // Far from the central meridian the distortion is large but the point is projected.
    const auto far = Words(puw[6]);  // InL30
    ASSERT_EQ(far[0], "InL30");
    EXPECT_GT(std::stold(far[3]), 300.0L);
}

TEST(ExtraLists, DecimalsOfPlaneCoordinatesFollowTheSettingOthersAreFixed) {
    for (int decimals : {3, 4, 5}) {
        WorkFolder folder;
        folder.Write("XYZ_2005", "Pkt 3654321.1 1412345.2 5012345.3\r\n");
        ASSERT_EQ(RunBoth(folder, ReferenceFrame::Etrf2005, ReferenceFrame::Etrf89, decimals).status,
                  Status::Completed);
        const auto b = Words(ListLines(folder.Read("blh_1989"))[3]);
        const auto p = Words(ListLines(folder.Read("xy92_1989"))[3]);
        const auto r = Words(ListLines(folder.Read("XYZ_1989.1"))[0]);
        EXPECT_EQ(DecimalsOf(r[1]), std::size_t(decimals));
        EXPECT_EQ(DecimalsOf(b[3]), 6u);
        EXPECT_EQ(DecimalsOf(b[6]), 6u);
        EXPECT_EQ(DecimalsOf(b[7]), 4u);
        EXPECT_EQ(DecimalsOf(p[1]), std::size_t(decimals));
        EXPECT_EQ(DecimalsOf(p[2]), std::size_t(decimals));
        EXPECT_EQ(DecimalsOf(p[3]), 3u);
        EXPECT_EQ(DecimalsOf(p[5]), 7u);
        // Comment columns: output frame, z, input frame (the result list has them the
        // other way round, without the z).
        EXPECT_EQ(std::vector<std::string>(b.end() - 3, b.end()),
                  (std::vector<std::string>{"ETRF-1989", "z", "ETRF-2005"}));
        EXPECT_EQ(std::vector<std::string>(r.end() - 2, r.end()),
                  (std::vector<std::string>{"ETRF-2005", "ETRF-1989"}));
    }
}

TEST(ExtraLists, SecondsRoundingUpToSixtyAreWrittenWithoutCarry) {
    WorkFolder folder;
    folder.CopyIn(kFixtures / "carry" / "XYZ_2000", "XYZ_2000");
    ASSERT_EQ(RunBoth(folder, ReferenceFrame::Etrf2000, ReferenceFrame::Etrf2000).status,
              Status::Completed);
    const std::string line = ListLines(folder.Read("blh_2000"))[3];
    EXPECT_EQ(line.substr(0, 64),
              "             C60  52  10 60.000000   21   0 60.000000   100.0000");
}

// A point whose conversion to B, L, H fails (here the sum of squares overflows once ETRF89's
// scale has lengthened it) keeps its result line and gets the defect line in both additional
// lists, with the trailing blank in the BLH list only; the run goes on.
TEST(ExtraLists, FailedConversionGivesBothDefectLines) {
    WorkFolder folder;
    folder.CopyIn(kFixtures / "overflow" / "XYZ_2000", "XYZ_2000");
    ASSERT_EQ(RunBoth(folder, ReferenceFrame::Etrf2000, ReferenceFrame::Etrf89).status,
              Status::Completed);
    const auto result = ListLines(folder.Read("XYZ_1989.1"));
    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(result[0].substr(0, 16), "            HUGE");
    EXPECT_EQ(result[0].find("defekt"), std::string::npos) << result[0];
    const auto blh = ListLines(folder.Read("blh_1989"));
    const auto puw = ListLines(folder.Read("xy92_1989"));
    ASSERT_EQ(blh.size(), 5u);
    ASSERT_EQ(puw.size(), 5u);
    EXPECT_EQ(blh[3], "            HUGE *** defekt rekordu danych ");
    EXPECT_EQ(puw[3], "            HUGE *** defekt rekordu danych");
    EXPECT_EQ(blh[4].substr(0, 16), "               P");
    EXPECT_EQ(puw[4].size(), 111u);
}

// Each kind's formatter on its own: a point whose B, L, H could not be made (the centre of the
// Earth, status 1) gets the defect lines; a point at 52 N 19 E its full lines.
TEST(ListKinds, FormattersWriteDefectsForThePointWithoutBlh) {
    const LineStyle style{3, ListsOfFrame(ReferenceFrame::Etrf2005).label,
                          ListsOfFrame(ReferenceFrame::Etrf2000).label};
    const geodesy::Cartesian pkt7{3720636.42746468L, 1281117.86098750L, 5002882.14644410L};
    geodesy::Geodetic blh{};
    ASSERT_EQ(geodesy::CartesianToGeodeticNewton(pkt7.X, pkt7.Y, pkt7.Z, blh),
              geodesy::NewtonStatus::Computed);
    const auto line = [&](ListKind kind, const PointToWrite& point) {
        std::string text;
        RowOf(kind).format(point, style, text);
        return text;
    };
    EXPECT_EQ(line(ListKind::Blh, {"O", {}, nullptr}), "               O *** defekt rekordu danych ");
    EXPECT_EQ(line(ListKind::Puw1992, {"O", {}, nullptr}), "               O *** defekt rekordu danych");
    const std::string blhLine = line(ListKind::Blh, {"Pkt_7", pkt7, &blh});
    EXPECT_EQ(blhLine.substr(0, 19), "           Pkt_7  5");
    EXPECT_EQ(blhLine.substr(55), " 100.0000  ETRF-2000 z ETRF-2005 ");
    EXPECT_EQ(Words(line(ListKind::Puw1992, {"Pkt_7", pkt7, &blh}))[2], "500000.000");  // 3 decimals
}

// The names and headings of the kinds, and the choices of the combo box and of --extra.
TEST(ListKinds, NamesHeadingsAndChoices) {
    EXPECT_EQ(ListName(ListKind::Result, ReferenceFrame::Etrf89), "XYZ_1989.1");
    EXPECT_EQ(ListName(ListKind::Blh, ReferenceFrame::Etrf2005), "blh_2005");
    EXPECT_EQ(ListName(ListKind::Puw1992, ReferenceFrame::Etrf2000), "xy92_2000");
    EXPECT_EQ(ListName(ListKind::Pl2000, ReferenceFrame::Etrf89), "xy2000_1989");
    EXPECT_EQ(ListName(ListKind::Xyz, ReferenceFrame::Etrf2000), "XYZ_2000");
    EXPECT_TRUE(IsInputForm(ListKind::Xyz));
    EXPECT_FALSE(IsInputForm(ListKind::Result));
    EXPECT_EQ(RowOf(ListKind::Xyz).format, nullptr);  // read, never written
    // The table is indexed by its kinds: a row out of place would give a kind another's lines.
    for (std::size_t k = 0; k < kListKinds.size(); ++k) EXPECT_EQ(KindIndex(kListKinds[k].kind), k);
    EXPECT_TRUE(RowOf(ListKind::Result).heading.empty());
    EXPECT_EQ(RowOf(ListKind::Blh).heading.size(), 3u);
    std::vector<std::string_view> names;
    for (const AdditionalListChoice& choice : kAdditionalListChoices) {
        names.push_back(choice.batchName);
        EXPECT_FALSE(choice.kinds.Has(ListKind::Result)) << choice.batchName;
        EXPECT_FALSE(choice.kinds.Has(ListKind::Xyz)) << choice.batchName;
    }
    EXPECT_EQ(names, (std::vector<std::string_view>{"none", "blh", "puw", "both", "puw2000",
                                                    "blh+puw2000", "puw+puw2000", "all"}));
    // Each item from the fifth on is the item four places up with the PL-2000 list.
    for (std::size_t k = 4; k < kAdditionalListChoices.size(); ++k) {
        EXPECT_EQ(kAdditionalListChoices[k].kinds,
                  kAdditionalListChoices[k - 4].kinds.With(ListKind::Pl2000));
    }
}

TEST(ExtraLists, EverythingWrittenForAsciiNamesIsAscii) {
    WorkFolder folder;
    folder.CopyIn(kFixtures / "range" / "XYZ_2000", "XYZ_2000");
    std::ofstream(folder / "XYZ_2000", std::ios::app | std::ios::binary) << "Nr X Y Z\r\n";
    ASSERT_EQ(RunBoth(folder, ReferenceFrame::Etrf2000, ReferenceFrame::Etrf2005).status,
              Status::Completed);
    for (const char* list : {"XYZ_2005.1", "blh_2005", "xy92_2005"}) {
        for (unsigned char byte : folder.Read(list)) {
            ASSERT_LT(byte, 0x80) << list;
        }
    }
}

}  // namespace
}  // namespace etrf::testing
