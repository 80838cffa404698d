// The list reader and writer on any bytes: the lines read are those of the line rules
// (reference_text.h), whatever the buffer boundaries; writing them back gives each line and
// CR LF, and reading that again gives the same lines. A pipe in place of a list is refused.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_folder.h"
#include "fuzz/reference_text.h"
#include "platform/list_io.h"

namespace {

using fuzz::Printable;

const fuzz::FuzzFolder& Folder() {
    static const fuzz::FuzzFolder folder;
    return folder;
}

std::vector<std::string> ReadAll(platform::ListReader& reader) {
    std::vector<std::string> lines;
    std::string line = "left over from before";
    while (reader.ReadLine(line)) lines.push_back(line);
    FUZZ_CHECK(line.empty(), "the line after the end is not empty");
    FUZZ_CHECK(!reader.ReadLine(line), "a line after the end of the list");
    return lines;
}

void CheckSameLines(const std::vector<std::string>& got, const std::vector<std::string>& expected,
                    const std::string& what) {
    FUZZ_CHECK(got.size() == expected.size(), what + ": " + std::to_string(got.size()) +
                                                  " lines, expected " + std::to_string(expected.size()));
    for (std::size_t i = 0; i < got.size(); ++i) {
        FUZZ_CHECK(got[i] == expected[i], what + ": line " + std::to_string(i + 1) + " [" +
                                              Printable(got[i]) + "], expected [" +
                                              Printable(expected[i]) + "]");
    }
}

// A pipe in place of a list is refused at once, before anything is read from it and without
// waiting for a writer, and leaves no descriptor open.
void CheckPipeRefused() {
    int ends[2];
    FUZZ_CHECK(::pipe(ends) == 0, "pipe");
    bool refused = false;
    try {
        platform::ListReader reader("/proc/self/fd/" + std::to_string(ends[0]));
    } catch (const platform::FileError& error) {
        refused = error.operation() == platform::FileOperation::Open;
    }
    ::close(ends[0]);
    ::close(ends[1]);
    FUZZ_CHECK(refused, "a pipe was opened as a list");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FloatingPointUnitWatch watch;
    if (size < 4) return 0;
    // Options: a lead-in that moves the bytes across the 64 KiB buffer boundary, how often
    // the bytes repeat, and whether a pipe is offered first.
    const std::size_t leadIn = static_cast<std::size_t>(data[0] | (data[1] << 8)) +
                               ((data[2] & 0x80) ? platform::kListBufferBytes - 256 : 0);
    const int repeats = 1 + (data[2] & 0x07);
    const bool shortLines = (data[2] & 0x08) != 0;
    const bool pipe = (data[3] & 0x01) != 0;
    const std::string_view body(reinterpret_cast<const char*>(data + 4), size - 4);

    std::string content;
    if (shortLines) {
        while (content.size() < leadIn) content += "L 3655000.123 1245000.5 5025000.25\r\n";
        content.resize(leadIn);
    } else {
        content.assign(leadIn, 'a');
    }
    for (int r = 0; r < repeats; ++r) content += body;
    const std::vector<std::string> expected = fuzz::ReferenceListLines(content);

    const fuzz::FuzzFolder& folder = Folder();
    folder.Clear();
    const int descriptors = fuzz::OpenDescriptorCount();

    if (pipe) CheckPipeRefused();
    std::vector<std::string> lines;
    {
        folder.Put("bl", content);
        platform::ListReader reader(folder / "bl");
        lines = ReadAll(reader);
        reader.Close();
        CheckSameLines(lines, expected, "from a file");
        std::string line;
        bool refused = false;
        try {
            reader.ReadLine(line);
        } catch (const platform::FileError& error) {
            refused = error.operation() == platform::FileOperation::Read;
        }
        FUZZ_CHECK(refused, "reading after Close() did not fail");
    }

    std::string written;
    {
        platform::ListWriter writer(folder / "bln");
        for (const std::string& line : lines) {
            writer.WriteLine(line);
            written += line;
            written += "\r\n";
        }
        writer.Close();
        writer.Close();  // a second Close does nothing
    }
    const std::optional<std::string> back = folder.Read("bln");
    FUZZ_CHECK(back && *back == written, "the written list differs from its lines and CR LF");
    {
        platform::ListReader reader(folder / "bln");
        CheckSameLines(ReadAll(reader), lines, "read back");
    }
    FUZZ_CHECK(fuzz::OpenDescriptorCount() == descriptors, "a descriptor was left open");
    return 0;
}
