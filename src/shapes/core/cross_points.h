// Where weeding lines leave and reach a path: its outermost points on its two middle lines.
#pragma once

#include <vector>

#include "shapes/core/layout_direction.h"

namespace vexo {

struct TCrossPathPoints {
  TNodeSimple Left;
  TNodeSimple Top;
  TNodeSimple Right;
  TNodeSimple Bottom;

  TNodeSimple First(TLayoutDirection direction) const {
    return direction == TLayoutDirection::Horizontal ? Left : Bottom;
  }
  TNodeSimple Last(TLayoutDirection direction) const {
    return direction == TLayoutDirection::Horizontal ? Right : Top;
  }
};

// Indexed by shape, then by path.
using TCrossPathShapes = std::vector<std::vector<TCrossPathPoints>>;

// A middle line that the path does not cross gives the edges of the path's box. The source must be
// flattened.
TCrossPathShapes FindCrossPoints(TVexoShapes& source);

}  // namespace vexo
