#pragma once
// What the map shows besides the land: the lists' points with what a run made of each, and
// the program's own lines (the model's area; the PUW 1992 range and the PL-2000 zones).
#include "ui/map/canvas.h"
#include "ui/map/map_projection.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ui::map {

// What the latest run made of a point's line; NotRun before any run of its list.
enum class PointOutcome : std::uint8_t { NotRun, Computed, BadRecord, Outside };

struct MapList {
    std::string name;  // as the program names it ("blh_e", "XYZ_1989")
    std::string path;  // full path of the file read, for the editor
    MarkShape shape = MarkShape::Circle;
    std::string_view valueLabel;  // "H" or "N" (metres), empty when the list holds none
    bool changedSinceRun = false;  // the latest run read other lines: no outcomes shown
};

struct MapPoint {
    int list = 0;        // index into MapContent::lists
    int lineNumber = 0;  // 1 for the list's first line
    std::string name;    // UTF-8
    long double latitudeDegrees = 0;
    long double longitudeDegrees = 0;
    bool hasValue = false;
    long double valueMetres = 0;  // H or N, as read or computed
    PointOutcome outcome = PointOutcome::NotRun;
    PlanePoint plane;  // the projected position, metres
};

struct MapContent {
    std::vector<MapList> lists;
    std::vector<MapPoint> points;
    // Records of the lists that name no position (their fields did not convert): they
    // cannot be drawn, the legend counts them.
    std::size_t unplacedBadRecords = 0;
    bool modelArea = false;  // 48-56 N, 13-25 E
    bool puw1992Range = false;
    bool pl2000Zones = false;  // boundaries at 16 30', 19 30', 22 30' E
};

// The colour of a point by its outcome, and the words the legend gives it.
Rgb OutcomeColour(PointOutcome outcome);
const char* OutcomeText(PointOutcome outcome);

// What the status bar says of the content itself: the lists changed since the run that
// computed them ("obliczenia starsze niż lista bl: punkty bez wyników"), or nothing.
std::string ContentStatusText(const MapContent& content);

// The mark a list's points get, by its place in the program's lists.
inline constexpr MarkShape kListShapes[] = {MarkShape::Circle, MarkShape::Square,
                                            MarkShape::Triangle, MarkShape::Diamond};

}  // namespace ui::map
