#include "geoid/height_stream.h"

#include <array>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "geoid/height_record.h"
#include "platform/block_turns.h"

namespace geoid {

namespace {

// A block ends after this many bytes of input even when it has fewer lines than asked for,
// so that very long lines do not pile up; a single line longer than this is a block alone.
constexpr std::size_t kBlockInputBytes = 1 << 20;

// A run of input lines and the result lines made from them, each kept in one buffer. A
// result line is held with its CR LF, as the list holds it, so that runs of them are
// written in one piece; one that repeats its input line (a bad record) holds only its own
// text: the input line and the CR LF follow it when written, so a long line is held once.
struct LineBlock {
    struct OutputLine {
        std::size_t end;            // of the line's bytes in outputBytes
        std::string_view repeated;  // input bytes that follow them, or empty (a whole line)
    };
    std::string inputBytes;
    std::vector<std::size_t> inputEnds;
    std::string outputBytes;
    std::vector<OutputLine> outputLines;
    std::exception_ptr readFailure;  // raised after the lines before it are written
    bool listEnded = false;

    bool Empty() const noexcept { return inputEnds.empty(); }
};

void ReadBlock(platform::ListReader& input, std::size_t lines, LineBlock& block) {
    block.inputBytes.clear();
    block.inputEnds.clear();
    block.readFailure = nullptr;
    block.listEnded = false;
    try {
        // Each line goes straight into the block: no copy of a long line on the way.
        while (block.inputEnds.size() < lines && block.inputBytes.size() < kBlockInputBytes) {
            if (!input.AppendLine(block.inputBytes)) {
                block.listEnded = true;
                return;
            }
            block.inputEnds.push_back(block.inputBytes.size());
        }
    } catch (const platform::FileError&) {
        block.readFailure = std::current_exception();
    }
}

// Each line is parsed a few lines before it is finished, so that the grid cell it needs
// is on its way into the cache meanwhile (points of a list are often far apart).
void ProcessBlock(HeightRecordProcessor& processor, LineBlock& block) {
    constexpr std::size_t kAhead = 8;
    std::array<ParsedRecord, kAhead> ahead;
    block.outputBytes.clear();
    block.outputLines.clear();
    const std::string_view bytes = block.inputBytes;
    const std::size_t count = block.inputEnds.size();
    std::string_view repeated;
    for (std::size_t k = 0; k < count + kAhead; ++k) {
        if (k >= kAhead && processor.WriteHead(ahead[k % kAhead], block.outputBytes, repeated)) {
            if (repeated.empty()) block.outputBytes += "\r\n";
            block.outputLines.push_back({block.outputBytes.size(), repeated});
        }
        if (k < count) {
            const std::size_t begin = k == 0 ? 0 : block.inputEnds[k - 1];
            ahead[k % kAhead] = processor.Parse(bytes.substr(begin, block.inputEnds[k] - begin));
        }
    }
}

// Whole lines go out together, up to a line that repeats its input line.
void WriteBlock(const LineBlock& block, platform::ListWriter& output) {
    const std::string_view bytes = block.outputBytes;
    std::size_t unwritten = 0;  // the first byte of the whole lines not yet written
    std::size_t lineBegin = 0;
    for (const LineBlock::OutputLine& line : block.outputLines) {
        if (!line.repeated.empty()) {
            output.WriteEndedLines(bytes.substr(unwritten, lineBegin - unwritten));
            output.WriteLine(bytes.substr(lineBegin, line.end - lineBegin), line.repeated);
            unwritten = line.end;
        }
        lineBegin = line.end;
    }
    output.WriteEndedLines(bytes.substr(unwritten, lineBegin - unwritten));
}

// One thread's share of the run: blocks taken in turn (platform/block_turns.h) until the
// list ends. A failure (reading, working, writing) is thrown at the block's turn to be
// written, after every earlier block, and stops the other threads.
void TakeTurns(platform::BlockTurns& turns, platform::ListReader& input,
               platform::ListWriter& output, HeightRecordProcessor& processor,
               std::size_t lines, LineBlock& block) {
    std::uint64_t number = 0;
    while (turns.TakeReading(number)) {
        ReadBlock(input, lines, block);
        turns.EndReading(block.listEnded || block.readFailure);
        std::exception_ptr failure;
        try {
            ProcessBlock(processor, block);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!turns.AwaitWriting(number)) return;
        try {
            if (failure) std::rethrow_exception(failure);
            WriteBlock(block, output);
            if (block.readFailure) std::rethrow_exception(block.readFailure);
        } catch (...) {
            turns.Stop();
            throw;
        }
        turns.EndWriting();
    }
}

}  // namespace

void StreamHeightTask(platform::ListReader& input, platform::ListWriter& output,
                      HeightTask task, geodesy::ReferenceFrame frame, const ModelGrid& grid,
                      const HeightStreamOptions& options) {
    const std::size_t lines = options.linesPerBlock > 0 ? options.linesPerBlock : 1;
    HeightRecordProcessor processor(task, frame, grid, options.datum);
    LineBlock first;  // the block this thread computes

    if (options.threads < 2) {
        do {
            ReadBlock(input, lines, first);
            ProcessBlock(processor, first);
            WriteBlock(first, output);
            if (first.readFailure) std::rethrow_exception(first.readFailure);
        } while (!first.listEnded);
        return;
    }

    // Both threads read, work on and write blocks in turn, each with its own processor and
    // block.
    platform::BlockTurns turns;
    LineBlock otherBlock;
    platform::ShareTurns(turns, 1, [&](std::size_t index) {
        if (index == 0) {
            TakeTurns(turns, input, output, processor, lines, first);
        } else {
            HeightRecordProcessor otherProcessor(task, frame, grid, options.datum);
            TakeTurns(turns, input, output, otherProcessor, lines, otherBlock);
        }
    });
}

}  // namespace geoid
