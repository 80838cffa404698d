// Whole files for the editor: what a path holds, reading whole, and saves that replace a
// file in one step (never truncating the old one first), keep links and permissions, and
// refuse what is not a regular file.
#include "platform/whole_file.h"
#include "platform/system_error_text.h"
#include "test_kit/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>
#include <string>
#include <variant>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#endif

namespace {

using platform::PathKind;

constexpr const char* kNotRegular = "to nie jest zwykły plik";

// The reason as the user reads it.
std::string Reason(const platform::FileError& failure) {
    return platform::PolishErrorText(failure.code());
}
using test_kit::FileBytes;
using test_kit::ScratchFolder;

std::string AllByteValues() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    return bytes + "\r\nCR LF\nLF\rCR";
}

std::string Read(const std::string& path) {
    auto read = platform::ReadWholeFile(path);
    if (const auto* failure = std::get_if<platform::FileError>(&read)) {
        ADD_FAILURE() << path << ": " << failure->what();
        return {};
    }
    return std::get<std::string>(read);
}

// Names in the folder: a save leaves no temporary file behind.
std::vector<std::string> Entries(const ScratchFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(WholeFileProbe, TellsWhatLiesAtAPath) {
    ScratchFolder folder;
    folder.Put("bl", "x");
    std::filesystem::create_directory(folder / "folder");
    EXPECT_EQ(platform::ProbePath(folder / "bl").kind, PathKind::RegularFile);
    EXPECT_EQ(platform::ProbePath(folder / "nothing").kind, PathKind::Missing);
    EXPECT_EQ(platform::ProbePath(folder / "no_folder" + test_kit::kSeparator + "bl").kind,
              PathKind::Missing);
    EXPECT_EQ(platform::ProbePath(folder / "folder").kind, PathKind::NotRegularFile);
    const platform::PathProbe longName =
        platform::ProbePath(test_kit::UnreachablePath(folder));
    EXPECT_EQ(longName.kind, PathKind::Unreachable);
    EXPECT_TRUE(longName.code);
}

#ifndef _WIN32
TEST(WholeFileProbe, PipesDevicesAndLinks) {
    ScratchFolder folder;
    folder.Put("target", "x");
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink(folder / "target", folder / "link");
    std::filesystem::create_symlink(folder / "gone", folder / "dangling");
    EXPECT_EQ(platform::ProbePath(folder / "pipe").kind, PathKind::NotRegularFile);
    EXPECT_EQ(platform::ProbePath("/dev/null").kind, PathKind::NotRegularFile);
    EXPECT_EQ(platform::ProbePath(folder / "link").kind, PathKind::RegularFile);
    EXPECT_EQ(platform::ProbePath(folder / "dangling").kind, PathKind::Missing);
}
#endif

TEST(WholeFileRead, GivesEveryByteUnchanged) {
    ScratchFolder folder;
    const std::string bytes = AllByteValues();
    EXPECT_EQ(Read(folder.Put("all", bytes)), bytes);
    EXPECT_EQ(Read(folder.Put("empty", "")), "");
}

TEST(WholeFileRead, RefusesWhatIsNoRegularFile) {
    ScratchFolder folder;
    std::filesystem::create_directory(folder / "folder");
    auto read = platform::ReadWholeFile(folder / "folder");
    ASSERT_TRUE(std::holds_alternative<platform::FileError>(read));
    EXPECT_EQ(Reason(std::get<platform::FileError>(read)), kNotRegular);
    auto missing = platform::ReadWholeFile(folder / "nothing");
    ASSERT_TRUE(std::holds_alternative<platform::FileError>(missing));
    EXPECT_EQ(Reason(std::get<platform::FileError>(missing)), "nie ma takiego pliku ani folderu");
#ifndef _WIN32
    // A pipe with no writer would block a plain open for ever.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    auto pipe = platform::ReadWholeFile(folder / "pipe");
    ASSERT_TRUE(std::holds_alternative<platform::FileError>(pipe));
    EXPECT_EQ(Reason(std::get<platform::FileError>(pipe)), kNotRegular);
#endif
}

TEST(WholeFileReplace, CreatesAndReplacesLeavingNothingElse) {
    ScratchFolder folder;
    const std::string bytes = AllByteValues();
    EXPECT_FALSE(platform::ReplaceWholeFile(folder / "new", bytes));
    EXPECT_EQ(FileBytes(folder / "new"), bytes);
    folder.Put("old", std::string(100000, 'o'));
    EXPECT_FALSE(platform::ReplaceWholeFile(folder / "old", "short"));
    EXPECT_EQ(FileBytes(folder / "old"), "short");
    EXPECT_EQ(Entries(folder), (std::vector<std::string>{"new", "old"}));
}

TEST(WholeFileReplace, RefusesFoldersAndLeavesThem) {
    ScratchFolder folder;
    std::filesystem::create_directory(folder / "folder");
    const auto failure = platform::ReplaceWholeFile(folder / "folder", "x");
    ASSERT_TRUE(failure);
    EXPECT_EQ(Reason(*failure), kNotRegular);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "folder"));
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"folder"});
}

TEST(WholeFileReplace, MissingFolderNamesTheReason) {
    ScratchFolder folder;
    const auto failure = platform::ReplaceWholeFile(
        folder / "no_folder" + test_kit::kSeparator + "bl", "x");
    ASSERT_TRUE(failure);
    EXPECT_EQ(Reason(*failure), "nie ma takiego pliku ani folderu");
}

#ifndef _WIN32
TEST(WholeFileReplace, PipesAndDevicesAreRefusedNotOpened) {
    ScratchFolder folder;
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    const auto pipe = platform::ReplaceWholeFile(folder / "pipe", "x");
    ASSERT_TRUE(pipe);
    EXPECT_EQ(Reason(*pipe), kNotRegular);
    struct stat status {};
    ASSERT_EQ(::lstat((folder / "pipe").c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    const auto device = platform::ReplaceWholeFile("/dev/null", "x");
    ASSERT_TRUE(device);
    EXPECT_EQ(Reason(*device), kNotRegular);
}

TEST(WholeFileReplace, KeepsTheLinkAndThePermissions) {
    ScratchFolder folder;
    folder.Put("target", "old");
    ASSERT_EQ(::chmod((folder / "target").c_str(), 0640), 0);
    std::filesystem::create_symlink(folder / "target", folder / "link");
    EXPECT_FALSE(platform::ReplaceWholeFile(folder / "link", "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link"));
    EXPECT_EQ(FileBytes(folder / "target"), "new");
    struct stat status {};
    ASSERT_EQ(::stat((folder / "target").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST(WholeFileReplace, NewFileTakesTheUsersDefaultPermissions) {
    ScratchFolder folder;
    const mode_t oldMask = ::umask(022);
    EXPECT_FALSE(platform::ReplaceWholeFile(folder / "new", "x"));
    ::umask(oldMask);
    struct stat status {};
    ASSERT_EQ(::stat((folder / "new").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0644u);
}

TEST(WholeFileReplace, FailedWriteLeavesTheOldFileByteForByte) {
    ScratchFolder folder;
    const std::string oldBytes = AllByteValues();
    folder.Put("bl", oldBytes);
    // A file-size limit makes the write fail half way, as a full disk would.
    struct rlimit oldLimit {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    struct rlimit small = oldLimit;
    small.rlim_cur = 4096;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto failure = platform::ReplaceWholeFile(folder / "bl", std::string(100000, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_TRUE(failure);
    EXPECT_EQ(Reason(*failure), "plik zbyt duży");
    EXPECT_EQ(FileBytes(folder / "bl"), oldBytes);
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"bl"});
}

TEST(WholeFileReplace, ReadOnlyFileIsRefused) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may write any file: nothing to refuse";
    ScratchFolder folder;
    folder.Put("bl", "old");
    ASSERT_EQ(::chmod((folder / "bl").c_str(), 0444), 0);
    const auto failure = platform::ReplaceWholeFile(folder / "bl", "new");
    ASSERT_TRUE(failure);
    EXPECT_EQ(Reason(*failure), "brak uprawnień");
    EXPECT_EQ(FileBytes(folder / "bl"), "old");
}
#endif

#ifdef _WIN32
// Opening a list another program holds without sharing: the editor is told why.
TEST(WholeFileRead, ListHeldByAnotherProgramWithoutSharingIsToldAsSuch) {
    ScratchFolder folder;
    folder.Put("bl", "old\r\n");
    const std::wstring wide = std::filesystem::path(folder / "bl").wstring();
    const HANDLE held = ::CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const auto read = platform::ReadWholeFile(folder / "bl");
    ::CloseHandle(held);
    ASSERT_TRUE(std::holds_alternative<platform::FileError>(read));
    EXPECT_EQ(Reason(std::get<platform::FileError>(read)), "plik jest używany przez inny program");
}

// A save over a list another program holds (a spreadsheet): the old list stays byte for byte,
// no temporary file is left, and the user is told why.
TEST(WholeFileReplace, ListHeldByAnotherProgramIsKeptAndTheReasonTold) {
    const struct {
        const char* label;
        DWORD access;
        DWORD sharing;
    } cases[] = {
        {"held without sharing", GENERIC_READ, 0},
        {"held sharing reading only", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ},
        {"held sharing reading and writing", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE},
    };
    for (const auto& c : cases) {
        ScratchFolder folder;
        folder.Put("bl", "old\r\n");
        const std::wstring wide = std::filesystem::path(folder / "bl").wstring();
        const HANDLE held = ::CreateFileW(wide.c_str(), c.access, c.sharing, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE) << c.label;
        const auto failure = platform::ReplaceWholeFile(folder / "bl", "new\r\n");
        ::CloseHandle(held);
        ASSERT_TRUE(failure) << c.label;
        EXPECT_EQ(Reason(*failure), "plik jest używany przez inny program") << c.label;
        EXPECT_EQ(FileBytes(folder / "bl"), "old\r\n") << c.label;
        EXPECT_EQ(Entries(folder), std::vector<std::string>{"bl"}) << c.label;
    }
}

TEST(WholeFileReplace, ReadOnlyAttributeIsToldAsSuch) {
    ScratchFolder folder;
    folder.Put("bl", "old");
    const std::wstring wide = std::filesystem::path(folder / "bl").wstring();
    ASSERT_TRUE(::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_READONLY));
    const auto failure = platform::ReplaceWholeFile(folder / "bl", "new");
    ::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
    ASSERT_TRUE(failure);
    EXPECT_EQ(Reason(*failure), "plik tylko do odczytu");
    EXPECT_EQ(FileBytes(folder / "bl"), "old");
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"bl"});
}
#endif

}  // namespace
