/*
 * Picks the path to which a line leaving a given path should run, in one direction. A box tree
 * holds one target point for each path; it hands over candidates, which are measured exactly, and
 * gets the best distance so far back as its new limit. Only a candidate that would improve the
 * result goes through the slower test in CanReach.
 */
#include "shapes/core/neighbours.h"

namespace vexo {
namespace {

// How far sideways a line may run for each millimetre ahead, unless the two paths are in line.
constexpr double SteepestSlope = 2;

}  // namespace

// Targets must stay declared after the other members: TargetBoxes reads Paths, Points and
// Direction while it runs. It also reads the Type_ of the paths, so they must be classified by
// now.
TNeighbourFinder::TNeighbourFinder(TVexoOneCurve& curve, std::span<const TCrossPathPoints> points,
                                   TLayoutDirection direction)
    : Paths(curve.Path), Points(points), Direction(direction), Targets(TargetBoxes()) {}

std::optional<TWeedingNeighbour> TNeighbourFinder::Nearest(std::size_t path, double limit) const {
  const TNodeSimple start = Points[path].Last(Direction);
  const auto bound = [&](const TRectDbl& box) {
    const bool ahead = SpanAlong(Direction, box).High > Along(Direction, start);
    return ahead ? SquaredDistance(start, box) : HUGE_VAL;
  };
  std::optional<TWeedingNeighbour> nearest;
  Targets.Search(limit, bound, [&](std::size_t other) {
    const double distance = SquaredPointsDistance(start, TargetOf(other));
    // With a limit of 25, a first target at 25 is refused; once one is held at 16, another at 16
    // replaces it only if its index is lower.
    const bool better = distance < limit || (nearest && distance == limit && other < nearest->Path);
    if (better && CanReach(path, other)) {
      nearest = {other, TargetOf(other), distance};
      limit = distance;
    }
    return limit;
  });
  return nearest;
}

// A line reaches an outer path on its near side; from inside a hole it runs to the far wall.
TNodeSimple TNeighbourFinder::TargetOf(std::size_t path) const {
  return Paths[path].Type_ == TPathType::Outer ? Points[path].First(Direction)
                                               : Points[path].Last(Direction);
}

std::vector<TRectDbl> TNeighbourFinder::TargetBoxes() const {
  std::vector<TRectDbl> boxes;
  for (std::size_t path = 0; path < Paths.size(); ++path)
    boxes.push_back(TRectDbl::Around(TargetOf(path)));
  return boxes;
}

bool TNeighbourFinder::CanReach(std::size_t from, std::size_t to) const {
  const TLayoutDirection across = Across(Direction);
  const TNodeSimple start = Points[from].Last(Direction);
  const double ahead = Along(Direction, TargetOf(to)) - Along(Direction, start);
  const double sideways = std::abs(Along(across, TargetOf(to)) - Along(across, start));
  if (to == from || ahead <= 0) return false;

  const bool inLine =
      SpanAlong(across, Paths[from].BoundBox).Meets(SpanAlong(across, Paths[to].BoundBox));
  // With 3 mm ahead, 6 mm sideways still passes and 7 mm does not.
  if (!inLine && sideways > SteepestSlope * ahead) return false;
  // A hole counts only for a path whose first node lies in it, so that path needs a segment here.
  // The test may flatten the hole.
  return Paths[to].Type_ != TPathType::Hole ||
         Paths[to].IsPointInsidePath(Paths[from].Segment.front().StartNode);
}

}  // namespace vexo
