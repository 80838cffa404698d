#pragma once
// The five height tasks, their fixed lists and what each reads and writes: one row each.
#include <array>
#include <string_view>

namespace geoid {

enum class HeightTask : int {
    Anomaly = 1,              // "bl"      -> "bln":       N
    EllipsoidalToNormal = 2,  // "blh_e"   -> "blh_n.1":   Hn = He - N (the chosen datum)
    NormalToEllipsoidal = 3,  // "blh_n"   -> "blh_e.1":   He = Hn + N
    Kronstadt86ToEvrf2007 = 4,  // "blh_n86" -> "blh_n07.1": Hn07 = Hn86 + D
    Evrf2007ToKronstadt86 = 5,  // "blh_n07" -> "blh_n86.1": Hn86 = Hn07 - D
};

inline constexpr int kHeightTaskCount = 5;

inline constexpr std::array<HeightTask, kHeightTaskCount> kHeightTasks = {
    HeightTask::Anomaly, HeightTask::EllipsoidalToNormal, HeightTask::NormalToEllipsoidal,
    HeightTask::Kronstadt86ToEvrf2007, HeightTask::Evrf2007ToKronstadt86};

inline constexpr int TaskIndex(HeightTask task) noexcept { return static_cast<int>(task) - 1; }

struct HeightTaskLists {
    std::string_view input;
    std::string_view result;
};

// What a task reads from the model and how it turns it into its value. D is the model of
// height differences (Kronstadt'86 minus EVRF2007 of PL-geoid-2011), taken at B, L as read:
// no frame step.
enum class TaskModel { QuasiGeoid, HeightDifference };

struct HeightTaskRow {
    HeightTask task;
    HeightTaskLists lists;
    TaskModel model;
    bool readsHeight;            // a height field follows the position
    long double heightSign;      // the value: height + sign * model value (task 1: the value)
    int valueWidth;              // of the value written with 3 decimals
    std::string_view heightLabel;  // between the value and the frame; task 2: the datum's
    bool writesFrame;            // the frame label ends the line
};

inline constexpr HeightTaskRow kHeightTaskRows[kHeightTaskCount] = {
    {HeightTask::Anomaly, {"bl", "bln"}, TaskModel::QuasiGeoid, false, 1.0L, 7, {}, true},
    {HeightTask::EllipsoidalToNormal, {"blh_e", "blh_n.1"}, TaskModel::QuasiGeoid, true, -1.0L,
     8, {}, true},
    {HeightTask::NormalToEllipsoidal, {"blh_n", "blh_e.1"}, TaskModel::QuasiGeoid, true, 1.0L,
     8, {}, true},
    {HeightTask::Kronstadt86ToEvrf2007, {"blh_n86", "blh_n07.1"}, TaskModel::HeightDifference,
     true, 1.0L, 8, " PL-EVRF2007-NH z KRONSTADT-86", false},
    {HeightTask::Evrf2007ToKronstadt86, {"blh_n07", "blh_n86.1"}, TaskModel::HeightDifference,
     true, -1.0L, 8, " KRONSTADT-86 z PL-EVRF2007-NH", false},
};

inline constexpr const HeightTaskRow& RowOf(HeightTask task) noexcept {
    return kHeightTaskRows[TaskIndex(task)];
}

inline constexpr HeightTaskLists ListsOf(HeightTask task) noexcept { return RowOf(task).lists; }

inline constexpr bool UsesHeightDifferences(HeightTask task) noexcept {
    return RowOf(task).model == TaskModel::HeightDifference;
}

}  // namespace geoid
