#include "geoid/tests/test_support.h"

#include <filesystem>

#include "platform/file_system.h"

namespace geoid_test {

std::string ModelFileBytes(const std::function<std::int32_t(std::size_t)>& value) {
    std::string bytes(geoid::kModelFileBytes, '\0');
    for (std::size_t k = 0; k < geoid::kModelValueCount; ++k) {
        const auto u = static_cast<std::uint32_t>(value(k));
        bytes[4 * k] = static_cast<char>(u & 0xFF);
        bytes[4 * k + 1] = static_cast<char>((u >> 8) & 0xFF);
        bytes[4 * k + 2] = static_cast<char>((u >> 16) & 0xFF);
        bytes[4 * k + 3] = static_cast<char>((u >> 24) & 0xFF);
    }
    return bytes;
}

std::string ConstantModelBytes(std::int32_t units) {
    return ModelFileBytes([units](std::size_t) { return units; });
}

std::unique_ptr<geoid::ModelGrid> NewGrid() { return std::make_unique<geoid::ModelGrid>(); }

std::string FixturePath(std::string_view name) {
    return std::string(GEOID_FIXTURES_DIR) + "/" + std::string(name);
}

void CopyFixtureInput(std::string_view name, const std::string& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(FixturePath(name) + "/input")) {
        std::filesystem::copy_file(entry.path(), folder + "/" + entry.path().filename().string());
    }
}

void RecordingEvents::Progress(int position, int) {
    positions.push_back(position);
    if (events.empty() || events.back() != "progress") events.push_back("progress");
}

void RecordingEvents::ProgressEnded() { events.push_back("close"); }

void RecordingEvents::ListStarted(const platform::ListEvent& list) {
    const geoid::HeightTask task = geoid::kHeightTasks.at(static_cast<std::size_t>(list.list));
    highlighted.push_back(task);
    events.push_back("highlight " + std::to_string(static_cast<int>(task)));
}

void RecordingEvents::Show(const geoid::HeightRunMessage& message) {
    messages.push_back(Message{geoid::ShownAs(message), geoid::MessageText(message)});
    events.push_back("message");
}

geoid::HeightRunOutcome RunTasks(geoid::HeightRunSettings settings, RecordingEvents& events,
                                 geoid::ModelGrid& grid) {
    settings.Tasks = events.ticks;
    return geoid::RunHeightTasks(settings, events, grid);
}

std::vector<std::string> RecordingEvents::MessageTexts() const {
    std::vector<std::string> texts;
    for (const Message& m : messages) texts.push_back(m.text);
    return texts;
}

geoid::HeightRunSettings SettingsFor(const std::string& folder, geodesy::ReferenceFrame frame) {
    geoid::HeightRunSettings settings;
    settings.WorkFolder = folder;
    settings.Frame = frame;
    // The model is the datum's file in the folder, found by the run.
    return settings;
}

}  // namespace geoid_test
