/*
 * Collects what a run reports for each record, in one slot per list index, and gives a list's
 * results out only once it was read to its end. A list goes through Started, then Record for each
 * record, then Finished, which stores the fingerprint; calls for an index without a slot are
 * ignored.
 */
#include "ui/map/run_outcomes.h"

#include <algorithm>

namespace ui::map {

namespace {
PointOutcome OutcomeOf(platform::RecordOutcome outcome) {
    switch (outcome) {
        case platform::RecordOutcome::Computed: return PointOutcome::Computed;
        case platform::RecordOutcome::BadRecord: return PointOutcome::BadRecord;
        case platform::RecordOutcome::Outside: return PointOutcome::Outside;
    }
    return PointOutcome::NotRun;
}
}  // namespace

const RecordOutcomeAt* ListRunOutcomes::At(std::size_t lineNumber) const {
    const auto it = std::lower_bound(
        records.begin(), records.end(), lineNumber,
        [](const RecordOutcomeAt& record, std::size_t line) { return record.lineNumber < line; });
    return it != records.end() && it->lineNumber == lineNumber ? &*it : nullptr;
}

void RunOutcomes::Started(int list) {
    if (list < 0) return;
    // Starting list 2 first also makes slots 0 and 1, unfinished and so null from Of. Growing may
    // move the slots, so pointers from Of must not be kept across Started.
    if (lists_.size() <= static_cast<std::size_t>(list)) lists_.resize(static_cast<std::size_t>(list) + 1);
    lists_[static_cast<std::size_t>(list)] = ListRunOutcomes{};
}

void RunOutcomes::Record(const platform::RecordEvent& record) {
    if (record.list < 0 || static_cast<std::size_t>(record.list) >= lists_.size()) return;
    lists_[static_cast<std::size_t>(record.list)].records.push_back(
        {record.lineNumber, OutcomeOf(record.outcome), record.hasValue, record.valueMetres});
}

void RunOutcomes::Finished(int list, const platform::ListSummary& summary) {
    if (list < 0 || static_cast<std::size_t>(list) >= lists_.size()) return;
    ListRunOutcomes& run = lists_[static_cast<std::size_t>(list)];
    run.finished = true;
    run.fingerprint = summary.fingerprint;
}

const ListRunOutcomes* RunOutcomes::Of(int list) const {
    if (list < 0 || static_cast<std::size_t>(list) >= lists_.size()) return nullptr;
    const ListRunOutcomes& run = lists_[static_cast<std::size_t>(list)];
    return run.finished ? &run : nullptr;
}

}  // namespace ui::map
