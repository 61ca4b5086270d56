// Gives every outer path a line from its right (or top) point to its nearest neighbour or the
// region's border, and one back from its left (or bottom) point unless a line arrives there.
#pragma once

#include "shapes/core/cross_points.h"
#include "shapes/core/weeding.h"

namespace vexo {

// Appends one shape to WeedLines, with a one-segment path for each line. The source must be
// flattened and the region set.
void BuildWeedingLines(TWeedingState& state, const TCrossPathShapes& crossShapes);

}  // namespace vexo
