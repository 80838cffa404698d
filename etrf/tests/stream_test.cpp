// Blocks of lines worked on by several threads give exactly the lists of one thread.
#include <cfenv>

#include "etrf/run_messages.h"
#include "platform/run_events.h"
#include "run_test_support.h"

namespace etrf::testing {
namespace {

// A long list of every kind of record: transformed points over and beyond Poland, points
// outside the projection's range, defects, short lines and headings.
std::string VariedList(int records) {
    std::string list;
    unsigned state = 12345;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % 100000;
    };
    for (int i = 0; i < records; ++i) {
        const long double dx = next() * 0.731L, dy = next() * 0.377L, dz = next() * 0.519L;
        // The char 'P', not "P": GCC 12 warns falsely (-Wrestrict) on "P" + std::to_string.
        const std::string name = 'P' + std::to_string(i);
        switch (i % 11) {
            case 3: list += name + " 0 0 0\r\n"; break;
            case 5: list += "A B\r\n"; break;
            case 7: list += name + " 3654321.1 x 5012345.3\r\n"; break;
            case 9: list += name + " -3654321.1 " + std::to_string(-dy) + " 5012345.3\n"; break;
            default: {
                char line[200];
                std::snprintf(line, sizeof line, "%s %.6Lf %.6Lf %.6Lf komentarz\r\n", name.c_str(),
                              3500000.0L + dx, 1100000.0L + dy, 4900000.0L + dz);
                list += line;
            }
        }
    }
    return list;
}

// Observes everything a run tells.
class ObservedRun final : public RunEvents {
public:
    bool ObservesRecords() const override { return true; }
    void ListStarted(const platform::ListEvent& list) override {
        const std::string_view name = "XYZ_2005.1";
        const bool named = list.resultPath.size() > name.size() &&
                           list.resultPath.substr(list.resultPath.size() - name.size()) == name;
        steps.push_back(named ? "started XYZ_2005.1" : "started " + std::string(list.resultPath));
    }
    void Record(const platform::RecordEvent& record) override {
        records.push_back({record.lineNumber, record.outcome, std::string(record.name)});
    }
    void ListFinished(const platform::ListEvent&, const platform::ListSummary& summary) override {
        steps.push_back("finished");
        this->summary = summary;
    }
    void Show(const RunMessage& message) override { steps.push_back(MessageText(message)); }

    struct Told {
        std::size_t line;
        platform::RecordOutcome outcome;
        std::string name;
        bool operator==(const Told&) const = default;
    };
    std::vector<std::string> steps;
    std::vector<Told> records;
    platform::ListSummary summary;
};

// Each record is told once, in input order, whatever the threads: a point computed, a defect
// as a bad record, a line that is no record not at all (but counted as skipped; an empty
// one, which holds nothing, not); the list's fingerprint is that of its lines; the end's message comes last.
TEST(Streaming, RecordsAreToldInOrderWithTheirOutcomes) {
    const std::string lines[] = {"P1 3654321.1 1412345.2 5012345.3", "A B", "P2 0 0 0",
                                 "P3 3654321.1 x 5012345.3", "", "P4 3654322.1 1412345.2 5012345.3"};
    std::string input;
    platform::ListFingerprint fingerprint;
    for (const std::string& line : lines) {
        input += line + "\r\n";
        fingerprint.AddLine(line);
    }
    using O = platform::RecordOutcome;
    const std::vector<ObservedRun::Told> expected = {
        {1, O::Computed, "P1"}, {3, O::BadRecord, "P2"}, {4, O::BadRecord, "P3"}, {6, O::Computed, "P4"}};
    for (const int threads : {1, 5}) {
        WorkFolder folder;
        folder.Write("XYZ_1989", input);
        ObservedRun run;
        ASSERT_EQ(RunTransformation(Streamed(Settings(folder, ReferenceFrame::Etrf89,
                                                      ReferenceFrame::Etrf2005, 4, kBlhAndPuw1992),
                                             threads, 1),
                                    run)
                      .status,
                  Status::Completed);
        EXPECT_EQ(run.records, expected) << threads;
        EXPECT_EQ(run.summary.fingerprint, fingerprint.value());
        EXPECT_EQ(run.summary.lines, std::size(lines));
        EXPECT_EQ(run.summary.passedOver.skippedLines, 1u);
        EXPECT_EQ(run.steps,
                  (std::vector<std::string>{"started XYZ_2005.1", "finished",
                                            " KONIEC OBLICZEŃ\npominięto 1 wiersz o mniej niż "
                                            "czterech polach"}));
    }
}

TEST(Streaming, WorkerThreadsWriteWhatOneThreadWrites) {
    // With a record longer than a block holds (a block then ends early).
    const std::string input = VariedList(10000) + "LONG 3654321.1 1412345.2 5012345.3 " +
                              std::string(1536 * 1024, 'c') + "\r\n" + VariedList(10000);
    std::string single[3];
    {
        WorkFolder folder;
        folder.Write("XYZ_1989", input);
        ASSERT_EQ(RunTransformation(Streamed(Settings(folder, ReferenceFrame::Etrf89,
                                                      ReferenceFrame::Etrf2005, 5, kBlhAndPuw1992),
                                             1, 2048))
                      .status,
                  Status::Completed);
        single[0] = folder.Read("XYZ_2005.1");
        single[1] = folder.Read("blh_2005");
        single[2] = folder.Read("xy92_2005");
    }
    ASSERT_GT(ListLines(single[0]).size(), 18000u);
    for (const platform::StreamOptions stream :
         {platform::StreamOptions{2, 100}, platform::StreamOptions{3, 7},
          platform::StreamOptions{3, 2048}, platform::StreamOptions{4, 1}}) {
        WorkFolder folder;
        folder.Write("XYZ_1989", input);
        ASSERT_EQ(RunTransformation(Streamed(Settings(folder, ReferenceFrame::Etrf89,
                                                      ReferenceFrame::Etrf2005, 5, kBlhAndPuw1992),
                                             stream.threads, stream.blockLines))
                      .status,
                  Status::Completed);
        EXPECT_EQ(folder.Read("XYZ_2005.1"), single[0]) << stream.threads << " " << stream.blockLines;
        EXPECT_EQ(folder.Read("blh_2005"), single[1]) << stream.threads << " " << stream.blockLines;
        EXPECT_EQ(folder.Read("xy92_2005"), single[2]) << stream.threads << " " << stream.blockLines;
    }
}

// A fault flag the caller left raised (a window toolkit may) neither spoils the run, on the
// calling thread or on the workers, nor is lost for the caller.
TEST(Streaming, FaultFlagsLeftByTheCallerDoNotReachTheRecords) {
    std::string clean;
    {
        WorkFolder folder;
        folder.CopyIn(kSamples / "XYZ_1989", "XYZ_1989");
        ASSERT_EQ(RunTransformation(Settings(folder, ReferenceFrame::Etrf89, ReferenceFrame::Etrf2000,
                                             4, kBlhAndPuw1992))
                      .status,
                  Status::Completed);
        clean = folder.Read("xy92_2000");
    }
    ASSERT_EQ(clean.find("defekt"), std::string::npos);
    for (int workers : {0, 2}) {
        WorkFolder folder;
        folder.CopyIn(kSamples / "XYZ_1989", "XYZ_1989");
        std::feclearexcept(FE_ALL_EXCEPT);
        std::feraiseexcept(FE_INVALID | FE_OVERFLOW);
        const RunOutcome outcome = RunTransformation(
            Streamed(Settings(folder, ReferenceFrame::Etrf89, ReferenceFrame::Etrf2000, 4,
                              kBlhAndPuw1992),
                     workers + 1, 4));
        const int flagsAfter = std::fetestexcept(FE_ALL_EXCEPT);
        std::feclearexcept(FE_ALL_EXCEPT);
        ASSERT_EQ(outcome.status, Status::Completed);
        EXPECT_EQ(folder.Read("xy92_2000"), clean) << workers << " workers";
        EXPECT_EQ(flagsAfter & (FE_INVALID | FE_OVERFLOW), FE_INVALID | FE_OVERFLOW);
    }
}

}  // namespace
}  // namespace etrf::testing
