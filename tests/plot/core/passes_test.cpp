/*
 * Exercises the passes that rewrite a job in place: scaling and mirroring, shifting to the plot
 * position, the size check, the choice of first points and the overcut. A test builds a measured
 * job with JobOf, sets the parameters or transform that steer one pass, runs that pass alone and
 * compares the points or bounds. JobOf has to come first, because it calculates the rectangles and
 * job bounds.
 */
#include <gmock/gmock.h>

#include "paths.h"
#include "plot/core/closed_paths.h"
#include "plot/core/placement.h"

namespace vexo {
namespace {

using testing::ElementsAre;

TEST(JobPlacement, NormalisingScalesFromTheCornerAndMirrors) {
  for (const bool mirror : {false, true}) {
    TPlotJob job = JobOf({PathMm({{-10, 5}, {30.0001, 15}})});
    job.JobParameters.Mirror = mirror;
    job.JobTransform = {.SizeScaleW = 50, .SizeScaleH = 200};
    // The box is 400001 x 100000 units; at 50 % its width is 200000.5, and the half unit is
    // dropped to give 20 mm. Mirroring turns x into width - x, so the first point moves from 0 to
    // 20.
    NormalizeJob(job);
    EXPECT_EQ(job.JobOrder[0].Point,
              mirror ? PathMm({{20, 0}, {0, 20}}) : PathMm({{0, 0}, {20, 20}}));
    EXPECT_EQ(job.JobBounds, RectMm(0, 0, 20, 20));
  }
}

TEST(JobPlacement, TheOffsetAddsPositionAndKnifeMarginAndSwapsTheAxes) {
  const struct {
    bool RotateAxis;
    TPath Points;
    TCMXRect Bounds;
  } cases[] = {
      {false, PathMm({{1.6, 12.6}, {41.6, 2.6}}), RectMm(0, 0, 41.6, 12.6)},
      {true, PathMm({{12.6, 41.6}, {2.6, 1.6}}), RectMm(0, 0, 12.6, 41.6)},
  };
  for (const auto& [rotateAxis, points, bounds] : cases) {
    TPlotJob job = JobOf({PathMm({{0, 10}, {40, 0}})});
    job.JobParameters.RotateAxis = rotateAxis;
    job.JobParameters.KnifeOffset = 0.5;
    job.JobTransform = {.DX = 10000, .DY = 20000};
    // The margin is the knife offset plus 0.1 mm: x = 0 + 1 + 0.5 + 0.1 = 1.6. Rotation also
    // reverses the old x, so the point at x = 0 gets Y = 40 + 1.6 = 41.6. The bounds start at the
    // origin, not at the lowest point.
    OffsetJob(job);
    EXPECT_EQ(job.JobOrder[0].Point, points);
    EXPECT_EQ(job.JobBounds, bounds);
  }
}

TEST(JobPlacement, TheSizeCheckAllowsFiveMillimetres) {
  const struct {
    TCMXRect Selection;
    bool Passes;
  } cases[] = {
      {RectMm(500, 500, 595, 595), true},
      {RectMm(0, 0, 94.9999, 100), false},
      {RectMm(0, 0, 100, 94.9999), false},
      {{-MaxInt, -MaxInt, MaxInt, MaxInt}, true},
  };
  // The size counts, not the position. The last selection is 2 * MaxInt wide, which does not fit
  // an int, so the check has to subtract in a wider type.
  TPlotJob job = JobOf({SquareMm(0, 0, 100)});
  for (const auto& [selection, passes] : cases) {
    job.SizeCheckBounds = selection;
    EXPECT_EQ(PassesSizeCheck(job), passes) << selection.Right << ' ' << selection.Top;
  }
}

std::vector<TPath> WithFirstPoints(const std::vector<TPath>& paths, const TParameters& parameters) {
  TPlotJob job = JobOf(paths);
  job.JobParameters = parameters;
  ChangeFirstPoints(job);
  return PathsOf(job);
}

TEST(FirstPoints, ByAngleTheCutStartsInsideTheSegmentThatRunsAlongTheFeed) {
  TParameters p{.RotateAxis = false, .ChangeFirstPointCombo = TFirstPointRule::ByAngle};
  // The feed runs along Y here, so the side going up from (40, 0) is entered 4.9999 mm along. The
  // new point opens and closes the path, and the old start stays as one inner vertex.
  EXPECT_THAT(
      WithFirstPoints({SquareMm(0, 0, 40)}, p),
      ElementsAre(PathMm({{40, 4.9999}, {40, 40}, {0, 40}, {0, 0}, {40, 0}, {40, 4.9999}})));

  // Now the feed runs along X: a side of 1.5 mm is split in its middle, and one of 1 mm is too
  // short to split.
  p.RotateAxis = true;
  EXPECT_THAT(WithFirstPoints({SquareMm(0, 0, 1.5), SquareMm(0, 0, 1)}, p),
              ElementsAre(PathMm({{0.75, 0}, {1.5, 0}, {1.5, 1.5}, {0, 1.5}, {0, 0}, {0.75, 0}}),
                          SquareMm(0, 0, 1)));
}

TEST(FirstPoints, TheAngleRuleAimsEveryPathButTheFirst) {
  const TPath downwards = PathMm({{5, 5}, {9, 9}, {9, 0}});
  const struct {
    TFirstPointAngle Rule;
    TCollectorPoint Start;
  } cases[] = {{TFirstPointAngle::Auto, {0, 10000}},
               {TFirstPointAngle::Degrees0, {0, 0}},
               {TFirstPointAngle::Degrees90, {10000, 0}}};
  // Auto follows the last direction, here down from (9, 9) to (9, 0), and so starts at (0, 1)
  // where the side runs down. The open path keeps its points under the three rules.
  for (const auto& [rule, start] : cases) {
    const auto paths = WithFirstPoints({SquareMm(0, 0, 1), downwards, SquareMm(0, 0, 1)},
                                       {.RotateAxis = false,
                                        .ChangeFirstPointCombo = TFirstPointRule::ByAngle,
                                        .ChangeFirstPointAngleCombo = rule});
    EXPECT_EQ(paths[0].front(), (TCollectorPoint{10000, 0}));
    EXPECT_EQ(paths[1], downwards);
    EXPECT_EQ(paths[2].front(), start);
  }
}

TEST(FirstPoints, ByDistanceTheFirstOfTheNearestVerticesStarts) {
  // The open path ends at (50, 25), equally far from (30, 20) and (30, 30); the earlier vertex
  // wins.
  const TPath open = PathMm({{9, 9}, {50, 25}});
  EXPECT_THAT(WithFirstPoints({open, SquareMm(20, 20, 10)},
                              {.ChangeFirstPointCombo = TFirstPointRule::ByDistance}),
              ElementsAre(open, PathMm({{30, 20}, {30, 30}, {20, 30}, {20, 20}, {30, 20}})));
}

TEST(Overcut, RunsOverTheStartOfAClosedPath) {
  const struct {
    const char* Name;
    TPath Path;
    double OvercutMm;
    int PassCount;
    TPath Added;
  } cases[] = {
      {"within the first side", SquareMm(0, 0, 10), 2, 1, PathMm({{2, 0}})},
      {"round a corner", SquareMm(0, 0, 2), 3, 1, PathMm({{2, 0}, {2, 1}})},
      {"a vertex in the last tenth", SquareMm(0, 0, 2), 2.1, 1, PathMm({{2, 0}})},
      {"one lap at most", SquareMm(0, 0, 1), 5, 1, PathMm({{1, 0}, {1, 1}, {0, 1}, {0, 0}})},
      {"several passes", SquareMm(0, 0, 10), 2, 2, {}},
      {"no length", SquareMm(0, 0, 10), 0, 1, {}},
      {"open", PathMm({{0, 0}, {9, 0}, {9, 9}}), 2, 1, {}},
  };
  for (const auto& [name, path, overcutMm, passCount, added] : cases) {
    TPlotJob job = JobOf({path});
    job.JobParameters = {.CloseCurve = true, .CloseCurveVal = overcutMm};
    job.JobTransform.PassCount = passCount;
    // An overcut of 2.1 mm on a 2 mm side stops at the vertex, since the 0.1 mm left over is
    // within the last tenth. The 5 mm case ends after the 4 mm lap.
    AddOvercut(job);
    TPath expected = path;
    expected.insert(expected.end(), added.begin(), added.end());
    EXPECT_EQ(job.JobOrder[0].Point, expected) << name;
  }
}

}  // namespace
}  // namespace vexo
