/*
 * Judges a shape's direction by counting, per axis, the nearby paths whose extents overlap.
 */
#include "shapes/core/layout_direction.h"

namespace vexo {
namespace {

constexpr std::size_t NeighbourRange = 5;  // path indices

// The pairs of neighbouring paths that share more than an edge of one axis.
int CountOverlaps(const std::vector<TVexoOnePath>& paths, TLayoutDirection axis) {
  int count = 0;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const TAxisSpan a = SpanAlong(axis, paths[i].BoundBox);
    // Compares each path with at most the next five, so the order of the paths affects the result.
    for (std::size_t j = i + 1; j < paths.size() && j <= i + NeighbourRange; ++j) {
      const TAxisSpan b = SpanAlong(axis, paths[j].BoundBox);
      if (a.Low < b.High && b.Low < a.High) ++count;
    }
  }
  return count;
}

}  // namespace

TLayoutDirection ChooseLayoutDirection(const TVexoOneShape& shape) {
  // Overlap in X means stacked, overlap in Y side by side. Three separate letters in a row give 0
  // and 3, hence Horizontal; a hole within its contour adds to both counts and cancels out.
  const int stacked = CountOverlaps(shape.Curve.Path, TLayoutDirection::Horizontal);
  const int sideBySide = CountOverlaps(shape.Curve.Path, TLayoutDirection::Vertical);
  const bool horizontal = sideBySide == stacked ? shape.BoundBox.Width() > shape.BoundBox.Height()
                                                : sideBySide > stacked;
  return horizontal ? TLayoutDirection::Horizontal : TLayoutDirection::Vertical;
}

}  // namespace vexo
