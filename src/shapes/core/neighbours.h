// Finds the path of the same shape to which an outer path's weeding line should run.
#pragma once

#include <optional>
#include <span>

#include "base/box_tree.h"
#include "shapes/core/cross_points.h"

namespace vexo {

struct TWeedingNeighbour {
  std::size_t Path = 0;
  TNodeSimple Target;
  double SquaredDistance = 0;
};

// Looks in one direction: rightwards or upwards. The curve and its points must outlive the finder.
class TNeighbourFinder {
 public:
  TNeighbourFinder(TVexoOneCurve& curve, std::span<const TCrossPathPoints> points,
                   TLayoutDirection direction);

  // The nearest path ahead of `path` whose squared distance is below `limit`; of equally near ones,
  // the first.
  std::optional<TWeedingNeighbour> Nearest(std::size_t path, double limit) const;

 private:
  TNodeSimple TargetOf(std::size_t path) const;
  std::vector<TRectDbl> TargetBoxes() const;
  bool CanReach(std::size_t from, std::size_t to) const;

  std::span<TVexoOnePath> Paths;
  std::span<const TCrossPathPoints> Points;
  TLayoutDirection Direction;
  TBoxTree Targets;
};

}  // namespace vexo
