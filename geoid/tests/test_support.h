#pragma once
// Shared pieces of the geoid tests: model files of chosen values, a host that records what
// a run shows, and the fixture folders.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "geoid/height_run.h"
#include "geoid/model_grid.h"
#include "test_kit/scratch_folder.h"

namespace geoid_test {

using test_kit::FileBytes;
using test_kit::ScratchFolder;

// Bytes of a model file (little-endian int32) whose value k is value(k).
std::string ModelFileBytes(const std::function<std::int32_t(std::size_t)>& value);

// A model file whose every node is `units` x 0.00001 m.
std::string ConstantModelBytes(std::int32_t units);

// A zeroed grid on the heap (the block is 3.85 MB).
std::unique_ptr<geoid::ModelGrid> NewGrid();

// Folder of the fixture `name` (geoid/tests/fixtures/name).
std::string FixturePath(std::string_view name);

// Copies every file of fixtures/name/input into `folder`.
void CopyFixtureInput(std::string_view name, const std::string& folder);

struct Message {
    geoid::MessageKind kind;
    std::string text;
    bool operator==(const Message&) const = default;
};

// Records everything a run tells, in order, as readable events.
class RecordingEvents final : public geoid::HeightRunEvents {
public:
    geoid::TaskTicks ticks{true, true, true};  // the tasks RunTasks gives the run

    std::vector<int> positions;
    std::vector<geoid::HeightTask> highlighted;
    std::vector<Message> messages;
    std::vector<std::string> events;  // "progress", "close", "highlight N", "message"

    void Progress(int position, int maximum) override;
    void ProgressEnded() override;
    void ListStarted(const platform::ListEvent& list) override;
    void Show(const geoid::HeightRunMessage& message) override;

    std::vector<std::string> MessageTexts() const;
};

// The run of `settings` with the tasks of `events.ticks`.
geoid::HeightRunOutcome RunTasks(geoid::HeightRunSettings settings, RecordingEvents& events,
                                 geoid::ModelGrid& grid);

// Settings for a run on `folder` with its own model file.
geoid::HeightRunSettings SettingsFor(const std::string& folder, geodesy::ReferenceFrame frame);

}  // namespace geoid_test
