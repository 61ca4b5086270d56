// Puts a grown rectangle round every path, and merges rectangles until no two overlap or touch.
#pragma once

#include "shapes/core/weeding.h"

namespace vexo {

// Appends one shape of rectangles to WeedBoxes. The source must be flattened.
void BuildWeedingBoxes(TWeedingState& state);

}  // namespace vexo
