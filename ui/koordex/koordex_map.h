#pragma once
// KOORDEX's map: the points of the chosen input list as B, L on GRS80 from their X, Y, Z
// (read with the run's own record reader), with H; the PUW 1992 range, and the PL-2000 zones
// when the work folder holds an xy2000_* list. The points take what the latest run of that
// list made of them, told by its events, while the list is as the run read it.
#include "geodesy/reference_frame.h"
#include "ui/map/map_content.h"
#include "ui/map/run_outcomes.h"

#include <string>

namespace ui::koordex {

// `runs`: the records of the latest run of each input list (list index: the frame's place,
// ETRF89 first). None for ReferenceFrame::None. A defective record has no position and is
// only counted.
map::MapContent ReadKoordexMap(const std::string& workFolder, geodesy::ReferenceFrame inputFrame,
                               const map::RunOutcomes& runs);

// The list index of a frame's input list in RunOutcomes.
int InputListIndex(geodesy::ReferenceFrame frame);

}  // namespace ui::koordex
