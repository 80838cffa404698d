#include "ui/map/map_content.h"

namespace ui::map {

Rgb OutcomeColour(PointOutcome outcome) {
    switch (outcome) {
        case PointOutcome::NotRun: return {30, 60, 200};
        case PointOutcome::Computed: return {0, 160, 0};
        case PointOutcome::BadRecord: return {220, 0, 0};
        case PointOutcome::Outside: return {255, 140, 0};
    }
    return {};
}

const char* OutcomeText(PointOutcome outcome) {
    switch (outcome) {
        case PointOutcome::NotRun: return "przed obliczeniem";
        case PointOutcome::Computed: return "obliczony";
        case PointOutcome::BadRecord: return "błędny rekord";
        case PointOutcome::Outside: return "poza obszarem";
    }
    return "";
}

std::string ContentStatusText(const MapContent& content) {
    std::string names;
    for (const MapList& list : content.lists) {
        if (!list.changedSinceRun) continue;
        names += names.empty() ? "" : ", ";
        names += list.name;
    }
    if (names.empty()) return {};
    return "obliczenia starsze niż lista " + names + ": punkty bez wyników";
}

}  // namespace ui::map
