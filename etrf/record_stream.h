#pragma once
// Streams an input list through a RecordProcessor into the result list and the additional
// lists, in input order, in constant memory: blocks of lines are read, worked on and written
// in turn, each by one thread (the calling one and the workers, when there are any), with
// one block per thread in flight.
#include <cstddef>

#include "etrf/extra_list_writer.h"
#include "etrf/record_processor.h"
#include "platform/list_io.h"

namespace etrf {

struct StreamPlan {
    int workers = -1;               // threads taking blocks beside the calling one; 0: all on
                                    // the calling thread; negative: 1 when the machine has two
                                    // cores or more
    std::size_t blockLines = 2048;  // input lines per block (fewer when they pass 1 MiB)
};

// Reads `reader` to its end. List failures propagate as platform::FileError after every
// worker has stopped; the lists are left open for the caller to close.
void StreamRecords(platform::ListReader& reader, const RecordProcessor& processor,
                   platform::ListWriter& result, ExtraListWriter& extras,
                   const StreamPlan& plan = {});

}  // namespace etrf
