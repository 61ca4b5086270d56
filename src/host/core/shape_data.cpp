/*
 * Lays the nodes of a sub-path out as one run of anchors and handles, in which neighbouring
 * segments share an anchor.
 */
#include "host/core/shape_data.h"

#include <stdexcept>

namespace vexo {

std::vector<TCollectorPoint> ToControlPolygon(const TSbpData& subPath) {
  const std::vector<TBezierNodeData>& nodes = subPath.Bezier;
  if (nodes.empty()) throw std::invalid_argument("A path has no points.");

  std::vector<TCollectorPoint> polygon;
  // One node gives 1 point and three give 7, as the outermost handles are left out.
  polygon.reserve(3 * nodes.size() - 2);
  for (const TBezierNodeData& node : nodes) {
    // Compares addresses, because a closed path's first and last nodes have equal values.
    if (&node != &nodes.front()) polygon.push_back({ToUnits(node.plx), ToUnits(node.ply)});
    polygon.push_back({ToUnits(node.X), ToUnits(node.Y)});
    if (&node != &nodes.back()) polygon.push_back({ToUnits(node.prx), ToUnits(node.pry)});
  }
  return polygon;
}

}  // namespace vexo
