#pragma once
// KOORDEX's map: the points of the chosen input list of the chosen form as B, L on GRS80
// (read with the run's own record reader of that form), with H where the list gives one;
// the PUW 1992 range, and the PL-2000 zones when the work folder holds an xy2000_* list. The points take what the latest run of that
// list made of them, told by its events, while the list is as the run read it.
#include "etrf/list_kinds.h"
#include "geodesy/reference_frame.h"
#include "ui/map/map_content.h"
#include "ui/map/run_outcomes.h"

#include <string>

namespace ui::koordex {

// `runs`: the records of the latest run of each input list (InputListIndex). None for
// ReferenceFrame::None. A defective record, or a plane position outside its area, has no
// position and is only counted.
map::MapContent ReadKoordexMap(const std::string& workFolder, geodesy::ReferenceFrame inputFrame,
                               const map::RunOutcomes& runs,
                               etrf::ListKind form = etrf::ListKind::Xyz);

// The list index of a form's input list of a frame in RunOutcomes: three places (ETRF89
// first) for each kind, in the order of etrf::kListKinds.
int InputListIndex(geodesy::ReferenceFrame frame, etrf::ListKind form = etrf::ListKind::Xyz);

}  // namespace ui::koordex
