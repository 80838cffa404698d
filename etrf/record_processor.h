#pragma once
// What one input line yields: nothing, a result line, or a result line and the point's
// lines in the additional lists, each list kind's line made by its formatter
// (etrf/list_kinds.h). Pure and thread-safe, so blocks of lines can be worked on in parallel
// and still give exactly what one thread gives.
#include <array>
#include <optional>
#include <string_view>

#include "etrf/line_batch.h"
#include "etrf/list_kinds.h"
#include "etrf/run_types.h"
#include "etrf/xyz_record.h"
#include "geodesy/list_fields.h"

namespace etrf {

// The lines one block of input yields, per list kind, in input order.
struct OutputBatches {
    std::array<LineBatch, kListKindCount> lists;
    platform::PassedOver passedOver;  // of the lines these batches were made from
    LineBatch& operator[](ListKind kind) noexcept { return lists[KindIndex(kind)]; }
    void Clear() noexcept {
        for (LineBatch& batch : lists) batch.Clear();
        passedOver = {};
    }
};

// What became of a record: its outcome and its name (a view into the line).
struct ProcessedRecord {
    platform::RecordOutcome outcome;
    std::string_view name;
};

class RecordProcessor {
public:
    // Frames must be chosen, OutputDecimals 3..5 and InputForm a kind that is read
    // (std::invalid_argument otherwise).
    explicit RecordProcessor(const RunSettings& settings);

    // Appends the lines of one input line (without its line end) to `out`. `fields` is
    // scratch space, reused from line to line.
    // - a line that is no record (the input form's reader): nothing, and no outcome;
    // - a defective record: the defect line, nothing in the additional lists: BadRecord;
    // - a record whose commas cannot be read: the line naming the comma instead of the
    //   defect's text, likewise;
    // - a plane position outside its system's area: the system's out-of-area line, nothing
    //   in the additional lists: Outside;
    // - otherwise the result line in the output frame and the point's line in each
    //   additional list chosen: Computed; a point without a height (made with H = 0) gets
    //   lines without H and without X, Y, Z (the list kinds' formatters).
    // Arithmetic faults stay inside the record: whatever was not complete is dropped and
    // the record gets the defect line.
    std::optional<ProcessedRecord> Process(std::string_view line, geodesy::LineFields& fields,
                                           OutputBatches& out) const;

    // The kinds written: the result list and the additional lists chosen.
    ListKindSet Kinds() const noexcept { return kinds_; }

private:
    platform::RecordOutcome ProcessRecord(const XyzRecord& record, OutputBatches& out) const;
    // The defect line, or with `unclearComma` the line of a record whose commas cannot be
    // read (geodesy/comma_reading.h).
    void AppendDefectLine(std::string_view name, LineBatch& result, bool unclearComma) const;

    ReferenceFrame input_;
    ReferenceFrame output_;
    RecordReader read_;
    ListKindSet kinds_;
    bool needsGeodetic_;
    LineStyle style_;
};

}  // namespace etrf
