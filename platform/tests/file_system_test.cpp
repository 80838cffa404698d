// Executable folder, file-exists test and list names matched without regard to letter case.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/list_io.h"
#include "test_kit/scratch_folder.h"

namespace {

using platform::FileExists;
using platform::JoinPath;
using platform::ResolveListPath;
using test_kit::kSeparator;
using test_kit::ScratchFolder;
namespace fs = std::filesystem;

#ifdef _WIN32
constexpr const char* kThisProgram = "platform_tests.exe";
#else
constexpr const char* kThisProgram = "platform_tests";
#endif

TEST(ExecutableFolder, HoldsThisTestProgram) {
    const std::string folder = platform::ExecutableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), kSeparator);
    EXPECT_TRUE(FileExists(folder + kSeparator + kThisProgram)) << folder;
}

TEST(FileExists, OnlyRegularFilesCount) {
    ScratchFolder folder;
    folder.Put("bl", "a\r\n");
    fs::create_directory(folder / "blh_e");
#ifndef _WIN32  // symbolic links need rights a Windows user rarely has
    fs::create_symlink(folder / "bl", folder / "link_to_file");
    fs::create_symlink(folder / "blh_e", folder / "link_to_folder");
    fs::create_symlink(folder / "missing", folder / "dangling");
#endif
    const struct {
        const char* name;
        bool exists;
    } cases[] = {
        {"bl", true},
        {"blh_e", false},
        {"missing", false},
#ifndef _WIN32
        {"link_to_file", true},
        {"link_to_folder", false},
        {"dangling", false},
#else
        {"BL", true},     // the file system ignores letter case
        {"NUL", false},   // a device is no file
#endif
        {"bl/inner", false},
    };
    for (const auto& c : cases) EXPECT_EQ(FileExists(folder / c.name), c.exists) << c.name;
}

TEST(JoinPath, AddsOneSeparator) {
#ifdef _WIN32
    EXPECT_EQ(JoinPath("C:\\work", "bl"), "C:\\work\\bl");
    EXPECT_EQ(JoinPath("C:\\", "bl"), "C:\\bl");
    EXPECT_EQ(JoinPath("C:/work/", "bl"), "C:/work/bl");
#else
    EXPECT_EQ(JoinPath("/work", "bl"), "/work/bl");
    EXPECT_EQ(JoinPath("/", "bl"), "/bl");
#endif
}

TEST(ResolveListPath, FindsAnExistingEntryWhateverItsSpelling) {
    ScratchFolder folder;
    for (const char* name : {"blh_n.1", "XYZ_1989", "Blh_1989", "xy92_2000", "\xB3" "a"}) {
        folder.Put(name, "");
    }
    const struct {
        const char* asked;
        const char* found;  // name of the entry expected, or the caller's own spelling
    } cases[] = {
        {"BLH_n.1", "blh_n.1"},
        {"BLH_N.1", "blh_n.1"},
        {"blh_n.1", "blh_n.1"},
        {"xyz_1989", "XYZ_1989"},
        {"BLH_1989", "Blh_1989"},
        {"blh_1989", "Blh_1989"},
        {"XY92_2000", "xy92_2000"},
        {"blh_n_1", "blh_n_1"},     // '.' and '_' are different characters
#ifndef _WIN32  // Windows drops a trailing space: refused there
        {"blh_n.1 ", "blh_n.1 "},   // a trailing space is part of the name
#endif
        {"XYZ_1989.1", "XYZ_1989.1"},  // a new list keeps the run's spelling
        {"\xA3" "a", "\xA3" "a"},   // only ASCII letters are folded
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResolveListPath(folder.path(), c.asked), folder / c.found) << c.asked;
    }
}

TEST(ResolveListPath, PrefersTheExactSpellingAmongSeveral) {
#ifdef _WIN32
    GTEST_SKIP() << "a Windows folder holds one spelling of a name";
#endif
    ScratchFolder folder;
    for (const char* name : {"bl", "BL", "bL"}) folder.Put(name, "");
    EXPECT_EQ(ResolveListPath(folder.path(), "bl"), folder / "bl");
    EXPECT_EQ(ResolveListPath(folder.path(), "BL"), folder / "BL");
    EXPECT_EQ(ResolveListPath(folder.path(), "bL"), folder / "bL");
    // No exact match: always the same one, the smallest in byte order.
    EXPECT_EQ(ResolveListPath(folder.path(), "Bl"), folder / "BL");
}

TEST(ResolveListPath, ReturnsEntriesThatAreNotFiles) {
    // A folder named like the list is returned, so that opening it reports why it fails.
    ScratchFolder folder;
    fs::create_directory(folder / "BLN");
    EXPECT_EQ(ResolveListPath(folder.path(), "bln"), folder / "BLN");
#ifndef _WIN32
    // A link that leads nowhere is the list's entry too: no second entry is made beside it.
    fs::create_symlink(folder / "nowhere", folder / "XY2000_2000");
    EXPECT_EQ(ResolveListPath(folder.path(), "xy2000_2000"), folder / "XY2000_2000");
#endif
}

TEST(FolderListingError, OnlyAFolderThatCanBeListed) {
    ScratchFolder folder;
    folder.Put("bl", "a\r\n");
    EXPECT_FALSE(platform::FolderListingError(folder.path()));
    EXPECT_TRUE(platform::FolderListingError(folder / "absent"));
    EXPECT_TRUE(platform::FolderListingError(folder / "bl"));
}

TEST(ResolveListPath, MissingFolderGivesTheJoinedPath) {
    ScratchFolder folder;
    EXPECT_EQ(ResolveListPath(folder / "absent", "bl"), folder / "absent" + kSeparator + "bl");
}

TEST(FileSystemPath, FolderNamedWithPolishLettersWorksThroughEveryLayer) {
    // Paths are UTF-8 bytes; on Windows every layer (the file layer's wide calls, the C
    // library through the UTF-8 code page, std::filesystem through FileSystemPath) must
    // reach the same folder.
    ScratchFolder scratch;
    const std::string folder = scratch / "Łódź";
    ASSERT_TRUE(fs::create_directory(platform::FileSystemPath(folder)));
    {
        platform::ListWriter writer(JoinPath(folder, "BL"));
        writer.WriteLine("P1 52 0 0 21 0 0");
        writer.Close();
    }
    const std::string list = ResolveListPath(folder, "bl");
    EXPECT_EQ(list, folder + kSeparator + "BL");
    EXPECT_TRUE(FileExists(list));
    EXPECT_EQ(fs::file_size(platform::FileSystemPath(list)), 18u);
    std::FILE* file = std::fopen(list.c_str(), "rb");
    EXPECT_NE(file, nullptr) << "the C library does not take the UTF-8 path";
    if (file != nullptr) std::fclose(file);
    platform::ListReader reader(list);
    std::string line;
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(line, "P1 52 0 0 21 0 0");
}

TEST(ResolveListPath, RefusesNamesThatLeaveTheFolder) {
    ScratchFolder folder;
    folder.Put("bl", "");
    const std::vector<std::string> refused = {
        "", ".", "..", "../bl", "a/bl", "/bl", "a\\bl", "..\\bl", std::string("bl\0x", 4),
#ifdef _WIN32  // names Windows reads otherwise or would store changed
        "blh_n.1 ", "bl.", "bl:stream", "C:bl", "b?", "b*", "b<l", "b|l", "b\"l", "b\tl",
#endif
    };
    for (const std::string& name : refused) {
        EXPECT_THROW(ResolveListPath(folder.path(), name), std::invalid_argument) << name;
    }
}

}  // namespace
