/*
 * Checks the shape model from the bottom up: intersection helpers, then segments, paths, curves
 * and whole collections. Curved parts are flattened into chords, and lengths, boxes and path types
 * rest on that step. Many expectations therefore depend on whether flattening has already run. The
 * y axis points up, so the shared square that goes up first is clockwise.
 */
#include "figures.h"

namespace vexo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

// The first point is repeated at the end to close the square; without it the path has three sides
// and counts as open.
const TNodeSimpleArr Clockwise{{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}};
const TNodeSimpleArr Anticlockwise(Clockwise.rbegin(), Clockwise.rend());

TEST(ShapeGeometry, LinesCrossAnywhereAndSegmentsUpToTheirEnds) {
  const TChord base{{0, 0}, {10, 0}};
  // The second line is y = x - 19, which meets the x axis at 19, far outside both chords.
  EXPECT_THAT(LinesIntersection(base, {{20, 1}, {21, 2}}), Optional(IsAt(19, 0)));
  // The limit for parallel lines lies between a rise of 0.00009 and one of 0.00011 over a run of
  // 1.
  EXPECT_FALSE(LinesIntersection(base, {{0, 1}, {1, 1.00009}}));
  EXPECT_TRUE(LinesIntersection(base, {{0, 1}, {1, 1.00011}}));

  EXPECT_THAT(SegmentsIntersection(base, {{2, -1}, {6, 3}}, 1e-5), Optional(IsAt(3, 0)));
  EXPECT_THAT(SegmentsIntersection(base, {{10, 0}, {12, 5}}, 1e-5), Optional(IsAt(10, 0)));
  // None of these meets the base in a single point: one lies along it, two stop above it and one
  // passes 1 beyond its end.
  for (const TChord other : {TChord{{5, 0}, {15, 0}}, TChord{{5, 1}, {5, 9}},
                             TChord{{5, 9}, {5, 1}}, TChord{{11, -1}, {11, 1}}})
    EXPECT_FALSE(SegmentsIntersection(base, other, 1e-5)) << other;

  // The boxes are 0.000005 apart, within the tolerance of 0.00001; the next pair, 0.00002 apart,
  // is not.
  EXPECT_TRUE(BoundBoxesOverlap({0, 0, 1, 1}, {1.000005, 1, 2, 2}, 1e-5));
  EXPECT_FALSE(BoundBoxesOverlap({0, 0, 1, 1}, {1.00002, 1, 2, 2}, 1e-5));
}

TEST(ShapeSegment, FlattensACubicBetweenItsExactAnchors) {
  const double handle = 1000 * 0.5522847;  // a quarter circle, too large to come out flat
  TVexoOneSegment arc =
      TVexoOneSegment::MakeCurve({1000.00001, 0}, {1000, handle}, {handle, 1000}, {0, 1000});
  ASSERT_EQ(arc.ApproxNode.size(), 34U);
  // A quarter of a circle of radius 1000 is 1000 * pi / 2, or about 1570.8.
  EXPECT_NEAR(arc.LengthFromCDR, 1570.8, 0.5);
  EXPECT_EQ(arc.BoundBox, (TRectDbl{0, 0, 1000.00001, 1000}));
  for (const TNodeSimple node : arc.ApproxNode) EXPECT_NEAR(PointsDistance({}, node), 1000, 0.3);
  // The nodes are numbered 0 to 33; an index past the end gives the start node.
  EXPECT_EQ(arc.GetApproxNode(34), arc.StartNode);

  // Depth 0 leaves just the two anchors, so setting node 1 works and setting node 2 changes
  // nothing.
  arc.ApproximateSegment(0);
  arc.SetApproxNode(1, {7, 8});
  arc.SetApproxNode(2, {9, 9});
  EXPECT_THAT(arc.ApproxNode, ElementsAre(arc.StartNode, IsAt(7, 8)));
  EXPECT_THAT(TVexoOneSegment{}.GetApproxNode(0), IsAt(0, 0));
}

TEST(ShapeSegment, ConvertsHostPointsAndTellsStraightFromCubic) {
  // Host points are 1/72 inch, so 72 becomes 25.4 mm. The first handle equals its anchor and the
  // second does not, and one free handle is enough to make the segment cubic.
  const TVexoOneSegment cubic = CreateFromSegment({72, 0}, {72, 0}, {0, 36}, {0, -72});
  EXPECT_EQ(cubic.Type_, TSegmentType::Cubic);
  EXPECT_EQ(cubic.StartNodeType, TSegmentNodeType::HandleOnAnchor);
  EXPECT_EQ(cubic.EndNodeType, TSegmentNodeType::HandleOffAnchor);
  EXPECT_THAT((TNodeSimpleArr{cubic.StartNode, cubic.StartControlNode, cubic.EndControlNode,
                              cubic.EndNode}),
              ElementsAre(IsAt(25.4, 0), IsAt(25.4, 0), IsAt(0, 12.7), IsAt(0, -25.4)));
  EXPECT_EQ(CreateFromSegment({1, 2}, {1, 2}, {3, 4}, {3, 4}).Type_, TSegmentType::Straight);
}

TEST(ShapePath, OwnsItsRightAndTopEdgesOnlyWhenClosed) {
  // Giving an edge to one side only means that a point on the border shared by two adjoining
  // squares belongs to just one of them. The direction of the path must not change the answer.
  const std::pair<TNodeSimple, bool> cases[] = {{{5, 5}, true},  {{5, 10}, true}, {{10, 5}, true},
                                                {{5, 0}, false}, {{0, 5}, false}, {{11, 5}, false}};
  for (const auto& [point, inside] : cases) {
    EXPECT_EQ(Polyline(Clockwise).IsPointInsidePath(point), inside) << point;
    EXPECT_EQ(Polyline(Anticlockwise).IsPointInsidePath(point), inside) << point;
  }
  EXPECT_FALSE(Polyline({Clockwise.begin(), Clockwise.end() - 1}).IsPointInsidePath({5, 5}));
}

TEST(ShapePath, FlattensItselfForLengthAndArea) {
  EXPECT_EQ(Polyline(Clockwise).Length(), 40);
  EXPECT_EQ(Polyline(Clockwise).Area(), 100);
  EXPECT_EQ(Polyline(Anticlockwise).Area(), -100);
  // The triangle would cover 50, but the path does not return to its start, and an open path has
  // no area.
  EXPECT_EQ(Polyline({{0, 0}, {0, 10}, {10, 0}}).Area(), 0);

  TVexoOnePath empty;
  EXPECT_EQ(empty.Length(), 0);
  EXPECT_EQ(empty.BoundBox, TRectDbl::Empty());
  EXPECT_FALSE(empty.Closed());
}

TEST(ShapePath, IsNotTakenForFlattenedAfterAFailure) {
  TVexoOneCurve curve;
  curve.AddPathFromNodesArray(TNodeSimpleArr{{0, 0}, {1e6, 0}, {0, 1}, {1, 1}}, 1);
  EXPECT_THROW(curve.ApproximateCurve(DefaultRecDivMaxLev), std::range_error);
  // The second call must fail like the first. Had the failed attempt marked the path as flattened,
  // this call would pass quietly with incomplete nodes.
  EXPECT_THROW(curve.ApproximateCurve(DefaultRecDivMaxLev), std::range_error);
}

TEST(ShapePath, ReportsCrossingsInItsOwnOrderAndANodeTwice) {
  TVexoOnePath line = TVexoOnePath::CreatePathFromTwoPoints({15, 5}, {-5, 5});
  // The probe runs from right to left, yet the left side comes first because the square's own
  // segments set the order.
  EXPECT_THAT(Polyline(Clockwise).GetIntersections(line), ElementsAre(IsAt(0, 5), IsAt(10, 5)));
  EXPECT_THAT(Polyline({{0, 0}, {3, 5}, {0, 10}}).GetIntersections(line),
              ElementsAre(IsAt(3, 5), IsAt(3, 5)));
}

TEST(ShapeCurve, TellsContoursFromHolesByDepth) {
  TVexoOneCurve curve =
      Rectangles({{4, 4, 6, 6}, {0, 0, 10, 10}, {2, 2, 8, 8}, {20, 0, 30, 10}, {30, 5, 35, 8}})
          .Curve;
  curve.AddPathLine({1, 1}, {1, 9});
  curve.ApproximateCurve(DefaultRecDivMaxLev);

  std::vector<TPathType> types;
  for (const TVexoOnePath& path : curve.Path) types.push_back(path.Type_);
  using enum TPathType;
  EXPECT_THAT(types, ElementsAre(Outer, Outer, Hole, Outer, Hole, Open));
  EXPECT_EQ(curve.BoundBox, (TRectDbl{0, 0, 35, 10}));
  EXPECT_TRUE(curve.IsPointInsideCurve({1.5, 5}));
  EXPECT_FALSE(curve.IsPointInsideCurve({3, 5}));
  EXPECT_EQ(curve.DistanceToPoint({17, 5}), 3);
}

TEST(ShapeCurve, BuildsRectanglesAndBezierPaths) {
  TVexoOneShape shape;
  EXPECT_THAT(shape.Curve.GetPath(0).Segment, IsEmpty());
  shape.Curve.AddPathRectangle({10, 5}, {0, 0});
  EXPECT_THAT(LinesOf(shape), ElementsAre(Runs(0, 0, 0, 5), Runs(0, 5, 10, 5), Runs(10, 5, 10, 0),
                                          Runs(10, 0, 0, 0)));

  // A Bezier chain needs 3n + 1 nodes and at least one segment, so of the four counts only 7 adds
  // a path. The factor 0.5 then turns the last node (6, 4) into (3, 2).
  const TNodeSimpleArr nodes{{0, 0}, {0, 0}, {2, 0}, {2, 0}, {4, 0}, {6, 2}, {6, 4}};
  for (const std::size_t count : {0, 1, 5, 7})
    shape.Curve.AddPathFromNodesArray({nodes.data(), count}, 0.5);
  ASSERT_EQ(shape.Curve.Path.size(), 2U);
  // An index past the last path falls back to the first one.
  EXPECT_EQ(&shape.Curve.GetPath(5), shape.Curve.Path.data());
  const std::vector<TVexoOneSegment>& segments = shape.Curve.GetPath(1).Segment;
  ASSERT_EQ(segments.size(), 2U);
  EXPECT_EQ(segments[0].Type_, TSegmentType::Straight);
  EXPECT_EQ(segments[1].Type_, TSegmentType::Cubic);
  EXPECT_THAT(segments[1].StartControlNode, IsAt(2, 0));
  EXPECT_THAT(segments[1].EndNode, IsAt(3, 2));
}

TEST(ShapeCollection, TakesItsBoxFromTheCurvesAsTheyStand) {
  TVexoShapes shapes;
  shapes.AddShape({.Curve = {.BoundBox = {1, 2, 3, 4}}}, TBoxUpdate::ReCalculate);
  shapes.AddShapeLine({5, 5}, {9, 8}, TBoxUpdate::Keep);
  EXPECT_EQ(shapes.BoundBox, (TRectDbl{1, 2, 3, 4}));
  shapes.SetShape(0, Rectangles({{6, 1, 7, 2}}));
  // Neither the new rectangle nor the line has been flattened, so their curves have no real boxes
  // to offer yet. ApproximateShapes fills them in before it rebuilds the common box.
  EXPECT_EQ(shapes.BoundBox, TRectDbl{});
  shapes.ApproximateShapes(DefaultRecDivMaxLev, TBoxUpdate::ReCalculate);
  EXPECT_EQ(shapes.BoundBox, (TRectDbl{5, 1, 9, 8}));
}

}  // namespace
}  // namespace vexo
