#pragma once
// The one block-streaming loop of both runs: an input list read in blocks of lines, each
// block worked on and written by one thread, the blocks written in input order, in constant
// memory. Threads take blocks in turn (platform/block_turns.h). After a failed read the
// lines read before it are worked on and written, then the failure is thrown: the list
// written then holds exactly the lines before the failure, whatever the number of threads.
// Standard library only.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/block_turns.h"
#include "platform/list_io.h"

namespace platform {

struct StreamOptions {
    int threads = 0;                // threads taking blocks, the calling one included; 0: one
                                    // per processor the process may use, at most
                                    // kMaxStreamThreads
    std::size_t blockLines = 2048;  // input lines per block (fewer when they pass 1 MiB)
};

// The most threads a run starts by itself. Each holds one block of input and its output
// (memory: blocks x threads); beyond this the reading and the writing in order, one thread at
// a time, leave the others waiting.
inline constexpr int kMaxStreamThreads = 16;

// A block ends after this many bytes of input even when it has fewer lines than asked for,
// so that very long lines do not pile up; a single line longer than this is a block alone.
inline constexpr std::size_t kBlockInputBytes = 1 << 20;

// Lines read in one turn, back to back in one buffer.
struct InputBlock {
    std::string bytes;
    std::vector<std::size_t> ends;   // end of each line in `bytes`
    std::exception_ptr readFailure;  // thrown once the lines before it are written
    bool listEnded = false;

    std::size_t Count() const noexcept { return ends.size(); }
    std::string_view Line(std::size_t k) const noexcept {
        const std::size_t begin = k == 0 ? 0 : ends[k - 1];
        return std::string_view(bytes).substr(begin, ends[k] - begin);
    }
};

// Fills `block` with up to `lines` lines; a read failure is kept in the block, not thrown.
// Each line goes straight into the block: no copy of a long line on the way.
void ReadBlock(ListReader& reader, std::size_t lines, InputBlock& block);

int StreamThreads(const StreamOptions& options) noexcept;

namespace detail {

// One thread's share: blocks taken in turn until the list ends. A failure (reading, working,
// writing) is thrown at the block's turn to be written, after every earlier block, and
// stops the other threads.
template <class Worker>
void TakeTurns(BlockTurns& turns, ListReader& reader, std::size_t lines, Worker& worker) {
    InputBlock block;
    std::uint64_t number = 0;
    while (turns.TakeReading(number)) {
        ReadBlock(reader, lines, block);
        turns.EndReading(block.listEnded || block.readFailure);
        std::exception_ptr failure;
        try {
            worker.Process(block);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!turns.AwaitWriting(number)) return;
        try {
            if (failure) std::rethrow_exception(failure);
            worker.Write(block);
            if (block.readFailure) std::rethrow_exception(block.readFailure);
        } catch (...) {
            turns.Stop();
            throw;
        }
        turns.EndWriting();
    }
}

}  // namespace detail

// Reads `reader` to its end. `makeWorker()` gives each thread its own worker, with
// Process(const InputBlock&) (the block's output kept in the worker) and
// Write(const InputBlock&) (that output written to the lists). Throws the first failure in
// input order once every thread has stopped; does not close the lists.
template <class MakeWorker>
void StreamBlocks(ListReader& reader, const StreamOptions& options, MakeWorker makeWorker) {
    const std::size_t lines = std::max<std::size_t>(options.blockLines, 1);
    const int threads = StreamThreads(options);
    if (threads < 2) {
        auto worker = makeWorker();
        InputBlock block;
        do {
            ReadBlock(reader, lines, block);
            worker.Process(block);
            worker.Write(block);
            if (block.readFailure) std::rethrow_exception(block.readFailure);
        } while (!block.listEnded);
        return;
    }
    // Every thread reads, works on and writes its own blocks, so that a block's bytes stay
    // on one processor.
    BlockTurns turns;
    ShareTurns(turns, threads - 1, [&](std::size_t) {
        auto worker = makeWorker();
        detail::TakeTurns(turns, reader, lines, worker);
    });
}

}  // namespace platform
