#pragma once
// quasimod_2008R's map: the model's area and the points of bl, blh_e and blh_n (circle,
// square, triangle), read with the run's own record reader; each point of a task the latest
// run carried out takes what that run made of its record, told by the run's events, while
// the list is as the run read it.
#include "ui/map/map_content.h"
#include "ui/map/run_outcomes.h"

#include <string>

namespace ui::quasimod {

// `runs`: the records of the latest run of each task (list index: the task's index). A bad
// record whose B and L still convert is drawn at them; one without them is only counted. The
// points of bl carry N once a run computed them.
map::MapContent ReadQuasimodMap(const std::string& workFolder, const map::RunOutcomes& runs);

}  // namespace ui::quasimod
