#pragma once
// The three height tasks and their fixed lists.
#include <array>
#include <string_view>

namespace geoid {

enum class HeightTask : int {
    Anomaly = 1,              // "bl"    -> "bln":     N
    EllipsoidalToNormal = 2,  // "blh_e" -> "blh_n.1": Hn = He - N (Kronstadt'86)
    NormalToEllipsoidal = 3,  // "blh_n" -> "blh_e.1": He = Hn + N
};

inline constexpr std::array<HeightTask, 3> kHeightTasks = {
    HeightTask::Anomaly, HeightTask::EllipsoidalToNormal, HeightTask::NormalToEllipsoidal};

inline constexpr int TaskIndex(HeightTask task) noexcept { return static_cast<int>(task) - 1; }

struct HeightTaskLists {
    std::string_view input;
    std::string_view result;
};

inline constexpr HeightTaskLists ListsOf(HeightTask task) noexcept {
    switch (task) {
        case HeightTask::Anomaly: return {"bl", "bln"};
        case HeightTask::EllipsoidalToNormal: return {"blh_e", "blh_n.1"};
        case HeightTask::NormalToEllipsoidal: return {"blh_n", "blh_e.1"};
    }
    return {};
}

}  // namespace geoid
