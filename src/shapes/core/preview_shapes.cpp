/*
 * Turns the paths of shapes into chains of cubics for drawing, and finds the shape whose outline a
 * point touches. The search goes from shape to path to cubic, drops a path whose box is not near
 * the point, and halves each remaining cubic until chords can stand in for it. HUGE_VAL means no
 * hit at every level, so the least value can be taken without a special case.
 */
#include "shapes/core/preview_shapes.h"

namespace vexo {
namespace {

constexpr int HitTestLevels = 3;  // eight chords to a cubic

TColor PenColor(const TShapeColor& color) {
  return color.Fill > 0 ? color.Fill : std::max(color.Outline, 0);
}

TVexoPreviewPath ToPreviewPath(const TVexoOnePath& path, TColor color) {
  TVexoPreviewPath preview{.Color = color};
  if (path.Segment.empty()) return preview;
  preview.Points.reserve(3 * path.Segment.size() + 1);
  // Only the first start node is stored; each later segment begins at the end of the one before
  // it, so the segments must join. Two segments give seven points.
  preview.Points.push_back(path.Segment.front().StartNode);
  for (const TVexoOneSegment& segment : path.Segment) {
    const bool straight = segment.Type_ == TSegmentType::Straight;
    preview.Points.push_back(straight ? segment.StartNode : segment.StartControlNode);
    preview.Points.push_back(straight ? segment.EndNode : segment.EndControlNode);
    preview.Points.push_back(segment.EndNode);
  }
  // A cubic stays within the hull of its four points, so a box around anchors and control points
  // holds the whole curve, and Miss may skip a path by it.
  preview.Box = TRectDbl::Of(preview.Points);
  return preview;
}

bool IsNear(const TRectDbl& box, TNodeSimple point, double tolerance) {
  return BoundBoxesOverlap(box, TRectDbl::Around(point), tolerance);
}

// The least squared distance from `point` to the line of a chord that is near it; for a chord
// without length, the plain distance.
double Miss(const TPreviewBezier& bezier, int levels, TNodeSimple point, double tolerance) {
  const TChord chord{bezier[0], bezier[3]};
  // Matches the straight segments that ToPreviewPath writes, with their control points exactly on
  // the anchors. Splitting them would gain nothing.
  const bool straight = bezier[1] == chord.Start && bezier[2] == chord.End;
  if (levels > 0 && !straight) {
    const auto [first, second] = SplitInHalves(bezier);
    return std::min(Miss(first, levels - 1, point, tolerance),
                    Miss(second, levels - 1, point, tolerance));
  }
  // DistanceToLine measures to the endless line. Without this test, a point far off along a
  // chord's extension would count as a hit.
  if (!IsNear(chord.Box(), point, tolerance)) return HUGE_VAL;
  if (chord.Length() == 0) return PointsDistance(point, chord.Start);
  const double distance = DistanceToLine(point, chord);
  return distance * distance;
}

double Miss(const TVexoPreviewShape& shape, TNodeSimple point, double tolerance) {
  double least = HUGE_VAL;
  for (const TVexoPreviewPath& path : shape.Path) {
    if (!IsNear(path.Box, point, tolerance)) continue;
    for (std::size_t i = 0; i < path.SegmentsCount(); ++i)
      least = std::min(least, Miss(path.Segment(i), HitTestLevels, point, tolerance));
  }
  return least;
}

}  // namespace

std::array<TPreviewBezier, 2> SplitInHalves(const TPreviewBezier& bezier) {
  // De Casteljau's construction at the middle. For the coordinates 0, 0, 8, 8 the halves are 0, 0,
  // 2, 4 and 4, 6, 8, 8; both hold the same split point, so no gap opens between them.
  const auto middle = [](TNodeSimple a, TNodeSimple b) { return Lerp(a, b, 0.5); };
  const TNodeSimple first = middle(bezier[0], bezier[1]);
  const TNodeSimple between = middle(bezier[1], bezier[2]);
  const TNodeSimple last = middle(bezier[2], bezier[3]);
  const TNodeSimple before = middle(first, between);
  const TNodeSimple after = middle(between, last);
  const TNodeSimple split = middle(before, after);
  return {{{bezier[0], first, before, split}, {split, after, last, bezier[3]}}};
}

void AppendPreviewShapes(TVexoPreviewShapes& shapes, const TVexoShapes& source) {
  for (const TVexoOneShape& shape : source.Shape) {
    // A shape without paths gets its entry too, so positions in the two lists keep step. Index
    // stays 0, which leaves the shape selectable.
    std::vector<TVexoPreviewPath>& paths = shapes.emplace_back().Path;
    paths.reserve(shape.Curve.Path.size());
    for (const TVexoOnePath& path : shape.Curve.Path)
      paths.push_back(ToPreviewPath(path, PenColor(shape.Color)));
  }
}

std::optional<std::size_t> FindPreviewShape(const TVexoPreviewShapes& shapes, TNodeSimple point,
                                            double tolerance) {
  std::optional<std::size_t> found;
  double best = tolerance;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const double miss = shapes[i].Index < 0 ? HUGE_VAL : Miss(shapes[i], point, tolerance);
    // Of equal misses the earlier shape is kept.
    if (miss >= best) continue;
    best = miss;
    found = i;
  }
  return found;
}

}  // namespace vexo
