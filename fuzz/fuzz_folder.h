#pragma once
// One work folder per fuzzer process, emptied before every input, on a memory file system
// when there is one; and the count of open descriptors, to see that a run closed its lists.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

class FuzzFolder {
public:
    FuzzFolder();   // a fresh folder under /dev/shm (else TMPDIR, else /tmp)
    ~FuzzFolder();  // removed with everything in it
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }
    void Clear() const;                                         // removes every entry
    void Put(std::string_view name, std::string_view bytes) const;
    std::optional<std::string> Read(std::string_view name) const;  // nothing when absent
    std::vector<std::string> Names() const;                     // sorted

private:
    std::string path_;
};

// Removes every FuzzFolder of this process; a broken property calls it before aborting,
// which skips the destructors.
void RemoveAllFuzzFolders() noexcept;

// Descriptors open in this process now.
int OpenDescriptorCount();

}  // namespace fuzz
