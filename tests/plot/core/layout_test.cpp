/*
 * Checks the arithmetic behind the layout page: where a preset puts the job, how sizes and scales
 * follow each other, and how numbers are cut for display. Job rectangles are in ten-thousandths of
 * a millimetre, while positions and sizes are in millimetres and scales in percent.
 */
#include "plot/core/layout.h"

#include <gtest/gtest.h>

#include "paths.h"

namespace vexo {
namespace {

TEST(PlotLayout, PresetsAreMeasuredFromTheCuttersOrigin) {
  using enum TAlignPreset;
  const struct {
    TAlignPreset Preset;
    int X, RotatedX, Y;
  } cases[] = {{LeftBottom, 0, 799, 0},     {RightBottom, 799, 0, 0},   {Center, 399, 399, 350},
               {LeftTop, 0, 799, 700},      {RightTop, 799, 0, 700},    {None, 12, 12, 34},
               {CenterBottom, 399, 399, 0}, {TAlignPreset{-1}, 0, 0, 0}};
  // The width is 100.9 * 2 = 201.8, cut to 201, and the height 200 / 2 = 100. The top presets
  // therefore give 800 - 100 = 700, and the centre 700 / 2 = 350 and 799 / 2 = 399, cut again.
  // Rotating the axis swaps left and right. The typed position is cut to 12 and 34 and does not
  // swap, and an unknown preset gives the origin.
  const TCMXRect job = RectMm(-50, 0, 50.9, 200);  // 201 x 100 whole mm once it is scaled
  const TJobPlacement placement{12.9, 34.9, 200, 50};
  for (const auto& [preset, x, rotatedX, y] : cases) {
    EXPECT_EQ(AlignedPosition(preset, job, placement, {.MediaHeight = 800, .RotateAxis = false}),
              (TPlanePoint<int>{x, y}));
    EXPECT_EQ(AlignedPosition(preset, job, placement, {.MediaHeight = 800, .RotateAxis = true}),
              (TPlanePoint<int>{rotatedX, y}));
  }
}

void ExpectFields(const TSizeFields& actual, const TSizeFields& expected) {
  for (const auto field : {&TSizeFields::SizeW, &TSizeFields::SizeH, &TSizeFields::SizeWScale,
                           &TSizeFields::SizeHScale})
    EXPECT_NEAR(actual.*field, expected.*field, 1e-9);
}

TEST(PlotLayout, SizesAndScalesFollowEachOther) {
  using enum TSizeField;
  // The job is 200 by 50 mm. A width of 100 sets its scale to 50, and with the lock also the
  // height to 25. Scales derived from a size stay between 10 and 200: a height of 2 would be 4
  // percent but gives 10, and a width of 600 gives 200. The typed size itself is left as it is, so
  // it can disagree with its scale.
  const struct {
    TSizeField Changed;
    TSizeFields Typed, Free, Locked;
  } cases[] = {
      {SizeW, {100, 50, 100, 100}, {100, 50, 50, 100}, {100, 25, 50, 50}},
      {SizeW, {600, 50, 100, 100}, {600, 50, 200, 100}, {600, 100, 200, 200}},
      {SizeH, {200, 2, 100, 100}, {200, 2, 100, 10}, {20, 2, 10, 10}},
      {SizeWScale, {200, 50, 150, 100}, {300, 50, 150, 100}, {300, 75, 150, 150}},
      {SizeHScale, {200, 50, 100, 20}, {200, 10, 100, 20}, {40, 10, 20, 20}},
      {SizeScaleLock, {600, 50, 200, 100}, {600, 50, 200, 100}, {600, 100, 200, 200}},
  };
  const TCMXRect job = RectMm(10, 10, 210, 60);
  ExpectFields(SizeFieldsAt(job, 50, 200), {100, 100, 50, 200});
  for (const auto& [changed, typed, free, locked] : cases) {
    SCOPED_TRACE(static_cast<int>(changed));
    ExpectFields(FollowSizeChange(changed, typed, job, TProportions::Free), free);
    ExpectFields(FollowSizeChange(changed, typed, job, TProportions::Locked), locked);
  }
}

TEST(PlotLayout, AJobWithoutHeightKeepsItsScale) {
  // A height of zero gives no scale to derive, since that would divide by zero, so the typed
  // fields come back unchanged.
  const TSizeFields typed{160, 30, 80, 80};
  ExpectFields(
      FollowSizeChange(TSizeField::SizeH, typed, RectMm(0, 5, 200, 5), TProportions::Locked),
      typed);
}

TEST(PlotLayout, ShownNumbersAreCutNotRounded) {
  EXPECT_EQ(ListedSize(12345678, TListUnit::Millimetre), 1234.567);
  EXPECT_EQ(ListedSize(12345678, TListUnit::Metre), 1.234);
  // 1234.5678 / 25.4 is about 48.60503.
  EXPECT_EQ(ListedSize(12345678, TListUnit::Inch), 48.605);
  EXPECT_EQ(CutToTwoDecimals(0.567), 0.56);
  // 2.3 * 100 falls just below 230 in binary, so a plain cut would show 2.29.
  EXPECT_EQ(CutToTwoDecimals(2.3), 2.3);
}

}  // namespace
}  // namespace vexo
