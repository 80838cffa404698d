#include "platform/run_outputs.h"

#include <exception>
#include <utility>

namespace platform {

RunOutputs::RunOutputs(std::vector<std::string> inputs, std::vector<std::string> outputs)
    : inputs_(std::move(inputs)), outputs_(std::move(outputs)), writers_(outputs_.size()) {}

RunOutputs::~RunOutputs() = default;

std::optional<FileError> RunOutputs::CheckPaths() const { return CheckOutputs(inputs_, outputs_); }

ListWriter& RunOutputs::Create(std::size_t k) {
    writers_.at(k) = std::make_unique<ListWriter>(outputs_.at(k), ListWriter::Emptying::WhenChecked);
    return *writers_[k];
}

std::optional<FileError> RunOutputs::CheckAndEmpty(const std::vector<OpenedFile>& openedInputs) {
    std::vector<OpenedFile> opened;
    for (const auto& writer : writers_) {
        if (writer) opened.push_back({writer->path(), writer->identity()});
    }
    if (auto refusal = CheckOpenedOutputs(openedInputs, opened)) return refusal;
    for (const auto& writer : writers_) {
        if (writer) writer->Empty();
    }
    return std::nullopt;
}

void RunOutputs::Drop() noexcept {
    for (auto& writer : writers_) writer.reset();
}

void RunOutputs::Close() {
    std::exception_ptr first;
    for (const auto& writer : writers_) {
        if (!writer) continue;
        try {
            writer->Close();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

}  // namespace platform
