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
#include "platform/passed_over.h"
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

// The outcome that ends the run (after the model's message), or nothing when loaded.
std::optional<HeightRunOutcome> LoadModel(const HeightRunSettings& settings,
                                          HeightRunHost& host, ModelGrid& grid) {
    const ModelLoadResult loaded = LoadModelGrid(settings.ModelPath, grid, host.LoadProgress());
    switch (loaded.status) {
        case ModelLoadStatus::Loaded:
            host.CloseProgress();
            return std::nullopt;
        case ModelLoadStatus::Missing:
            host.ShowMessage(ModelMissingMessage(settings.ModelName), MessageKind::Information);
            return HeightRunOutcome::ModelMissing;
        case ModelLoadStatus::WrongSize:
            host.ShowMessage(ModelWrongSizeMessage(settings.ModelPath, loaded.fileBytes),
                             MessageKind::Failure);
            return HeightRunOutcome::ModelUnusable;
        case ModelLoadStatus::ReadFailure:
            host.ShowMessage(ModelReadFailureMessage(settings.ModelPath, loaded.code),
                             MessageKind::Failure);
            return HeightRunOutcome::ModelUnusable;
        case ModelLoadStatus::ImplausibleValue:
            host.ShowMessage(ModelImplausibleMessage(settings.ModelPath, loaded.value, loaded.node),
                             MessageKind::Failure);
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
    std::vector<std::string> inputs;
    std::vector<std::string> outputs;
};

TaskFiles FilesOf(const std::vector<HeightTask>& tasks, const std::string& folder,
                  const std::string& modelPath) {
    TaskFiles files;
    for (HeightTask task : tasks) {
        files.inputs.push_back(platform::ResolveListPath(folder, ListsOf(task).input));
        files.outputs.push_back(platform::ResolveListPath(folder, ListsOf(task).result));
    }
    files.inputs.push_back(modelPath);
    return files;
}

// The message for a result list refused before anything was written.
std::string RefusalMessage(const platform::FileError& refusal, const TaskFiles& files) {
    const bool sameAsInput = refusal.code() == platform::FileRefusal::SameAsInput;
    if (!sameAsInput && refusal.code() != platform::FileRefusal::SameAsOutput) {
        return ListFailureMessage(refusal);
    }
    const bool model = sameAsInput && refusal.otherPath() == files.inputs.back();
    return SameFileMessage(refusal.path(), refusal.otherPath(),
                           model         ? SameFileOther::Model
                           : sameAsInput ? SameFileOther::InputList
                                         : SameFileOther::ResultList);
}

// Opens the input list and creates the result list of every task, in task order, the result
// lists not yet emptied. Throws FileError; lists opened so far close as they unwind.
std::vector<PreparedTask> PrepareTasks(const std::vector<HeightTask>& tasks, const TaskFiles& files,
                                       platform::RunOutputs& outputs, HeightRunHost& host) {
    std::vector<PreparedTask> prepared;
    for (std::size_t k = 0; k < tasks.size(); ++k) {
        prepared.push_back({tasks[k], std::make_unique<platform::ListReader>(files.inputs[k])});
        outputs.Create(k);
        host.ResultListCreated(tasks[k]);
    }
    return prepared;
}

// The files the result lists are compared with once opened: the input lists and the model
// (read and closed by now: taken by its path).
std::vector<platform::OpenedFile> OpenedInputs(const std::vector<PreparedTask>& prepared,
                                               const TaskFiles& files) {
    std::vector<platform::OpenedFile> inputs;
    for (const PreparedTask& p : prepared) inputs.push_back({p.input->path(), p.input->identity()});
    inputs.push_back({files.inputs.back(), platform::IdentifyFile(files.inputs.back())});
    return inputs;
}

}  // namespace

HeightRunOutcome RunHeightTasks(const HeightRunSettings& settings, HeightRunHost& host,
                                ModelGrid& grid) {
    if (settings.Frame != geodesy::ReferenceFrame::Etrf89 &&
        settings.Frame != geodesy::ReferenceFrame::Etrf2005 &&
        settings.Frame != geodesy::ReferenceFrame::Etrf2000) {
        throw std::invalid_argument("RunHeightTasks: no frame chosen");
    }

    if (const auto stopped = LoadModel(settings, host, grid)) return *stopped;

    if (!AnyInputPresent(settings.WorkFolder)) {
        host.ShowMessage(kNoInputListMessage, MessageKind::Information);
        return HeightRunOutcome::NoInputList;
    }

    platform::PassedOver passedOver;
    try {
        const std::vector<HeightTask> tasks = ChosenTasks(settings.WorkFolder, host.ReadTicks());
        const TaskFiles files = FilesOf(tasks, settings.WorkFolder, settings.ModelPath);
        // Creating a result list empties it: never one that is a list or the model this run
        // reads, another result list, or no file at all.
        platform::RunOutputs outputs(files.inputs, files.outputs);
        if (const auto refusal = outputs.CheckPaths()) {
            host.ShowMessage(RefusalMessage(*refusal, files), MessageKind::Failure);
            return HeightRunOutcome::ListFailure;
        }
        std::vector<PreparedTask> prepared = PrepareTasks(tasks, files, outputs, host);
        // Checked again on the files opened, before any is emptied: a file put in a list's
        // place since the first check, or two result lists that were symbolic links to one
        // missing file and are that one file now, leave every file as it was.
        if (const auto refusal = outputs.CheckAndEmpty(OpenedInputs(prepared, files))) {
            prepared.clear();
            outputs.Drop();
            host.ShowMessage(RefusalMessage(*refusal, files), MessageKind::Failure);
            return HeightRunOutcome::ListFailure;
        }
        for (std::size_t k = 0; k < prepared.size(); ++k) {
            PreparedTask& p = prepared[k];
            // The lists as the program names them, whatever their letter case on disk.
            const std::string lists =
                TaskListsMessage(platform::JoinPath(settings.WorkFolder, ListsOf(p.task).input),
                                 platform::JoinPath(settings.WorkFolder, ListsOf(p.task).result));
            host.ShowMessage(WithDatumNote(lists, settings.Datum), MessageKind::Plain);
            StreamHeightTask(*p.input, outputs[k], p.task, settings.Frame, grid, settings.Datum,
                             settings.Stream, &passedOver.cutNames);
            p.input->Close();
            outputs[k].Close();
        }
        outputs.Close();  // the result lists take their places together, once all are whole
    } catch (const platform::FileError& failure) {
        // Every list is closed by now (unwinding); only then is the user told.
        host.ShowMessage(ListFailureMessage(failure), MessageKind::Failure);
        return HeightRunOutcome::ListFailure;
    }

    host.ShowMessage(WithDatumNote(kEndOfRunMessage, settings.Datum) +
                         platform::PassedOverText(passedOver),
                     MessageKind::Plain);
    return HeightRunOutcome::Completed;
}

HeightRunOutcome RunHeightTasks(const HeightRunSettings& settings, HeightRunHost& host) {
    return RunHeightTasks(settings, host, ProcessModelGrid());
}

}  // namespace geoid
