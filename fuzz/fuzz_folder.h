#pragma once
// One work folder per fuzzer process, emptied before every input, on a memory file system
// when there is one; and the count of open descriptors, to see that a run closed its lists.
#include "test_kit/scratch_folder.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The kit's scratch folder, made where a fuzzer process works fast and named after the
// process, with what the targets do in it.
class FuzzFolder {
public:
    FuzzFolder();  // a fresh folder under /dev/shm (else TMPDIR, else /tmp); removed at the end

    const std::string& path() const { return folder_.path(); }
    std::string operator/(std::string_view name) const { return folder_ / name; }
    void Clear() const;                                         // removes every entry
    void Put(std::string_view name, std::string_view bytes) const { folder_.Put(name, bytes); }
    std::optional<std::string> Read(std::string_view name) const;  // nothing when absent
    std::vector<std::string> Names() const;                     // sorted

private:
    test_kit::ScratchFolder folder_;
};

// The work folder of this fuzzer process, made at its first use.
const FuzzFolder& WorkFolder();

// Removes every FuzzFolder of this process; a broken property calls it before aborting,
// which skips the destructors.
void RemoveAllFuzzFolders() noexcept;

// Descriptors open in this process now.
int OpenDescriptorCount();

}  // namespace fuzz
