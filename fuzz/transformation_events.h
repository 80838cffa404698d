#pragma once
// A transformation run's events as a window observes them: every record's outcome, told in
// input order, and the fingerprint of the list's lines.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "etrf/transformation_run.h"
#include "fuzz/fuzz_check.h"
#include "platform/run_events.h"

namespace fuzz {

class TransformationRecordEvents final : public etrf::RunEvents {
public:
    bool ObservesRecords() const override { return true; }
    void Record(const platform::RecordEvent& record) override {
        FUZZ_CHECK(record.lineNumber > lastLine, "records not told in input order");
        lastLine = record.lineNumber;
        outcomes.push_back(record.outcome);
    }
    void ListFinished(const platform::ListEvent&, const platform::ListSummary& summary) override {
        fingerprint = summary.fingerprint;
    }
    std::size_t lastLine = 0;
    std::vector<platform::RecordOutcome> outcomes;
    std::uint64_t fingerprint = 0;
};

}  // namespace fuzz
