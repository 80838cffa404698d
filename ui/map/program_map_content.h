#pragma once
// The map's content of each program, read from its work folder with the program's own
// reading of a list's records.
#include "geodesy/reference_frame.h"
#include "geoid/height_run_host.h"
#include "geoid/position_kind.h"
#include "ui/map/map_content.h"

#include <array>
#include <string>

namespace ui::map {

// quasimod_2008R: the model's area and the points of bl, blh_e and blh_n (circle, square,
// triangle), read with the run's own record parsing. `tasksRun[i]`: task i + 1 ran in this
// session, so its input list's points take the colour of what the run made of each line: its
// line in the task's result list (a bad-record line, an outside line or a computed one; the
// run's parsing decides for a record the result list has no line for). A bad record whose B
// and L still convert is drawn at them; one without them is only counted. The points of bl
// carry N once task 1 computed them, as the result list bln holds it. `frame`: the frame of
// the latest run.
// `position`: what the position columns of the lists hold, as the latest run read them.
MapContent ReadQuasimodMap(const std::string& workFolder, const geoid::TaskTicks& tasksRun,
                           geodesy::ReferenceFrame frame = geodesy::ReferenceFrame::Etrf2000,
                           geoid::PositionKind position = geoid::PositionKind::Geodetic);

// KOORDEX: the points of the input list of `inputFrame` (none for ReferenceFrame::None) as B,
// L on GRS80 from their X, Y, Z, with H; the PUW 1992 range, and the PL-2000 zones when the
// work folder holds an xy2000_* list. `runDone`: the latest run read this list, so its points
// are computed (a defective record has no position and is only counted).
MapContent ReadKoordexMap(const std::string& workFolder, geodesy::ReferenceFrame inputFrame,
                          bool runDone);

}  // namespace ui::map
