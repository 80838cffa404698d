// Line rules of ListReader, on small fixture files and on lines that cross the buffer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/list_io.h"
#include "test_kit/scratch_folder.h"

namespace {

using platform::kListBufferBytes;
using platform::ListReader;
using test_kit::ScratchFolder;
using Lines = std::vector<std::string>;

struct LineCase {
    const char* name;
    std::string bytes;
    Lines lines;
};

std::string Bytes(const char* text, std::size_t size) { return std::string(text, size); }

Lines ReadAll(const std::string& path) {
    ListReader reader(path);
    Lines lines;
    std::string line = "stale content from the caller";  // must be replaced, not appended to
    while (reader.ReadLine(line)) lines.push_back(line);
    EXPECT_FALSE(reader.ReadLine(line)) << "the end of the list must stay the end";
    return lines;
}

void ExpectLines(const std::vector<LineCase>& cases) {
    ScratchFolder folder;
    for (const LineCase& c : cases) {
        const std::string path = folder.Put("bl", c.bytes);
        EXPECT_EQ(ReadAll(path), c.lines) << c.name;
    }
}

TEST(ListReaderLines, FollowTheLineRules) {
    ExpectLines({
        {"CR LF", "a b\r\nc\r\n", {"a b", "c"}},
        {"LF", "a b\nc\n", {"a b", "c"}},
        {"mixed line ends", "a\nb\r\nc\n", {"a", "b", "c"}},
        {"empty lines", "\r\n\n\r\n", {"", "", ""}},
        {"lone CR inside a line", "a\rb\r\nc\r\n", {"ab", "c"}},
        {"CR CR LF", "a\r\r\nb\r\n", {"a", "b"}},
        {"lone CR at the end", "a\r", {"a"}},
        {"only a lone CR after the last line", "a\n\r", {"a", ""}},
        {"0x1A in the middle of a line", "a\r\nb\x1A" "c\r\nd\r\n", {"a", "b"}},
        {"0x1A at the start of a line", "a\r\n\x1A" "b\r\n", {"a"}},
        {"0x1A at the end", "a\r\nb\r\n\x1A", {"a", "b"}},
        {"0x1A alone", "\x1A", {}},
        {"no final line end", "a\r\nb", {"a", "b"}},
        {"empty file", "", {}},
        {"NUL bytes pass", Bytes("a\0b\r\n\0\r\n", 8), {Bytes("a\0b", 3), Bytes("\0", 1)}},
        {"Windows-1250 bytes pass", "\xA3\xF3" "d\xBC \xB9\xEA\r\n", {"\xA3\xF3" "d\xBC \xB9\xEA"}},
        {"other control bytes pass", "\t\x1B\x7F\r\n", {"\t\x1B\x7F"}},
    });
}

// The reader fills its buffer kListBufferBytes at a time from a regular file, so these
// place line ends and markers just before, on and after the first buffer's last byte.
TEST(ListReaderLines, CrossBufferBoundaries) {
    const std::size_t n = kListBufferBytes;
    const std::string x(n, 'x');
    ExpectLines({
        {"CR LF as the buffer's last bytes", x.substr(2) + "\r\nb\r\n", {x.substr(2), "b"}},
        {"CR last in one buffer, LF first in the next", x.substr(1) + "\r\nb\r\n",
         {x.substr(1), "b"}},
        {"CR LF first in the next buffer", x + "\r\nb\r\n", {x, "b"}},
        {"lone CR on the boundary", x.substr(1) + "\rb\r\n", {x.substr(1) + "b"}},
        {"line three buffers long", x + x + x + "yz\r\nb", {x + x + x + "yz", "b"}},
        {"0x1A first in the next buffer", x + "\x1A" "b\r\n", {x}},
        {"0x1A after a full buffer of lines", x.substr(2) + "\r\n\x1A" "b", {x.substr(2)}},
        {"file exactly one buffer, no line end", x, {x}},
    });
}

// A line longer than the buffer is measured ahead in the file and then read again: the
// measuring must stop where the line does (LF, 0x1A, the end of the file) and must not
// lose or repeat a byte of what follows.
TEST(ListReaderLines, LongLinesMeasuredAhead) {
    const std::size_t n = kListBufferBytes;
    const std::string x(n, 'x');
    std::string crs;  // a lone CR every 1000 bytes, over three buffers
    std::string withoutCrs;
    for (std::size_t i = 0; i < 3 * n; ++i) {
        if (i % 1000 == 0) crs += '\r';
        crs += static_cast<char>('a' + i % 26);
        withoutCrs += static_cast<char>('a' + i % 26);
    }
    ExpectLines({
        {"long line, then lines", x + x + "y\r\nb\r\nc", {x + x + "y", "b", "c"}},
        {"long line at the end of the file", "a\r\n" + x + x + x, {"a", x + x + x}},
        {"long line ending in a lone CR", x + x + "\r", {x + x}},
        {"0x1A far into a long line", x + x + "yz\x1A" "rest\r\nb\r\n", {x + x + "yz"}},
        {"LF on the measured buffer's first byte", x + x + "\nb", {x + x, "b"}},
        {"lone CRs inside a long line", crs + "\r\nb\r\n", {withoutCrs, "b"}},
        {"two long lines", x + x + "1\r\n" + x + "2\r\n", {x + x + "1", x + "2"}},
    });
}

TEST(ListReaderLines, AppendLineKeepsWhatTheTextHeld) {
    ScratchFolder folder;
    const std::string x(3 * kListBufferBytes, 'x');
    ListReader reader(folder.Put("bl", "a\r\n" + x + "\r\nc"));
    std::string text = "held ";
    ASSERT_TRUE(reader.AppendLine(text));
    EXPECT_EQ(text, "held a");
    ASSERT_TRUE(reader.AppendLine(text));
    EXPECT_EQ(text, "held a" + x);
    ASSERT_TRUE(reader.AppendLine(text));
    EXPECT_EQ(text, "held a" + x + "c");
    EXPECT_FALSE(reader.AppendLine(text));
    EXPECT_EQ(text, "held a" + x + "c");
}

TEST(ListReaderLines, ManyShortLinesAcrossBuffers) {
    // About four buffers of numbered lines: every line must come back once, in order.
    std::string bytes;
    Lines expected;
    for (int i = 0; i < 30000; ++i) {
        expected.push_back("point " + std::to_string(i));
        bytes += expected.back() + (i % 3 == 0 ? "\n" : "\r\n");
    }
    ExpectLines({{"numbered lines", bytes, expected}});
}

TEST(ListReaderClose, ReadingAfterCloseFailsInsteadOfEndingTheList) {
    ScratchFolder folder;
    ListReader reader(folder.Put("bl", "a\r\nb\r\n"));
    std::string line;
    ASSERT_TRUE(reader.ReadLine(line));
    reader.Close();
    reader.Close();  // harmless twice
    EXPECT_THROW(reader.ReadLine(line), platform::FileError);
}

}  // namespace
