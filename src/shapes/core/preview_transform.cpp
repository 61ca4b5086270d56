/*
 * Maps millimetres to pixels, and back for the mouse, with the y axis turned over. Points first
 * become positions in double, which may be huge, and are cut to integers only after they have been
 * clamped to an area around the picture. PixelChain takes a path through these steps and lets
 * AppendBezier split the cubics that clamping would distort.
 */
#include "shapes/core/preview_transform.h"

namespace vexo {
namespace {

constexpr TRectDbl AllPixels{-MaxInt, -MaxInt, MaxInt, MaxInt};
constexpr int DeepestSplit = 40;

// Clamping comes first because a double beyond the range of int cannot be converted.
TPreviewPixel Clamped(TNodeSimple position, const TRectDbl& limits) {
  return {Trunc(std::clamp(position.X, limits.Left, limits.Right)),
          Trunc(std::clamp(position.Y, limits.Bottom, limits.Top))};
}

// Widening changes the box, hence the copy: if it lay within `outer`, the result is `outer`
// itself.
bool Holds(const TRectDbl& outer, TRectDbl box) {
  box.Widen(outer);
  return box == outer;
}

// Half of what `length` pixels leave free between the margins, in whole pixels.
double HalfSlack(double length, int lastPixel) {
  // For a last pixel of 511 and a length of 300 this is (511 - 12 - 300) / 2 = 99.5, cut to 99. It
  // is negative once the extent outgrows the picture, which then sticks out on both sides alike.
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
  return Clamped(PositionOf(point), PictureGrownBy(PreviewReachPixels));
}

// Can differ from PixelOf by a pixel. With a last pixel of 100, no offset and a point 10.5 pixels
// up, PixelOf gives 100 - 16 = 84, while this cuts 83.5 to 83.
TPreviewPixel TVexoPreviewTransform::CanvasCoordinateOf(TNodeSimple point) const {
  return Clamped(
      {(point.X + Pan.X - Origin.X) * Scale + Offset.X + PreviewMarginPixels,
       LastPixel.Y - PreviewMarginPixels + Offset.Y - (point.Y + Pan.Y - Origin.Y) * Scale},
      AllPixels);
}

// Undoes the formula of CanvasCoordinateOf before its cut to whole pixels. The scale must not be
// 0.
TNodeSimple TVexoPreviewTransform::PointAt(TPreviewPixel pixel) const {
  return {(pixel.X - Offset.X - PreviewMarginPixels) / Scale - Pan.X + Origin.X,
          (Offset.Y + LastPixel.Y - pixel.Y - PreviewMarginPixels) / Scale - Pan.Y + Origin.Y};
}

bool TVexoPreviewTransform::Shows(const TVexoPreviewPath& path) const {
  // The box knows nothing of the pen, so the picture is grown by its width: a line just outside
  // can still show its edge.
  return path.Enabled && !path.Points.empty() &&
         PositionOf(path.Box).Overlaps(PictureGrownBy(path.PenWidth));
}

TPreviewPixelBox TVexoPreviewTransform::PixelBox(const TVexoPreviewPath& path) const {
  // The top in millimetres has the smallest pixel y.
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
  // Turning y over swaps the corners' order, so the box is built anew from the two positions.
  return TChord{PositionOf(TNodeSimple{box.Left, box.Bottom}),
                PositionOf(TNodeSimple{box.Right, box.Top})}
      .Box();
}

TRectDbl TVexoPreviewTransform::PictureGrownBy(double pixels) const {
  return {-pixels, -pixels, LastPixel.X + pixels, LastPixel.Y + pixels};
}

// Clamping would bend a Bezier that passes through the picture, so such a one is split until each
// piece either needs no clamping or lies outside, where clamping leaves it.
void TVexoPreviewTransform::AppendBezier(const TPreviewBezier& positions, int penWidth, int level,
                                         std::vector<TPreviewPixel>& chain) const {
  const TRectDbl box = TRectDbl::Of(positions);
  const TRectDbl reach = PictureGrownBy(PreviewReachPixels);
  // Outside, the box lies wholly beyond one edge, and clamping keeps it there as long as the pen
  // is no wider than PreviewReachPixels: with a last pixel of 499 and a pen of 1, x from 600 to
  // 5000 becomes 600 to 699. The level ends the recursion for a piece that meets neither
  // condition.
  if (Holds(reach, box) || !box.Overlaps(PictureGrownBy(penWidth)) || level == DeepestSplit) {
    // The first point is left out because it is already the last one in the chain, put there by
    // PixelChain or by the piece before.
    for (std::size_t i = 1; i < positions.size(); ++i)
      chain.push_back(Clamped(positions[i], reach));
    return;
  }
  for (const TPreviewBezier& half : SplitInHalves(positions))
    AppendBezier(half, penWidth, level + 1, chain);
}

}  // namespace vexo
