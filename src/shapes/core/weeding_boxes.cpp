/*
 * Grows the box of every source path and merges the ones that meet. The surviving rectangles
 * become the paths of a single shape, which is added even when there are none.
 */
#include "shapes/core/weeding_boxes.h"

#include "base/box_tree.h"
#include "shapes/core/layout_direction.h"

namespace vexo {
namespace {

// A path without segments has no box.
std::vector<TRectDbl> GrownBoxes(const TWeedingState& state) {
  std::vector<TRectDbl> boxes;
  for (const TVexoOneShape& shape : state.WeedSource.Shape) {
    const TLayoutDirection direction =
        state.WeedBoxAuto ? ChooseLayoutDirection(shape) : TLayoutDirection::Horizontal;
    // In a horizontal layout the width grows X and the height grows Y; the direction is chosen per
    // shape, not per path.
    const TNodeSimple growth = PointAlong(direction, state.WeedBoxWidth, state.WeedBoxHeight);
    for (const TRectDbl& box : shape.Curve.PathBoxes())
      if (!box.IsEmpty()) boxes.push_back(box.Grown(growth.X, growth.Y));
  }
  return boxes;
}

// Each box in turn swallows those it meets, earlier ones too, until it meets no more.
void Merge(std::vector<TRectDbl>& boxes) {
  TBoxTree tree(boxes);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (boxes[i].IsEmpty()) continue;
    tree.Remove(i);
    // Widening can bring new neighbours into reach, so the query is repeated. With equal heights
    // and X ranges 0–10, 20–30 and 8–22, the first box takes the third, becomes 0–22, and only
    // then meets the second.
    for (auto met = tree.Overlapping(boxes[i]); !met.empty(); met = tree.Overlapping(boxes[i])) {
      for (const std::size_t other : met) {
        // A swallowed box is emptied in place, as erasing it would shift the indices that the tree
        // uses.
        boxes[i].Widen(std::exchange(boxes[other], TRectDbl::Empty()));
        tree.Remove(other);
      }
    }
    tree.Replace(i, boxes[i]);
  }
  std::erase_if(boxes, [](const TRectDbl& box) { return box.IsEmpty(); });
}

}  // namespace

void BuildWeedingBoxes(TWeedingState& state) {
  std::vector<TRectDbl> boxes = GrownBoxes(state);
  Merge(boxes);
  TVexoOneShape shape{.Color = WeedingColor};
  for (const TRectDbl& box : boxes)
    shape.Curve.AddPathRectangle({box.Left, box.Bottom}, {box.Right, box.Top});
  state.WeedBoxes.AddShape(std::move(shape), TBoxUpdate::ReCalculate);
}

}  // namespace vexo
