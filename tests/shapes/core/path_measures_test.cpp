/*
 * Checks the measurements along a path: nearest point, position and tangent at a given arc length,
 * and parallel paths. Most tests use the flattened path from Corner, whose chords are 0, 10 and 20
 * long, so arc lengths run from 0 to 30. The leading chord of no length must not upset any of
 * them.
 */
#include "figures.h"

namespace vexo {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Optional;

// Starts with a chord of no length.
TVexoOnePath Corner() {
  TVexoOnePath path = Polyline({{0, 0}, {0, 0}, {10, 0}, {10, 20}});
  path.ApproximatePath(DefaultRecDivMaxLev);
  return path;
}

TNodeSimpleArr NodesOf(const TVexoOnePath& path) {
  TNodeSimpleArr nodes;
  for (const TVexoOneSegment& segment : path.Segment)
    nodes.insert(nodes.end(), segment.ApproxNode.begin(), segment.ApproxNode.end());
  return nodes;
}

TEST(PathMeasures, FindsTheNearestPointAndItsArcLength) {
  const std::pair<TNodeSimple, TNearestPoint> cases[] = {
      {{5, -2}, {{5, 0}, 2, 5}},   {{-3, 4}, {{0, 0}, 5, 0}}, {{13, 24}, {{10, 20}, 5, 30}},
      {{10, 7}, {{10, 7}, 0, 17}}, {{7, 3}, {{7, 0}, 3, 7}},  // a tie: the first chord
  };
  for (const auto& [point, nearest] : cases) {
    EXPECT_THAT(Corner().GetNearestPoint(point),
                Optional(FieldsAre(IsAt(nearest.Point.X, nearest.Point.Y), nearest.Distance,
                                   DoubleNear(nearest.Offset, 1e-9))));
    EXPECT_EQ(Corner().DistanceToPoint(point), nearest.Distance);
  }
  EXPECT_FALSE(TVexoOnePath{}.GetNearestPoint({}));
  EXPECT_EQ(TVexoOnePath{}.DistanceToPoint({}), 2147483647.0);
}

TEST(PathMeasures, SurvivesRoundingSquarelyBesideAChordsStart) {
  for (int i = 1; i < 1000; ++i) {
    const TNodeSimple along{0.1 * i, 0.7};
    // This point is perpendicular to the chord at its start, so its projection is 0 give or take
    // rounding and may come out slightly negative.
    const auto nearest = Polyline({{0, 0}, along}).GetNearestPoint({-3 * along.Y, 3 * along.X});
    ASSERT_THAT(nearest, Optional(testing::Field(&TNearestPoint::Offset, DoubleNear(0, 1e-4))));
  }
}

TEST(PathMeasures, WalksAlongThePath) {
  const TVexoOnePath path = Corner();
  EXPECT_THAT(path.GetPointPositionAt_New(0), IsAt(0, 0));
  EXPECT_THAT(path.GetPointPositionAt_New(14), IsAt(10, 4));
  // A length that falls exactly on a node takes the direction of the chord before it.
  EXPECT_EQ(path.GetTangentAt_New(10), 0);
  EXPECT_EQ(path.GetTangentAt_New(14), 90);
  // Lengths below 0 and beyond 30 both give the path's end.
  for (const double outside : {-1.0, 31.0}) {
    EXPECT_THAT(path.GetPointPositionAt_New(outside), IsAt(10, 20));
    EXPECT_EQ(path.GetTangentAt_New(outside), 90);
  }

  // Without flattened nodes there is nothing to walk along, so both answers are zero.
  const TVexoOnePath unflattened = Polyline({{1, 1}, {1, 5}});
  EXPECT_THAT(unflattened.GetPointPositionAt_New(2), IsAt(0, 0));
  EXPECT_EQ(unflattened.GetTangentAt_New(2), 0);
}

TEST(PathMeasures, OffsetsWithMitredJoins) {
  EXPECT_THAT(NodesOf(Polyline({{0, 0}, {10, 0}, {10, 5}}).GetParallelPath(1, TPathSide::Right)),
              ElementsAre(IsAt(0, -1), IsAt(11, -1), IsAt(11, -1), IsAt(11, 5)));

  TVexoOnePath outer =
      TVexoOnePath::CreatePathFromBox({0, 0, 10, 10}).GetParallelPath(1, TPathSide::Left);
  EXPECT_THAT(NodesOf(outer), ElementsAre(IsAt(-1, -1), IsAt(-1, 11), IsAt(-1, 11), IsAt(11, 11),
                                          IsAt(11, 11), IsAt(11, -1), IsAt(11, -1), IsAt(-1, -1)));
  EXPECT_NEAR(outer.Length(), 48, 1e-9);
  EXPECT_NEAR(outer.BoundBox.Width(), 12, 1e-9);
  EXPECT_TRUE(TVexoOnePath{}.GetParallelPath(1, TPathSide::Left).Segment.empty());
}

}  // namespace
}  // namespace vexo
