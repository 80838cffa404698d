#pragma once
// Texts of the messages a run of the height tasks shows (UTF-8).
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/file_error.h"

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

}  // namespace geoid
