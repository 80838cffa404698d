#pragma once
// Streams one task's input list into its result list on the shared block loop
// (platform/block_stream.h): the height run keeps only its record processing here. Output is
// written in input order and is byte for byte the same whatever the number of threads.
#include "geodesy/reference_frame.h"
#include "geoid/height_datum.h"
#include "geoid/height_task.h"
#include "geoid/model_grid.h"
#include "geoid/position_kind.h"
#include "platform/block_stream.h"
#include "platform/list_io.h"
#include "platform/run_events.h"
#include "geoid/run_messages.h"

namespace geoid {

// The height run's blocks: a thread per usable processor (platform/block_stream.h), 4096
// lines each.
inline constexpr platform::StreamOptions kHeightStream{0, 4096};

// Reads every line of `input`, writes each result line to `output`; `datum` is named in the
// lines of the tasks that name it. Throws platform::FileError on the first read or write
// failure; lines read before a read failure are written first. Does not close the lists.
// When `events` observes records, each record with a result line is told to it (the task's
// index as its list, in input order, once its line is written), with its position and the
// value computed, and the summary carries the list's fingerprint. The summary always counts
// the names written cut to 16 bytes. `position`: what the position columns hold. Tasks that
// use the model of height differences take `grid` to be that model.
platform::ListSummary StreamHeightTask(platform::ListReader& input, platform::ListWriter& output,
                                       HeightTask task, geodesy::ReferenceFrame frame,
                                       const ModelGrid& grid, HeightDatum datum,
                                       const platform::StreamOptions& options,
                                       HeightRunEvents* events = nullptr,
                                       PositionKind position = PositionKind::Geodetic);

}  // namespace geoid
