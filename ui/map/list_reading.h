#pragma once
// The lines of a list read for the map, in blocks as the runs read them, and the list's
// fingerprint (platform/run_events.h) to tell whether a run's outcomes still belong to it.
#include "geodesy/arithmetic_error.h"
#include "platform/file_system.h"
#include "platform/list_io.h"
#include "platform/run_events.h"
#include "ui/map/map_content.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ui::map {

// Lines handed to the reading together, with one test of the fault flags for them all.
inline constexpr std::size_t kMapBlockLines = 4096;

// A list that is missing or cannot be read adds nothing (and its fingerprint is 0): the map
// shows what it can read. The lines go to `eachLine(lineNumber, line)` in blocks, each block
// computed with one test of the fault flags (a test per routine would cost more than the
// reading under some C runtimes); a block that raised one puts `content` back and is read
// again with every routine testing. `rewind`, when given, is called with true before each
// block and with false when the block is read again, for the caller's own count.
template <class EachLine>
std::uint64_t ReadListLines(const std::string& path, MapContent& content, EachLine&& eachLine,
                            const std::function<void(bool)>& rewind = {}) {
    if (!platform::FileExists(path)) return 0;
    platform::ListFingerprint fingerprint;
    try {
        platform::ListReader reader(path);
        std::vector<std::string> lines(kMapBlockLines);
        int lineNumber = 0;
        bool more = true;
        while (more) {
            std::size_t count = 0;
            while (count < kMapBlockLines && (more = reader.ReadLine(lines[count]))) {
                fingerprint.AddLine(lines[count]);
                ++count;
            }
            const int first = lineNumber + 1;
            lineNumber += static_cast<int>(count);
            const std::size_t points = content.points.size();
            const std::size_t unplaced = content.unplacedBadRecords;
            if (rewind) rewind(true);
            geodesy::ComputeWithOneFaultTest(
                [&] {
                    for (std::size_t i = 0; i < count; ++i) {
                        eachLine(first + static_cast<int>(i), lines[i]);
                    }
                },
                [&] {
                    content.points.resize(points);
                    content.unplacedBadRecords = unplaced;
                    if (rewind) rewind(false);
                });
        }
    } catch (const platform::FileError&) {
        return 0;
    }
    return fingerprint.value();
}

}  // namespace ui::map
