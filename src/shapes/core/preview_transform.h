// Millimetres to pixels for one picture of the weeding preview. However far the view is zoomed in,
// all that is drawn lies within PreviewReachPixels of the picture, and what shows keeps its course.
#pragma once

#include <span>
#include <vector>

#include "shapes/core/preview_shapes.h"

namespace vexo {

// y grows downwards, so a box has its smaller y in Bottom.
using TPreviewPixel = TPlanePoint<int>;
using TPreviewPixelBox = TBox<int>;

inline constexpr int PreviewMarginPixels = 6;

// GDI+ flattens a curve in single precision, and far from the origin may recurse without end.
inline constexpr int PreviewReachPixels = 200;

class TVexoPreviewTransform {
 public:
  // Without `pan` (mm), `extent` lies in the middle of the picture. `lastPixel` is the picture's
  // bottom right one; `scale` is in pixels per millimetre.
  TVexoPreviewTransform(const TRectDbl& extent, TNodeSimple pan, double scale,
                        TPreviewPixel lastPixel);

  TPreviewPixel PixelOf(TNodeSimple point) const;

  // Like PixelOf, but also far beyond the picture, and cut to whole pixels only at the very end.
  TPreviewPixel CanvasCoordinateOf(TNodeSimple point) const;

  TNodeSimple PointAt(TPreviewPixel pixel) const;

  // False for a path that is disabled, empty or wholly outside the picture.
  bool Shows(const TVexoPreviewPath& path) const;

  // The box of the path's pixels. The path must have points.
  TPreviewPixelBox PixelBox(const TVexoPreviewPath& path) const;

  // Replaces the content of `chain`: a start point, then three points per Bezier.
  void PixelChain(const TVexoPreviewPath& path, std::vector<TPreviewPixel>& chain) const;

 private:
  // Positions are pixel coordinates that may lie beyond any integer.
  TNodeSimple PositionOf(TNodeSimple point) const;
  TRectDbl PositionOf(const TRectDbl& box) const;
  TRectDbl PictureGrownBy(double pixels) const;
  void AppendBezier(const TPreviewBezier& positions, int penWidth, int level,
                    std::vector<TPreviewPixel>& chain) const;

  TNodeSimple Origin;  // the extent's bottom left corner
  TNodeSimple Pan;
  double Scale;
  TPreviewPixel LastPixel;
  TNodeSimple Offset;  // centres the extent; whole pixels
};

// Hands `draw` the chain in pieces of at most 500 Beziers, each starting where the last one ended.
template <class TDraw>
void ForEachBezierChunk(std::span<const TPreviewPixel> chain, const TDraw& draw) {
  constexpr std::size_t ChunkPoints = 1501;
  for (std::size_t first = 0; first + 1 < chain.size(); first += ChunkPoints - 1)
    draw(chain.subspan(first, std::min(ChunkPoints, chain.size() - first)));
}

}  // namespace vexo
