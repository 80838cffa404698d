#pragma once
// What a run checks before it empties any list it writes. Every output must be a regular file
// (a pipe would block the run, a device or a folder is no list) and must not be the same file
// as anything the run reads, nor as another output of the run, under whatever name: a hard
// link, a symbolic link. The check is made twice: by path before anything is opened, so that
// a refused run creates nothing, and on the opened files before any is emptied
// (ListWriter::Emptying::WhenChecked), so that a file swapped in between is caught too.
#include <optional>
#include <string>
#include <vector>

#include "platform/file_error.h"
#include "platform/file_identity.h"

namespace platform {

// Checks `outputs` in their order, each against every input and every earlier output, and
// gives the first refusal, or nothing when every output may be created or emptied: a
// FileError(Create) for the output, its code FileRefusal::NotRegularFile (EISDIR for a
// folder), or SameAsInput / SameAsOutput with the other file's path as given. An output that
// does not exist yet passes, and so does one the system cannot reach (creating it then fails
// with the system's reason). Opens nothing, so it never blocks.
std::optional<FileError> CheckOutputs(const std::vector<std::string>& inputs,
                                      const std::vector<std::string>& outputs);

// A file a run has opened (ListReader::identity(), ListWriter::identity()), or an input it
// has read and closed (IdentifyFile).
struct OpenedFile {
    std::string path;
    std::optional<FileIdentity> identity;
};

// The same comparison on the files opened: each output against every input and every earlier
// output, by the identity taken from its open descriptor, whatever lies at its path by now.
std::optional<FileError> CheckOpenedOutputs(const std::vector<OpenedFile>& inputs,
                                            const std::vector<OpenedFile>& outputs);

}  // namespace platform
