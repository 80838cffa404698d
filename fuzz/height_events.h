#pragma once
// A height run's events as a window observes them: every record's outcome kept per task and
// every message shown; a failure shown breaks the property.
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "geoid/run_messages.h"
#include "platform/run_events.h"

namespace fuzz {

template <int kTasks>
class HeightRecordEvents : public geoid::HeightRunEvents {
public:
    bool ObservesRecords() const override { return true; }
    void Record(const platform::RecordEvent& record) override {
        FUZZ_CHECK(record.list >= 0 && record.list < kTasks, "a record of no task");
        outcomes[record.list].push_back(record.outcome);
    }
    void Show(const geoid::HeightRunMessage& message) override {
        FUZZ_CHECK(geoid::ShownAs(message) != geoid::MessageKind::Failure,
                   "the run reported a failure: " + geoid::MessageText(message));
        messages.push_back(geoid::MessageText(message));
    }

    std::vector<std::string> messages;
    std::vector<platform::RecordOutcome> outcomes[kTasks];
};

}  // namespace fuzz
