/*
 * Checks how loaded shapes become the colour groups of a plot and which bounds the job gets.
 * Groups hold indexes into the shape list in order of first appearance, so a skipped shape leaves
 * a gap in the numbers. Switching a group off takes it out of the enabled bounds.
 */
#include "plot/core/artwork.h"

#include <gmock/gmock.h>

#include "paths.h"

namespace vexo {
namespace {

using testing::ElementsAre;

constexpr TColor Red = 0x0000FF;
constexpr TColor Blue = 0xFF0000;

TEST(PlotArtwork, GroupsTheCurvesByColourAndCountsTheRest) {
  TShapeData data{.Shape = {ShapeOf(SquareMm(0, 0, 10), Red), ShapeOf(SquareMm(0, 0, 99), Red),
                            ShapeOf(SquareMm(20, 0, 5), Blue), ShapeOf(SquareMm(30, -5, 10), Red)}};
  // Shape 1 is no curve, so it is counted as lost and joins no group. Its 99 mm would otherwise
  // show in the bounds of the red group.
  data.Shape[1].Sbp[0].IsCurve = false;
  EXPECT_EQ(CountLostObjects(data), 1);

  TPlotArtwork artwork = LoadPlotArtwork(data);
  std::vector<TCMXColorOneRec>& groups = artwork.ColorOrder.Item;
  ASSERT_EQ(groups.size(), 2U);
  EXPECT_EQ(groups[0].Color, Red);
  EXPECT_THAT(groups[0].Shape, ElementsAre(0, 2));
  EXPECT_EQ(groups[0].Rect, RectMm(0, -5, 40, 10));
  EXPECT_THAT(groups[1].Shape, ElementsAre(1));

  groups[0].Enable = false;
  EXPECT_EQ(EnabledBounds(artwork.ColorOrder), RectMm(20, 0, 25, 5));
  groups[1].Enable = false;
  // With every group off the bounds are an empty rectangle at zero.
  EXPECT_EQ(EnabledBounds(artwork.ColorOrder), TCMXRect{});
}

TEST(PlotArtwork, AnUnfilledRecordJoinsTheGroupOfItsOutline) {
  const TColor any = 0x123456;
  // The first record is grouped by its red fill and not by its outline. The third has no fill, so
  // its red outline puts it in the same group.
  const TCMXColorOrder order =
      BuildColorOrder({{{.ColorOut = any, .ColorFill = Red}, {}, {.ColorOut = Red}}});
  ASSERT_EQ(order.Item.size(), 2U);
  EXPECT_THAT(order.Item[0].Shape, ElementsAre(0, 2));
}

TEST(PlotArtwork, TheSelectionBoundsAreTheHostsWhereTheyCanBeHeld) {
  // Bounds are held as integers of 10000 to the millimetre, rounded to the nearest: -0.00006 gives
  // -1 and 50.00019 gives 500002. In the last case 300000 mm would be 3,000,000,000, too much for
  // 32 bits, so the bounds of the shapes are used, as they are for an empty host box.
  const struct {
    TBoundRect Host;
    TCMXRect Expected;
  } cases[] = {
      {{-0.00006, 0.00004, 50.00019, 60}, {-1, 0, 500002, 600000}},
      {TBoundRect::Empty(), RectMm(1, 2, 11, 12)},
      {{0, 0, 300000, 10}, RectMm(1, 2, 11, 12)},
  };
  for (const auto& [host, expected] : cases) {
    const TShapeData data{.Shape = {ShapeOf(SquareMm(1, 2, 10))}, .BoundBox = host};
    EXPECT_EQ(LoadPlotArtwork(data).SelectionBounds, expected) << host.Right;
  }
}

}  // namespace
}  // namespace vexo
