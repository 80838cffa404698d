#pragma once
// The lists a run writes, taken as one list of paths and prepared in one place: checked by
// path before anything is created, created without being emptied, checked again on the
// opened files, then emptied, all or none (platform/output_check.h says why twice). Each list
// is written beside its name (ListWriter::Emptying::Beside) and every one takes its place
// only when all are written whole (Close()): a run stopped by a failed write (a full disk)
// leaves every list as it was and no new one.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_error.h"
#include "platform/list_io.h"
#include "platform/output_check.h"

namespace platform {

class RunOutputs {
public:
    // `inputs`: every file the run reads; `outputs`: every list it writes, in the order it
    // creates them. Opens nothing.
    RunOutputs(std::vector<std::string> inputs, std::vector<std::string> outputs);
    // Closes what is still open, a list never emptied untouched; after a failed write every
    // list is left as it was, else (a read fault) each list written takes its place.
    ~RunOutputs();
    RunOutputs(const RunOutputs&) = delete;
    RunOutputs& operator=(const RunOutputs&) = delete;

    // Before anything is created: the first output refused (CheckOutputs), or nothing.
    std::optional<FileError> CheckPaths() const;
    // Creates output `k` (the k-th path given), its bytes kept until CheckAndEmpty().
    // Throws FileError(Create).
    ListWriter& Create(std::size_t k);
    // The outputs created, compared by the opened files' identities with `openedInputs` and
    // one another (CheckOpenedOutputs): the first refused, with every file as it was, or
    // nothing, every output then emptied in order. Throws FileError(Create) when emptying
    // fails.
    std::optional<FileError> CheckAndEmpty(const std::vector<OpenedFile>& openedInputs);
    // Closes every output without reports, each left as it was: after a refusal, so that
    // every file is closed before the user is told.
    void Drop() noexcept;
    // Closes every output in order, each even when an earlier one fails, then puts them all
    // in place; throws the first failure, every list then left as it was.
    void Close();

    ListWriter& operator[](std::size_t k) { return *writers_.at(k); }
    std::size_t Size() const noexcept { return outputs_.size(); }
    const std::vector<std::string>& Paths() const noexcept { return outputs_; }

private:
    std::vector<std::string> inputs_;
    std::vector<std::string> outputs_;
    std::vector<std::unique_ptr<ListWriter>> writers_;  // one per output, null until created
};

}  // namespace platform
