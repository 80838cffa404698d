#pragma once
// Streams an input list through a RecordProcessor into the result list and the additional
// lists, in input order, on the shared block loop (platform/block_stream.h): the
// transformation run keeps only its record processing here.
#include "etrf/extra_list_writer.h"
#include "etrf/record_processor.h"
#include "platform/block_stream.h"
#include "platform/list_io.h"

namespace etrf {

// Reads `reader` to its end. List failures propagate as platform::FileError after every
// thread has stopped, the lines read before a failed read written first; the lists are left
// open for the caller to close. `options` only decide how the work is spread over threads.
void StreamRecords(platform::ListReader& reader, const RecordProcessor& processor,
                   platform::ListWriter& result, ExtraListWriter& extras,
                   const platform::StreamOptions& options = {},
                   platform::PassedOver* passedOver = nullptr);

}  // namespace etrf
