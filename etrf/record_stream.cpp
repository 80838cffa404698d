#include "etrf/record_stream.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "platform/block_turns.h"

namespace etrf {

namespace {

// A block ends after this many bytes of input even when it has fewer lines than asked for,
// so that very long lines do not pile up; a single line longer than this is a block alone.
constexpr std::size_t kBlockInputBytes = 1 << 20;

struct Block {
    std::string input;               // the block's lines, back to back
    std::vector<std::size_t> ends;   // end of each line in `input`
    OutputBatches out;
};

class BlockReader {
public:
    BlockReader(platform::ListReader& reader, std::size_t blockLines)
        : reader_(reader), blockLines_(std::max<std::size_t>(blockLines, 1)) {}

    // Fills `block` with the next lines; false when the list had none left. Each line goes
    // straight into the block: no copy of a long line on the way.
    bool Fill(Block& block) {
        block.input.clear();
        block.ends.clear();
        block.out.Clear();
        while (!ended_ && block.ends.size() < blockLines_ && block.input.size() < kBlockInputBytes) {
            if (!reader_.AppendLine(block.input)) {
                ended_ = true;
                break;
            }
            block.ends.push_back(block.input.size());
        }
        return !block.ends.empty();
    }

private:
    platform::ListReader& reader_;
    std::size_t blockLines_;
    bool ended_ = false;
};

void ProcessBlock(const RecordProcessor& processor, Block& block, geodesy::LineFields& fields) {
    std::size_t begin = 0;
    for (std::size_t end : block.ends) {
        processor.Process(std::string_view(block.input).substr(begin, end - begin), fields,
                          block.out);
        begin = end;
    }
}

void WriteBlock(const Block& block, platform::ListWriter& result, ExtraListWriter& extras) {
    result.WriteEndedLines(block.out.result.Lines());
    extras.WriteLines(block.out.blh, block.out.puw, block.out.xy2000);
}

int DefaultWorkers() {
    return std::thread::hardware_concurrency() >= 2 ? 1 : 0;
}

void StreamOnThisThread(BlockReader& blocks, const RecordProcessor& processor,
                        platform::ListWriter& result, ExtraListWriter& extras) {
    Block block;
    geodesy::LineFields fields;
    while (blocks.Fill(block)) {
        ProcessBlock(processor, block, fields);
        WriteBlock(block, result, extras);
    }
}

// One thread's share of the run: blocks taken in turn (platform/block_turns.h) until the
// list ends, each read, worked on and written by this thread. A failure stops every thread
// at once; no later block is written.
void TakeTurns(platform::BlockTurns& turns, BlockReader& blocks, const RecordProcessor& processor,
               platform::ListWriter& result, ExtraListWriter& extras) {
    Block block;
    geodesy::LineFields fields;
    std::uint64_t number = 0;
    try {
        while (turns.TakeReading(number)) {
            bool filled = false;
            try {
                filled = blocks.Fill(block);
            } catch (...) {
                turns.EndReading(true);
                throw;
            }
            turns.EndReading(!filled);
            if (!filled) return;
            ProcessBlock(processor, block, fields);
            if (!turns.AwaitWriting(number)) return;
            WriteBlock(block, result, extras);
            turns.EndWriting();
        }
    } catch (...) {
        turns.Stop();
        throw;
    }
}

}  // namespace

void StreamRecords(platform::ListReader& reader, const RecordProcessor& processor,
                   platform::ListWriter& result, ExtraListWriter& extras,
                   const StreamPlan& plan) {
    BlockReader blocks(reader, plan.blockLines);
    const int workers = plan.workers < 0 ? DefaultWorkers() : plan.workers;
    if (workers == 0) {
        StreamOnThisThread(blocks, processor, result, extras);
        return;
    }

    // This thread and the workers read, work on and write blocks in turn, so that a block's
    // bytes stay on one processor.
    platform::BlockTurns turns;
    platform::ShareTurns(turns, workers, [&](std::size_t) {
        TakeTurns(turns, blocks, processor, result, extras);
    });
}

}  // namespace etrf
