/*
 * Keeps the scale and pan of the preview and changes them on fitting, dragging and zooming. A drag
 * leaves the stored pan alone: Transform adds the way the mouse has gone so far, and MouseUp makes
 * it permanent. The picture size must be set before a fit, since the scale is derived from it.
 */
#include "shapes/core/preview_view.h"

namespace vexo {
namespace {

constexpr double SmallestExtentMm = 1;
constexpr double ZoomStep = 1.5;

double ScaleToFit(double extent, int lastPixel) {
  // A picture 512 pixels wide and an extent of 100 mm give (511 - 12) / 100 = 4.99. The lower
  // bound keeps a single upright line, whose width is 0, from dividing by zero.
  return (lastPixel - 2 * PreviewMarginPixels) / std::max(extent, SmallestExtentMm);
}

}  // namespace

void TVexoPreviewView::ReCalculateConst() {
  TRectDbl extent = TRectDbl::Empty();
  for (const TVexoPreviewShape& shape : Shapes)
    for (const TVexoPreviewPath& path : shape.Path) extent.Widen(path.Box);
  if (extent.IsEmpty()) return;

  SRect = extent;
  // The smaller scale fits both directions. In a picture smaller than its margins it would be
  // negative; the clamp keeps it positive, as the divisions by PrKoeff need.
  PrKoeff = std::clamp(std::min(ScaleToFit(extent.Width(), LastPixel().X),
                                ScaleToFit(extent.Height(), LastPixel().Y)),
                       MinKoeff, MaxKoeff);
  PrSP = {};
}

void TVexoPreviewView::MouseDown(TPreviewPixel position) {
  MousePosition = position;
  Drag = TDrag{.Start = position};
}

bool TVexoPreviewView::MouseMove(TPreviewPixel position) {
  MousePosition = position;
  if (!Shapes.empty()) FRealPointCoordinates = TransformWith(PrSP).PointAt(position);
  if (!Drag) return false;
  Drag->Moved = true;
  return position.X != Drag->Start.X && position.Y != Drag->Start.Y;
}

bool TVexoPreviewView::MouseUp() {
  const bool moved = Drag && Drag->Moved;
  // Must precede the reset, after which DraggedPan returns only the old pan.
  PrSP = DraggedPan();
  Drag.reset();
  return moved;
}

// The pan makes up for the step, so that the point under the mouse stays there.
void TVexoPreviewView::Zoom(TPreviewZoom zoom) {
  const bool in = zoom == TPreviewZoom::In;
  PrKoeff = std::clamp(in ? PrKoeff * ZoomStep : PrKoeff / ZoomStep, MinKoeff, MaxKoeff);
  const double share = in ? 1 - ZoomStep : 1 - 1 / ZoomStep;
  const TPreviewPixel centre{PictureSize.X / 2, PictureSize.Y / 2};
  // Uses the new scale. From 2 to 3 pixels per millimetre, a mouse 90 pixels right of the centre
  // was 45 mm away and is now 30, so the pan changes by 90 / 3 * -0.5 = -15.
  PrSP.X += (MousePosition.X - centre.X) / PrKoeff * share;
  PrSP.Y -= (MousePosition.Y - centre.Y) / PrKoeff * share;
}

TPreviewPixel TVexoPreviewView::GetCanvasCoordinate(TNodeSimple point) const {
  return TransformWith(PrSP).CanvasCoordinateOf(point);
}

std::optional<std::size_t> TVexoPreviewView::GetSelectedShape(double hotPixelArea) const {
  return FindPreviewShape(Shapes, FRealPointCoordinates, hotPixelArea / PrKoeff);
}

TNodeSimple TVexoPreviewView::DraggedPan() const {
  if (!Drag) return PrSP;
  // At 2 pixels per millimetre, 40 pixels to the right add 20 mm. Pixel y grows downwards, hence
  // the minus below.
  return {PrSP.X + (MousePosition.X - Drag->Start.X) / PrKoeff,
          PrSP.Y - (MousePosition.Y - Drag->Start.Y) / PrKoeff};
}

}  // namespace vexo
