#pragma once
// The three realizations of ETRS89 in Poland known to both programs.

namespace geodesy {

// 1 = ETRF89 (Polish realization, epoch 1989.0), 2 = ETRF2005 at epoch 2008.13,
// 3 = ETRF2000 at epoch 2011.0 (the pivot frame). None: no frame chosen yet.
enum class ReferenceFrame : int { None = 0, Etrf89 = 1, Etrf2005 = 2, Etrf2000 = 3 };

}  // namespace geodesy
