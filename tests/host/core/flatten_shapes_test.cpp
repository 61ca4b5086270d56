/*
 * Exercises FlattenShapeData, which turns the Bezier nodes of shapes into plain points and works
 * out boxes, lengths and nesting. The tests build their data in place, flatten it and read what
 * was written back into that same data. Ring and Diamond supply closed paths whose corners are
 * easy to work out by hand.
 */
#include "host/core/flatten_shapes.h"

#include <gmock/gmock.h>

namespace vexo {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TSbpData Ring(std::initializer_list<TNodeSimple> points) {
  TSbpData path{.Closed = true};
  for (const TNodeSimple point : points)
    path.Bezier.push_back(TBezierNodeData::Corner(point.X, point.Y));
  // The first node is repeated at the end, so that the closing side is a segment like the others.
  path.Bezier.push_back(path.Bezier.front());
  return path;
}

// Starts at its right corner, level with its left one.
TSbpData Diamond(double x, double y, double r) {
  return Ring({{x + r, y}, {x, y + r}, {x - r, y}, {x, y - r}});
}

TEST(FlattenShapes, AnchorsAreKeysAndCurvesGainPointsBetweenThem) {
  // An arch of 64 mm, whose quarter point is (10, 36), and then a straight line.
  TShapeData data{.Shape = {{.Sbp = {{.Bezier = {{0, 0, 0, 0, 0, 64},
                                                 {64, 0, 64, 64, 64, 0},
                                                 TBezierNodeData::Corner(80.00019, -5)}}}}}};
  const TSbpData& path = data.Shape[0].Sbp[0];

  FlattenShapeData(data, {5, 1e4});
  EXPECT_THAT(path.Node, ElementsAre(FieldsAre(0, 0, true, 0), FieldsAre(10, 36, false, -1),
                                     FieldsAre(54, 36, false, -1), FieldsAre(64, 0, true, 1),
                                     FieldsAre(80.0001, -5, true, 2)));
  EXPECT_EQ(path.BezierINT.at(1), (TBezierINTNodeData{640000, 0, 640000, 640000, 640000, 0}));
  // The box spans the flattened points: its top is 36, although the curve itself rises to 48
  // halfway.
  EXPECT_EQ(path.BoundBox, (TBoundRect{0, -5, 80.0001, 36}));

  // A new run replaces the points of the last one. With 0 as the second number the two segments
  // gain 64 = 2 x 2^5 points; with 0 as the first they gain none.
  FlattenShapeData(data, {5, 0});
  EXPECT_EQ(path.Node.size(), 3U + 64);
  FlattenShapeData(data, {0, 0});
  EXPECT_EQ(path.Node.size(), 3U);
}

TEST(FlattenShapes, BoxesAndLengthsAreGatheredAfresh) {
  TShapeData data{.Shape = {{.Sbp = {Diamond(10, 10, 1), Diamond(20, 30, 2)}, .Length = 99},
                            {.Sbp = {Diamond(50, 5, 1), TSbpData{.Closed = true}}}},
                  .BoundBox = {-99, -99, 99, 99}};
  data.Shape[0].Sbp[0].Length = 3;
  data.Shape[0].Sbp[1].Length = 4;
  FlattenShapeData(data, {5, 0.001});
  // The sum of the paths' own lengths, 3 + 4, takes the place of the stale 99.
  EXPECT_EQ(data.Shape[0].Length, 7);
  EXPECT_EQ(data.Shape[0].BoundBox, (TBoundRect{9, 9, 22, 32}));
  // The empty path adds nothing, so the second shape contributes 49 to 51 and 4 to 6.
  EXPECT_EQ(data.BoundBox, (TBoundRect{9, 4, 51, 32}));
}

TEST(FlattenShapes, RingsOfOneShapeNestEvenOdd) {
  TSbpData open = Diamond(0, 0, 35);
  open.Closed = false;
  TShapeData data{.Shape = {{.Sbp = {Diamond(0, 0, 20), Diamond(0, 0, 40), Diamond(0, 0, 30), open,
                                     Diamond(35, 35, 1), Diamond(0, -35, 1)}},
                            {.Sbp = {Diamond(0, 35, 1)}}}};
  FlattenShapeData(data, {5, 0.001});

  std::vector<bool> outside;
  for (const TSbpData& path : data.Shape[0].Sbp) outside.push_back(path.IsOutside);
  // A closed ring is outside when an even number of closed rings surround it: 20 lies in 40 and
  // 30, 30 in 40 alone. The open path counts for none of them and is itself outside. The ring at
  // (35, 35) is within the box of 40 but beyond its slanting side.
  EXPECT_THAT(outside, ElementsAre(true, true, false, true, true, false));
  EXPECT_TRUE(data.Shape[1].Sbp[0].IsOutside);
}

}  // namespace
}  // namespace vexo
