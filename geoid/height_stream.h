#pragma once
// Streaming one task's input list into its result list, in blocks of lines that the threads
// take in turn (platform/block_turns.h): each reads, computes and writes its own block.
// Output is written in input order and is byte for byte the same whatever the number of
// threads.
#include "geodesy/reference_frame.h"
#include "geoid/height_datum.h"
#include "geoid/height_task.h"
#include "geoid/model_grid.h"
#include "platform/list_io.h"

namespace geoid {

struct HeightStreamOptions {
    int threads = 2;                 // 1 or 2
    std::size_t linesPerBlock = 4096;  // fewer when they pass 1 MiB; memory: three blocks
    HeightDatum datum = HeightDatum::Kronstadt86;  // named in task 2's lines
};

// Reads every line of `input`, writes each result line to `output`. Throws
// platform::FileError on the first read or write failure; lines read before a read
// failure are written first. Does not close the lists.
void StreamHeightTask(platform::ListReader& input, platform::ListWriter& output,
                      HeightTask task, geodesy::ReferenceFrame frame, const ModelGrid& grid,
                      const HeightStreamOptions& options = {});

}  // namespace geoid
