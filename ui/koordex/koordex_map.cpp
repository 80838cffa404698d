#include "ui/koordex/koordex_map.h"

#include "etrf/frame_lists.h"
#include "etrf/list_kinds.h"
#include "etrf/run_types.h"
#include "etrf/xyz_record.h"
#include "geodesy/arithmetic_error.h"
#include "geodesy/grs80.h"
#include "platform/file_system.h"
#include "platform/windows1250.h"
#include "ui/map/list_reading.h"
#include "ui/work_folder.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace ui::koordex {
namespace {

constexpr long double kArcSecondsPerDegree = 3600.0L;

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

int InputListIndex(geodesy::ReferenceFrame frame, etrf::ListKind form) {
    return static_cast<int>(etrf::ListPresence::kFrameCount * etrf::KindIndex(form) +
                            etrf::ListPresence::FramePlace(frame));
}

map::MapContent ReadKoordexMap(const std::string& workFolder, geodesy::ReferenceFrame inputFrame,
                               const map::RunOutcomes& runs, etrf::ListKind form) {
    map::MapContent content;
    content.puw1992Range = true;
    content.pl2000Zones = HoldsPl2000List(workFolder);
    if (inputFrame == geodesy::ReferenceFrame::None) return content;

    map::MapList list;
    list.name = etrf::ListName(form, inputFrame);
    list.path = WorkFolderListPath(workFolder, list.name);
    list.shape = map::MarkShape::Circle;
    // Plane lists carry no height.
    list.valueLabel = form == etrf::ListKind::Xyz || form == etrf::ListKind::Blh ? "H" : "";
    content.lists.push_back(list);

    geodesy::LineFields fields;
    const etrf::RecordReader read = etrf::RowOf(form).read;
    const std::uint64_t fingerprint =
        map::ReadListLines(list.path, content, [&](int lineNumber, const std::string& line) {
            const etrf::XyzRecord record = read(line, fields);
            if (record.kind == etrf::XyzRecord::Kind::NoRecord) return;
            geodesy::Geodetic blh{};
            bool placed = record.kind == etrf::XyzRecord::Kind::Point;
            map::MapPoint point;
            try {
                placed = placed && geodesy::CartesianToGeodeticNewton(record.xyz.X, record.xyz.Y,
                                                                      record.xyz.Z, blh) ==
                                       geodesy::NewtonStatus::Computed;
                if (placed) {
                    point.latitudeDegrees = blh.B / kArcSecondsPerDegree;
                    point.longitudeDegrees = blh.L / kArcSecondsPerDegree;
                    // East longitudes only: 350 deg E is 10 deg W on this map.
                    if (point.longitudeDegrees > 180.0L) point.longitudeDegrees -= 360.0L;
                    placed = std::abs(point.latitudeDegrees) < 89.0L;
                    if (placed) {
                        point.plane =
                            map::ProjectDegrees(point.latitudeDegrees, point.longitudeDegrees);
                    }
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
            point.name = platform::Windows1250ToUtf8(record.name);
            point.hasValue = !record.heightMissing;
            point.valueMetres = blh.H;
            content.points.push_back(std::move(point));
        });
    map::ApplyRunOutcomes(content, 0, runs.Of(InputListIndex(inputFrame, form)), fingerprint,
                          [](map::MapPoint&, const map::RecordOutcomeAt&) {});
    return content;
}

}  // namespace ui::koordex
