#include "geoid/height_stream.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "geoid/height_record.h"

namespace geoid {

namespace {

// One thread's record processing. A result line is held with its CR LF, as the list holds
// it, so that runs of them are written in one piece; one that repeats its input line (a bad
// record) holds only its own text: the input line and the CR LF follow it when written, so a
// long line is held once.
class HeightWorker {
public:
    HeightWorker(platform::ListWriter& output, HeightTask task, geodesy::ReferenceFrame frame,
                 const ModelGrid& grid, HeightDatum datum, std::uint64_t* cutNames)
        : output_(output), processor_(task, frame, grid, datum), totalCutNames_(cutNames) {}

    // Each line is parsed a few lines before it is finished, so that the grid cell it needs
    // is on its way into the cache meanwhile (points of a list are often far apart).
    void Process(const platform::InputBlock& block) {
        constexpr std::size_t kAhead = 8;
        std::array<ParsedRecord, kAhead> ahead;
        bytes_.clear();
        lines_.clear();
        cutNames_ = 0;
        const std::size_t count = block.Count();
        std::string_view repeated;
        for (std::size_t k = 0; k < count + kAhead; ++k) {
            if (k >= kAhead && processor_.WriteHead(ahead[k % kAhead], bytes_, repeated)) {
                // A line that repeats its input line (a bad record) does not cut the name.
                if (repeated.empty() && ahead[k % kAhead].nameCut) ++cutNames_;
                if (repeated.empty()) bytes_ += "\r\n";
                lines_.push_back({bytes_.size(), repeated});
            }
            if (k < count) ahead[k % kAhead] = processor_.Parse(block.Line(k));
        }
    }

    // Whole lines go out together, up to a line that repeats its input line.
    void Write(const platform::InputBlock&) {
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
        // Blocks are written one at a time: the total needs no lock.
        if (totalCutNames_) *totalCutNames_ += cutNames_;
    }

private:
    struct OutputLine {
        std::size_t end;            // of the line's bytes in bytes_
        std::string_view repeated;  // input bytes that follow them, or empty (a whole line)
    };
    platform::ListWriter& output_;
    HeightRecordProcessor processor_;
    std::uint64_t* totalCutNames_;
    std::uint64_t cutNames_ = 0;  // in this block
    std::string bytes_;
    std::vector<OutputLine> lines_;
};

}  // namespace

void StreamHeightTask(platform::ListReader& input, platform::ListWriter& output,
                      HeightTask task, geodesy::ReferenceFrame frame, const ModelGrid& grid,
                      HeightDatum datum, const platform::StreamOptions& options,
                      std::uint64_t* cutNames) {
    platform::StreamBlocks(
        input, options, [&] { return HeightWorker(output, task, frame, grid, datum, cutNames); });
}

}  // namespace geoid
