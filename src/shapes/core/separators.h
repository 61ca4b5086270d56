// Separators cross the whole region, halfway between its rows or columns of paths. None touches
// the box of a path.
#pragma once

#include "shapes/core/weeding.h"

namespace vexo {

// Appends one shape to WeedLines, horizontal separators first, unless there is none. The source
// must be flattened and the region set.
void AddSeparatorLines(TWeedingState& state);

}  // namespace vexo
