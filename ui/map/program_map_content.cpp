#include "ui/map/program_map_content.h"

#include "etrf/frame_lists.h"
#include "etrf/record_processor.h"
#include "geodesy/arithmetic_error.h"
#include "geodesy/comma_reading.h"
#include "geodesy/field_conversion.h"
#include "geodesy/grs80.h"
#include "geodesy/list_fields.h"
#include "geoid/height_record.h"
#include "geoid/height_task.h"
#include "geoid/model_grid.h"
#include "platform/file_system.h"
#include "platform/list_io.h"
#include "platform/windows1250.h"
#include "ui/work_folder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <system_error>

namespace ui::map {
namespace {

constexpr long double kArcSecondsPerDegree = 3600.0L;
// The field of an anomaly run's result line that holds the anomaly N (metres), counted from 1.
constexpr int kAnomalyField = 8;

void Place(MapPoint& point) {
    point.plane = ProjectDegrees(point.latitudeDegrees, point.longitudeDegrees);
}

// Lines handed to the reading together, with one test of the fault flags for them all.
constexpr std::size_t kBlockLines = 4096;

// A list that is missing or cannot be read adds nothing: the map shows what it can read.
// The lines go to `eachLine` in blocks, as the runs do it, each block computed with one
// test of the fault flags (a test per routine would cost more than the reading under some C
// runtimes); a block that raised one puts `content` back and is read again with every
// routine testing.
// `rewind`, when given, is called with true before each block and with false when the block
// is read again, for the caller's own count of what it has read.
template <class EachLine>
void ReadLines(const std::string& path, MapContent& content, EachLine&& eachLine,
               const std::function<void(bool)>& rewind = {}) {
    if (!platform::FileExists(path)) return;
    try {
        platform::ListReader reader(path);
        std::vector<std::string> lines(kBlockLines);
        int lineNumber = 0;
        bool more = true;
        while (more) {
            std::size_t count = 0;
            while (count < kBlockLines && (more = reader.ReadLine(lines[count]))) ++count;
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
    }
}

// The lines of a list, whole; none when it is missing or cannot be read.
std::vector<std::string> AllLines(const std::string& path) {
    std::vector<std::string> lines;
    if (!platform::FileExists(path)) return lines;
    try {
        platform::ListReader reader(path);
        std::string line;
        while (reader.ReadLine(line)) lines.push_back(line);
    } catch (const platform::FileError&) {
        lines.clear();
    }
    return lines;
}

void ReadHeightList(MapContent& content, const std::string& workFolder, geoid::HeightTask task,
                    bool ran, geodesy::ReferenceFrame frame) {
    const int listIndex = static_cast<int>(content.lists.size());
    MapList list;
    list.name = std::string(geoid::ListsOf(task).input);
    list.path = WorkFolderListPath(workFolder, list.name);
    list.shape = kListShapes[geoid::TaskIndex(task)];
    list.valueLabel = task == geoid::HeightTask::Anomaly ? "N" : "H";
    content.lists.push_back(list);

    const geoid::ModelGrid& grid = geoid::ProcessModelGrid();
    geoid::HeightRecordProcessor records(task, frame, grid);
    geoid::HeightRecordProcessor positions(geoid::HeightTask::Anomaly,
                                           geodesy::ReferenceFrame::Etrf2000, grid);
    // What the run made of each record, as it wrote it: its result list has one line for each
    // record that is not skipped, in order; a computed point's line holds the value in field 8
    // (N in task 1).
    const std::vector<std::string> results =
        ran ? AllLines(WorkFolderListPath(workFolder, geoid::ListsOf(task).result))
            : std::vector<std::string>();
    const std::string_view badPrefix = geoid::BadRecordPrefix(task);
    const std::string_view outsideSuffix = geoid::OutsideSuffix(task);
    std::size_t recordIndex = 0;
    std::size_t blockStart = 0;
    geodesy::LineFields resultFields;
    const auto rewind = [&](bool starting) {
        if (starting) blockStart = recordIndex;
        else recordIndex = blockStart;
    };
    ReadLines(
        list.path, content,
        [&](int lineNumber, const std::string& line) {
            const geoid::ParsedRecord record = records.Parse(line);
            if (record.kind == geoid::ParsedRecord::Kind::Skipped) return;
            const std::size_t resultLine = recordIndex++;
            MapPoint point;
            point.list = listIndex;
            point.lineNumber = lineNumber;
            point.name = platform::Windows1250ToUtf8(record.name);
            long double B = record.B, L = record.L;
            if (record.kind == geoid::ParsedRecord::Kind::Bad ||
                record.kind == geoid::ParsedRecord::Kind::UnclearComma) {
                // Its height did not convert, or its B, L did not: only the first have a place.
                const geoid::ParsedRecord place = positions.Parse(line);
                if (place.kind != geoid::ParsedRecord::Kind::Inside &&
                    place.kind != geoid::ParsedRecord::Kind::Outside) {
                    ++content.unplacedBadRecords;
                    return;
                }
                point.name = platform::Windows1250ToUtf8(place.name);
                B = place.B;
                L = place.L;
            } else if (task != geoid::HeightTask::Anomaly) {
                point.hasValue = true;
                point.valueMetres = record.height;
            }
            const std::string_view result =
                resultLine < results.size() ? std::string_view(results[resultLine]) : "";
            point.latitudeDegrees = B / kArcSecondsPerDegree;
            point.longitudeDegrees = L / kArcSecondsPerDegree;
            if (ran && !result.empty()) {
                const bool outside =
                    result.size() >= outsideSuffix.size() &&
                    result.substr(result.size() - outsideSuffix.size()) == outsideSuffix;
                point.outcome = result.substr(0, badPrefix.size()) == badPrefix
                                    ? PointOutcome::BadRecord
                                : outside ? PointOutcome::Outside
                                          : PointOutcome::Computed;
                if (point.outcome == PointOutcome::Computed && task == geoid::HeightTask::Anomaly) {
                    point.hasValue =
                        geodesy::SplitListLine(result, resultFields) >= kAnomalyField &&
                        geodesy::TryFieldToReal(resultFields.Field(kAnomalyField),
                                                point.valueMetres);
                }
            } else if (ran) {
                // No result line for it (the list changed since the run): what the run's reading
                // makes of the record.
                point.outcome =
                    record.kind == geoid::ParsedRecord::Kind::Inside    ? PointOutcome::Computed
                    : record.kind == geoid::ParsedRecord::Kind::Outside ? PointOutcome::Outside
                                                                        : PointOutcome::BadRecord;
            }
            // A position the sphere cannot take (far beyond any real list) is not drawn.
            if (std::abs(point.latitudeDegrees) >= 89.0L) {
                ++content.unplacedBadRecords;
                return;
            }
            try {
                Place(point);
            } catch (const geodesy::ArithmeticError&) {
                ++content.unplacedBadRecords;
                return;
            }
            content.points.push_back(std::move(point));
        },
        rewind);
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i]))) {
            return false;
        }
    }
    return true;
}

bool HoldsPl2000List(const std::string& workFolder) {
    std::error_code error;
    std::filesystem::directory_iterator it(platform::FileSystemPath(workFolder), error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::string name = platform::PathText(it->path().filename());
        if (StartsWithNoCase(name, "xy2000_") && it->is_regular_file(error)) return true;
    }
    return false;
}

}  // namespace

MapContent ReadQuasimodMap(const std::string& workFolder, const std::array<bool, 3>& tasksRun,
                           geodesy::ReferenceFrame frame) {
    MapContent content;
    content.modelArea = true;
    if (frame == geodesy::ReferenceFrame::None) frame = geodesy::ReferenceFrame::Etrf2000;
    for (geoid::HeightTask task : geoid::kHeightTasks) {
        ReadHeightList(content, workFolder, task, tasksRun[geoid::TaskIndex(task)], frame);
    }
    return content;
}

MapContent ReadKoordexMap(const std::string& workFolder, geodesy::ReferenceFrame inputFrame,
                          bool runDone) {
    MapContent content;
    content.puw1992Range = true;
    content.pl2000Zones = HoldsPl2000List(workFolder);
    if (inputFrame == geodesy::ReferenceFrame::None) return content;

    MapList list;
    list.name = std::string(etrf::ListsOfFrame(inputFrame).inputList);
    list.path = WorkFolderListPath(workFolder, list.name);
    list.shape = MarkShape::Circle;
    list.valueLabel = "H";
    content.lists.push_back(list);

    geodesy::LineFields fields;
    std::string decimalLine;
    ReadLines(list.path, content, [&](int lineNumber, const std::string& line) {
        // The run's reading: fewer than four fields make no line; X, Y, Z that do not convert
        // or lie too near the geocentre, or commas that cannot be read, make the defect line.
        const geodesy::CommaSplit split =
            geodesy::SplitListLineReadingCommas(line, decimalLine, fields);
        if (split.count < 4) return;
        geodesy::Cartesian read{};
        geodesy::Geodetic blh{};
        bool placed = split.use != geodesy::CommaUse::Unclear &&
                      geodesy::TryFieldToReal(fields.Field(2), read.X) &&
                      geodesy::TryFieldToReal(fields.Field(3), read.Y) &&
                      geodesy::TryFieldToReal(fields.Field(4), read.Z) &&
                      etrf::PlausibleGeocentricDistance(read.X, read.Y, read.Z);
        MapPoint point;
        try {
            placed = placed && geodesy::CartesianToGeodeticNewton(read.X, read.Y, read.Z, blh) ==
                                   geodesy::NewtonStatus::Computed;
            if (placed) {
                point.latitudeDegrees = blh.B / kArcSecondsPerDegree;
                point.longitudeDegrees = blh.L / kArcSecondsPerDegree;
                // East longitudes only: 350 deg E is 10 deg W on this map.
                if (point.longitudeDegrees > 180.0L) point.longitudeDegrees -= 360.0L;
                placed = std::abs(point.latitudeDegrees) < 89.0L;
                if (placed) Place(point);
            }
        } catch (const geodesy::ArithmeticError&) {
            placed = false;
        }
        if (!placed) {
            ++content.unplacedBadRecords;
            return;
        }
        point.list = 0;
        point.lineNumber = lineNumber;
        point.name = platform::Windows1250ToUtf8(
            geodesy::FieldInLine(fields.Field(1), line, decimalLine).substr(0, 16));
        point.hasValue = true;
        point.valueMetres = blh.H;
        point.outcome = runDone ? PointOutcome::Computed : PointOutcome::NotRun;
        content.points.push_back(std::move(point));
    });
    return content;
}

}  // namespace ui::map
