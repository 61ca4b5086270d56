#include "shapes/core/cross_points.h"

namespace vexo {
namespace {

// A middle line that ended on the box could miss a node on the box's edge by a rounding error. The
// weeding line would then start from the far side of the letter, and cut through it.
constexpr double OverhangMm = 0.001;

// The part of the middle line between its first and its last crossing with the path.
TChord CrossedPart(TVexoOnePath& path, TLayoutDirection direction) {
  const TAxisSpan whole = SpanAlong(direction, path.BoundBox);
  const double middle = SpanAlong(Across(direction), path.BoundBox).Middle();
  const TChord line =
      LineAlong(direction, {whole.Low - OverhangMm, whole.High + OverhangMm}, middle);
  TVexoOnePath probe = TVexoOnePath::CreatePathFromTwoPoints(line.Start, line.End);
  const TRectDbl crossed = TRectDbl::Of(path.GetIntersections(probe));
  return LineAlong(direction, crossed.IsEmpty() ? whole : SpanAlong(direction, crossed), middle);
}

}  // namespace

TCrossPathShapes FindCrossPoints(TVexoShapes& source) {
  TCrossPathShapes crossShapes;
  for (TVexoOneShape& shape : source.Shape) {
    std::vector<TCrossPathPoints>& points = crossShapes.emplace_back();
    for (TVexoOnePath& path : shape.Curve.Path) {
      const TChord horizontal = CrossedPart(path, TLayoutDirection::Horizontal);
      const TChord vertical = CrossedPart(path, TLayoutDirection::Vertical);
      points.push_back({horizontal.Start, vertical.End, horizontal.End, vertical.Start});
    }
  }
  return crossShapes;
}

}  // namespace vexo
