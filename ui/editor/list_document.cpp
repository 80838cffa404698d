#include "ui/editor/list_document.h"

#include "platform/windows1250.h"

#include <algorithm>

namespace ui {
namespace {

std::string_view EndBytes(LineEnd end) {
    switch (end) {
        case LineEnd::Lf: return "\n";
        case LineEnd::Cr: return "\r";
        case LineEnd::CrLf: break;
    }
    return "\r\n";
}

// The control's text cut at its CR LF breaks.
std::vector<std::string_view> TextLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (;;) {
        const std::size_t end = text.find("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return lines;
        text.remove_prefix(end + 2);
    }
}

}  // namespace

std::string ListDocument::Load(std::string_view bytes) {
    lines_.clear();
    ends_.clear();
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 8);
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char b = bytes[i];
        if (b != '\r' && b != '\n') continue;
        lines_.push_back(platform::Windows1250ToUtf8(bytes.substr(lineStart, i - lineStart)));
        text += lines_.back();
        text += "\r\n";
        if (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            ends_.push_back(LineEnd::CrLf);
            ++i;
        } else {
            ends_.push_back(b == '\r' ? LineEnd::Cr : LineEnd::Lf);
        }
        lineStart = i + 1;
    }
    lines_.push_back(platform::Windows1250ToUtf8(bytes.substr(lineStart)));
    text += lines_.back();
    newLineEnd_ = ends_.empty() ? LineEnd::CrLf : ends_.front();
    return text;
}

void ListDocument::Clear() {
    lines_.clear();
    ends_.clear();
    newLineEnd_ = LineEnd::CrLf;
}

std::string ListDocument::Save(std::string_view text) const {
    const std::vector<std::string_view> lines = TextLines(text);
    const std::size_t n = lines_.size();
    const std::size_t m = lines.size();
    // Lines the same from the start, then from the end, of the file's and the text's.
    std::size_t prefix = 0;
    while (prefix < std::min(n, m) && lines[prefix] == lines_[prefix]) ++prefix;
    std::size_t suffix = 0;
    while (suffix < std::min(n, m) - prefix && lines[m - 1 - suffix] == lines_[n - 1 - suffix]) {
        ++suffix;
    }
    // The file's line whose end follows the text's line `i`.
    auto fileLineOf = [&](std::size_t i) -> std::size_t {
        if (i < prefix) return i;
        if (i >= m - suffix) return i + n - m;
        return i;  // the changed lines take the ends of the file's changed lines, in order
    };
    const std::size_t fileChangedEnd = n - suffix;

    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < m; ++i) {
        bytes += platform::Utf8ToWindows1250(lines[i]);
        if (i + 1 == m) break;
        const std::size_t j = fileLineOf(i);
        const bool changed = i >= prefix && i < m - suffix;
        const bool hasEnd = j < ends_.size() && (!changed || j < fileChangedEnd);
        bytes += EndBytes(hasEnd ? ends_[j] : newLineEnd_);
    }
    return bytes;
}

std::string ToWindows1250Repertoire(std::string_view text) {
    return platform::Windows1250ToUtf8(platform::Utf8ToWindows1250(text));
}

}  // namespace ui
