#include "geoid/model_grid.h"

namespace geoid {

namespace {
// Static storage: zero-initialised, one block for the life of the program.
ModelGrid processGrid;
}  // namespace

ModelGrid& ProcessModelGrid() noexcept { return processGrid; }

}  // namespace geoid
