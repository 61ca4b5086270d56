#include "plot/core/artwork.h"

#include "base/failure.h"
#include "plot/core/flatten.h"

namespace vexo {
namespace {

constexpr TFlatness PreviewFlatness{.RecursionLimit = 4, .DistanceToleranceSq = 0};

// Throws on the empty box, too: its sides lie at the limits of a double.
TCMXRect RoundToUnits(const TBoundRect& box) {
  return {Round(box.Left * UnitsPerMm), Round(box.Bottom * UnitsPerMm),
          Round(box.Right * UnitsPerMm), Round(box.Top * UnitsPerMm)};
}

}  // namespace

int CountLostObjects(const TShapeData& shapeData) {
  int lostCount = 0;
  for (const TOneShapeData& shape : shapeData.Shape)
    for (const TSbpData& subPath : shape.Sbp)
      if (!subPath.IsCurve) ++lostCount;
  return lostCount;
}

TPlotArtwork LoadPlotArtwork(const TShapeData& shapeData) {
  TPlotArtwork artwork{.CMXRecords = LoadShapesToCMX(shapeData)};
  FlattenCMXRecords(artwork.CMXRecords.Sbp, PreviewFlatness);
  CalcPointRects(artwork.CMXRecords.Sbp);
  artwork.ColorOrder = BuildColorOrder(artwork.CMXRecords);
  if (!Attempt([&] { artwork.SelectionBounds = RoundToUnits(shapeData.BoundBox); }))
    artwork.SelectionBounds = EnabledBounds(artwork.ColorOrder);
  return artwork;
}

}  // namespace vexo
