// The batch tools' work folder and choices, on each platform (the tools as processes are
// tested in tests/command_line_test.cpp, on Linux): the folder named as the lists are
// named, Polish letters kept, and what cannot be a work folder refused with its reason.
#include "platform/batch_command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/file_system.h"
#include "test_kit/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::BatchArguments;
using platform::UsageError;
using test_kit::kSeparator;
using test_kit::ScratchFolder;

std::string UsageErrorOf(const BatchArguments& arguments) {
    try {
        platform::WorkFolderArgument(arguments);
    } catch (const UsageError& error) {
        return error.what();
    }
    return "<no usage error>";
}

TEST(WorkFolderArgument, IsTheFolderWithoutTrailingSeparatorsPolishLettersKept) {
    const ScratchFolder scratch;
    const std::string folder = scratch / "Łódź";
    ASSERT_TRUE(fs::create_directory(platform::FileSystemPath(folder)));
    const std::string work = platform::WorkFolderArgument(
        BatchArguments({{"--folder", folder + kSeparator + kSeparator}}));
    EXPECT_TRUE(fs::path(platform::FileSystemPath(work)).is_absolute()) << work;
    EXPECT_EQ(work.substr(work.size() - 8), kSeparator + std::string("Łódź")) << work;
    EXPECT_TRUE(fs::equivalent(platform::FileSystemPath(work), platform::FileSystemPath(folder)));
}

TEST(WorkFolderArgument, WhatIsNoFolderIsAUsageErrorNamingIt) {
    const ScratchFolder scratch;
    const std::string missing = scratch / "absent";
    const std::string file = scratch.Put("plain", "x");
    EXPECT_EQ(UsageErrorOf(BatchArguments({{"--folder", missing}})),
              "brak folderu " + missing + " (nie ma takiego pliku ani folderu)");
    EXPECT_EQ(UsageErrorOf(BatchArguments({{"--folder", file}})), file + " nie jest folderem");
}

TEST(Choose, TakesAChoiceOrNamesTheOptionAndEveryChoice) {
    EXPECT_EQ(platform::Choose<int>("--decimals", "4", {{"3", 3}, {"4", 4}, {"5", 5}}), 4);
    try {
        platform::Choose<int>("--decimals", "6", {{"3", 3}, {"4", 4}, {"5", 5}});
        ADD_FAILURE() << "6 was taken";
    } catch (const UsageError& error) {
        EXPECT_STREQ(error.what(), "--decimals: nieznana wartość 6 (do wyboru: 3, 4, 5)");
    }
}

}  // namespace
