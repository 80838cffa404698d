#pragma once
// The map's content of each program, read from its work folder with the program's own
// reading of a list's records.
#include "geodesy/reference_frame.h"
#include "ui/map/map_content.h"

#include <array>
#include <string>

namespace ui::map {

// quasimod_2008R: the model's area and the points of bl, blh_e and blh_n (circle, square,
// triangle). `tasksRun[i]`: task i + 1 ran in the latest run, so its input list's points
// take the colour of what that run made of each line (the run's own record parsing tells:
// a record that converts and lies in the model's area is computed). A bad record whose B and
// L still convert is drawn at them; one without them is only counted. The points of bl carry
// N once task 1 ran: the value of their line in the run's result list bln. `frame`: the
// frame of the latest run.
MapContent ReadQuasimodMap(const std::string& workFolder, const std::array<bool, 3>& tasksRun,
                           geodesy::ReferenceFrame frame = geodesy::ReferenceFrame::Etrf2000);

// KOORDEX: the points of the input list of `inputFrame` (none for ReferenceFrame::None) as B,
// L on GRS80 from their X, Y, Z, with H; the PUW 1992 range, and the PL-2000 zones when the
// work folder holds an xy2000_* list. `runDone`: the latest run read this list, so its points
// are computed (a defective record has no position and is only counted).
MapContent ReadKoordexMap(const std::string& workFolder, geodesy::ReferenceFrame inputFrame,
                          bool runDone);

}  // namespace ui::map
