#include "geoid/height_stream.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geoid/height_record.h"

namespace geoid {

namespace {

// What the blocks tell the events, in input order (touched only while writing, which the block
// loop does one block at a time, in order).
struct RecordTally {
    HeightRunEvents* events = nullptr;  // null: records not observed
    int list = 0;
    platform::ListFingerprint fingerprint;
    platform::PassedOver passedOver;  // always counted
};

platform::RecordOutcome OutcomeOf(const ParsedRecord& record, bool computed) {
    if (record.kind == ParsedRecord::Kind::Outside) return platform::RecordOutcome::Outside;
    return computed ? platform::RecordOutcome::Computed : platform::RecordOutcome::BadRecord;
}

// One thread's record processing. A result line is held with its CR LF, as the list holds
// it, so that runs of them are written in one piece; one that repeats its input line (a bad
// record) holds only its own text: the input line and the CR LF follow it when written, so a
// long line is held once.
class HeightWorker {
public:
    HeightWorker(platform::ListWriter& output, HeightTask task, geodesy::ReferenceFrame frame,
                 const ModelGrid& grid, HeightDatum datum, PositionKind position,
                 RecordTally& tally)
        : output_(output), processor_(task, frame, grid, datum, position), tally_(tally) {}

    // Each line is parsed a few lines before it is finished, so that the grid cell it needs
    // is on its way into the cache meanwhile (points of a list are often far apart).
    void Process(const platform::InputBlock& block) {
        constexpr std::size_t kAhead = 8;
        std::array<ParsedRecord, kAhead> ahead;
        bytes_.clear();
        lines_.clear();
        records_.clear();
        cutNames_ = 0;
        const std::size_t count = block.Count();
        std::string_view repeated;
        std::optional<long double> computed;
        std::optional<long double>* value = tally_.events ? &computed : nullptr;
        for (std::size_t k = 0; k < count + kAhead; ++k) {
            if (k >= kAhead) {
                const ParsedRecord& record = ahead[k % kAhead];
                if (processor_.WriteHead(record, bytes_, repeated, value)) {
                    // A line that repeats its input line (a bad record) does not cut the name.
                    if (repeated.empty() && record.nameCut) ++cutNames_;
                    if (repeated.empty()) bytes_ += "\r\n";
                    lines_.push_back({bytes_.size(), repeated});
                    if (value) Note(record, k - kAhead, computed);
                }
            }
            if (k < count) ahead[k % kAhead] = processor_.Parse(block.Line(k));
        }
    }

    // Whole lines go out together, up to a line that repeats its input line.
    void Write(const platform::InputBlock& block) {
        const std::string_view bytes = bytes_;
        std::size_t unwritten = 0;  // the first byte of the whole lines not yet written
        std::size_t lineBegin = 0;
        for (const OutputLine& line : lines_) {
            if (!line.repeated.empty()) {
                output_.WriteEndedLines(bytes.substr(unwritten, lineBegin - unwritten));
                output_.WriteLine(bytes.substr(lineBegin, line.end - lineBegin), line.repeated);
                unwritten = line.end;
            }
            lineBegin = line.end;
        }
        output_.WriteEndedLines(bytes.substr(unwritten, lineBegin - unwritten));
        tally_.passedOver.cutNames += cutNames_;
        if (!tally_.events) return;
        const std::size_t firstLine = tally_.fingerprint.lines() + 1;
        for (std::size_t k = 0; k < block.Count(); ++k) tally_.fingerprint.AddLine(block.Line(k));
        for (platform::RecordEvent& record : records_) {
            record.list = tally_.list;
            record.lineNumber += firstLine;
            tally_.events->Record(record);
        }
    }

private:
    // The record's event, its line number counted in the block from 0 until written.
    void Note(const ParsedRecord& record, std::size_t line, const std::optional<long double>& computed) {
        platform::RecordEvent event;
        event.lineNumber = line;
        event.outcome = OutcomeOf(record, computed.has_value());
        event.name = record.name;
        event.hasPosition = record.hasPosition;
        event.B = record.B;
        event.L = record.L;
        event.hasValue = computed.has_value();
        event.valueMetres = computed.value_or(0.0L);
        records_.push_back(event);
    }

    struct OutputLine {
        std::size_t end;            // of the line's bytes in bytes_
        std::string_view repeated;  // input bytes that follow them, or empty (a whole line)
    };
    platform::ListWriter& output_;
    HeightRecordProcessor processor_;
    RecordTally& tally_;
    std::string bytes_;
    std::vector<OutputLine> lines_;
    std::vector<platform::RecordEvent> records_;
    std::uint64_t cutNames_ = 0;  // in this block
};

}  // namespace

platform::ListSummary StreamHeightTask(platform::ListReader& input, platform::ListWriter& output,
                                       HeightTask task, geodesy::ReferenceFrame frame,
                                       const ModelGrid& grid, HeightDatum datum,
                                       const platform::StreamOptions& options,
                                       HeightRunEvents* events, PositionKind position) {
    RecordTally tally;
    tally.events = events && events->ObservesRecords() ? events : nullptr;
    tally.list = TaskIndex(task);
    platform::StreamBlocks(input, options, [&] {
        return HeightWorker(output, task, frame, grid, datum, position, tally);
    });
    return {tally.events ? tally.fingerprint.value() : 0, tally.fingerprint.lines(),
            tally.passedOver};
}

}  // namespace geoid
