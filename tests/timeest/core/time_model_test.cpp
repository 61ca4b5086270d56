/*
 * Checks the cutting-time estimate against times worked out by hand. Small shapes in millimetres
 * are turned into time records, run through the model and compared part by part: travel with the
 * knife up, cutting, turning and lifts. Estimate carries the paths through both steps, so a
 * failure in either one reaches the test. The KnifeMotion tests call the speed, cutting and
 * turning functions directly, with coordinates in units of 1/10000 mm.
 */
#include "timeest/core/time_model.h"

#include <gmock/gmock.h>

#include "timeest/core/knife_motion.h"

namespace vexo {
namespace {

// With V(x) = atan(atan(x) / 9 + x / 25) * 800 / pi: V(50) = 290.140 and V(100) = 340.113 mm/s.
constexpr double Move50Seconds = 0.172331;
constexpr double Move100Seconds = 0.294020;
constexpr double Precision = 1e-5;

TSbpData Polyline(std::initializer_list<TNodeSimple> points) {
  TSbpData path;
  for (const TNodeSimple point : points)
    path.Bezier.push_back(TBezierNodeData::Corner(point.X, point.Y));
  return path;
}

TSbpData Square(double x, double y) {
  return Polyline({{x, y}, {x + 100, y}, {x + 100, y + 100}, {x, y + 100}, {x, y}});
}

// Four cubic arcs, with 0.5523 as the usual handle length for a quarter of a unit circle. The two
// handles of a node lie on one tangent, also where the end meets the start, so the knife has no
// corner to turn.
TSbpData Circle(double r) {
  const double h = 0.5523 * r;
  return {.Bezier = {{r, 0, r, -h, r, h},
                     {0, r, h, r, -h, r},
                     {-r, 0, -r, h, -r, -h},
                     {0, -r, -h, -r, h, -r},
                     {r, 0, r, -h, r, h}}};
}

TTimeEstimate Estimate(std::vector<TSbpData> paths, const TTimeCoefficients& coefficients = {},
                       const TEstimateProgress& afterRecord = {}) {
  const TShapeData data{.Shape = {{.Sbp = std::move(paths)}}};
  return RunTimeModel(BuildTimeRecords(data), coefficients, afterRecord);
}

// A 90 degree corner takes 0.03 s. The path has three inner corners; the fourth is the turn from
// the last side back to the first.
TEST(TimeModel, ASquareIsFourSidesFourCornersAndOneLift) {
  const TTimeEstimate estimate = Estimate({Square(500, 500)});
  EXPECT_EQ(estimate.TimeUp, 0);
  EXPECT_NEAR(estimate.TimeDown, 4 * Move100Seconds, Precision);
  EXPECT_NEAR(estimate.TimeRotate, 4 * 0.03, Precision);
  EXPECT_NEAR(estimate.TimeTotal, 1.17608 + 0.12 + 0.15, Precision);
  // The share of 89.6 % is cut down, not rounded. Only the lift is taken off, so turning counts as
  // cutting.
  EXPECT_EQ(estimate.CuttingShare(), 89);  // 1 - 0.15 / 1.44608
}

TEST(TimeModel, ACircleIsCutAtTheSpeedOfTwiceItsRadius) {
  // 17.279 mm at the 44 mm/s of the table, and 314.16 mm at the 229.4 mm/s of the formula.
  const TTimeEstimate small = Estimate({Circle(2.75)});
  EXPECT_NEAR(small.TimeDown, 0.3927, 1e-4);
  EXPECT_EQ(small.TimeRotate, 0);
  EXPECT_NEAR(Estimate({Circle(50)}).TimeTotal, 1.369 + 0.15, 2e-3);
}

// The parts are 0.172331 * 1000, then 3 * 1.17608 * 1100, then twice the 0.36 s of twelve corners,
// then three lifts of 2000 ms. TimeUp itself stays unweighted. The 4060 s split into 3600 + 7 * 60
// + 40.
TEST(TimeModel, EachCoefficientWeightsItsOwnPart) {
  // The second square starts 50 mm away, the third where the second ended.
  const TTimeEstimate estimate =
      Estimate({Square(0, 0), Square(30, 40), Square(30, 40)},
               {.KoefUSK = 1000, .KoefDSK = 1100, .KoefOFF = 700, .KoefUD = 2000});
  EXPECT_NEAR(estimate.TimeUp, Move50Seconds, Precision);
  EXPECT_NEAR(estimate.TimeTotal, 172.33 + 3881.07 + 0.72 + 6, 0.01);
  EXPECT_EQ(estimate.CommonTime(), 4060);
  EXPECT_EQ(estimate.TimeHours, 1);
  EXPECT_EQ(estimate.TimeMinutes, 7);
  EXPECT_EQ(estimate.TimeSeconds, 40);
  EXPECT_EQ(estimate.CuttingShare(), 95);
}

// The total is raised to 1 s while the clock fields still show the time before that. The share
// uses the raised total: 1 - 0.125 / 1 gives 87. A job without paths has a share of 100.
TEST(TimeModel, AShortJobCountsAsOneSecondButShowsAsNone) {
  const TTimeEstimate line = Estimate({Polyline({{0, 0}, {3, 0}})}, {.KoefUD = 125});
  EXPECT_EQ(line.TimeTotal, 1);
  EXPECT_EQ(line.TimeSeconds, 0);
  EXPECT_EQ(line.CuttingShare(), 87);
  EXPECT_EQ(Estimate({}).CuttingShare(), 100);
}

TEST(TimeModel, AnOpenPathTurnsBackTowardItsFirstSegment) {
  EXPECT_NEAR(Estimate({Polyline({{0, 0}, {9, 0}, {9, 9}})}).TimeRotate, 2 * 0.03, 1e-4);
}

// Each ending comes with the second report, so two squares are cut, yet the lifts of all three are
// in the total. An exception from the callback ends the run like Stop and does not reach the
// caller.
TEST(TimeModel, AStopOrAFailureKeepsTheTotalsReached) {
  const TEstimateProgress endings[] = {
      [](int) { return TEstimateFlow::Stop; },
      [](int) -> TEstimateFlow { throw std::runtime_error("The window has gone."); }};
  for (const TEstimateProgress& ending : endings) {
    std::vector<int> reported;
    const TTimeEstimate estimate =
        Estimate({Square(0, 0), Square(0, 0), Square(0, 0)}, {}, [&](int percent) {
          reported.push_back(percent);
          return reported.size() < 2 ? TEstimateFlow::Continue : ending(percent);
        });
    EXPECT_THAT(reported, testing::ElementsAre(33, 66));
    EXPECT_NEAR(estimate.TimeTotal, 2 * (1.17608 + 0.12) + 3 * 0.15, Precision);
  }
}

TEST(TimeModel, APathWithoutNodesFailsTheBuild) {
  EXPECT_THROW(Estimate({Square(0, 0), TSbpData{}}), std::invalid_argument);
}

// 200 * 1 / 3600 is 0.0556 and gives 0.05, where rounding would give 0.06. The loop guards the cut
// against binary error: a full hour must cost exactly the hourly rate, not a hundredth less.
TEST(TimeModel, ThePriceIsCutToHundredths) {
  EXPECT_EQ(CuttingPrice(200, 3723), 206.83);
  EXPECT_EQ(CuttingPrice(200, 1), 0.05);
  for (int cost = 0; cost < 1000; ++cost) ASSERT_EQ(CuttingPrice(cost, 3600), cost);
  EXPECT_THROW(CuttingPrice(1e308, 3600), std::range_error);
}

// The step from 75 to 79.01 between 11.99 and 12 pins the point where the rule changes. The last
// case shows the speed levelling off for a nearly straight curve.
TEST(KnifeMotion, TightCurvesFollowTheTable) {
  const std::pair<double, double> cases[] = {{0.5, 20},   {1, 32},       {6.5, 50},  {11.99, 75},
                                             {12, 79.01}, {100, 229.44}, {1e40, 410}};
  for (const auto& [radius, speed] : cases) EXPECT_NEAR(CurveSpeed(radius), speed, 0.01) << radius;
}

// These handles lie on a straight line of 100 mm. By radius alone such a curve could reach 410
// mm/s, so the time shows that the straight-cut speed of 340.113 mm/s limits it.
TEST(KnifeMotion, ACurveIsNeverFasterThanAStraightCut) {
  EXPECT_NEAR(CuttingTime({{0, 0}, {300000, 0}, {700000, 0}, {1000000, 0}}), Move100Seconds,
              Precision);
}

// The two directions are 170 and -170 degrees, so the short way is 20 degrees, not 340. The later
// 0.06 s is a full half turn against the upward line; a direction taken from the second point to
// the end would give about 141 degrees and 0.047 s.
TEST(KnifeMotion, TheKnifeSwingsTheShorterWayRound) {
  const auto line = [](TCollectorPoint to) { return TCubic{{0, 0}, {0, 0}, to, to}; };
  EXPECT_NEAR(RotationTime(line({-9848, 1736}), line({-9848, -1736})), 0.06 * 20 / 180, 1e-4);

  // A curve without its last handle leaves downwards.
  EXPECT_NEAR(RotationTime({{0, 0}, {5, 5}, {9, 0}, {9, 0}}, line({0, 9})), 0.06, 1e-4);
}

}  // namespace
}  // namespace vexo
