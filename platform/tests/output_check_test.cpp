// The check before a run empties its outputs: an output that is an input or another output
// under another name, or that is no regular file, is refused; anything else passes. The same
// cases through the whole step a run takes: checked by path, created, checked once opened,
// emptied.
#include "platform/output_check.h"
#include "platform/run_outputs.h"
#include "platform/system_error_text.h"
#include "platform/whole_file.h"
#include "test_kit/scratch_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#endif

namespace {

using platform::CheckOutputs;
using test_kit::FileBytes;
using test_kit::ScratchFolder;
enum class Why { NotRegularFile, SameAsInput, SameAsOutput };
namespace fs = std::filesystem;

struct Expected {
    Why why;
    const char* path;       // name in the folder
    const char* otherPath;  // name in the folder, or empty
    std::string reason;     // NotRegularFile: the Polish reason
};

struct CheckCase {
    const char* name;
    std::function<void(const ScratchFolder&)> arrange;  // "bl" and "blh_e" are there already
    std::vector<const char*> outputs;
    std::optional<Expected> expected;  // nothing: every output passes
    bool foundOnceOpened = false;      // passes by path, refused on the files opened
};

const std::string kFolderReason = platform::PolishErrorText(EISDIR);
const std::string kNotRegular = "to nie jest zwykły plik";

std::vector<CheckCase> Cases() {
    std::vector<CheckCase> cases = {
        {"NewAndOrdinaryOutputsPass",
         [](const ScratchFolder& f) { f.Put("bln", "old result\r\n"); },
         {"bln", "blh_n.1"}, std::nullopt},
        {"HardLinkToAnInput",
         [](const ScratchFolder& f) { fs::create_hard_link(f / "blh_e", f / "blh_n.1"); },
         {"bln", "blh_n.1"},
         Expected{Why::SameAsInput, "blh_n.1", "blh_e", ""}},
        {"HardLinkToAnEarlierOutput",
         [](const ScratchFolder& f) {
             f.Put("bln", "old result\r\n");
             fs::create_hard_link(f / "bln", f / "blh_e.1");
         },
         {"bln", "blh_n.1", "blh_e.1"},
         Expected{Why::SameAsOutput, "blh_e.1", "bln", ""}},
        {"FolderInPlaceOfAnOutput",
         [](const ScratchFolder& f) { fs::create_directory(f / "blh_n.1"); },
         {"bln", "blh_n.1"},
         Expected{Why::NotRegularFile, "blh_n.1", "", kFolderReason}},
#ifndef _WIN32
        {"SymbolicLinkToAnInput",
         [](const ScratchFolder& f) { fs::create_symlink("bl", f / "bln"); },
         {"bln"},
         Expected{Why::SameAsInput, "bln", "bl", ""}},
        {"SymbolicLinkToAnEarlierOutput",
         [](const ScratchFolder& f) {
             f.Put("bln", "old result\r\n");
             fs::create_symlink("bln", f / "blh_n.1");
         },
         {"bln", "blh_n.1"},
         Expected{Why::SameAsOutput, "blh_n.1", "bln", ""}},
        // Nothing there yet: creating it harms nothing (checked again once created).
        {"DanglingLinkPasses",
         [](const ScratchFolder& f) { fs::create_symlink("gone", f / "bln"); },
         {"bln"}, std::nullopt},
        // Two links to one missing file: by path both pass, once opened they lead to one.
        {"DanglingLinkPairToOneFile",
         [](const ScratchFolder& f) {
             fs::create_symlink("gone", f / "bln");
             fs::create_symlink("gone", f / "blh_n.1");
         },
         {"bln", "blh_n.1"},
         Expected{Why::SameAsOutput, "blh_n.1", "bln", ""}, true},
        {"PipeInPlaceOfAnOutput",
         [](const ScratchFolder& f) { ASSERT_EQ(::mkfifo((f / "bln").c_str(), 0600), 0); },
         {"bln"},
         Expected{Why::NotRegularFile, "bln", "", kNotRegular}},
        {"DeviceInPlaceOfAnOutput",
         [](const ScratchFolder& f) { fs::create_symlink("/dev/null", f / "blh_n.1"); },
         {"bln", "blh_n.1"},
         Expected{Why::NotRegularFile, "blh_n.1", "", kNotRegular}},
        {"SocketInPlaceOfAnOutput",
         [](const ScratchFolder& f) {
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             ASSERT_GE(fd, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             const std::string path = f / "bln";
             ASSERT_LT(path.size(), sizeof address.sun_path);
             std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
             ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             ::close(fd);
         },
         {"bln"},
         Expected{Why::NotRegularFile, "bln", "", kNotRegular}},
#endif
    };
    return cases;
}

void ExpectRefusal(const std::optional<platform::FileError>& refusal,
                   const std::optional<Expected>& expected, const ScratchFolder& folder);

class OutputCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(OutputCheck, RefusesWhatWritingWouldDestroyAndNothingElse) {
    const CheckCase& c = GetParam();
    ScratchFolder folder;
    folder.Put("bl", "P1 51 32 19.85593 19 36 3.24319\r\n");
    folder.Put("blh_e", "P1 51 32 19.85593 19 36 3.24319 100.25\r\n");
    c.arrange(folder);
    const std::vector<std::string> inputs = {folder / "bl", folder / "blh_e"};
    std::vector<std::string> outputs;
    for (const char* name : c.outputs) outputs.push_back(folder / name);

    const std::optional<platform::FileError> refusal = CheckOutputs(inputs, outputs);

    ExpectRefusal(refusal, c.foundOnceOpened ? std::nullopt : c.expected, folder);
    // The check opens nothing for writing: the inputs are as they were.
    EXPECT_EQ(FileBytes(folder / "bl"), "P1 51 32 19.85593 19 36 3.24319\r\n");
    EXPECT_EQ(FileBytes(folder / "blh_e"), "P1 51 32 19.85593 19 36 3.24319 100.25\r\n");
}

// The whole step a run takes (platform/run_outputs.h): refused by path, nothing is created;
// refused once opened, every file keeps its bytes; else every output is there and empty.
TEST_P(OutputCheck, RunOutputsCreateAndEmptyAllOrNone) {
    const CheckCase& c = GetParam();
    ScratchFolder folder;
    folder.Put("bl", "P1 51 32 19.85593 19 36 3.24319\r\n");
    folder.Put("blh_e", "P1 51 32 19.85593 19 36 3.24319 100.25\r\n");
    c.arrange(folder);
    std::vector<std::string> outputs;
    std::vector<std::optional<std::string>> before;  // each output's bytes, when a regular file
    std::vector<bool> existed;                        // anything at the output's path
    for (const char* name : c.outputs) {
        outputs.push_back(folder / name);
        existed.push_back(fs::exists(fs::symlink_status(outputs.back())));
        before.push_back(fs::is_regular_file(outputs.back())
                             ? std::optional<std::string>(FileBytes(outputs.back()))
                             : std::nullopt);
    }

    std::optional<platform::FileError> refusal;
    {
        platform::RunOutputs step({folder / "bl", folder / "blh_e"}, outputs);
        refusal = step.CheckPaths();
        EXPECT_EQ(refusal.has_value(), c.expected.has_value() && !c.foundOnceOpened);
        if (!refusal) {
            platform::ListReader bl(folder / "bl");
            platform::ListReader blhE(folder / "blh_e");
            for (std::size_t k = 0; k < step.Size(); ++k) step.Create(k);
            refusal = step.CheckAndEmpty({{bl.path(), bl.identity()}, {blhE.path(), blhE.identity()}});
            if (!refusal) step.Close();
        }
    }
    ExpectRefusal(refusal, c.expected, folder);
    for (std::size_t k = 0; k < outputs.size(); ++k) {
        if (!c.expected) {
            EXPECT_EQ(FileBytes(outputs[k]), "") << outputs[k];
        } else if (before[k]) {
            EXPECT_EQ(FileBytes(outputs[k]), *before[k]) << outputs[k];
        } else if (!existed[k]) {
            EXPECT_FALSE(fs::exists(fs::symlink_status(outputs[k]))) << outputs[k] << " was created";
        }
    }
    if (c.foundOnceOpened) {  // the lists are written beside their names: nothing was made
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "gone")));
    }
    EXPECT_EQ(FileBytes(folder / "bl"), "P1 51 32 19.85593 19 36 3.24319\r\n");
    EXPECT_EQ(FileBytes(folder / "blh_e"), "P1 51 32 19.85593 19 36 3.24319 100.25\r\n");
}

void ExpectRefusal(const std::optional<platform::FileError>& refusal,
                   const std::optional<Expected>& expected, const ScratchFolder& folder) {
    ASSERT_EQ(refusal.has_value(), expected.has_value());
    if (expected) {
        const Expected& e = *expected;
        EXPECT_EQ(refusal->operation(), platform::FileOperation::Create);
        switch (e.why) {
            case Why::SameAsInput:
                EXPECT_EQ(refusal->code(), platform::FileRefusal::SameAsInput);
                break;
            case Why::SameAsOutput:
                EXPECT_EQ(refusal->code(), platform::FileRefusal::SameAsOutput);
                break;
            case Why::NotRegularFile:
                EXPECT_EQ(platform::PolishErrorText(refusal->code()), e.reason);
                break;
        }
        EXPECT_EQ(refusal->path(), folder / e.path);
        EXPECT_EQ(refusal->otherPath(), *e.otherPath ? folder / e.otherPath : std::string());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputCheck, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<CheckCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
