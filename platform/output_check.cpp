#include "platform/output_check.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/file_system.h"
#include "platform/whole_file.h"

namespace platform {
namespace {

FileError Refusal(const std::string& output, std::error_code code, std::string otherPath = {}) {
    return FileError(FileOperation::Create, output, code, std::move(otherPath));
}

std::error_code NotRegularCode(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_directory(SystemPath(path), error)) {
        return {EISDIR, std::generic_category()};
    }
    return make_error_code(FileRefusal::NotRegularFile);
}

// The first output the same file as an input or an earlier output; outputs without an
// identity (not there yet, or unknown to the system) pass.
std::optional<FileError> FirstClash(const std::vector<OpenedFile>& inputs,
                                    const std::vector<OpenedFile>& outputs) {
    for (std::size_t k = 0; k < outputs.size(); ++k) {
        const OpenedFile& output = outputs[k];
        if (!output.identity) continue;
        for (const OpenedFile& input : inputs) {
            if (input.identity == output.identity) {
                return Refusal(output.path, make_error_code(FileRefusal::SameAsInput), input.path);
            }
        }
        for (std::size_t j = 0; j < k; ++j) {
            if (outputs[j].identity == output.identity) {
                return Refusal(output.path, make_error_code(FileRefusal::SameAsOutput),
                               outputs[j].path);
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<FileError> CheckOutputs(const std::vector<std::string>& inputs,
                                      const std::vector<std::string>& outputs) {
    std::vector<OpenedFile> inputFiles;
    inputFiles.reserve(inputs.size());
    for (const std::string& input : inputs) inputFiles.push_back({input, IdentifyFile(input)});
    std::vector<OpenedFile> outputFiles;
    outputFiles.reserve(outputs.size());
    for (const std::string& output : outputs) {
        const PathProbe probe = ProbePath(output);
        if (probe.kind == PathKind::NotRegularFile) return Refusal(output, NotRegularCode(output));
        outputFiles.push_back({output, probe.kind == PathKind::RegularFile
                                           ? IdentifyFile(output)
                                           : std::nullopt});
        // The first refusal in the outputs' order, as the run would meet it.
        if (auto clash = FirstClash(inputFiles, outputFiles)) return clash;
    }
    return std::nullopt;
}

std::optional<FileError> CheckOpenedOutputs(const std::vector<OpenedFile>& inputs,
                                            const std::vector<OpenedFile>& outputs) {
    return FirstClash(inputs, outputs);
}

}  // namespace platform
