#pragma once
#include <cstdint>
// Streams one task's input list into its result list on the shared block loop
// (platform/block_stream.h): the height run keeps only its record processing here. Output is
// written in input order and is byte for byte the same whatever the number of threads.
#include "geodesy/reference_frame.h"
#include "geoid/height_datum.h"
#include "geoid/height_task.h"
#include "geoid/model_grid.h"
#include "platform/block_stream.h"
#include "platform/list_io.h"

namespace geoid {

// The height run's blocks: two threads, 4096 lines (memory: three blocks).
inline constexpr platform::StreamOptions kHeightStream{2, 4096};

// Reads every line of `input`, writes each result line to `output`; `datum` is named in task
// 2's lines. Throws platform::FileError on the first read or write failure; lines read before
// a read failure are written first. Does not close the lists. `cutNames`, when given, grows by
// the names written cut to 16 bytes.
void StreamHeightTask(platform::ListReader& input, platform::ListWriter& output,
                      HeightTask task, geodesy::ReferenceFrame frame, const ModelGrid& grid,
                      HeightDatum datum = HeightDatum::Kronstadt86,
                      const platform::StreamOptions& options = kHeightStream,
                      std::uint64_t* cutNames = nullptr);

}  // namespace geoid
