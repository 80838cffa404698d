// Telling one file from another whatever its names: hard links and symbolic links lead to
// the same identity, equal contents under different names do not.
#include "platform/file_identity.h"
#include "test_kit/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using platform::IdentifyFile;
using platform::SameFile;
using test_kit::ScratchFolder;
namespace fs = std::filesystem;

TEST(FileIdentity, HardLinksAreOneFileEqualContentsAreNot) {
    ScratchFolder folder;
    folder.Put("XYZ_2000", "P1 1 2 3\r\n");
    folder.Put("copy", "P1 1 2 3\r\n");
    fs::create_hard_link(folder / "XYZ_2000", folder / "XYZ_1989.1");
    fs::create_directory(folder / "folder");

    EXPECT_TRUE(SameFile(folder / "XYZ_2000", folder / "XYZ_2000"));
    EXPECT_TRUE(SameFile(folder / "XYZ_2000", folder / "XYZ_1989.1"));
    EXPECT_FALSE(SameFile(folder / "XYZ_2000", folder / "copy"));
    EXPECT_FALSE(SameFile(folder / "XYZ_2000", folder / "folder"));
    // A path through the folder by another route is still the same file.
    const std::string roundabout =
        folder / ("folder" + std::string(1, test_kit::kSeparator) + ".." +
                  std::string(1, test_kit::kSeparator) + "XYZ_2000");
    EXPECT_TRUE(SameFile(roundabout, folder / "XYZ_2000"));
}

TEST(FileIdentity, WhatIsNotThereHasNone) {
    ScratchFolder folder;
    folder.Put("bl", "x");
    EXPECT_FALSE(IdentifyFile(folder / "nothing"));
    EXPECT_FALSE(SameFile(folder / "nothing", folder / "nothing"));
    EXPECT_FALSE(IdentifyFile(std::string("bl\0x", 4)));
    EXPECT_TRUE(IdentifyFile(folder / "bl"));
    EXPECT_TRUE(IdentifyFile(folder.path())) << "a folder is a file too";
}

#ifdef _WIN32
TEST(FileIdentity, AnotherLetterCaseIsTheSameFileOnWindows) {
    ScratchFolder folder;
    folder.Put("blh_e", "x");
    EXPECT_TRUE(SameFile(folder / "blh_e", folder / "BLH_E"));
}
#else
TEST(FileIdentity, SymbolicLinksAreFollowed) {
    ScratchFolder folder;
    folder.Put("bl", "x");
    fs::create_symlink("bl", folder / "bln");
    fs::create_symlink("bln", folder / "link_to_link");
    fs::create_symlink("gone", folder / "dangling");
    EXPECT_TRUE(SameFile(folder / "bl", folder / "bln"));
    EXPECT_TRUE(SameFile(folder / "link_to_link", folder / "bl"));
    EXPECT_FALSE(IdentifyFile(folder / "dangling"));
    EXPECT_TRUE(IdentifyFile("/dev/null")) << "a device has an identity too";
}
#endif

}  // namespace
