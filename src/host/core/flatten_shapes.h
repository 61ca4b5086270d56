// Completes collected artwork with what follows from its Bezier nodes.
#pragma once

#include "base/cubic.h"
#include "host/core/shape_data.h"

namespace vexo {

// Fills in the integer nodes, the polylines, all boxes, the shapes' lengths and the even-odd
// nesting of each shape's closed sub-paths. A recursion limit below 1 leaves only the anchors.
// Throws std::range_error for a coordinate beyond the integer range.
void FlattenShapeData(TShapeData& data, TFlatness flatness);

}  // namespace vexo
