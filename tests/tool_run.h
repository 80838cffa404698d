#pragma once
// Running the command-line tools as a user does, from a test: a child process with its
// own standard output and error, optionally as an unprivileged user (these tests run as
// root, whom permission bits do not stop), and work folders to run them in.
#include "test_kit/list_lines.h"
#include "test_kit/model_bytes.h"
#include "test_kit/scratch_folder.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace robustness {

struct ToolResult {
    int exitCode = -1;  // -1: killed by a signal
    bool timedOut = false;  // killed for running past its time: it hung
    std::string out;
    std::string err;
};

enum class RunAs { CurrentUser, Nobody };

struct ToolLimits {
    int seconds = 120;             // the tool is killed after this long (a hang fails the test)
    std::size_t fileBytes = 0;     // when set, no file the tool writes may grow past this
                                   // size and a write past it fails (EFBIG): a full disk
};

// Runs `tool` with `arguments`; as Nobody the child gives up root (uid and gid 65534)
// before it starts the tool; with a `currentFolder` the tool starts in it. Throws
// std::runtime_error when the child cannot be started.
ToolResult RunTool(const std::string& tool, const std::vector<std::string>& arguments,
                   RunAs as = RunAs::CurrentUser, const ToolLimits& limits = {},
                   const std::string& currentFolder = "");

// True when a child can run as an unprivileged user here (the tests run as root).
bool CanRunAsNobody();

// The kit's scratch folder, open to everyone, so that a tool run as Nobody reaches what the
// test lets it reach; with what the tool tests look at in it.
class TempFolder : public test_kit::ScratchFolder {
public:
    TempFolder() : ScratchFolder("robustness-", test_kit::Reach::Everyone) {}

    std::string Read(std::string_view name) const;  // throws when it cannot be read
    bool Has(std::string_view name) const;          // any entry, a dangling symlink too
    // Every entry with its content ("<folder>", "<link to ...>", "<pipe>", "<socket>",
    // "<device>" for the others, which are never opened), to show that nothing changed.
    std::vector<std::string> Snapshot() const;
};

// The lines of a written list; fails the test when a line does not end with CR LF.
using test_kit::ListLines;

// A model file of the right length whose every node is `units` x 0.00001 m.
using test_kit::ConstantModelBytes;

}  // namespace robustness
