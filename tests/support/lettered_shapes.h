// The lettering of support/lettering.h in the shape model, as an import leaves it: not flattened.
#pragma once

#include "shapes/core/shapes.h"
#include "support/lettering.h"

namespace vexo {

enum class TLetterGrouping { OneGroup, SeparateItems };

inline TVexoShapes LetteredShapes(int pathCount, TLetterGrouping grouping) {
  TVexoShapes shapes;
  for (const TOneShapeData& letter : Lettering(pathCount).Shape) {
    if (shapes.Shape.empty() || grouping == TLetterGrouping::SeparateItems)
      shapes.Shape.emplace_back();
    for (const TSbpData& outline : letter.Sbp) {
      TNodeSimpleArr nodes;
      for (const TBezierNodeData& node : outline.Bezier)
        nodes.insert(nodes.end(), {{node.plx, node.ply}, {node.X, node.Y}, {node.prx, node.pry}});
      shapes.Shape.back().Curve.AddPathFromNodesArray({nodes.begin() + 1, nodes.end() - 1}, 1);
    }
  }
  return shapes;
}

}  // namespace vexo
