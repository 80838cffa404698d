#pragma once
// A run of the height tasks: load the model, check for input lists, prepare the ticked
// tasks, stream each input list into its result list, report the end.
#include <string>

#include "geodesy/reference_frame.h"
#include "geoid/height_datum.h"
#include "geoid/height_run_host.h"
#include "geoid/height_stream.h"
#include "geoid/model_grid.h"
#include "geoid/position_kind.h"

namespace geoid {

struct HeightRunSettings {
    std::string WorkFolder;  // holds the lists; no trailing separator
    geodesy::ReferenceFrame Frame = geodesy::ReferenceFrame::None;  // must be chosen
    std::string ModelPath;   // the model file
    std::string ModelName = kModelFileName;  // as the missing-file message names it
    HeightDatum Datum = HeightDatum::Kronstadt86;  // the model's; named in lines and messages
    // The model of height differences of tasks 4 and 5, read only when one of them runs.
    std::string DifferenceModelPath;
    std::string DifferenceModelName = kDifferenceModelFileName;  // as the missing-file message names it
    PositionKind Position = PositionKind::Geodetic;  // what the position columns of every list hold
    platform::StreamOptions Stream = kHeightStream;  // the lists come out the same whatever it is
};

enum class HeightRunOutcome {
    Completed,     // " koniec obliczeń " was shown
    ModelMissing,  // "*** Brak pliku: ..." was shown; no list touched
    ModelUnusable, // the model file has the wrong length or cannot be read; no list touched
    NoInputList,   // "*** Brak zbioru danych " was shown; no list touched
    ListFailure,   // a list could not be opened, read, created, written or closed
};

// Carries out the run on the process's ModelGrid (and, for tasks 4 and 5, its grid of height
// differences). Every list it opens is closed before it returns, whatever happens. Throws
// std::invalid_argument when no frame is chosen.
HeightRunOutcome RunHeightTasks(const HeightRunSettings& settings, HeightRunHost& host);

// The same on other grids (tests and tools that keep their own).
HeightRunOutcome RunHeightTasks(const HeightRunSettings& settings, HeightRunHost& host,
                                ModelGrid& grid, ModelGrid& differenceGrid);
HeightRunOutcome RunHeightTasks(const HeightRunSettings& settings, HeightRunHost& host,
                                ModelGrid& grid);

}  // namespace geoid
