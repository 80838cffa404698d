#pragma once
// Streams an input list through a RecordProcessor into the lists of each kind, in input
// order, on the shared block loop (platform/block_stream.h): the transformation run keeps
// only its record processing here.
#include <array>

#include "etrf/list_kinds.h"
#include "etrf/record_processor.h"
#include "etrf/run_types.h"
#include "platform/block_stream.h"
#include "platform/list_io.h"

namespace etrf {

// The lists a run writes, by kind; null where the kind is not written.
using KindLists = std::array<platform::ListWriter*, kListKindCount>;

// Reads `reader` to its end, each line's lines into the lists of the processor's kinds
// (every one of them must be in `lists`). List failures propagate as platform::FileError
// after every thread has stopped, the lines read before a failed read written first; the
// lists are left open for the caller to close. `options` only decide how the work is spread
// over threads. When `events` observes records, each record is told to it as list `list`
// (in input order, once its lines are written) and the summary carries the fingerprint.
platform::ListSummary StreamRecords(platform::ListReader& reader, const RecordProcessor& processor,
                                    const KindLists& lists,
                                    const platform::StreamOptions& options = {},
                                    RunEvents* events = nullptr, int list = 0);

}  // namespace etrf
