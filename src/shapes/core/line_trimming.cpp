#include "shapes/core/line_trimming.h"

#include "base/box_tree.h"

namespace vexo {
namespace {

// Far more than rounding can move a trimmed line out of the box that it had at first.
constexpr double SearchMarginMm = 0.001;

void TrimPair(TVexoOnePath& a, TVexoOnePath& b) {
  for (const TNodeSimple crossing : a.GetIntersections(b)) {  // one at most
    TVexoOnePath& longer = a.Length() > b.Length() ? a : b;
    TVexoOneSegment& line = longer.Segment.front();
    if (PointsDistance(line.StartNode, crossing) >= longer.Length()) continue;
    line.EndNode = crossing;
    longer.ApproximatePath(DefaultRecDivMaxLev);
  }
}

// Later pairs see the trimmed lines, so the order of the pairs matters. Lines only ever shrink:
// their first boxes find every pair that can cross.
void TrimLines(TVexoOneCurve& lines) {
  for (TVexoOnePath& line : lines.Path) line.ApproximatePath(DefaultRecDivMaxLev);
  TBoxTree later(lines.PathBoxes());
  for (std::size_t a = 0; a < lines.Path.size(); ++a) {
    later.Remove(a);
    const TRectDbl reach = lines.Path[a].BoundBox.Grown(SearchMarginMm, SearchMarginMm);
    for (const std::size_t b : later.Overlapping(reach)) TrimPair(lines.Path[a], lines.Path[b]);
  }
}

TVexoOneShape Frame(const TRectDbl& region) {
  TVexoOneShape frame;
  frame.Curve.AddPathLine({region.Left, region.Bottom}, {region.Right, region.Bottom});
  frame.Curve.AddPathLine({region.Right, region.Bottom}, {region.Right, region.Top});
  frame.Curve.AddPathLine({region.Right, region.Top}, {region.Left, region.Top});
  frame.Curve.AddPathLine({region.Left, region.Top}, {region.Left, region.Bottom});
  return frame;
}

}  // namespace

void TrimLinesAndAddFrame(TWeedingState& state) {
  for (TVexoOneShape& shape : state.WeedLines.Shape) TrimLines(shape.Curve);
  if (state.WeedBoundBox && !state.WeedRegion.IsEmpty())
    state.WeedLines.AddShape(Frame(state.WeedRegion), TBoxUpdate::ReCalculate);
  for (TVexoOneShape& shape : state.WeedLines.Shape) shape.Color = WeedingColor;
}

}  // namespace vexo
