#include "platform/block_stream.h"

#include "platform/processor_count.h"

namespace platform {

void ReadBlock(ListReader& reader, std::size_t lines, InputBlock& block) {
    block.bytes.clear();
    block.ends.clear();
    block.readFailure = nullptr;
    block.listEnded = false;
    try {
        while (block.ends.size() < lines && block.bytes.size() < kBlockInputBytes) {
            if (!reader.AppendLine(block.bytes)) {
                block.listEnded = true;
                return;
            }
            block.ends.push_back(block.bytes.size());
        }
    } catch (const FileError&) {
        // A line cut short by the failure is no line.
        block.bytes.resize(block.ends.empty() ? 0 : block.ends.back());
        block.readFailure = std::current_exception();
    }
}

int StreamThreads(const StreamOptions& options) noexcept {
    if (options.threads > 0) return options.threads;
    return std::min(UsableProcessors(), kMaxStreamThreads);
}

}  // namespace platform
