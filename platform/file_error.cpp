#include "platform/file_error.h"

#include <cerrno>

namespace platform {
namespace {

// English names for logs and what(); users see the Polish texts of system_error_text.
class RefusalCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "file refusal"; }
    std::string message(int value) const override {
        switch (static_cast<FileRefusal>(value)) {
            case FileRefusal::NotRegularFile: return "not a regular file";
            case FileRefusal::SameAsInput: return "the same file as a list the run reads";
            case FileRefusal::SameAsOutput: return "the same file as another list the run writes";
            case FileRefusal::EndedEarly: return "the file ended early";
        }
        return "refused";
    }
};

const char* Describe(FileOperation operation) {
    switch (operation) {
        case FileOperation::Open: return "cannot open";
        case FileOperation::Read: return "cannot read";
        case FileOperation::Create: return "cannot create";
        case FileOperation::Write: return "cannot write";
        case FileOperation::Close: return "cannot close";
        case FileOperation::Replace: return "cannot replace";
    }
    return "cannot use";
}

}  // namespace

const std::error_category& FileRefusalCategory() noexcept {
    static const RefusalCategory kCategory;
    return kCategory;
}

std::error_code make_error_code(FileRefusal refusal) noexcept {
    return {static_cast<int>(refusal), FileRefusalCategory()};
}

FileError::FileError(FileOperation operation, std::string path, std::error_code code,
                     std::string otherPath)
    : std::runtime_error(std::string(Describe(operation)) + " \"" + path + "\": " + code.message()),
      operation_(operation),
      path_(std::move(path)),
      code_(code),
      otherPath_(std::move(otherPath)) {}

std::error_code LastErrno() noexcept { return {errno, std::generic_category()}; }

}  // namespace platform
