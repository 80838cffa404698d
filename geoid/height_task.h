#pragma once
// The height tasks as a table: for each its input and result list, what it computes, whether
// its records carry a height, and the texts of its lines. Adding a task: an enumerator and a
// row (and its place in the window's and the batch tool's choices).
#include <array>
#include <cstddef>
#include <string_view>

namespace geoid {

enum class HeightTask : int {
    Anomaly = 1,              // "bl"    -> "bln":     N
    EllipsoidalToNormal = 2,  // "blh_e" -> "blh_n.1": Hn = He - N, in the datum of the run
    NormalToEllipsoidal = 3,  // "blh_n" -> "blh_e.1": He = Hn + N
};

inline constexpr std::size_t kHeightTaskCount = 3;

inline constexpr std::array<HeightTask, kHeightTaskCount> kHeightTasks = {
    HeightTask::Anomaly, HeightTask::EllipsoidalToNormal, HeightTask::NormalToEllipsoidal};

inline constexpr int TaskIndex(HeightTask task) noexcept { return static_cast<int>(task) - 1; }

// What a task's result line holds after the position.
enum class HeightComputed {
    Anomaly,                // N (7 characters, 3 decimals)
    NormalFromEllipsoidal,  // Hn = He - N (8 characters, 3 decimals), then the datum's label
    EllipsoidalFromNormal,  // He = Hn + N (8 characters, 3 decimals)
};

struct HeightTaskRow {
    HeightTask task;
    std::string_view input;   // list read
    std::string_view result;  // list written
    HeightComputed computed;
    bool readsHeight;         // field 8 holds H in metres
    bool namesDatum;          // the line names the datum of the normal height
    int valueWidth;           // characters of the value written
    std::string_view badRecordPrefix;  // Windows-1250; the input line follows it
    std::string_view outsideSuffix;    // follows the name of a point outside the model
};

inline constexpr std::array<HeightTaskRow, kHeightTaskCount> kHeightTaskRows = {{
    {HeightTask::Anomaly, "bl", "bln", HeightComputed::Anomaly, false, false, 7,
     "*** B\xB3\xEA" "dny rekord: ", " *** punkt poza obszarem dopuszczalnym (1)"},
    {HeightTask::EllipsoidalToNormal, "blh_e", "blh_n.1", HeightComputed::NormalFromEllipsoidal,
     true, true, 8, "*** B\xB3" "edny rekord: ", " *** punkt poza obszarem dopuszczalnym (2)"},
    {HeightTask::NormalToEllipsoidal, "blh_n", "blh_e.1", HeightComputed::EllipsoidalFromNormal,
     true, false, 8, "*** B\xB3" "edny rekord: ", " *** punkt poza obszarem dopuszczalnym (3)"},
}};

inline constexpr const HeightTaskRow& RowOf(HeightTask task) noexcept {
    return kHeightTaskRows[static_cast<std::size_t>(TaskIndex(task))];
}

struct HeightTaskLists {
    std::string_view input;
    std::string_view result;
};

inline constexpr HeightTaskLists ListsOf(HeightTask task) noexcept {
    return {RowOf(task).input, RowOf(task).result};
}

// Which tasks a run carries out, task 1 first.
using TaskTicks = std::array<bool, kHeightTaskCount>;

}  // namespace geoid
