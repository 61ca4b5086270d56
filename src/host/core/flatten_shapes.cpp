/*
 * Turns the Bezier nodes of each sub-path into integer nodes and then into a polyline in
 * millimetres, while boxes and lengths are gathered upwards from sub-path to shape to document.
 * Nesting is settled last for each shape, as it needs the finished polylines and boxes of all its
 * sub-paths. Each closed ring then flips the flag of the other rings whose start it encloses, so
 * an odd number of flips leaves a ring not outside.
 */
#include "host/core/flatten_shapes.h"

#include <algorithm>
#include <span>

#include "base/box_tree.h"

namespace vexo {
namespace {

constexpr int NoParent = -1;

TBezierINTNodeData InUnits(const TBezierNodeData& node) {
  return {ToUnits(node.X),   ToUnits(node.Y),   ToUnits(node.plx),
          ToUnits(node.ply), ToUnits(node.prx), ToUnits(node.pry)};
}

// Shared by all sub-paths, so that each allocates its polyline once and at its true size.
struct TFlattenBuffers {
  std::vector<TCollectorPoint> Interior;
  std::vector<TNodeData> Polyline;
};

void AddFlattenedPoint(std::vector<TNodeData>& polyline, TCollectorPoint point, int parentIndex) {
  polyline.push_back({ToMm(point.X), ToMm(point.Y), parentIndex != NoParent, parentIndex});
}

void FlattenSubPath(TSbpData& subPath, TFlatness flatness, TFlattenBuffers& buffers) {
  std::vector<TBezierINTNodeData>& nodes = subPath.BezierINT;
  nodes.resize(subPath.Bezier.size());
  std::transform(subPath.Bezier.begin(), subPath.Bezier.end(), nodes.begin(), InUnits);

  auto& [interior, polyline] = buffers;
  polyline.clear();
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const TBezierINTNodeData& p = nodes[i];
    AddFlattenedPoint(polyline, {p.X, p.Y}, static_cast<int>(i));
    // The last anchor starts no segment, so n nodes give n - 1 of them.
    if (i + 1 == nodes.size() || flatness.RecursionLimit < 1) continue;

    const TBezierINTNodeData& q = nodes[i + 1];
    const TCubic segment{{p.X, p.Y}, {p.prx, p.pry}, {q.plx, q.ply}, {q.X, q.Y}};
    if (segment.IsStraight()) continue;
    interior.clear();
    SubdivideCubic(segment, flatness, interior);
    for (const TCollectorPoint point : interior) AddFlattenedPoint(polyline, point, NoParent);
  }
  // Copied and not moved, so that the buffer keeps its capacity for the next sub-path.
  subPath.Node = polyline;
  subPath.BoundBox = TBoundRect::Of(polyline);
}

TNodeSimple PointOf(const TNodeData& node) { return {node.X, node.Y}; }
TNodeSimple StartOf(const TSbpData* ring) { return PointOf(ring->Node.front()); }

// Flips each of `others` whose start lies inside `ring`. They come ordered by the height of their
// starts, so that an edge meets only those that are level with it.
void FlipEnclosed(const TSbpData& ring, std::span<TSbpData* const> others) {
  // Edges join neighbouring points only. The ring has to end on its first point, or one edge would
  // be lacking and the flips would come out wrong.
  for (std::size_t i = 1; i < ring.Node.size(); ++i) {
    const TNodeSimple a = PointOf(ring.Node[i - 1]);
    const TNodeSimple b = PointOf(ring.Node[i]);
    // The search skips the starts below the edge. With an edge from y 2 to 5 and starts at 1, 3
    // and 6, it begins at 3 and the loop stops at 6.
    auto other = std::partition_point(others.begin(), others.end(), [&](const TSbpData* path) {
      return StartOf(path).Y < std::min(a.Y, b.Y);
    });
    for (; other != others.end() && StartOf(*other).Y <= std::max(a.Y, b.Y); ++other)
      if (CrossesLeftwardRay(StartOf(*other), a, b)) (*other)->IsOutside = !(*other)->IsOutside;
  }
}

void MarkOutsides(TOneShapeData& shape) {
  std::vector<TSbpData*> rings;
  for (TSbpData& subPath : shape.Sbp) {
    // Open and empty sub-paths keep this value, since they never become rings.
    subPath.IsOutside = true;
    if (subPath.Closed && !subPath.Node.empty()) rings.push_back(&subPath);
  }
  // Sorting comes before the tree is built, so that an index found in the tree is also a rank by
  // height, the order FlipEnclosed searches by.
  std::sort(rings.begin(), rings.end(),
            [](const TSbpData* a, const TSbpData* b) { return StartOf(a).Y < StartOf(b).Y; });

  std::vector<TRectDbl> starts;
  starts.reserve(rings.size());
  for (const TSbpData* ring : rings) starts.push_back(TRectDbl::Around(StartOf(ring)));
  const TBoxTree tree(starts);

  for (const TSbpData* ring : rings) {
    std::vector<TSbpData*> others;
    // A start beyond the ring's box can't lie inside the ring, so the tree narrows the candidates
    // first.
    for (const std::size_t other : tree.Overlapping(ToRectDbl(ring->BoundBox)))
      if (rings[other] != ring) others.push_back(rings[other]);
    FlipEnclosed(*ring, others);
  }
}

}  // namespace

void FlattenShapeData(TShapeData& data, TFlatness flatness) {
  TFlattenBuffers buffers;
  data.BoundBox = TBoundRect::Empty();
  for (TOneShapeData& shape : data.Shape) {
    shape.BoundBox = TBoundRect::Empty();
    // Reset because the loop adds to it; a second run would otherwise double the length.
    shape.Length = 0;
    for (TSbpData& subPath : shape.Sbp) {
      FlattenSubPath(subPath, flatness, buffers);
      shape.BoundBox.Widen(subPath.BoundBox);
      shape.Length += subPath.Length;
    }
    data.BoundBox.Widen(shape.BoundBox);
    MarkOutsides(shape);
  }
}

}  // namespace vexo
