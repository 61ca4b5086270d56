#include "shapes/core/preview_transform.h"

namespace vexo {
namespace {

constexpr double Limit = PreviewPixelLimit;
constexpr int DeepestSplit = 20;

TPreviewPixel Clamped(TNodeSimple position) {
  return {Trunc(std::clamp(position.X, -Limit, Limit)),
          Trunc(std::clamp(position.Y, -Limit, Limit))};
}

bool WithinLimit(const TRectDbl& positions) {
  return std::max({-positions.Left, -positions.Bottom, positions.Right, positions.Top}) <= Limit;
}

// Half of what `length` pixels leave free between the margins, in whole pixels.
double HalfSlack(double length, int lastPixel) {
  return std::trunc((lastPixel - 2 * PreviewMarginPixels - length) / 2);
}

}  // namespace

TVexoPreviewTransform::TVexoPreviewTransform(const TRectDbl& extent, TNodeSimple pan, double scale,
                                             TPreviewPixel lastPixel)
    : Origin{extent.Left, extent.Bottom},
      Pan(pan),
      Scale(scale),
      LastPixel(lastPixel),
      Offset{HalfSlack(extent.Width() * scale, lastPixel.X),
             -HalfSlack(extent.Height() * scale, lastPixel.Y)} {}

TPreviewPixel TVexoPreviewTransform::PixelOf(TNodeSimple point) const {
  return Clamped(PositionOf(point));
}

TPreviewPixel TVexoPreviewTransform::CanvasCoordinateOf(TNodeSimple point) const {
  return Clamped(
      {(point.X + Pan.X - Origin.X) * Scale + Offset.X + PreviewMarginPixels,
       LastPixel.Y - PreviewMarginPixels + Offset.Y - (point.Y + Pan.Y - Origin.Y) * Scale});
}

TNodeSimple TVexoPreviewTransform::PointAt(TPreviewPixel pixel) const {
  return {(pixel.X - Offset.X - PreviewMarginPixels) / Scale - Pan.X + Origin.X,
          (Offset.Y + LastPixel.Y - pixel.Y - PreviewMarginPixels) / Scale - Pan.Y + Origin.Y};
}

bool TVexoPreviewTransform::Shows(const TVexoPreviewPath& path) const {
  return path.Enabled && !path.Points.empty() && InPicture(PositionOf(path.Box), path.PenWidth);
}

TPreviewPixelBox TVexoPreviewTransform::PixelBox(const TVexoPreviewPath& path) const {
  const TPreviewPixel least = PixelOf({path.Box.Left, path.Box.Top});
  const TPreviewPixel greatest = PixelOf({path.Box.Right, path.Box.Bottom});
  return {least.X, least.Y, greatest.X, greatest.Y};
}

void TVexoPreviewTransform::PixelChain(const TVexoPreviewPath& path,
                                       std::vector<TPreviewPixel>& chain) const {
  chain.clear();
  if (path.Points.empty()) return;
  chain.push_back(PixelOf(path.Points.front()));
  for (std::size_t i = 0; i < path.SegmentsCount(); ++i) {
    TPreviewBezier bezier = path.Segment(i);
    for (TNodeSimple& point : bezier) point = PositionOf(point);
    AppendBezier(bezier, path.PenWidth, 0, chain);
  }
}

TNodeSimple TVexoPreviewTransform::PositionOf(TNodeSimple point) const {
  const double right = (Pan.X + point.X - Origin.X) * Scale;
  const double up = (Pan.Y + point.Y - Origin.Y) * Scale;
  return {std::trunc(right) + Offset.X + PreviewMarginPixels,
          LastPixel.Y - std::trunc(up + PreviewMarginPixels - Offset.Y)};
}

TRectDbl TVexoPreviewTransform::PositionOf(const TRectDbl& box) const {
  return TChord{PositionOf(TNodeSimple{box.Left, box.Bottom}),
                PositionOf(TNodeSimple{box.Right, box.Top})}
      .Box();
}

bool TVexoPreviewTransform::InPicture(const TRectDbl& positions, int penWidth) const {
  const TRectDbl picture{0, 0, static_cast<double>(LastPixel.X), static_cast<double>(LastPixel.Y)};
  return BoundBoxesOverlap(positions, picture, penWidth);
}

// Clamping would bend a Bezier that passes through the picture, so such a one is split until each
// piece either needs no clamping or lies outside, where clamping leaves it.
void TVexoPreviewTransform::AppendBezier(const TPreviewBezier& positions, int penWidth, int level,
                                         std::vector<TPreviewPixel>& chain) const {
  const TRectDbl box = TRectDbl::Of(positions);
  if (WithinLimit(box) || !InPicture(box, penWidth) || level == DeepestSplit) {
    for (std::size_t i = 1; i < positions.size(); ++i) chain.push_back(Clamped(positions[i]));
    return;
  }
  for (const TPreviewBezier& half : SplitInHalves(positions))
    AppendBezier(half, penWidth, level + 1, chain);
}

}  // namespace vexo
