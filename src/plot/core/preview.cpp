/*
 * Turns millimetres and plot units into preview pixels. SheetLength settles the sheet's length,
 * TSheetView derives from it the scale and the centred area, and TJobView builds on that view to
 * place the job's points. The drag functions go the other way, from mouse pixels back to a
 * position in millimetres. Positions are measured from the sheet's bottom corner on the origin's
 * side, so RotateAxis decides whether they grow to the left or to the right.
 */
#include "plot/core/preview.h"

#include <algorithm>

#include "base/failure.h"

namespace vexo {
namespace {

constexpr int AutoSheetReserveMm = 50;
constexpr int CanvasMarginPixels = 25;
constexpr int ShadowPixels = 5;
constexpr int OriginMarkerPixels = 3;
constexpr int MaxPenComponent = 0xD0;
constexpr TPlotPixelSize ScrollBoxMargin{.Width = 20, .Height = 5};
constexpr double MaxWindowPixels = 32767;

TCMXRect Scaled(const TCMXRect& bounds, const TPreviewLayout& layout) {
  return {Trunc(bounds.Left * layout.ScaleW), Trunc(bounds.Bottom * layout.ScaleH),
          Trunc(bounds.Right * layout.ScaleW), Trunc(bounds.Top * layout.ScaleH)};
}

double PixelsPerMm(int canvasPixels, int sheetMm) {
  // The lower limit of one pixel keeps the scale positive on a tiny canvas. A canvas of 525 pixels
  // and a sheet of 1000 mm give 0.5.
  return static_cast<double>(std::max(canvasPixels - CanvasMarginPixels, 1)) / sheetMm;
}

TPlotPixelRect Centred(TPlotPixelSize size, TPlotPixelSize canvas) {
  const int left = canvas.Width / 2 - size.Width / 2;
  const int top = canvas.Height / 2 - size.Height / 2;
  return {left, top, left + size.Width, top + size.Height};
}

TPlotPixel JobAnchor(const TSheetView& sheet, const TPreviewLayout& layout,
                     const TCMXRect& scaledBounds) {
  const TPlotPixel origin = sheet.Origin();
  const int inset = 1 + Round(layout.PositionX * sheet.KOEFF());
  const int width = Trunc(static_cast<double>(scaledBounds.Width()) * sheet.KOEFF() / UnitsPerMm);
  // The anchor is the job's left edge even when the position counts from the right, hence the
  // width. With the origin at 400, 10 mm at 2 pixels per mm and a job 100 pixels wide, it is 400 -
  // 21 - 100 = 279.
  return {layout.RotateAxis ? origin.X - inset - width : origin.X + inset,
          origin.Y - Trunc(layout.PositionY * sheet.KOEFF())};
}

}  // namespace

TPreviewLayout MakePreviewLayout(const TParameters& parameters, const TJobPlacement& placement) {
  return {.MediaWidth = parameters.MediaWidth,
          .MediaHeight = parameters.MediaHeight,
          .MediaHeightAuto = parameters.MediaHeightAuto,
          .PositionX = placement.PositionDX,
          .PositionY = placement.PositionDY,
          .ScaleW = placement.SizeWScale / 100,
          .ScaleH = placement.SizeHScale / 100,
          .RotateAxis = parameters.RotateAxis,
          .Mirror = placement.Mirror};
}

TPreviewDrag StartPreviewDrag(TPlotPixel mouse, const TJobPlacement& placement) {
  // Starting from whole millimetres lets DraggedPosition add whole steps.
  return {mouse, {Round(placement.PositionDX), Round(placement.PositionDY)}};
}

int SheetLength(const TPreviewLayout& layout, const TCMXRect& drawRect,
                const std::optional<TPreviewDrag>& drag) {
  int lengthMm = layout.MediaHeight;
  if (layout.MediaHeightAuto) {
    // A drag uses its starting position, because a changing length would alter the scale under the
    // moving mouse.
    const double positionY = drag ? drag->StartDXY.Y : layout.PositionY;
    Attempt([&] {
      // The assignment comes last, so a failed calculation leaves MediaHeight in force. A job 300
      // mm high at position 20 gives 370.
      lengthMm = Round(ToMm(Scaled(drawRect, layout).Height()) + positionY + AutoSheetReserveMm);
    });
  }
  return std::max(lengthMm, 1);
}

// The members are initialised in the order of their declaration, which matters here: the scale
// needs both lengths, and the area needs the scale. The smaller of the two scales lets the sheet
// fit both ways.
TSheetView::TSheetView(const TPreviewLayout& layout, int sheetLengthMm, TPlotPixelSize canvas)
    : WidthMm(std::max(layout.MediaWidth, 1)),
      LengthMm(std::max(sheetLengthMm, 1)),
      RotateAxis(layout.RotateAxis),
      FKOEFF(std::min(PixelsPerMm(canvas.Width, WidthMm), PixelsPerMm(canvas.Height, LengthMm))),
      Area(Centred({Round(WidthMm * FKOEFF), Round(LengthMm * FKOEFF)}, canvas)) {}

TPlotPixelRect TSheetView::Shadow() const {
  return {Area.Left + ShadowPixels, Area.Top + ShadowPixels, Area.Right + ShadowPixels,
          Area.Bottom + ShadowPixels};
}

// With its outline, which lies outside the area that can be cut.
TPlotPixelRect TSheetView::Sheet() const {
  return {Area.Left - 1, Area.Top - 1, Area.Left + 1 + Round(WidthMm * FKOEFF + 0.5),
          Area.Top + 1 + Round(LengthMm * FKOEFF + 0.5)};
}

TPlotPixelRect TSheetView::OriginMarker() const {
  const int left = RotateAxis ? Area.Right : Area.Left - OriginMarkerPixels;
  return {left, Area.Bottom, left + OriginMarkerPixels, Area.Bottom + OriginMarkerPixels};
}

TPlotPixel TSheetView::Origin() const {
  return {RotateAxis ? Area.Right : Area.Left, Area.Top + Trunc(LengthMm * FKOEFF)};
}

TPlotPixel TSheetView::KnifeWayPixel(TCollectorPoint point) const {
  const TPlotPixel origin = Origin();
  const int x = Round(point.X * FKOEFF / UnitsPerMm);
  const int y = Round(point.Y * FKOEFF / UnitsPerMm);
  // OffsetJob has swapped the axes of such a point, so its Y runs across the sheet from the right
  // and its X runs up the sheet.
  if (RotateAxis) return {origin.X - y, origin.Y - x};
  return {origin.X + x, origin.Y - y};
}

TPlanePoint<int> TSheetView::DraggedPosition(const TPreviewDrag& drag, TPlotPixel mouse) const {
  // The distance is taken from the start of the drag, not from the last mouse move, so rounding
  // does not add up. At 2 pixels per mm, 20 pixels to the left are 10 mm: added with the origin on
  // the right, subtracted otherwise.
  const std::int64_t leftMm = Round((drag.StartPoint.X - mouse.X) / FKOEFF);
  const std::int64_t upMm = Round((drag.StartPoint.Y - mouse.Y) / FKOEFF);
  return {Narrow(drag.StartDXY.X + (RotateAxis ? leftMm : -leftMm)),
          Narrow(drag.StartDXY.Y + upMm)};
}

TJobView::TJobView(const TSheetView& sheet, const TPreviewLayout& layout, const TCMXRect& drawRect)
    : Layout(layout),
      ScaledBounds(Scaled(drawRect, layout)),
      PixelsPerUnit(sheet.KOEFF() / UnitsPerMm),
      Anchor(JobAnchor(sheet, layout, ScaledBounds)) {}

TPlotPixel TJobView::Pixel(TCollectorPoint point) const {
  const double x = point.X * Layout.ScaleW;
  // The result counts from the job's left edge as drawn, so only the mirror matters here; Anchor
  // already allows for RotateAxis.
  const double across = Layout.Mirror ? ScaledBounds.Right - x : x - ScaledBounds.Left;
  const double along = point.Y * Layout.ScaleH - ScaledBounds.Bottom;
  return {Anchor.X + Round(across * PixelsPerUnit), Anchor.Y - Round(along * PixelsPerUnit)};
}

TPlotPixelRect TJobView::Frame(const TCMXRect& pointRect) const {
  const TPlotPixel upper = Pixel({pointRect.Left, pointRect.Top});
  const TPlotPixel lower = Pixel({pointRect.Right, pointRect.Bottom});
  // Mirroring exchanges left and right, so the X values are put in order again; Y is never
  // mirrored.
  return {std::min(upper.X, lower.X), upper.Y, std::max(upper.X, lower.X), lower.Y};
}

TColor PreviewPenColor(const TCMXOneRecord& record) {
  const TColor color = record.ColorFill > 0 ? record.ColorFill : record.ColorOut;
  // Each component is capped on its own: white becomes a grey of 208, while black stays as it is.
  return MakeColor(std::min(RedOf(color), MaxPenComponent),
                   std::min(GreenOf(color), MaxPenComponent),
                   std::min(BlueOf(color), MaxPenComponent));
}

TPlotPixelSize LargePreviewSize(TPlotPixelSize scrollBox, int mediaWidthMm, int sheetLengthMm) {
  const int width = scrollBox.Width - ScrollBoxMargin.Width;
  // A box 420 wide leaves 400 pixels; for media of 1000 mm and a sheet of 2000 mm the height is
  // 800. The cap comes before rounding, so a huge sheet still fits an int.
  const double sheetPixels = static_cast<double>(width) / std::max(mediaWidthMm, 1) * sheetLengthMm;
  return {width, std::max(scrollBox.Height - ScrollBoxMargin.Height,
                          Round(std::min(sheetPixels, MaxWindowPixels)))};
}

}  // namespace vexo
