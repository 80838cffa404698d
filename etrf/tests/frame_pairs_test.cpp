// Every pair of frames against an independent high-precision computation of the chain
// (fixtures/chain/expected.txt, made by reference/make_reference.py with mpmath). A missing,
// doubled or wrong transformation moves a point by millimetres to centimetres, far beyond
// the half unit of the fifth decimal allowed here.
#include <cmath>
#include <fstream>
#include <map>
#include <tuple>

#include "etrf/frame_lists.h"
#include "run_test_support.h"

namespace etrf::testing {
namespace {

struct Expected {
    long double X, Y, Z;
};

// (from year, to year, name) -> expected coordinates.
std::map<std::tuple<std::string, std::string, std::string>, Expected> LoadExpected() {
    std::map<std::tuple<std::string, std::string, std::string>, Expected> table;
    std::ifstream in(kFixtures / "chain" / "expected.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto w = Words(line);
        table[{w[0], w[1], w[2]}] = {std::stold(w[3]), std::stold(w[4]), std::stold(w[5])};
    }
    return table;
}

class FramePairs : public ::testing::TestWithParam<std::tuple<ReferenceFrame, ReferenceFrame>> {};

TEST_P(FramePairs, MatchTheChainThroughEtrf2000) {
    const auto [input, output] = GetParam();
    const auto expected = LoadExpected();
    ASSERT_FALSE(expected.empty());

    WorkFolder folder;
    folder.CopyIn(kFixtures / "chain" / "points", std::string("XYZ_") + FrameYear(input));
    const RunOutcome outcome = RunTransformation(Settings(folder, input, output, 5));
    ASSERT_EQ(outcome.status, Status::Completed);

    const auto lines = ListLines(folder.Read(std::string("XYZ_") + FrameYear(output) + ".1"));
    ASSERT_EQ(lines.size(), 7u);
    const std::string labels = std::string(ListsOfFrame(input).label) +
                               std::string(ListsOfFrame(output).label);
    for (const std::string& line : lines) {
        ASSERT_EQ(line.size(), 87u) << line;
        EXPECT_EQ(line.substr(65), labels);
        const auto w = Words(line);
        const auto found = expected.find({FrameYear(input), FrameYear(output), w[0]});
        ASSERT_NE(found, expected.end()) << line;
        // Half a unit of the fifth decimal, and the room of an 80-bit computation.
        const long double tolerance = 0.5e-5L + 1e-8L;
        EXPECT_NEAR(std::stold(w[1]), found->second.X, tolerance) << line;
        EXPECT_NEAR(std::stold(w[2]), found->second.Y, tolerance) << line;
        EXPECT_NEAR(std::stold(w[3]), found->second.Z, tolerance) << line;
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(w[i].size() - w[i].find('.') - 1, 5u) << "five decimals: " << line;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    AllPairs, FramePairs,
    ::testing::Combine(::testing::Values(ReferenceFrame::Etrf89, ReferenceFrame::Etrf2005,
                                         ReferenceFrame::Etrf2000),
                       ::testing::Values(ReferenceFrame::Etrf89, ReferenceFrame::Etrf2005,
                                         ReferenceFrame::Etrf2000)),
    [](const auto& info) {
        return std::string("From") + FrameYear(std::get<0>(info.param)) + "To" +
               FrameYear(std::get<1>(info.param));
    });

}  // namespace
}  // namespace etrf::testing
