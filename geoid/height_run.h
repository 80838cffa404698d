#pragma once
// A run of the height tasks: load the model, check for input lists, prepare the tasks chosen,
// stream each input list into its result list, report the end. Settings in, events out
// (geoid/run_messages.h: HeightRunEvents), an outcome back.
#include <string>

#include "geodesy/reference_frame.h"
#include "geoid/height_datum.h"
#include "geoid/height_stream.h"
#include "geoid/height_task.h"
#include "geoid/model_grid.h"
#include "geoid/run_messages.h"

namespace geoid {

struct HeightRunSettings {
    std::string WorkFolder;  // holds the lists; no trailing separator
    geodesy::ReferenceFrame Frame = geodesy::ReferenceFrame::None;  // must be chosen
    HeightDatum Datum = HeightDatum::Kronstadt86;  // the model's; named in lines and messages
    TaskTicks Tasks{true, true, true};             // the tasks to carry out, task 1 first
    // The model file: empty for the datum's file (LocateModel), found in the work folder, else
    // in ModelFolder when that is given; a path given names itself in the messages.
    std::string ModelPath;
    std::string ModelFolder;
    platform::StreamOptions Stream = kHeightStream;  // the lists come out the same whatever it is
};

enum class HeightRunOutcome {
    Completed,     // " koniec obliczeń " was shown
    ModelMissing,  // "*** Brak pliku: ..." was shown; no list touched
    ModelUnusable, // the model file has the wrong length or cannot be read; no list touched
    NoInputList,   // "*** Brak zbioru danych " was shown; no list touched
    ListFailure,   // a list could not be opened, read, created, written or closed
};

// Carries out the run on the process's ModelGrid. Every list it opens is closed before it
// returns, whatever happens. Throws std::invalid_argument when no frame is chosen.
HeightRunOutcome RunHeightTasks(const HeightRunSettings& settings, HeightRunEvents& events);

// The same on another grid (tests and tools that keep their own).
HeightRunOutcome RunHeightTasks(const HeightRunSettings& settings, HeightRunEvents& events,
                                ModelGrid& grid);

}  // namespace geoid
