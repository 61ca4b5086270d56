// Where the preview draws the sheet, the job and the knife's way. Pixels grow to the right and
// downwards. No size of the sheet or the canvas, however small, leads to a division by zero.
#pragma once

#include <optional>

#include "plot/core/job.h"

namespace vexo {

using TPlotPixel = TPlanePoint<int>;

struct TPlotPixelSize {
  int Width = 0;
  int Height = 0;
};

struct TPlotPixelRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  bool operator==(const TPlotPixelRect&) const = default;
};

struct TPreviewLayout {
  int MediaWidth = 0;   // mm
  int MediaHeight = 0;  // mm
  bool MediaHeightAuto = false;
  double PositionX = 0;  // mm, from the origin's side of the sheet
  double PositionY = 0;  // mm
  double ScaleW = 1;
  double ScaleH = 1;
  bool RotateAxis = false;
  bool Mirror = false;
};

TPreviewLayout MakePreviewLayout(const TParameters& parameters, const TJobPlacement& placement);

// Where the mouse and the job were when a drag began.
struct TPreviewDrag {
  TPlotPixel StartPoint;
  TPlanePoint<int> StartDXY;  // mm
};

TPreviewDrag StartPreviewDrag(TPlotPixel mouse, const TJobPlacement& placement);

// The sheet's length in mm. An automatic one ends 50 mm beyond the job, whose unscaled bounds are
// `drawRect`, and does not follow it during a drag.
int SheetLength(const TPreviewLayout& layout, const TCMXRect& drawRect,
                const std::optional<TPreviewDrag>& drag = std::nullopt);

// The sheet, as large as it fits in the middle of a canvas.
class TSheetView {
 public:
  TSheetView(const TPreviewLayout& layout, int sheetLengthMm, TPlotPixelSize canvas);

  double KOEFF() const { return FKOEFF; }  // pixels per mm
  TPlotPixelRect Shadow() const;
  TPlotPixelRect Sheet() const;
  TPlotPixelRect OriginMarker() const;
  TPlotPixel Origin() const;

  // For the points of a TKnifeTravel.
  TPlotPixel KnifeWayPixel(TCollectorPoint point) const;

  // The job's position in whole mm once the mouse has come to `mouse`.
  TPlanePoint<int> DraggedPosition(const TPreviewDrag& drag, TPlotPixel mouse) const;

 private:
  int WidthMm;
  int LengthMm;
  bool RotateAxis;
  double FKOEFF;
  TPlotPixelRect Area;
};

// The records of a job whose unscaled bounds are `drawRect`, in their place on the sheet.
class TJobView {
 public:
  TJobView(const TSheetView& sheet, const TPreviewLayout& layout, const TCMXRect& drawRect);

  TPlotPixel Pixel(TCollectorPoint point) const;
  TPlotPixelRect Frame(const TCMXRect& pointRect) const;

 private:
  TPreviewLayout Layout;
  TCMXRect ScaledBounds;
  double PixelsPerUnit;
  TPlotPixel Anchor;  // of the job's left and bottom edges
};

// The record's colour, darkened where it would not show on the white sheet.
TColor PreviewPenColor(const TCMXOneRecord& record);

// The image of the large preview: as wide as its scroll box allows, and as high as the sheet needs
// within what a window can be.
TPlotPixelSize LargePreviewSize(TPlotPixelSize scrollBox, int mediaWidthMm, int sheetLengthMm);

}  // namespace vexo
