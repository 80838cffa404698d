#include "platform/run_outputs.h"

#include <exception>
#include <utility>

namespace platform {

RunOutputs::RunOutputs(std::vector<std::string> inputs, std::vector<std::string> outputs)
    : inputs_(std::move(inputs)), outputs_(std::move(outputs)), writers_(outputs_.size()) {}

// A run that stopped on a failed write leaves every list as it was; one that stopped for
// another reason (a read fault) has the lines it wrote put in place, as each writer does.
RunOutputs::~RunOutputs() {
    bool failed = false;
    for (const auto& writer : writers_) failed = failed || (writer && writer->Failed());
    if (failed) Drop();
}

std::optional<FileError> RunOutputs::CheckPaths() const { return CheckOutputs(inputs_, outputs_); }

ListWriter& RunOutputs::Create(std::size_t k) {
    writers_.at(k) = std::make_unique<ListWriter>(outputs_.at(k), ListWriter::Emptying::Beside);
    return *writers_[k];
}

std::optional<FileError> RunOutputs::CheckAndEmpty(const std::vector<OpenedFile>& openedInputs) {
    std::vector<OpenedFile> opened;
    for (const auto& writer : writers_) {
        if (writer) opened.push_back({writer->path(), writer->identity()});
    }
    if (auto refusal = CheckOpenedOutputs(openedInputs, opened)) return refusal;
    // Lists not there yet have no identity: two that would end in one file (symbolic links to
    // one missing file) are told apart by where they lead.
    for (std::size_t k = 0; k < writers_.size(); ++k) {
        if (!writers_[k] || writers_[k]->identity()) continue;
        for (std::size_t j = 0; j < k; ++j) {
            if (writers_[j] && !writers_[j]->identity() &&
                writers_[j]->target() == writers_[k]->target()) {
                return FileError(FileOperation::Create, writers_[k]->path(),
                                 make_error_code(FileRefusal::SameAsOutput), writers_[j]->path());
            }
        }
    }
    for (const auto& writer : writers_) {
        if (writer) writer->Empty();
    }
    return std::nullopt;
}

void RunOutputs::Drop() noexcept {
    for (auto& writer : writers_) {
        if (writer) writer->Discard();
        writer.reset();
    }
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
    if (first) {
        Drop();
        std::rethrow_exception(first);
    }
    // Every list written whole: only now does any take its place.
    try {
        for (const auto& writer : writers_) {
            if (writer) writer->Place();
        }
    } catch (...) {
        Drop();
        throw;
    }
}

}  // namespace platform
