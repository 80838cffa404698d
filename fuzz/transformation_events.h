#pragma once
// A transformation run's events as a window observes them (every record's outcome, told in
// input order, and the fingerprint of the list's lines), and the run watched with them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "etrf/transformation_run.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_folder.h"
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

// The run after the fault flags were raised when `staleFlags` says so; it must close every
// descriptor it opened.
inline etrf::RunOutcome RunWatched(const etrf::RunSettings& settings,
                                   TransformationRecordEvents& events, bool staleFlags) {
    const int descriptors = OpenDescriptorCount();
    StartWithFaultFlags(staleFlags);
    const etrf::RunOutcome outcome = etrf::RunTransformation(settings, events);
    FUZZ_CHECK(OpenDescriptorCount() == descriptors, "the run left a descriptor open");
    return outcome;
}

}  // namespace fuzz
