#include "geoid/height_run.h"

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "geoid/height_stream.h"
#include "geoid/model_file.h"
#include "geoid/run_messages.h"
#include "platform/file_system.h"
#include "platform/list_io.h"
#include "platform/run_outputs.h"

namespace geoid {

namespace {

// Lists looked up but never opened: the two together count as data present.
constexpr std::string_view kLookedUpLists[] = {"deltah.gps", "blh.grs"};

struct PreparedTask {
    HeightTask task;
    std::unique_ptr<platform::ListReader> input;
};

bool ListExists(const std::string& folder, std::string_view name) {
    return platform::FileExists(platform::ResolveListPath(folder, name));
}

// The model's load told as progress events.
class LoadProgressEvents final : public ModelLoadProgress {
public:
    explicit LoadProgressEvents(HeightRunEvents& events) : events_(events) {}
    void SetPosition(int position) override { events_.Progress(position, kMaximum); }

private:
    HeightRunEvents& events_;
};

HeightRunMessage Message(HeightMessage kind, std::vector<std::string> values = {}) {
    HeightRunMessage message;
    message.kind = kind;
    message.values = std::move(values);
    return message;
}

// The outcome that ends the run (after the model's message), or nothing when loaded.
// `progress`: the load is told as progress events (the quasi-geoid model); the model of
// height differences loads in milliseconds once the progress has ended, silently.
std::optional<HeightRunOutcome> LoadModel(const ModelLocation& model, HeightRunEvents& events,
                                          ModelGrid& grid, bool progress = true) {
    LoadProgressEvents told(events);
    SilentModelLoadProgress silent;
    const ModelLoadResult loaded =
        LoadModelGrid(model.path, grid, progress ? static_cast<ModelLoadProgress&>(told) : silent);
    switch (loaded.status) {
        case ModelLoadStatus::Loaded:
            if (progress) events.ProgressEnded();
            return std::nullopt;
        case ModelLoadStatus::Missing:
            events.Show(Message(HeightMessage::ModelMissing, {model.name}));
            return HeightRunOutcome::ModelMissing;
        case ModelLoadStatus::WrongSize:
            events.Show(Message(HeightMessage::ModelWrongSize,
                                {model.path, std::to_string(loaded.fileBytes)}));
            return HeightRunOutcome::ModelUnusable;
        case ModelLoadStatus::ReadFailure: {
            HeightRunMessage message = Message(HeightMessage::ModelReadFailure, {model.path});
            message.reason = loaded.code;
            events.Show(message);
            return HeightRunOutcome::ModelUnusable;
        }
        case ModelLoadStatus::ImplausibleValue:
            events.Show(Message(HeightMessage::ModelImplausible,
                                {model.path, std::to_string(loaded.value),
                                 std::to_string(loaded.node)}));
            return HeightRunOutcome::ModelUnusable;
    }
    return HeightRunOutcome::ModelUnusable;
}

bool AnyInputPresent(const std::string& folder) {
    for (HeightTask task : kHeightTasks) {
        if (ListExists(folder, ListsOf(task).input)) return true;
    }
    for (std::string_view name : kLookedUpLists) {
        if (!ListExists(folder, name)) return false;
    }
    return true;
}

// The ticked tasks whose input list exists, in task order.
std::vector<HeightTask> ChosenTasks(const std::string& folder, const TaskTicks& ticks) {
    std::vector<HeightTask> chosen;
    for (HeightTask task : kHeightTasks) {
        if (ticks[TaskIndex(task)] && ListExists(folder, ListsOf(task).input)) chosen.push_back(task);
    }
    return chosen;
}

// What the chosen tasks read (their input lists, then the model file) and write.
struct TaskFiles {
    std::vector<std::string> inputs;  // the input lists, then the model files
    std::vector<std::string> outputs;

    bool IsModel(std::string_view path) const {
        for (std::size_t k = outputs.size(); k < inputs.size(); ++k) {
            if (inputs[k] == path) return true;
        }
        return false;
    }
};

bool AnyUsesHeightDifferences(const std::vector<HeightTask>& tasks) {
    for (HeightTask task : tasks) {
        if (UsesHeightDifferences(task)) return true;
    }
    return false;
}

TaskFiles FilesOf(const std::vector<HeightTask>& tasks, const std::string& folder,
                  const std::string& modelPath, const std::string& differenceModelPath) {
    TaskFiles files;
    for (HeightTask task : tasks) {
        files.inputs.push_back(platform::ResolveListPath(folder, ListsOf(task).input));
        files.outputs.push_back(platform::ResolveListPath(folder, ListsOf(task).result));
    }
    // The model of height differences before the quasi-geoid model, which stays last.
    if (AnyUsesHeightDifferences(tasks)) files.inputs.push_back(differenceModelPath);
    files.inputs.push_back(modelPath);
    return files;
}

HeightRunMessage FailureMessage(const platform::FileError& failure) {
    HeightRunMessage message = Message(HeightMessage::ListFailure);
    message.failure = failure;
    return message;
}

// The message for a result list refused before anything was written.
HeightRunMessage RefusalMessage(const platform::FileError& refusal, const TaskFiles& files) {
    const bool sameAsInput = refusal.code() == platform::FileRefusal::SameAsInput;
    if (!sameAsInput && refusal.code() != platform::FileRefusal::SameAsOutput) {
        return FailureMessage(refusal);
    }
    const bool model = sameAsInput && files.IsModel(refusal.otherPath());
    HeightRunMessage message =
        Message(HeightMessage::SameFile, {refusal.path(), refusal.otherPath()});
    message.other = model         ? SameFileOther::Model
                    : sameAsInput ? SameFileOther::InputList
                                  : SameFileOther::ResultList;
    return message;
}

platform::ListEvent ListOf(HeightTask task, const TaskFiles& files, std::size_t k) {
    return {TaskIndex(task), files.inputs[k], files.outputs[k]};
}

// Opens the input list and creates the result list of every task, in task order, the result
// lists not yet emptied. Throws FileError; lists opened so far close as they unwind.
std::vector<PreparedTask> PrepareTasks(const std::vector<HeightTask>& tasks, const TaskFiles& files,
                                       platform::RunOutputs& outputs, HeightRunEvents& events) {
    std::vector<PreparedTask> prepared;
    for (std::size_t k = 0; k < tasks.size(); ++k) {
        prepared.push_back({tasks[k], std::make_unique<platform::ListReader>(files.inputs[k])});
        outputs.Create(k);
        events.ListStarted(ListOf(tasks[k], files, k));
    }
    return prepared;
}

// The files the result lists are compared with once opened: the input lists and the model
// (read and closed by now: taken by its path).
std::vector<platform::OpenedFile> OpenedInputs(const std::vector<PreparedTask>& prepared,
                                               const TaskFiles& files) {
    std::vector<platform::OpenedFile> inputs;
    for (const PreparedTask& p : prepared) inputs.push_back({p.input->path(), p.input->identity()});
    for (std::size_t k = prepared.size(); k < files.inputs.size(); ++k) {
        inputs.push_back({files.inputs[k], platform::IdentifyFile(files.inputs[k])});
    }
    return inputs;
}

}  // namespace

HeightRunOutcome RunHeightTasks(const HeightRunSettings& settings, HeightRunEvents& events,
                                ModelGrid& grid, ModelGrid& differenceGrid) {
    if (settings.Frame != geodesy::ReferenceFrame::Etrf89 &&
        settings.Frame != geodesy::ReferenceFrame::Etrf2005 &&
        settings.Frame != geodesy::ReferenceFrame::Etrf2000) {
        throw std::invalid_argument("RunHeightTasks: no frame chosen");
    }

    const ModelLocation model =
        LocateModel(settings.Datum, settings.WorkFolder, settings.ModelPath, settings.ModelFolder);
    if (const auto stopped = LoadModel(model, events, grid)) return *stopped;

    if (!AnyInputPresent(settings.WorkFolder)) {
        events.Show(Message(HeightMessage::NoInputList));
        return HeightRunOutcome::NoInputList;
    }

    platform::PassedOver passedOver;
    try {
        const std::vector<HeightTask> tasks = ChosenTasks(settings.WorkFolder, settings.Tasks);
        const ModelLocation differenceModel =
            LocateModelFile(kDifferenceModelFileName, settings.WorkFolder,
                            settings.DifferenceModelPath, settings.ModelFolder);
        if (AnyUsesHeightDifferences(tasks)) {
            if (const auto stopped = LoadModel(differenceModel, events, differenceGrid, false)) {
                return *stopped;
            }
        }
        const TaskFiles files = FilesOf(tasks, settings.WorkFolder, model.path, differenceModel.path);
        // Creating a result list empties it: never one that is a list or the model this run
        // reads, another result list, or no file at all.
        platform::RunOutputs outputs(files.inputs, files.outputs);
        if (const auto refusal = outputs.CheckPaths()) {
            events.Show(RefusalMessage(*refusal, files));
            return HeightRunOutcome::ListFailure;
        }
        std::vector<PreparedTask> prepared = PrepareTasks(tasks, files, outputs, events);
        // Checked again on the files opened, before any is emptied: a file put in a list's
        // place since the first check, or two result lists that were symbolic links to one
        // missing file and are that one file now, leave every file as it was.
        if (const auto refusal = outputs.CheckAndEmpty(OpenedInputs(prepared, files))) {
            prepared.clear();
            outputs.Drop();
            events.Show(RefusalMessage(*refusal, files));
            return HeightRunOutcome::ListFailure;
        }
        std::vector<platform::ListSummary> summaries;
        for (std::size_t k = 0; k < prepared.size(); ++k) {
            PreparedTask& p = prepared[k];
            // The lists as the program names them, whatever their letter case on disk.
            HeightRunMessage lists = Message(
                HeightMessage::TaskLists,
                {platform::JoinPath(settings.WorkFolder, ListsOf(p.task).input),
                 platform::JoinPath(settings.WorkFolder, ListsOf(p.task).result)});
            lists.datum = settings.Datum;
            events.Show(lists);
            summaries.push_back(StreamHeightTask(
                *p.input, outputs[k], p.task, settings.Frame,
                UsesHeightDifferences(p.task) ? differenceGrid : grid, settings.Datum,
                settings.Stream, &events, settings.Position));
            p.input->Close();
            outputs[k].Close();
        }
        // The result lists take their places together, once all are whole; only then is a
        // list finished (a run stopped before leaves every list as it was).
        outputs.Close();
        for (std::size_t k = 0; k < prepared.size(); ++k) {
            events.ListFinished(ListOf(prepared[k].task, files, k), summaries[k]);
            passedOver += summaries[k].passedOver;
        }
    } catch (const platform::FileError& failure) {
        // Every list is closed by now (unwinding); only then is the user told.
        events.Show(FailureMessage(failure));
        return HeightRunOutcome::ListFailure;
    }

    HeightRunMessage end = Message(HeightMessage::EndOfRun);
    end.datum = settings.Datum;
    end.passedOver = passedOver;
    events.Show(end);
    return HeightRunOutcome::Completed;
}

HeightRunOutcome RunHeightTasks(const HeightRunSettings& settings, HeightRunEvents& events,
                                ModelGrid& grid) {
    return RunHeightTasks(settings, events, grid, ProcessDifferenceGrid());
}

HeightRunOutcome RunHeightTasks(const HeightRunSettings& settings, HeightRunEvents& events) {
    return RunHeightTasks(settings, events, ProcessModelGrid(), ProcessDifferenceGrid());
}

}  // namespace geoid
