#include "etrf/record_stream.h"

namespace etrf {

namespace {

// One thread's record processing: the lines of its block turned into the lines of each list.
class RecordWorker {
public:
    RecordWorker(const RecordProcessor& processor, platform::ListWriter& result,
                 ExtraListWriter& extras, platform::PassedOver* passedOver)
        : processor_(processor), result_(result), extras_(extras), passedOver_(passedOver) {}

    void Process(const platform::InputBlock& block) {
        out_.Clear();
        for (std::size_t k = 0; k < block.Count(); ++k) processor_.Process(block.Line(k), fields_, out_);
    }
    void Write(const platform::InputBlock&) {
        result_.WriteEndedLines(out_.result.Lines());
        extras_.WriteLines(out_.blh, out_.puw, out_.xy2000);
        if (passedOver_) *passedOver_ += out_.passedOver;  // blocks are written one at a time
    }

private:
    const RecordProcessor& processor_;
    platform::ListWriter& result_;
    ExtraListWriter& extras_;
    platform::PassedOver* passedOver_;
    geodesy::LineFields fields_;
    OutputBatches out_;
};

}  // namespace

void StreamRecords(platform::ListReader& reader, const RecordProcessor& processor,
                   platform::ListWriter& result, ExtraListWriter& extras,
                   const platform::StreamOptions& options, platform::PassedOver* passedOver) {
    platform::StreamBlocks(reader, options,
                           [&] { return RecordWorker(processor, result, extras, passedOver); });
}

}  // namespace etrf
