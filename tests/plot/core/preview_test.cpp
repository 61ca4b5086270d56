/*
 * Checks the geometry of the plot preview in whole pixels. MakePreviewLayout joins settings and
 * placement, TSheetView fits the sheet into the canvas, and TJobView places the job on that sheet.
 * The same view converts knife travels to pixels and mouse movement back to millimetres, so the
 * tests share one canvas with an easy scale and try the origin on the left and on the right.
 */
#include "plot/core/preview.h"

#include <gtest/gtest.h>

#include "paths.h"

namespace vexo {
namespace {

// A sheet of 600 x 400 mm at half a pixel to the mm: 300 x 200 pixels from (12, 60).
constexpr TPlotPixelSize Canvas{325, 320};
constexpr int LengthMm = 400;

TPreviewLayout Layout(bool rotateAxis, const TJobPlacement& placement = {}) {
  return MakePreviewLayout({.MediaWidth = 600, .MediaHeight = LengthMm, .RotateAxis = rotateAxis},
                           placement);
}

TEST(PlotPreview, TheSheetIsCentredWithItsOriginOnTheCuttersSide) {
  const TSheetView left(Layout(false), LengthMm, Canvas);
  EXPECT_EQ(left.Shadow(), (TPlotPixelRect{17, 65, 317, 265}));
  EXPECT_EQ(left.Sheet(), (TPlotPixelRect{11, 59, 313, 261}));
  EXPECT_EQ(left.OriginMarker(), (TPlotPixelRect{9, 260, 12, 263}));
  // 100 mm and 20 mm are 50 and 10 pixels: 12 + 50 = 62 and 260 - 10 = 250. With the origin on the
  // right the axes swap, giving 312 - 10 = 302 and 260 - 50 = 210.
  EXPECT_EQ(left.KnifeWayPixel({1000000, 200000}), (TPlotPixel{62, 250}));

  const TSheetView right(Layout(true), LengthMm, Canvas);
  EXPECT_EQ(right.OriginMarker(), (TPlotPixelRect{312, 260, 315, 263}));
  EXPECT_EQ(right.KnifeWayPixel({1000000, 200000}), (TPlotPixel{302, 210}));
}

TEST(PlotPreview, TheJobIsScaledMirroredAndMeasuredFromTheOrigin) {
  const struct {
    bool RotateAxis, Mirror;
    TPlotPixelRect Frame;
  } cases[] = {{false, false, {23, 235, 33, 240}},
               {false, true, {113, 235, 123, 240}},
               {true, false, {201, 235, 211, 240}}};
  for (const auto& [rotateAxis, mirror, frame] : cases) {
    const TPreviewLayout layout = Layout(rotateAxis, {.PositionDX = 20,
                                                      .PositionDY = 40,
                                                      .SizeWScale = 200,
                                                      .SizeHScale = 50,
                                                      .Mirror = mirror});
    // The first frame starts at 12 + 20 / 2 = 22 plus one pixel away from the origin's side, and
    // is 10 * 200 % / 2 = 10 pixels wide. The job is 100 pixels wide, so mirroring moves the frame
    // to 113.
    const TJobView view(TSheetView(layout, LengthMm, Canvas), layout, RectMm(-50, 100, 50, 200));
    EXPECT_EQ(view.Frame(RectMm(-50, 100, -40, 120)), frame) << rotateAxis << mirror;
  }
}

TEST(PlotPreview, AnAutomaticSheetFollowsTheJobExceptDuringADrag) {
  TPreviewLayout layout = Layout(false, {.PositionDY = 30.6, .SizeHScale = 200});
  const TCMXRect job = RectMm(0, -40, 10, 60);
  EXPECT_EQ(SheetLength(layout, job), LengthMm);
  layout.MediaHeightAuto = true;
  // 30.6 + 100 * 200 % + 50 of margin rounds to 281. During a drag the position at its start
  // counts, 9.7, which gives 260 and keeps the scale steady under the mouse.
  EXPECT_EQ(SheetLength(layout, job), 281);
  EXPECT_EQ(SheetLength(layout, job, StartPreviewDrag({}, {.PositionDY = 9.7})), 260);
  layout.PositionY = 1e12;
  // A position too large for a sheet length falls back to the set height.
  EXPECT_EQ(SheetLength(layout, job), LengthMm);
}

TEST(PlotPreview, TheJobFollowsTheMouse) {
  const TPreviewDrag drag = StartPreviewDrag({100, 100}, {.PositionDX = 49.6, .PositionDY = 5});
  // Ten pixels right and three up are 20 and 6 mm; with the origin on the right, moving right
  // lowers the position.
  EXPECT_EQ(TSheetView(Layout(false), LengthMm, Canvas).DraggedPosition(drag, {110, 97}),
            (TPlanePoint<int>{70, 11}));
  EXPECT_EQ(TSheetView(Layout(true), LengthMm, Canvas).DraggedPosition(drag, {110, 97}),
            (TPlanePoint<int>{30, 11}));
}

TEST(PlotPreview, SizesOfZeroAndExtremeSheetsAreDrawable) {
  // A size of zero counts as 1 mm, so the scale stays finite.
  EXPECT_EQ(TSheetView({}, 0, Canvas).KOEFF(), 295);
  EXPECT_GT(TSheetView({}, 0, {}).KOEFF(), 0);

  constexpr TPlotPixelSize ScrollBox{1000, 465};
  EXPECT_EQ(LargePreviewSize(ScrollBox, 490, 1000).Width, 980);
  EXPECT_EQ(LargePreviewSize(ScrollBox, 490, 1000).Height, 2000);
  EXPECT_EQ(LargePreviewSize(ScrollBox, 1000, 100).Height, 460);
  // The height is capped at 32767, the largest signed 16-bit value.
  EXPECT_EQ(LargePreviewSize(ScrollBox, 0, 25000).Height, 32767);
}

TEST(PlotPreview, LightColoursAreDarkened) {
  // Channels above 0xD0 are lowered to it and the others stay. An outline colour of 1 gives way to
  // the fill colour.
  EXPECT_EQ(PreviewPenColor({.ColorOut = 1, .ColorFill = 0xFF40E0}), 0xD040D0);
  EXPECT_EQ(PreviewPenColor({.ColorOut = 0x10FF00}), 0x10D000);
}

}  // namespace
}  // namespace vexo
