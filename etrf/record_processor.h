#pragma once
// What one input line yields: nothing, a result line, or a result line and the point's
// lines in the additional lists. Pure and thread-safe, so blocks of lines can be worked on
// in parallel and still give exactly what one thread gives.
#include <string_view>

#include "etrf/extra_lines.h"
#include "etrf/line_batch.h"
#include "platform/passed_over.h"
#include "etrf/run_types.h"
#include "geodesy/list_fields.h"

namespace etrf {

// The lines one block of input yields, per list, in input order.
struct OutputBatches {
    LineBatch result;
    LineBatch blh;
    LineBatch puw;
    LineBatch xy2000;
    platform::PassedOver passedOver;  // of the lines in these batches
    void Clear() noexcept {
        passedOver = {};
        result.Clear();
        blh.Clear();
        puw.Clear();
        xy2000.Clear();
    }
};

// Whether X, Y, Z (metres) lie farther than 1000000 m from the geocentre, as a real point
// of the Earth does; false too when the test overflows. Records failing it are defective.
bool PlausibleGeocentricDistance(long double X, long double Y, long double Z);

class RecordProcessor {
public:
    // Frames must be chosen and OutputDecimals 3..5 (std::invalid_argument otherwise).
    explicit RecordProcessor(const RunSettings& settings);

    // Appends the lines of one input line (without its line end) to `out`. `fields` is
    // scratch space, reused from line to line.
    // - fewer than 4 fields: nothing;
    // - X, Y or Z not a number, the point not farther than 1000000 m from the geocentre,
    //   or a coordinate so large that this test overflows: the defect line, nothing in
    //   the additional lists;
    // - otherwise the result line in the output frame and, when asked for, the point's
    //   BLH, PUW 1992 and PL-2000 lines.
    // Arithmetic faults stay inside the record: whatever was not complete is dropped and
    // the record gets the defect line.
    void Process(std::string_view line, geodesy::LineFields& fields, OutputBatches& out) const;

private:
    // Process with every core routine testing the fault flags itself.
    void ProcessGuarded(std::string_view line, geodesy::LineFields& fields, OutputBatches& out) const;
    // The defect line, or with `unclearComma` the line of a record whose commas cannot be
    // read (geodesy/comma_reading.h).
    void AppendDefectLine(std::string_view name, LineBatch& result,
                          bool unclearComma = false) const;

    ReferenceFrame input_;
    ReferenceFrame output_;
    int decimals_;
    bool writeBlh_;
    bool writePuw_;
    bool writeXy2000_;
    std::string_view inputLabel_;
    std::string_view outputLabel_;
    ExtraLineFormatter extras_;
};

}  // namespace etrf
