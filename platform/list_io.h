#pragma once
// Streaming list files: bytes in, bytes out, no text-mode translation. Failures are
// reported as ListIoError naming the file and the system's reason, never swallowed.
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class ListOperation { Open, Read, Create, Write, Close };

class ListIoError : public std::runtime_error {
public:
    ListIoError(ListOperation operation, std::string path, std::string reason);
    ListOperation operation() const noexcept { return operation_; }
    const std::string& path() const noexcept { return path_; }
    const std::string& reason() const noexcept { return reason_; }  // the system's text
private:
    ListOperation operation_;
    std::string path_;
    std::string reason_;
};

// Reads a list line by line. A line ends at LF or CR LF (dropped); a CR not followed by
// LF is dropped from the line; a byte 0x1A ends the list; every other byte passes
// unchanged; a last line without a line end counts.
class ListReader {
public:
    explicit ListReader(const std::string& path);  // throws ListIoError(Open)
    ~ListReader();
    ListReader(const ListReader&) = delete;
    ListReader& operator=(const ListReader&) = delete;

    // Next line into `line` (replacing its content). False at the end of the list.
    // Throws ListIoError(Read).
    bool ReadLine(std::string& line);
    const std::string& path() const noexcept { return path_; }
    void Close() noexcept;

private:
    bool Fill();
    std::string path_;
    int fd_ = -1;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;   // end of file or 0x1A seen
};

// Writes a list; every line is ended with CR LF. Creating empties an existing file.
class ListWriter {
public:
    explicit ListWriter(const std::string& path);  // throws ListIoError(Create)
    ~ListWriter();                                  // closes; errors then are lost: call Close()
    ListWriter(const ListWriter&) = delete;
    ListWriter& operator=(const ListWriter&) = delete;

    // Appends `line` and CR LF. Throws ListIoError(Write).
    void WriteLine(std::string_view line);
    // Flushes and closes; throws ListIoError(Write or Close). Safe to call twice.
    void Close();
    const std::string& path() const noexcept { return path_; }

private:
    void Flush();
    std::string path_;
    int fd_ = -1;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
};

}  // namespace platform
