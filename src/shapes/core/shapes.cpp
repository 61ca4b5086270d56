/*
 * Keeps the shapes of a drawing together with their common box. Flattening runs down from
 * collection to shape to curve, and the boxes are then gathered on the way back up. A caller that
 * adds many shapes can pass Keep and recalculate once at the end.
 */
#include "shapes/core/shapes.h"

namespace vexo {

void TVexoOneShape::ApproximateShape(int recDivMaxLev) {
  Curve.ApproximateCurve(recDivMaxLev);
  BoundBox = Curve.BoundBox;
}

void TVexoShapes::SetShape(std::size_t item, TVexoOneShape value) {
  // An index past the end throws std::out_of_range before anything changes.
  Shape.at(item) = std::move(value);
  ReCalculateBoundBox();
}

void TVexoShapes::AddShape(TVexoOneShape shape, TBoxUpdate update) {
  Shape.push_back(std::move(shape));
  if (update == TBoxUpdate::ReCalculate) ReCalculateBoundBox();
}

void TVexoShapes::AddShapeLine(TNodeSimple start, TNodeSimple end, TBoxUpdate update) {
  TVexoOneShape shape;
  shape.Curve.AddPathLine(start, end);
  shape.Curve.Path.front().ApproximatePath(DefaultRecDivMaxLev);
  AddShape(std::move(shape), update);
}

void TVexoShapes::ApproximateShapes(int recDivMaxLev, TBoxUpdate update) {
  for (TVexoOneShape& shape : Shape) shape.ApproximateShape(recDivMaxLev);
  if (update == TBoxUpdate::ReCalculate) ReCalculateBoundBox();
}

void TVexoShapes::ReCalculateBoundBox() {
  // Starting from empty lets the box shrink when a shape was replaced by a smaller one.
  BoundBox = TRectDbl::Empty();
  for (const TVexoOneShape& shape : Shape) BoundBox.Widen(shape.Curve.BoundBox);
}

std::vector<TRectDbl> TVexoShapes::PathBoxes() const {
  std::vector<TRectDbl> boxes;
  for (const TVexoOneShape& shape : Shape)
    for (const TVexoOnePath& path : shape.Curve.Path) boxes.push_back(path.BoundBox);
  return boxes;
}

}  // namespace vexo
