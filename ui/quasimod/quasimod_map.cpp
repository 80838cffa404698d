#include "ui/quasimod/quasimod_map.h"

#include "geodesy/arithmetic_error.h"
#include "geoid/height_record.h"
#include "geoid/height_task.h"
#include "platform/windows1250.h"
#include "ui/map/list_reading.h"
#include "ui/work_folder.h"

#include <cmath>

namespace ui::quasimod {
namespace {

constexpr long double kArcSecondsPerDegree = 3600.0L;

void ReadHeightList(map::MapContent& content, const std::string& workFolder,
                    geoid::HeightTask task, const map::RunOutcomes& runs) {
    const int listIndex = static_cast<int>(content.lists.size());
    map::MapList list;
    list.name = std::string(geoid::ListsOf(task).input);
    list.path = WorkFolderListPath(workFolder, list.name);
    list.shape = map::kListShapes[geoid::TaskIndex(task)];
    const bool anomaly = geoid::RowOf(task).computed == geoid::HeightComputed::Anomaly;
    list.valueLabel = anomaly ? "N" : "H";
    content.lists.push_back(list);

    geoid::HeightRecordReader reader(task);
    const std::uint64_t fingerprint =
        map::ReadListLines(list.path, content, [&](int lineNumber, const std::string& line) {
            const geoid::ParsedRecord record = reader.Read(line);
            if (record.kind == geoid::ParsedRecord::Kind::Skipped) return;
            if (!record.hasPosition) {
                ++content.unplacedBadRecords;
                return;
            }
            map::MapPoint point;
            point.list = listIndex;
            point.lineNumber = lineNumber;
            point.name = platform::Windows1250ToUtf8(record.name);
            if (record.kind != geoid::ParsedRecord::Kind::Bad && !anomaly) {
                point.hasValue = true;  // the height as read
                point.valueMetres = record.height;
            }
            point.latitudeDegrees = record.B / kArcSecondsPerDegree;
            point.longitudeDegrees = record.L / kArcSecondsPerDegree;
            // A position the sphere cannot take (far beyond any real list) is not drawn.
            if (std::abs(point.latitudeDegrees) >= 89.0L) {
                ++content.unplacedBadRecords;
                return;
            }
            try {
                point.plane = map::ProjectDegrees(point.latitudeDegrees, point.longitudeDegrees);
            } catch (const geodesy::ArithmeticError&) {
                ++content.unplacedBadRecords;
                return;
            }
            content.points.push_back(std::move(point));
        });
    map::ApplyRunOutcomes(content, listIndex, runs.Of(geoid::TaskIndex(task)), fingerprint,
                          [anomaly](map::MapPoint& point, const map::RecordOutcomeAt& record) {
                              // N as the run computed it; a height stays as read.
                              if (anomaly && record.outcome == map::PointOutcome::Computed) {
                                  point.hasValue = record.hasValue;
                                  point.valueMetres = record.valueMetres;
                              }
                          });
}

}  // namespace

map::MapContent ReadQuasimodMap(const std::string& workFolder, const map::RunOutcomes& runs) {
    map::MapContent content;
    content.modelArea = true;
    for (geoid::HeightTask task : geoid::kHeightTasks) ReadHeightList(content, workFolder, task, runs);
    return content;
}

}  // namespace ui::quasimod
