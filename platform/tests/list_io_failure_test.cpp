// Failures of list input and output: each one is a FileError naming the operation, the
// file and the system's error code, told in Polish. Tests run as root too, so the failures used here are ones
// that permission bits do not decide, except in the child that gives up root.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#endif

#include "platform/file_system.h"
#include "platform/list_io.h"
#include "platform/system_error_text.h"
#include "platform/tests/file_size_limit.h"
#include "test_kit/scratch_folder.h"
#include "platform/whole_file.h"

namespace {

using platform::kListBufferBytes;
using ListOperation = platform::FileOperation;
using platform::FileError;
using platform::ListReader;
using platform::ListWriter;
using test_kit::ScratchFolder;
#ifndef _WIN32
using platform_test::FileSizeLimit;
#endif
namespace fs = std::filesystem;

// Runs `action`, which must throw FileError, and checks what it tells: the reason as the
// user reads it.
void ExpectFileError(const std::function<void()>& action, ListOperation operation,
                       const std::string& path, const std::string& reason,
                       const std::string& label) {
    try {
        action();
        ADD_FAILURE() << label << ": no FileError";
    } catch (const FileError& error) {
        EXPECT_EQ(error.operation(), operation) << label;
        EXPECT_EQ(error.path(), path) << label;
        EXPECT_EQ(platform::PolishErrorText(error.code()), reason)
            << label << " (" << error.code().category().name() << " " << error.code().value()
            << ")";
        const std::string message = error.what();
        EXPECT_NE(message.find(path), std::string::npos) << label << ": " << message;
    }
}

constexpr const char* kMissing = "nie ma takiego pliku ani folderu";
constexpr const char* kFolder = "to jest folder, nie plik";
constexpr const char* kTooLarge = "plik zbyt duży";
#ifdef _WIN32
// Windows tells a path through a regular file as a path that does not exist.
constexpr const char* kBelowAFile = kMissing;
#else
constexpr const char* kBelowAFile = "element ścieżki nie jest folderem";
#endif

TEST(ListIoFailures, OpeningAndCreating) {
    ScratchFolder folder;
    folder.Put("plain_file", "a\r\n");
    fs::create_directory(folder / "bl");
    const struct {
        const char* label;
        bool create;  // ListWriter, else ListReader
        std::string path;
        const char* reason;
    } cases[] = {
        {"read a missing list", false, folder / "blh_e", kMissing},
        {"read a folder named like the list", false, folder / "bl", kFolder},
        {"read below a regular file", false, folder / "plain_file/bl", kBelowAFile},
        {"create in a missing folder", true, folder / "absent/bln", kMissing},
        {"create over a folder", true, folder / "bl", kFolder},
        {"create below a regular file", true, folder / "plain_file/bln", kBelowAFile},
    };
    for (const auto& c : cases) {
        const std::string path = c.path;
        if (c.create) {
            ExpectFileError([&] { ListWriter writer(path); }, ListOperation::Create, path,
                              c.reason, c.label);
        } else {
            ExpectFileError([&] { ListReader reader(path); }, ListOperation::Open, path,
                              c.reason, c.label);
        }
    }
}

TEST(ListIoFailures, FolderFoundByCaseInsensitiveLookupIsRefusedClearly) {
    ScratchFolder folder;
    fs::create_directory(folder / "BL");
    const std::string path = platform::ResolveListPath(folder.path(), "bl");
    ExpectFileError([&] { ListReader reader(path); }, ListOperation::Open, folder / "BL",
                      kFolder, "folder BL for list bl");
}

#ifndef _WIN32  // Linux pipes, devices and processes: /dev, /proc, fork and setuid

// Fails the test program instead of letting it wait for ever should an open block.
class HangGuard {
public:
    HangGuard() { ::alarm(60); }
    ~HangGuard() { ::alarm(0); }
};

// Makes a socket file at `path` (nothing listens on it afterwards).
void MakeSocketFile(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

// A pipe with nobody at the other end would block a plain open for ever; a device or a
// socket is no list either. Each is refused at once, and a device is not written to.
TEST(ListIoFailures, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
    const HangGuard guard;
    ScratchFolder folder;
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    MakeSocketFile(folder / "socket");
    fs::create_symlink("/dev/zero", folder / "XYZ_2000");
    fs::create_symlink("/dev/null", folder / "XYZ_2000.1");
    const std::string notRegular = "to nie jest zwykły plik";
    for (const char* name : {"pipe", "socket", "XYZ_2000"}) {
        const std::string path = folder / name;
        ExpectFileError([&] { ListReader reader(path); }, ListOperation::Open, path,
                          notRegular, std::string("read ") + name);
    }
    for (const char* name : {"pipe", "socket", "XYZ_2000.1"}) {
        const std::string path = folder / name;
        ExpectFileError([&] { ListWriter writer(path); }, ListOperation::Create, path,
                          notRegular, std::string("write ") + name);
    }
}

TEST(ListIoFailures, FullDiskFailsAtClose) {
    // A short line stays in the buffer; the full disk is found when Close() flushes.
    ScratchFolder folder;
    const std::string path = folder / "XYZ_1989.1";
    ListWriter writer(path);
    writer.WriteLine("point 1");
    const FileSizeLimit fullAfter(4);
    ExpectFileError([&] { writer.Close(); }, ListOperation::Write, path, kTooLarge, "Close");
}

TEST(ListIoFailures, FullDiskFailsAtWriteLineAndStaysFailed) {
    ScratchFolder folder;
    const std::string path = folder / "bln";
    ListWriter writer(path);
    const FileSizeLimit fullAfter(1000);
    const std::string longLine(kListBufferBytes + 1, '7');
    ExpectFileError([&] { writer.WriteLine(longLine); }, ListOperation::Write, path,
                      kTooLarge, "first WriteLine");
    // Later lines would leave a gap: they fail too, and so does Close().
    ExpectFileError([&] { writer.WriteLine("short"); }, ListOperation::Write, path,
                      kTooLarge, "WriteLine after the failure");
    ExpectFileError([&] { writer.Close(); }, ListOperation::Write, path,
                      kTooLarge, "Close after the failure");
    EXPECT_NO_THROW(writer.Close());
}

TEST(ListIoFailures, ReadErrorIsReported) {
    // Offset 0 of a process's memory is unmapped, so reading there fails with EIO.
    const std::string path = "/proc/self/mem";
    std::unique_ptr<ListReader> reader;
    try {
        reader = std::make_unique<ListReader>(path);
    } catch (const FileError& error) {
        GTEST_SKIP() << "cannot open " << path << ": " << error.what();
    }
    std::string line;
    ExpectFileError([&] { reader->ReadLine(line); }, ListOperation::Read, path,
                      "błąd wejścia/wyjścia", "ReadLine");
}

// Exit codes of the child below.
enum ChildResult { kChildPassed = 0, kChildWrongError = 1, kChildNoError = 2, kChildCannotDrop = 77 };

// In a child process without root rights: a folder the user may not write, and a list the
// user may not read.
ChildResult TryWithoutRoot(const std::string& folder) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return kChildCannotDrop;
    try {
        ListWriter writer(folder + "/bln");
        return kChildNoError;
    } catch (const FileError& error) {
        if (error.operation() != ListOperation::Create || error.code() != std::errc::permission_denied) {
            return kChildWrongError;
        }
    }
    try {
        ListReader reader(folder + "/bl");
        return kChildNoError;
    } catch (const FileError& error) {
        if (error.operation() != ListOperation::Open || error.code() != std::errc::permission_denied) {
            return kChildWrongError;
        }
    }
    return kChildPassed;
}

TEST(ListIoFailures, PermissionDeniedWithoutRootRights) {
    ScratchFolder scratch;
    const std::string folder = scratch / "read_only";
    fs::create_directory(folder);
    scratch.Put("read_only/bl", "a\r\n");
    ASSERT_EQ(::chmod(scratch.path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    ASSERT_EQ(::chmod((folder + "/bl").c_str(), 0000), 0);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) ::_exit(TryWithoutRoot(folder));
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::chmod(folder.c_str(), 0755);  // so that the scratch folder can be removed
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kChildCannotDrop) GTEST_SKIP() << "cannot give up root here";
    EXPECT_EQ(WEXITSTATUS(status), kChildPassed)
        << "1: wrong operation or reason, 2: no error at all";
}

#else

// A program that holds a list open (a spreadsheet, a text editor): Windows refuses the opens
// its sharing does not allow, and the reason is told as such. The list keeps its bytes.
TEST(ListIoFailures, ListHeldOpenByAnotherProgram) {
    constexpr const char* kInUse = "plik jest używany przez inny program";
    const struct {
        const char* label;
        DWORD access;
        DWORD sharing;
        bool readable;  // a run may still read it
    } cases[] = {
        {"held without sharing", GENERIC_READ, 0, false},
        {"held for writing, sharing reading only", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
         true},
    };
    for (const auto& c : cases) {
        ScratchFolder folder;
        const std::string path = folder.Put("bln", "old\r\n");
        const std::wstring wide = std::filesystem::path(path).wstring();
        const HANDLE held = ::CreateFileW(wide.c_str(), c.access, c.sharing, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE) << c.label;
        ExpectFileError([&] { ListWriter writer(path); }, ListOperation::Create, path, kInUse,
                          std::string(c.label) + ": create");
        if (c.readable) {
            EXPECT_NO_THROW(ListReader reader(path)) << c.label;
        } else {
            ExpectFileError([&] { ListReader reader(path); }, ListOperation::Open, path, kInUse,
                              std::string(c.label) + ": read");
        }
        ::CloseHandle(held);
        EXPECT_EQ(test_kit::FileBytes(path), "old\r\n") << c.label;
    }
}

TEST(ListIoFailures, ReadOnlyListIsToldAsSuch) {
    ScratchFolder folder;
    const std::string path = folder.Put("bln", "old\r\n");
    const std::wstring wide = std::filesystem::path(path).wstring();
    ASSERT_TRUE(::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_READONLY));
    ExpectFileError([&] { ListWriter writer(path); }, ListOperation::Create, path,
                      "plik tylko do odczytu", "create");
    EXPECT_NO_THROW(ListReader reader(path));
    ::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(test_kit::FileBytes(path), "old\r\n");
}

TEST(ListIoFailures, PathsThatAreNotUtf8NameNoFile) {
    // Paths are UTF-8 on Windows; a byte of a code page is refused rather than guessed.
    ScratchFolder folder;
    const std::string path = folder / "\xB3" "a";
    ExpectFileError([&] { ListReader reader(path); }, ListOperation::Open, path,
                      "niepoprawny argument", "read");
    ExpectFileError([&] { ListWriter writer(path); }, ListOperation::Create, path,
                      "niepoprawny argument", "create");
}

#endif

}  // namespace
