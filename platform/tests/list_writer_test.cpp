// ListWriter's bytes on disk: CR LF after every line, nothing translated, nothing lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "platform/file_system.h"
#include "platform/list_io.h"
#include "platform/tests/file_size_limit.h"
#include "test_kit/scratch_folder.h"

namespace {

using platform::kListBufferBytes;
using platform::ListWriter;
using test_kit::FileBytes;
using test_kit::ScratchFolder;

struct WriteCase {
    const char* name;
    std::vector<std::string> lines;
    std::string bytes;
};

TEST(ListWriterBytes, EveryLineEndsWithCrLf) {
    const std::string x(kListBufferBytes, 'x');
    const std::vector<WriteCase> cases = {
        {"no lines", {}, ""},
        {"one empty line", {""}, "\r\n"},
        {"two lines", {"a b", "c"}, "a b\r\nc\r\n"},
        {"bytes kept as given", {std::string("\0\xB3\x1A\n", 4)}, std::string("\0\xB3\x1A\n\r\n", 6)},
        {"line filling the buffer with its CR LF", {"a", x.substr(3), "b"},
         "a\r\n" + x.substr(3) + "\r\nb\r\n"},
        {"line longer than the buffer", {"a", x + x + "y", "b"}, "a\r\n" + x + x + "y\r\nb\r\n"},
    };
    ScratchFolder folder;
    for (const WriteCase& c : cases) {
        ListWriter writer(folder / "bln");
        for (const std::string& line : c.lines) writer.WriteLine(line);
        writer.Close();
        EXPECT_EQ(FileBytes(folder / "bln"), c.bytes) << c.name;
    }
}

// A line written as a head and a tail (a bad record repeating its long input line) is the
// same bytes as the two joined, wherever the buffer stands and however long each piece is.
TEST(ListWriterBytes, LineOfTwoPiecesIsThePiecesJoined) {
    const std::string x(kListBufferBytes, 'x');
    const struct {
        const char* name;
        std::string head;
        std::string tail;
    } cases[] = {
        {"both empty", "", ""},
        {"short pieces", "*** B\xB3\xEA" "dny rekord: ", "P1 51 x"},
        {"empty tail", "head", ""},
        {"empty head, tail longer than the buffer", "", x + x + "y"},
        {"head longer than the buffer", x + "h", "tail"},
        {"tail just filling the buffer", "h", x.substr(4)},
        {"both longer than the buffer", x + "h", x + x + "t"},
    };
    ScratchFolder folder;
    for (const auto& c : cases) {
        ListWriter writer(folder / "bln");
        writer.WriteLine("before");  // the buffer is partly used
        writer.WriteLine(c.head, c.tail);
        writer.WriteLine("after");
        writer.Close();
        EXPECT_EQ(FileBytes(folder / "bln"), "before\r\n" + c.head + c.tail + "\r\nafter\r\n") << c.name;
    }
}

// Lines ended elsewhere (a block of result lines) are written as they are, in order with
// the lines around them, wherever the buffer stands and however long the block is.
TEST(ListWriterBytes, EndedLinesGoOutAsTheyAre) {
    const std::string x(kListBufferBytes, 'x');
    const struct {
        const char* name;
        std::string lines;
    } cases[] = {
        {"nothing", ""},
        {"one line", "P1 1.000\r\n"},
        {"block just filling the buffer", x.substr(8) + "\r\n"},
        {"block longer than the buffer", "a\r\n" + x + "\r\n" + x + "b\r\n"},
    };
    ScratchFolder folder;
    for (const auto& c : cases) {
        ListWriter writer(folder / "bln");
        writer.WriteLine("before");  // the buffer is partly used
        writer.WriteEndedLines(c.lines);
        writer.WriteLine("after");
        writer.Close();
        EXPECT_EQ(FileBytes(folder / "bln"), "before\r\n" + c.lines + "after\r\n") << c.name;
    }
}

TEST(ListWriterBytes, ManyLinesAcrossBuffers) {
    ScratchFolder folder;
    std::string expected;
    {
        ListWriter writer(folder / "bln");
        for (int i = 0; i < 30000; ++i) {
            const std::string line = "point " + std::to_string(i);
            writer.WriteLine(line);
            expected += line + "\r\n";
        }
        writer.Close();
    }
    EXPECT_EQ(FileBytes(folder / "bln"), expected);
}

TEST(ListWriterBytes, CreatingEmptiesAnExistingList) {
    ScratchFolder folder;
    const std::string path = folder.Put("bln", "an older and much longer result\r\n");
    ListWriter writer(path);
    writer.WriteLine("new");
    writer.Close();
    EXPECT_EQ(FileBytes(path), "new\r\n");
}

TEST(ListWriterBytes, DestructorKeepsTheLinesWritten) {
    // A run that fails half-way unwinds without Close(): the lines before the failure stay.
    ScratchFolder folder;
    {
        ListWriter writer(folder / "bln");
        writer.WriteLine("first");
    }
    EXPECT_EQ(FileBytes(folder / "bln"), "first\r\n");
}

#ifndef _WIN32  // Windows has no umask and no mode bits beyond read-only
TEST(ListWriterBytes, NewListGetsTheUsersDefaultPermissions) {
    ScratchFolder folder;
    const mode_t previous = ::umask(027);
    {
        ListWriter writer(folder / "bln");
        writer.Close();
    }
    ::umask(previous);
    struct stat status {};
    ASSERT_EQ(::stat((folder / "bln").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
}
#endif

TEST(ListWriterClose, SecondCloseDoesNothingAndLaterLinesFail) {
    ScratchFolder folder;
    ListWriter writer(folder / "bln");
    writer.WriteLine("a");
    writer.Close();
    EXPECT_NO_THROW(writer.Close());
    EXPECT_THROW(writer.WriteLine("b"), platform::FileError);
    EXPECT_THROW(writer.WriteEndedLines("c\r\n"), platform::FileError);
    EXPECT_EQ(FileBytes(folder / "bln"), "a\r\n");
}

// A list written beside its name: the old list whole until the new one is placed, no new
// file left behind however the writer ends.
std::vector<std::string> EntryNames(const ScratchFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        names.push_back(platform::PathText(entry.path().filename()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ListWriterBeside, TheListChangesOnlyWhenPlaced) {
    ScratchFolder folder;
    const std::string path = folder.Put("bln", "old\r\n");
    ListWriter writer(path, ListWriter::Emptying::Beside);
    writer.Empty();
    writer.WriteLine("new");
    writer.Close();
    EXPECT_EQ(FileBytes(path), "old\r\n");  // written whole, not yet in place
    writer.Place();
    EXPECT_EQ(FileBytes(path), "new\r\n");
    EXPECT_EQ(EntryNames(folder), std::vector<std::string>{"bln"});
}

TEST(ListWriterBeside, EndingWithoutPlacingLeavesTheListAsItWas) {
    struct Case {
        const char* name;
        bool empty;    // checked (Empty()) before it ends
        bool discard;  // Discard() instead of being destroyed
    };
    const Case cases[] = {{"never checked", false, false}, {"discarded", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        const std::string path = folder.Put("bln", "old\r\n");
        {
            ListWriter writer(path, ListWriter::Emptying::Beside);
            if (c.empty) writer.Empty();
            writer.WriteLine("new");
            if (c.discard) writer.Discard();
        }
        EXPECT_EQ(FileBytes(path), "old\r\n");
        EXPECT_EQ(EntryNames(folder), std::vector<std::string>{"bln"});
    }
}

TEST(ListWriterBeside, DestroyedAfterItsLinesItPutsThemInPlace) {
    // A run stopped by a read fault: the lines before it are the list.
    ScratchFolder folder;
    const std::string path = folder.Put("bln", "old\r\n");
    {
        ListWriter writer(path, ListWriter::Emptying::Beside);
        writer.Empty();
        writer.WriteLine("first");
    }
    EXPECT_EQ(FileBytes(path), "first\r\n");
    EXPECT_EQ(EntryNames(folder), std::vector<std::string>{"bln"});
}

#ifndef _WIN32
TEST(ListWriterBeside, FullDiskLeavesTheListAndNoNewFile) {
    ScratchFolder folder;
    const std::string path = folder.Put("bln", "old\r\n");
    {
        const platform_test::FileSizeLimit full(100);
        ListWriter writer(path, ListWriter::Emptying::Beside);
        writer.Empty();
        for (int k = 0; k < 100; ++k) writer.WriteLine("a line of the new list");
        EXPECT_THROW(writer.Close(), platform::FileError);
    }
    EXPECT_EQ(FileBytes(path), "old\r\n");
    EXPECT_EQ(EntryNames(folder), std::vector<std::string>{"bln"});
}

TEST(ListWriterBeside, KeepsPermissionsAndTheLinkThatLeadsToTheList) {
    ScratchFolder folder;
    const std::string target = folder.Put("kept", "old\r\n");
    ASSERT_EQ(::chmod(target.c_str(), 0604), 0);
    std::filesystem::create_symlink("kept", folder / "bln");
    ListWriter writer(folder / "bln", ListWriter::Emptying::Beside);
    writer.Empty();
    writer.WriteLine("new");
    writer.Close();
    writer.Place();
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "bln"));
    EXPECT_EQ(FileBytes(target), "new\r\n");
    struct stat status {};
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0604u);
}
#endif

}  // namespace
