/*
 * Paints from back to front, because later calls cover earlier ones: shadow, sheet, origin marker,
 * then the artwork, with the knife's travels as a separate call. Records are drawn in the order of
 * the enabled colour groups, not in the order in which they are stored. The sheet view and the job
 * view supply the pixel positions, so this code does no scaling of its own.
 */
#include "plot/preview_drawing.h"

namespace vexo {
namespace {

constexpr TColor EdgeColor = 0x555555;
constexpr TColor ShadowColor = 0x808080;
constexpr TColor SheetColor = 0xFFFFFF;
constexpr TColor OriginColor = 0x0000FF;

POINT ToPoint(TPlotPixel pixel) { return {pixel.X, pixel.Y}; }
RECT ToRect(TPlotPixelRect rect) { return {rect.Left, rect.Top, rect.Right, rect.Bottom}; }

}  // namespace

void DrawPlotPreview(TCanvas& canvas, const TSheetView& sheet, const TJobView& job,
                     const TPlotArtwork& artwork, TPreviewDetail detail) {
  canvas.Clear();
  canvas.Rectangle(ToRect(sheet.Shadow()), ShadowColor, EdgeColor);
  canvas.Rectangle(ToRect(sheet.Sheet()), SheetColor, EdgeColor);
  canvas.Rectangle(ToRect(sheet.OriginMarker()), OriginColor);

  std::vector<POINT> chain;
  for (const TCMXColorOneRec& group : artwork.ColorOrder.Item) {
    if (!group.Enable) continue;
    for (const std::size_t index : group.Shape) {
      const TCMXOneRecord& record = artwork.CMXRecords.Sbp[index];
      canvas.SetPenColor(PreviewPenColor(record));
      if (detail == TPreviewDetail::Boxes) {
        canvas.FrameRect(ToRect(job.Frame(record.PointRect)));
        continue;
      }
      // One buffer serves all records; points left from the previous record would become part of
      // this curve.
      chain.clear();
      for (const TCollectorPoint node : record.Node) chain.push_back(ToPoint(job.Pixel(node)));
      canvas.PolyBezier(chain);
    }
  }
}

void DrawTravels(TCanvas& canvas, const TSheetView& sheet, std::span<const TKnifeTravel> travels) {
  for (const TKnifeTravel& travel : travels)
    canvas.Line(ToPoint(sheet.KnifeWayPixel(travel.From)), ToPoint(sheet.KnifeWayPixel(travel.To)));
}

}  // namespace vexo
