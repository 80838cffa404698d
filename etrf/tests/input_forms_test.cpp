// The input forms of the run (B, L, H; PUW 1992; PL-2000) against PROJ's cct
// (fixtures/input_forms, made by reference/make_input_forms.py): each form's points through
// the run, the lists written compared to the written digits; a BLH list against the XYZ list
// of the same points through a frame change; a round trip through both planes with result
// lists fed back; odd records; the refusal of a run that would write over its input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "etrf/run_messages.h"
#include "etrf/tests/run_test_support.h"
#include "tests/case_name.h"

namespace etrf {
namespace {

using testing::ListLines;
using testing::Settings;
using testing::WorkFolder;
using testing::Words;

const testing::fs::path kForms = testing::kFixtures / "input_forms";

struct Expected {
    long double bFromPuw, lFromPuw, bFromPl2000, lFromPl2000;  // degrees
    long double X, Y, Z, x92, y92;                             // metres
    int zone;
    long double x2000, y2000;  // metres
};

std::map<std::string, Expected> LoadExpected() {
    std::map<std::string, Expected> points;
    std::ifstream in(kForms / "expected.txt");
    EXPECT_TRUE(in.good());
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name;
        Expected e{};
        fields >> name >> e.bFromPuw >> e.lFromPuw >> e.bFromPl2000 >> e.lFromPl2000 >> e.X >>
            e.Y >> e.Z >> e.x92 >> e.y92 >> e.zone >> e.x2000 >> e.y2000;
        points[name] = e;
    }
    EXPECT_GE(points.size(), 10u);
    return points;
}

long double Number(const std::string& word) { return std::stold(word); }

// Seconds of arc of a line's d m s from word `first` on.
long double DmsWords(const std::vector<std::string>& words, std::size_t first) {
    return Number(words[first]) * 3600.0L + Number(words[first + 1]) * 60.0L +
           Number(words[first + 2]);
}

// The points of a list (heading lines left out), by name, as their words.
std::map<std::string, std::vector<std::string>> PointLines(const std::string& bytes) {
    std::map<std::string, std::vector<std::string>> points;
    for (const std::string& line : ListLines(bytes)) {
        const std::vector<std::string> words = Words(line);
        if (words.size() < 3 || words[0] == "Nr") continue;
        points[words[0]] = words;
    }
    return points;
}

// Half a unit of the last written digit, and what the reference's own digits and the
// input's rounding may add.
constexpr long double kHalfUnit5 = 0.5e-5L + 2e-6L;      // metres, five decimals
constexpr long double kHalfSecond6 = 0.5e-6L + 1e-7L;    // seconds of arc, six decimals

// The additional lists as the window's first four items name them, with or without PL-2000.
enum class ExtraLists { None, Blh, Puw, Both };

ListKindSet KindsOf(ExtraLists extra, bool pl2000) {
    ListKindSet kinds;
    if (extra == ExtraLists::Blh || extra == ExtraLists::Both) kinds = kinds.With(ListKind::Blh);
    if (extra == ExtraLists::Puw || extra == ExtraLists::Both) {
        kinds = kinds.With(ListKind::Puw1992);
    }
    return pl2000 ? kinds.With(ListKind::Pl2000) : kinds;
}

RunOutcome RunForm(const WorkFolder& folder, ListKind form, ExtraLists extra, bool pl2000,
                   ReferenceFrame from = ReferenceFrame::Etrf2000,
                   ReferenceFrame to = ReferenceFrame::Etrf2000, int decimals = 5) {
    RunSettings settings = Settings(folder, from, to, decimals);
    settings.InputForm = form;
    settings.AdditionalLists = KindsOf(extra, pl2000);
    return RunTransformation(settings);
}

void ExpectPlane(const std::map<std::string, std::vector<std::string>>& lines,
                 const std::map<std::string, Expected>& expected, bool pl2000) {
    ASSERT_EQ(lines.size(), expected.size());
    for (const auto& [name, e] : expected) {
        const std::vector<std::string>& words = lines.at(name);
        EXPECT_NEAR(Number(words[1]), pl2000 ? e.x2000 : e.x92, kHalfUnit5) << name;
        EXPECT_NEAR(Number(words[2]), pl2000 ? e.y2000 : e.y92, kHalfUnit5) << name;
        if (pl2000) {
            EXPECT_EQ(std::stoi(words[3]), e.zone) << name;
        }
    }
}

void ExpectGeodetic(const std::map<std::string, std::vector<std::string>>& lines,
                    const std::map<std::string, Expected>& expected, bool fromPl2000) {
    ASSERT_EQ(lines.size(), expected.size());
    for (const auto& [name, e] : expected) {
        const std::vector<std::string>& words = lines.at(name);
        const long double B = (fromPl2000 ? e.bFromPl2000 : e.bFromPuw) * 3600.0L;
        const long double L = (fromPl2000 ? e.lFromPl2000 : e.lFromPuw) * 3600.0L;
        EXPECT_NEAR(DmsWords(words, 1), B, kHalfSecond6) << name;
        EXPECT_NEAR(DmsWords(words, 4), L, kHalfSecond6) << name;
        // A plane position has no height: none is written.
        EXPECT_EQ(words[7], "brak") << name;
        EXPECT_EQ(words[8], "H") << name;
    }
}

TEST(InputFormsAgainstProj, BlhToCartesianAndBothPlanes) {
    const auto expected = LoadExpected();
    WorkFolder folder;
    folder.CopyIn(kForms / "blh_2000", "blh_2000");
    ASSERT_EQ(RunForm(folder, ListKind::Blh, ExtraLists::Puw, true).status, Status::Completed);
    const auto result = PointLines(folder.Read("XYZ_2000.1"));
    ASSERT_EQ(result.size(), expected.size());
    for (const auto& [name, e] : expected) {
        const std::vector<std::string>& words = result.at(name);
        EXPECT_NEAR(Number(words[1]), e.X, kHalfUnit5) << name;
        EXPECT_NEAR(Number(words[2]), e.Y, kHalfUnit5) << name;
        EXPECT_NEAR(Number(words[3]), e.Z, kHalfUnit5) << name;
    }
    ExpectPlane(PointLines(folder.Read("xy92_2000")), expected, false);
    ExpectPlane(PointLines(folder.Read("xy2000_2000")), expected, true);
}

TEST(InputFormsAgainstProj, Puw1992ToGeodeticAndPl2000) {
    const auto expected = LoadExpected();
    WorkFolder folder;
    folder.CopyIn(kForms / "xy92_2000", "xy92_2000");
    ASSERT_EQ(RunForm(folder, ListKind::Puw1992, ExtraLists::Blh, true).status,
              Status::Completed);
    ExpectGeodetic(PointLines(folder.Read("blh_2000")), expected, false);
    ExpectPlane(PointLines(folder.Read("xy2000_2000")), expected, true);
}

TEST(InputFormsAgainstProj, Pl2000ToGeodeticAndPuw1992) {
    const auto expected = LoadExpected();
    WorkFolder folder;
    folder.CopyIn(kForms / "xy2000_2000", "xy2000_2000");
    ASSERT_EQ(RunForm(folder, ListKind::Pl2000, ExtraLists::Both, false).status,
              Status::Completed);
    ExpectGeodetic(PointLines(folder.Read("blh_2000")), expected, true);
    ExpectPlane(PointLines(folder.Read("xy92_2000")), expected, false);
}

// Two lists agree to the last written digit: the same words, numbers differing by at most
// one unit of their last decimal.
void ExpectSameToLastDigit(const std::string& left, const std::string& right,
                           const std::string& list) {
    const std::vector<std::string> a = ListLines(left), b = ListLines(right);
    ASSERT_EQ(a.size(), b.size()) << list;
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (a[k] == b[k]) continue;
        const std::vector<std::string> wa = Words(a[k]), wb = Words(b[k]);
        ASSERT_EQ(wa.size(), wb.size()) << list << ": " << a[k] << " | " << b[k];
        for (std::size_t w = 0; w < wa.size(); ++w) {
            if (wa[w] == wb[w]) continue;
            const std::size_t point = wa[w].find('.');
            ASSERT_NE(point, std::string::npos) << list << ": " << a[k] << " | " << b[k];
            const long double unit = std::pow(10.0L, -static_cast<long double>(wa[w].size() - point - 1));
            EXPECT_LE(std::fabs(Number(wa[w]) - Number(wb[w])), unit * 1.001L)
                << list << ": " << a[k] << " | " << b[k];
        }
    }
}

struct FramePair {
    const char* name;
    ReferenceFrame from, to;
};

class BlhAsXyz : public ::testing::TestWithParam<FramePair> {};

// The B, L, H of points and their X, Y, Z (both from PROJ) give the same lists.
TEST_P(BlhAsXyz, SameListsAsTheXyzListOfTheSamePoints) {
    const FramePair& pair = GetParam();
    const std::string from = testing::FrameYear(pair.from), to = testing::FrameYear(pair.to);
    WorkFolder blh, xyz;
    blh.CopyIn(kForms / "blh_2000", "blh_" + from);
    xyz.CopyIn(kForms / "XYZ_2000", "XYZ_" + from);
    ASSERT_EQ(RunForm(blh, ListKind::Blh, ExtraLists::Both, true, pair.from, pair.to).status,
              Status::Completed);
    ASSERT_EQ(RunForm(xyz, ListKind::Xyz, ExtraLists::Both, true, pair.from, pair.to).status,
              Status::Completed);
    for (const std::string& list : {"XYZ_" + to + ".1", "blh_" + to, "xy92_" + to, "xy2000_" + to}) {
        ExpectSameToLastDigit(blh.Read(list), xyz.Read(list), list);
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, BlhAsXyz,
                         ::testing::Values(FramePair{"From1989To2000", ReferenceFrame::Etrf89,
                                                     ReferenceFrame::Etrf2000},
                                           FramePair{"From1989To2005", ReferenceFrame::Etrf89,
                                                     ReferenceFrame::Etrf2005}),
                         test_names::ByName());

// PL-2000 -> PUW 1992 -> PL-2000, each time the result list read as it stands (headings,
// units, labels) as the next input.
TEST(InputFormsRoundTrip, Pl2000ThroughPuw1992ComesBackWithinATenthOfAMillimetre) {
    WorkFolder first, second;
    first.CopyIn(kForms / "xy2000_2000", "xy2000_2000");
    ASSERT_EQ(RunForm(first, ListKind::Pl2000, ExtraLists::Puw, false,
                      ReferenceFrame::Etrf2000, ReferenceFrame::Etrf2000, 5).status,
              Status::Completed);
    second.Write("xy92_2000", first.Read("xy92_2000"));
    ASSERT_EQ(RunForm(second, ListKind::Puw1992, ExtraLists::None, true).status,
              Status::Completed);
    const auto original = PointLines(testing::ReadFile(kForms / "xy2000_2000"));
    const auto back = PointLines(second.Read("xy2000_2000"));
    ASSERT_EQ(back.size(), original.size());
    for (const auto& [name, words] : original) {
        EXPECT_NEAR(Number(back.at(name)[1]), Number(words[1]), 1e-4L) << name;
        EXPECT_NEAR(Number(back.at(name)[2]), Number(words[2]), 1e-4L) << name;
    }
}

// A BLH result list, heading and labels and all, as the input of another run gives the
// X, Y, Z the XYZ list gives, to the written digits of the BLH list (0.015 mm in B, L, 0.05 mm
// in H).
TEST(InputFormsRoundTrip, BlhResultListFedBackAsInput) {
    WorkFolder xyz, blh;
    xyz.CopyIn(kForms / "XYZ_2000", "XYZ_2000");
    ASSERT_EQ(RunForm(xyz, ListKind::Xyz, ExtraLists::Blh, false, ReferenceFrame::Etrf2000,
                      ReferenceFrame::Etrf2000, 4).status,
              Status::Completed);
    blh.Write("blh_2000", xyz.Read("blh_2000"));
    const RunOutcome fed = RunForm(blh, ListKind::Blh, ExtraLists::None, false,
                                   ReferenceFrame::Etrf2000, ReferenceFrame::Etrf89, 4);
    ASSERT_EQ(fed.status, Status::Completed);
    // The list's headings are no lines passed over: the closing message stays plain.
    EXPECT_EQ(OutcomeMessages(fed), std::vector<std::string>{" KONIEC OBLICZEŃ"});
    ASSERT_EQ(RunForm(xyz, ListKind::Xyz, ExtraLists::None, false, ReferenceFrame::Etrf2000,
                      ReferenceFrame::Etrf89, 4).status,
              Status::Completed);
    const auto fromBlh = PointLines(blh.Read("XYZ_1989.1"));
    const auto fromXyz = PointLines(xyz.Read("XYZ_1989.1"));
    ASSERT_EQ(fromBlh.size(), fromXyz.size());
    for (const auto& [name, words] : fromXyz) {
        for (std::size_t k = 1; k <= 3; ++k) {
            EXPECT_NEAR(Number(fromBlh.at(name)[k]), Number(words[k]), 2e-4L) << name << k;
        }
    }
}

std::string Named(const std::string& name, const std::string& rest) {
    return std::string(16 - name.size(), ' ') + name + rest;
}

const std::string kDefect = " *** defekt rekordu danych";
const std::string kUnclearComma = " *** przecinek niejasny (dziesi\xEAtny czy separator p\xF3l)";
const std::string kNoHeight = " *** brak wysoko\x9c" "ci H";

struct OddCase {
    const char* name;
    ListKind form;
    std::string line;
    std::string resultLine;  // empty: no line at all
};

class OddRecords : public ::testing::TestWithParam<OddCase> {};

// What one odd line of each form gives in the result list of a run from ETRF2000 to
// ETRF89 (the additional lists get nothing for a line the result list has no point for).
TEST_P(OddRecords, ResultLine) {
    const OddCase& odd = GetParam();
    WorkFolder folder;
    folder.Write(ListName(odd.form, ReferenceFrame::Etrf2000),
                 odd.line + "\r\n");
    ASSERT_EQ(RunForm(folder, odd.form, ExtraLists::Puw, true, ReferenceFrame::Etrf2000,
                      ReferenceFrame::Etrf89, 4).status,
              Status::Completed);
    const std::vector<std::string> lines = ListLines(folder.Read("XYZ_1989.1"));
    if (odd.resultLine.empty()) {
        EXPECT_TRUE(lines.empty()) << lines.front();
        return;
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], odd.resultLine);
    const bool point = odd.resultLine.find(" *** brak") != std::string::npos;
    EXPECT_EQ(ListLines(folder.Read("xy92_1989")).size(), point ? 4u : 3u);
    EXPECT_EQ(ListLines(folder.Read("xy2000_1989")).size(), point ? 4u : 3u);
}

const std::string kPuwOut =
    "  * Punkt poza rozszerzonym zakresem PUW1992 (45-60)x(10-30) stopni B i L";
const std::string kPl2000Out =
    "  * Punkt poza zakresem PL-2000 (48.5-56)x(13.5-25.5) stopni B i L";

INSTANTIATE_TEST_SUITE_P(
    Lines, OddRecords,
    ::testing::Values(
        OddCase{"BlhWithoutHeight", ListKind::Blh, "NOH 52 0 0 19 0 0", Named("NOH", " " + kNoHeight)},
        OddCase{"BlhLabelInPlaceOfHeight", ListKind::Blh, "NOH 52 0 0 19 0 0 ETRF-2000",
                Named("NOH", " " + kNoHeight)},
        OddCase{"BlhNameOnly", ListKind::Blh, "ONLY", ""},
        OddCase{"BlhTooFewFields", ListKind::Blh, "P 52 0 0 19 0", ""},
        OddCase{"BlhColumnTitles", ListKind::Blh,
                "              Nr          B                  L             H      Komentarze", ""},
        OddCase{"BlhRule", ListKind::Blh, " -----------------", ""},
        OddCase{"BlhMinutesNotANumber", ListKind::Blh, "BAD 52 x 0 19 0 0 100",
                Named("BAD", " " + kDefect)},
        OddCase{"BlhDegreesWithDecimals", ListKind::Blh, "BAD 52.5 0 0 19 0 0 100",
                Named("BAD", " " + kDefect)},
        OddCase{"BlhBeyondThePole", ListKind::Blh, "POLE 91 0 0 19 0 0 10",
                Named("POLE", " " + kDefect)},
        OddCase{"BlhDeepInsideTheEarth", ListKind::Blh, "DEEP 52 0 0 19 0 0 -6000000",
                Named("DEEP", " " + kDefect)},
        // Fewer fields than a B, L: nothing, as an XYZ line of fewer than four fields.
        OddCase{"BlhDefectLineOfAResultList", ListKind::Blh,
                "               A *** defekt rekordu danych ", ""},
        OddCase{"BlhUnclearCommas", ListKind::Blh, "UC 52 0 0,5, 19 0 0 100",
                Named("UC", " " + kUnclearComma)},
        OddCase{"PuwNameOnly", ListKind::Puw1992, "ONLY 500000", ""},
        OddCase{"PuwUnclearCommas", ListKind::Puw1992, "UC 459309,2, 500000",
                Named("UC", " " + kUnclearComma)},
        OddCase{"PuwColumnTitles", ListKind::Puw1992,
                "              Nr          x92             y92     sigma[cm/km]         gamma[g]",
                ""},
        OddCase{"PuwNotANumber", ListKind::Puw1992, "BAD 500000 y", Named("BAD", " " + kDefect)},
        OddCase{"PuwNorthOf60", ListKind::Puw1992, "FAR 2000000 500000", Named("FAR", kPuwOut)},
        OddCase{"PuwPoint", ListKind::Puw1992, "C 459309.209402 500000",
                Named("C", " " + kNoHeight)},
        OddCase{"Pl2000ColumnTitles", ListKind::Pl2000,
                "              Nr           x2000           y2000 strefa", ""},
        OddCase{"Pl2000NoZone", ListKind::Pl2000, "NZ 5800000 4500000",
                Named("NZ", " " + kDefect)},
        OddCase{"Pl2000OutsideItsZone", ListKind::Pl2000, "OUT 5800000 5100000",
                Named("OUT", kPl2000Out)},
        OddCase{"Pl2000OutOfAreaLineOfAResultList", ListKind::Pl2000, Named("OUT", kPl2000Out),
                Named("OUT", " " + kDefect)}),
    test_names::ByName());

struct OwnList {
    const char* name;
    ListKind form;
    ExtraLists extra;
    bool pl2000;
};

class OwnInputList : public ::testing::TestWithParam<OwnList> {};

// The list of the input's own form in its own frame would be the input: refused before any
// list is looked at; into another frame the same choice runs.
TEST_P(OwnInputList, IsRefusedBeforeAnythingIsWritten) {
    const OwnList& own = GetParam();
    WorkFolder folder;
    folder.CopyIn(kForms / ListName(own.form, ReferenceFrame::Etrf2000),
                  ListName(own.form, ReferenceFrame::Etrf2000));
    const auto before = folder.Snapshot();
    const RunOutcome outcome = RunForm(folder, own.form, own.extra, own.pl2000);
    EXPECT_EQ(outcome.status, Status::InputListAsResult);
    EXPECT_EQ(folder.Snapshot(), before);
    EXPECT_EQ(OutcomeMessages(outcome),
              std::vector<std::string>{" *** WYKAZ DODATKOWY ZASTĄPIŁBY ZBIÓR DANYCH - WYBIERZ "
                                       "INNY ZBIÓR WYNIKOWY LUB INNE WYKAZY"});
    EXPECT_EQ(RunForm(folder, own.form, own.extra, own.pl2000, ReferenceFrame::Etrf2000,
                      ReferenceFrame::Etrf2005).status,
              Status::Completed);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, OwnInputList,
    ::testing::Values(OwnList{"Blh", ListKind::Blh, ExtraLists::Blh, false},
                      OwnList{"BlhWithBoth", ListKind::Blh, ExtraLists::Both, true},
                      OwnList{"Puw1992", ListKind::Puw1992, ExtraLists::Puw, false},
                      OwnList{"Pl2000", ListKind::Pl2000, ExtraLists::None, true}),
    test_names::ByName());

// The input list looked for is the form's: a BLH run without blh_2000 stops with the
// missing list even when XYZ_2000 is there, and runs once blh_2000 is there (in any case).
TEST(InputFormLists, TheMissingListIsTheChosenForms) {
    WorkFolder folder;
    folder.CopyIn(kForms / "XYZ_2000", "XYZ_2000");
    const auto before = folder.Snapshot();
    EXPECT_EQ(RunForm(folder, ListKind::Blh, ExtraLists::None, false).status,
              Status::MissingInputList);
    EXPECT_EQ(folder.Snapshot(), before);
    folder.CopyIn(kForms / "blh_2000", "BLH_2000");
    EXPECT_EQ(RunForm(folder, ListKind::Blh, ExtraLists::None, false).status, Status::Completed);
}

// Going through the frame step with H = 0 moves B, L by the transformation's rotation times
// the height: measured here for heights up to 2540 m (the points of the fixture) against the
// same points with their heights.
TEST(InputFormsWithoutHeight, BAndLMoveByTheRotationTimesTheMissingHeight) {
    WorkFolder withH, withoutH;
    withH.CopyIn(kForms / "blh_2000", "blh_2000");
    std::string plain;
    std::map<std::string, long double> heights;
    for (const std::string& line : ListLines(testing::ReadFile(kForms / "blh_2000"))) {
        const std::vector<std::string> words = Words(line);
        heights[words[0]] = Number(words[7]);
        for (std::size_t k = 0; k < 7; ++k) plain += words[k] + (k < 6 ? " " : "\r\n");
    }
    withoutH.Write("blh_2000", plain);
    ASSERT_EQ(RunForm(withH, ListKind::Blh, ExtraLists::Puw, false, ReferenceFrame::Etrf2000,
                      ReferenceFrame::Etrf89, 5).status,
              Status::Completed);
    ASSERT_EQ(RunForm(withoutH, ListKind::Blh, ExtraLists::Puw, false,
                      ReferenceFrame::Etrf2000, ReferenceFrame::Etrf89, 5).status,
              Status::Completed);
    // The rotation of ETRF2000 -> ETRF89: the coefficients (m per 100 km) as radians.
    const long double rotation = std::sqrt(0.001921L * 0.001921L + 0.004966L * 0.004966L +
                                           0.008406L * 0.008406L) * 1e-5L;
    const auto a = PointLines(withH.Read("xy92_1989")), b = PointLines(withoutH.Read("xy92_1989"));
    long double largest = 0.0L;
    for (const auto& [name, h] : heights) {
        const long double shift = std::hypot(Number(a.at(name)[1]) - Number(b.at(name)[1]),
                                             Number(a.at(name)[2]) - Number(b.at(name)[2]));
        // The written digits add up to 1e-5 m.
        EXPECT_LE(shift, rotation * std::fabs(h) + 1.5e-5L) << name;
        largest = std::max(largest, shift);
    }
    std::cout << "[ H = 0 ] largest plane shift " << static_cast<double>(largest * 1000.0L)
              << " mm at heights up to 2540 m\n";
}

}  // namespace
// Every input form reads decimal commas as the XYZ list does (a point in the name does not
// count): the lists are those of the same line written with points.
TEST(InputFormsDecimalCommas, GiveTheListsOfTheLineWithPoints) {
    struct Case {
        ListKind form;
        std::string commas, points;
    };
    const Case cases[] = {
        {ListKind::Blh, "PKT.1 52 0 0,5 19 0 0,25 100,125", "PKT.1 52 0 0.5 19 0 0.25 100.125"},
        {ListKind::Puw1992, "PKT.2;459309,2094;500000,5", "PKT.2 459309.2094 500000.5"},
        {ListKind::Pl2000, "PKT.3\t5800000,25\t6500000,75", "PKT.3 5800000.25 6500000.75"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commas);
        std::string result[2];
        for (int k = 0; k < 2; ++k) {
            WorkFolder folder;
            folder.Write(ListName(c.form, ReferenceFrame::Etrf2000),
                         (k == 0 ? c.commas : c.points) + "\r\n");
            ASSERT_EQ(RunForm(folder, c.form, ExtraLists::Blh, false, ReferenceFrame::Etrf2000,
                              ReferenceFrame::Etrf89, 4).status,
                      Status::Completed);
            result[k] = folder.Read("XYZ_1989.1") + folder.Read("blh_1989");
        }
        EXPECT_EQ(result[0], result[1]);
        // A point: neither a defect nor a comma refused.
        EXPECT_NE(result[0].find("PKT."), std::string::npos);
        EXPECT_EQ(result[0].find("defekt"), std::string::npos);
        EXPECT_EQ(result[0].find("przecinek"), std::string::npos);
    }
}

}  // namespace etrf
