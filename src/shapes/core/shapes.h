// A shape is one item of the drawing; a collection holds shapes and their common box. Like the
// rest of the model they are values: a copy shares nothing but the link to the host item.
#pragma once

#include <any>
#include <vector>

#include "shapes/core/curve.h"

namespace vexo {

struct TVexoOneShape {
  TVexoOneCurve Curve;
  TShapeColor Color{NoShapeColor, NoShapeColor, -1};
  TRectDbl BoundBox;         // derived by ApproximateShape
  std::any OriginalPointer;  // the host item that the shape was read from, if any

  void ColorSet(TColor newFill, TColor newOutline, double newWidth) {
    Color = {newFill, newOutline, newWidth};
  }

  void ApproximateShape(int recDivMaxLev);
};

enum class TBoxUpdate { Keep, ReCalculate };

struct TVexoShapes {
  std::vector<TVexoOneShape> Shape;
  TRectDbl BoundBox;

  void SetShape(std::size_t item, TVexoOneShape value);
  void AddShape(TVexoOneShape shape, TBoxUpdate update);

  // The new path is flattened; its curve's box is not computed.
  void AddShapeLine(TNodeSimple start, TNodeSimple end, TBoxUpdate update);

  void ApproximateShapes(int recDivMaxLev, TBoxUpdate update);

  // The union of the curves' boxes, as they stand.
  void ReCalculateBoundBox();

  // In shape and path order.
  std::vector<TRectDbl> PathBoxes() const;
};

}  // namespace vexo
