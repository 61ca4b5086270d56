/*
 * Builds paths from lines, rectangles and node lists, and answers questions about all of them
 * together. Adding a path does not update the curve's box or sort contours from holes;
 * ApproximateCurve does both, so call it after the last path is added. Point tests flip a flag for
 * each enclosing path, so the depth of nesting decides the answer.
 */
#include "shapes/core/curve.h"

#include "base/box_tree.h"

namespace vexo {
namespace {

// The start node alone stands for the whole path. An island within the hole of a ring lies inside
// two paths, is flipped twice and ends as Outer.
TPathType Classify(std::vector<TVexoOnePath>& paths, std::size_t index, const TBoxTree& tree) {
  if (!paths[index].Closed()) return TPathType::Open;
  const TNodeSimple start = paths[index].Segment.front().StartNode;
  bool hole = false;
  for (const std::size_t other : tree.Overlapping(TRectDbl::Around(start)))
    if (other != index && paths[other].IsPointInsidePath(start)) hole = !hole;
  return hole ? TPathType::Hole : TPathType::Outer;
}

}  // namespace

const TVexoOnePath& TVexoOneCurve::GetPath(std::size_t item) const {
  // Static, because the caller receives a reference that must outlive the call.
  static const TVexoOnePath NoPath;
  if (item < Path.size()) return Path[item];
  return HasPath() ? Path.front() : NoPath;
}

void TVexoOneCurve::AddPathLine(TNodeSimple start, TNodeSimple end) {
  Path.emplace_back().AddSegment({.StartNode = start, .EndNode = end});
}

void TVexoOneCurve::AddPathRectangle(TNodeSimple corner, TNodeSimple oppositeCorner) {
  TVexoOnePath& path = Path.emplace_back();
  // The sides come from the box of both corners, so the corners may be given in any order.
  for (const TChord& side : ClockwiseSides(TChord{corner, oppositeCorner}.Box()))
    path.AddSegment({.StartNode = side.Start, .EndNode = side.End});
}

void TVexoOneCurve::AddPathFromNodesArray(std::span<const TNodeSimple> nodes, double nodeScale) {
  // Seven nodes make two segments, since 7 % 3 is 1; five are rejected. A single node also leaves
  // 1, hence the separate size test.
  if (nodes.size() < 2 || nodes.size() % 3 != 1) return;
  const auto scaled = [&](std::size_t i) {
    return TNodeSimple{nodes[i].X * nodeScale, nodes[i].Y * nodeScale};
  };
  TVexoOnePath& path = Path.emplace_back();
  path.Segment.reserve(nodes.size() / 3);
  for (std::size_t i = 0; i + 1 < nodes.size(); i += 3) {
    // Only control points that sit on their own anchors make a segment straight; elsewhere on the
    // line they leave it cubic.
    const bool straight = scaled(i + 1) == scaled(i) && scaled(i + 2) == scaled(i + 3);
    path.AddSegment({.Type_ = straight ? TSegmentType::Straight : TSegmentType::Cubic,
                     .StartNode = scaled(i),
                     .StartControlNode = scaled(i + 1),
                     .EndControlNode = scaled(i + 2),
                     .EndNode = scaled(i + 3)});
  }
}

void TVexoOneCurve::ApproximateCurve(int recDivMaxLev) {
  BoundBox = TRectDbl::Empty();
  for (TVexoOnePath& path : Path) {
    if (!path.Approximated()) path.ApproximatePath(recDivMaxLev);
    BoundBox.Widen(path.BoundBox);
  }
  const TBoxTree tree(PathBoxes());
  // Needs a loop of its own: classifying one path looks at the boxes and insides of the others, so
  // all must be flattened first.
  for (std::size_t i = 0; i < Path.size(); ++i) Path[i].Type_ = Classify(Path, i, tree);
}

bool TVexoOneCurve::IsPointInsideCurve(TNodeSimple point) {
  bool inside = false;
  for (TVexoOnePath& path : Path)
    if (path.IsPointInsidePath(point)) inside = !inside;
  return inside;
}

double TVexoOneCurve::DistanceToPoint(TNodeSimple point) {
  // Also the result for a curve without paths.
  double distance = NoDistanceMm;
  for (TVexoOnePath& path : Path) distance = std::min(distance, path.DistanceToPoint(point));
  return distance;
}

std::vector<TRectDbl> TVexoOneCurve::PathBoxes() const {
  std::vector<TRectDbl> boxes;
  boxes.reserve(Path.size());
  // Box order must match path order, as the tree's item numbers are used as path indices.
  for (const TVexoOnePath& path : Path) boxes.push_back(path.BoundBox);
  return boxes;
}

}  // namespace vexo
