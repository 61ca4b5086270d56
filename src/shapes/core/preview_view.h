// The weeding preview without its window: the shapes, the scale and the pan, and how the mouse
// changes them. The control forwards its events, and draws through Transform.
#pragma once

#include <optional>

#include "shapes/core/preview_transform.h"

namespace vexo {

enum class TPreviewZoom { In, Out };

class TVexoPreviewView {
 public:
  // To replace a result, cut this back to the source's shapes and append the new one.
  TVexoPreviewShapes Shapes;

  // Keeps the scale and the pan.
  void SetPictureSize(int width, int height) { PictureSize = {width, height}; }

  // Fits all shapes into the picture; with nothing to show, the view stays as it is.
  void ReCalculateConst();

  // The two that return something tell whether the picture must be redrawn.
  void MouseDown(TPreviewPixel position);
  [[nodiscard]] bool MouseMove(TPreviewPixel position);
  [[nodiscard]] bool MouseUp();
  bool Dragging() const { return Drag.has_value(); }

  // One step, around the last mouse position.
  void Zoom(TPreviewZoom zoom);

  // What to draw with now, a drag in progress included.
  TVexoPreviewTransform Transform() const { return TransformWith(DraggedPan()); }

  // The last mouse position in millimetres.
  TNodeSimple RealPointCoordinates() const { return FRealPointCoordinates; }

  TPreviewPixel GetCanvasCoordinate(TNodeSimple point) const;

  // The position in Shapes of the shape under the mouse.
  std::optional<std::size_t> GetSelectedShape(double hotPixelArea) const;

 private:
  static constexpr double MinKoeff = 0.001;
  static constexpr double MaxKoeff = 1000;

  struct TDrag {
    TPreviewPixel Start;
    bool Moved = false;
  };

  TPreviewPixel LastPixel() const { return {PictureSize.X - 1, PictureSize.Y - 1}; }
  TNodeSimple DraggedPan() const;
  TVexoPreviewTransform TransformWith(TNodeSimple pan) const {
    return {SRect, pan, PrKoeff, LastPixel()};
  }

  TPreviewPixel PictureSize;
  TRectDbl SRect;             // what the last fit took in
  double PrKoeff = MinKoeff;  // pixels per millimetre
  TNodeSimple PrSP;           // the pan in millimetres
  std::optional<TDrag> Drag;
  TPreviewPixel MousePosition;
  TNodeSimple FRealPointCoordinates;
};

}  // namespace vexo
