// Of two weeding lines that cross, the longer ends at the crossing; of two equal ones, the later.
#pragma once

#include "shapes/core/weeding.h"

namespace vexo {

// Trims the one-segment paths of WeedLines, adds the region's frame if it is asked for, and gives
// both their colour.
void TrimLinesAndAddFrame(TWeedingState& state);

}  // namespace vexo
