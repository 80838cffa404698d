#pragma once
// What the latest run made of each record of its lists, kept from the run's events, and its
// outcomes given to the map's points only where they are still true: a list whose lines have
// changed since the run shows its points without outcomes.
#include "platform/run_events.h"
#include "ui/map/map_content.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ui::map {

struct RecordOutcomeAt {
    std::size_t lineNumber = 0;
    PointOutcome outcome = PointOutcome::NotRun;
    bool hasValue = false;
    long double valueMetres = 0;  // what the run computed for the point
};

// One list of the latest run that read it.
struct ListRunOutcomes {
    bool finished = false;         // read to its end (a stopped run gives no outcomes)
    std::uint64_t fingerprint = 0;  // of the lines as the run read them
    std::vector<RecordOutcomeAt> records;  // in line order
    // The record of that line, or null.
    const RecordOutcomeAt* At(std::size_t lineNumber) const;
};

// Observes the records of runs (the run's events hand them in) per list index.
class RunOutcomes {
public:
    void Started(int list);   // a run starts the list anew: its old outcomes go
    void Record(const platform::RecordEvent& record);
    void Finished(int list, const platform::ListSummary& summary);
    // The list's latest run, or null when none finished.
    const ListRunOutcomes* Of(int list) const;

private:
    std::vector<ListRunOutcomes> lists_;
};

// Gives the points of `content`'s list `listIndex` the outcomes of `run` when the list's lines
// are those it read (`currentFingerprint`); otherwise, when there was a run, the list is
// marked as changed since (its points keep no outcome). `applyValue(point, record)` may take
// the run's value for the point.
template <class ApplyValue>
void ApplyRunOutcomes(MapContent& content, int listIndex, const ListRunOutcomes* run,
                      std::uint64_t currentFingerprint, ApplyValue applyValue) {
    if (!run) return;
    MapList& list = content.lists[static_cast<std::size_t>(listIndex)];
    if (run->fingerprint != currentFingerprint) {
        list.changedSinceRun = true;
        return;
    }
    for (MapPoint& point : content.points) {
        if (point.list != listIndex) continue;
        if (const RecordOutcomeAt* record = run->At(static_cast<std::size_t>(point.lineNumber))) {
            point.outcome = record->outcome;
            applyValue(point, *record);
        }
    }
}

}  // namespace ui::map
