#pragma once
// What ties a run of the height tasks to whoever started it (the main window, the
// command-line tool, a test): the progress of the model load, the three task ticks, the
// highlighting of result panels and message boxes.
#include <array>
#include <string_view>

#include "geoid/height_task.h"
#include "geoid/model_file.h"

namespace geoid {

// Plain: a message box captioned with the application title. Information: an information
// box. Failure: a run that stopped on a fault (list input/output, model file).
enum class MessageKind { Plain, Information, Failure };

// Ticks of the task check boxes, task 1 first (tasks 4 and 5 unticked unless given).
using TaskTicks = std::array<bool, kHeightTaskCount>;

class HeightRunHost {
public:
    virtual ~HeightRunHost() = default;

    // Receives the gauge positions while the model loads.
    virtual ModelLoadProgress& LoadProgress() = 0;
    // The model is loaded: the progress window is hidden for good.
    virtual void CloseProgress() = 0;
    // Read once, when the run prepares its tasks (the user may change them until then).
    virtual TaskTicks ReadTicks() = 0;
    // The task's result list has just been created.
    virtual void ResultListCreated(HeightTask task) = 0;
    // Shows `text` (UTF-8) and returns when the user has acknowledged it.
    virtual void ShowMessage(std::string_view text, MessageKind kind) = 0;
};

}  // namespace geoid
