#include "etrf/record_stream.h"

#include <vector>

namespace etrf {

namespace {

// What the blocks tell the events, kept in input order (used only while writing, which the
// block loop does one block at a time, in order).
struct RecordTally {
    RunEvents* events = nullptr;  // null: records not observed
    int list = 0;
    platform::ListFingerprint fingerprint;
    platform::PassedOver passedOver;  // always counted
};

// One thread's record processing: the lines of its block turned into the lines of each list.
class RecordWorker {
public:
    RecordWorker(const RecordProcessor& processor, const KindLists& lists, RecordTally& tally)
        : processor_(processor), lists_(lists), tally_(tally) {}

    void Process(const platform::InputBlock& block) {
        out_.Clear();
        outcomes_.clear();
        for (std::size_t k = 0; k < block.Count(); ++k) {
            const auto record = processor_.Process(block.Line(k), fields_, out_);
            if (tally_.events && record) outcomes_.push_back({k, record->outcome, record->name});
        }
    }
    void Write(const platform::InputBlock& block) {
        for (const ListKindRow& row : kListKinds) {
            if (processor_.Kinds().Has(row.kind)) {
                lists_[KindIndex(row.kind)]->WriteEndedLines(out_[row.kind].Lines());
            }
        }
        tally_.passedOver += out_.passedOver;
        if (!tally_.events) return;
        const std::size_t firstLine = tally_.fingerprint.lines() + 1;
        for (std::size_t k = 0; k < block.Count(); ++k) tally_.fingerprint.AddLine(block.Line(k));
        for (const Note& note : outcomes_) {
            platform::RecordEvent event;
            event.list = tally_.list;
            event.lineNumber = firstLine + note.line;
            event.outcome = note.outcome;
            event.name = note.name;
            tally_.events->Record(event);
        }
    }

private:
    struct Note {
        std::size_t line;  // in the block
        platform::RecordOutcome outcome;
        std::string_view name;  // into the block's bytes, which outlive the writing
    };
    const RecordProcessor& processor_;
    const KindLists& lists_;
    RecordTally& tally_;
    geodesy::LineFields fields_;
    OutputBatches out_;
    std::vector<Note> outcomes_;
};

}  // namespace

platform::ListSummary StreamRecords(platform::ListReader& reader, const RecordProcessor& processor,
                                    const KindLists& lists, const platform::StreamOptions& options,
                                    RunEvents* events, int list) {
    RecordTally tally;
    tally.events = events && events->ObservesRecords() ? events : nullptr;
    tally.list = list;
    platform::StreamBlocks(reader, options,
                           [&] { return RecordWorker(processor, lists, tally); });
    return {tally.events ? tally.fingerprint.value() : 0, tally.fingerprint.lines(),
            tally.passedOver};
}

}  // namespace etrf
