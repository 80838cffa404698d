#pragma once
// The messages of a run of the height tasks as data (a kind and its values) and the texts
// made of them where they are shown (UTF-8).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "geoid/height_datum.h"
#include "platform/file_error.h"
#include "platform/passed_over.h"
#include "platform/run_events.h"

namespace geoid {

inline constexpr std::string_view kEndOfRunMessage = " koniec obliczeń ";
inline constexpr std::string_view kNoInputListMessage = "*** Brak zbioru danych ";

// "*** Brak pliku: " and the model's name.
std::string ModelMissingMessage(std::string_view modelName);

// The model file is not 4 x 801 x 1201 bytes long.
std::string ModelWrongSizeMessage(const std::string& path, std::uintmax_t bytes);

// The model file could not be opened or read.
std::string ModelReadFailureMessage(const std::string& path, const std::error_code& reason);

// A value of the model file that no height anomaly over Poland can have (beyond ±200 m):
// names the file, the value in metres and its node, and the likely reason.
std::string ModelImplausibleMessage(const std::string& path, std::int32_t valueUnits,
                                    std::size_t node);

// A list failed: names the list, what failed and why, and that the run stopped.
std::string ListFailureMessage(const platform::FileError& failure);

// What a result list is the same file as.
enum class SameFileOther { InputList, Model, ResultList };

// A result list refused before anything was written because it is the same file as a list or
// the model the run reads, or as another result list: names both with their paths.
std::string SameFileMessage(std::string_view resultPath, std::string_view otherPath,
                            SameFileOther other);

// The message shown before a task: input path, "->", result path.
std::string TaskListsMessage(std::string_view inputPath, std::string_view resultPath);

// How a message is shown. Plain: a message box captioned with the application title.
// Information: an information box. Failure: a run that stopped on a fault (list input/output,
// model file).
enum class MessageKind { Plain, Information, Failure };

enum class HeightMessage {
    ModelMissing,      // values: the model's name
    ModelWrongSize,    // values: the model's path, its length in bytes
    ModelReadFailure,  // values: the model's path; reason
    ModelImplausible,  // values: the model's path, the value in 0.00001 m, its node
    NoInputList,
    TaskLists,         // values: the input list's path, the result list's path
    ListFailure,       // failure
    SameFile,          // values: the result list's path, the other file's path; other
    EndOfRun,          // passedOver: told after it when anything was
};

struct HeightRunMessage {
    HeightMessage kind = HeightMessage::EndOfRun;
    std::vector<std::string> values;
    std::error_code reason;                      // ModelReadFailure
    std::optional<platform::FileError> failure;  // ListFailure
    SameFileOther other = SameFileOther::InputList;
    HeightDatum datum = HeightDatum::Kronstadt86;  // named in TaskLists and EndOfRun
    platform::PassedOver passedOver;               // EndOfRun: the names cut
};

// The text shown (UTF-8), and how.
std::string MessageText(const HeightRunMessage& message);
MessageKind ShownAs(const HeightRunMessage& message) noexcept;

// What the height run tells while it works: the model's load (Progress, ProgressEnded), each
// task's list (ListStarted when its result list is created, ListFinished once every result
// list is written and in place; the task's index as the list), each record when observed,
// and its messages as it goes.
using HeightRunEvents = platform::RunEvents<HeightRunMessage>;

}  // namespace geoid
