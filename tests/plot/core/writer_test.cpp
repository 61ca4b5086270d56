/*
 * Checks the text sent to the cutter, from whole files made by WritePltFile to the direct move and
 * trace commands, and the path of the knife holder under it. Coordinates are 10000 units to the
 * millimetre in a job and 40 steps in the output. TDragKnife turns the points of a path into
 * holder points, which lead the blade by the knife offset and swing round sharp corners.
 * HolderPoints and Swivel isolate those points in units, before they are reduced to steps.
 */
#include "plot/core/writer.h"

#include <gmock/gmock.h>

#include "paths.h"
#include "plot/core/hpgl.h"
#include "plot/core/knife.h"

namespace vexo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

// The file with a bar in place of each line end.
std::string Written(const TPlotJob& job) {
  std::string text = WritePltFile(job).Bytes;
  // The search resumes at the bar just written; single line feeds, as in the crop-mark header,
  // stay as they are.
  for (std::size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos;)
    text.replace(at, 2, "|");
  return text;
}

// The last y is 840.96 steps and is written as 840, so fractions are cut off and not rounded.
TPath Corner() { return PathMm({{10, 20}, {10.5, 20}, {10.5, 21.024}}); }

TEST(CutterFile, SpeaksTheCuttersWordsInBothStyles) {
  TPlotJob job = JobOf({Corner(), PathMm({{7, 7}}), PathMm({{1, 1}, {2, 2}})});
  // A path of one point writes nothing, even with DrawDots below. With OneComandPerCurve the later
  // points follow a single PD word, and the terminator comes after the last.
  EXPECT_EQ(Written(job), "IN;;|PU400,800;|PD420,800;|PD420,840;|PU40,40;|PD80,80;|PU0,0;|PU;|");

  job.JobParameters.HPGL = {.IN_ = "", .PU = "U", .PD = "D", .END_ = "@", .DEV = " ", .TERM = ":"};
  job.JobParameters.OneComandPerCurve = true;
  job.JobParameters.DrawDots = true;
  EXPECT_EQ(Written(job), ":U400 800:|D420 800| 420 840|:U40 40:|D80 80|:U0 0:|D0 0|:U:|@|");
}

TEST(CutterFile, OnlyAnOpenPathLiftsTheKnifeBetweenPasses) {
  TPlotJob job = JobOf({PathMm({{1, 1}, {4, 5}, {1, 1}}), PathMm({{2, 2}, {3, 2}})});
  job.JobTransform.PassCount = 2;
  // The closed path runs straight into its second pass without repeating the start point; the open
  // one has to travel back with the knife up.
  EXPECT_EQ(Written(job),
            "IN;;|PU40,40;|PD160,200;|PD40,40;|PD160,200;|PD40,40;|"
            "PU80,80;|PD120,80;|PU80,80;|PD120,80;|PU0,0;|PU;|");

  EXPECT_EQ(WritePltFile(job).CutLength, 0);
  job.JobParameters.WriteLOGS = true;
  // Two passes of 5 + 5 mm and two of 1 mm make 22; without WriteLOGS the length stays 0.
  EXPECT_DOUBLE_EQ(WritePltFile(job).CutLength, 22);
}

TEST(CutterFile, ScaleCompensationAndFeedStayWithTheDrawingsAxes) {
  TPlotJob job = JobOf({PathMm({{10, 10}, {20, 30}})});
  TParameters& p = job.JobParameters;
  p.ScaleFactorX = 110;
  p.ScaleFactorY = 50;
  p.RollDown = true;
  p.RollDownValue = 100;
  // The end is y = 30 * 40 * 50 % = 600 steps, and the feed adds its 100 mm uncompensated: 600 +
  // 4000 = 4600. After the swap the Y factor goes with the drawing's y to the first coordinate,
  // hence 400 + 4000.
  EXPECT_EQ(Written(job), "IN;;|PU440,200;|PD880,600;|PU0,4600;|PU;|");
  p.RotateAxis = true;
  EXPECT_EQ(Written(job), "IN;;|PU200,440;|PD400,1320;|PU4400,0;|PU;|");

  p.RollDownValue = 215000;
  // 215000 mm are 2150000000 units, more than a 32-bit int holds, although the count of steps
  // would fit.
  EXPECT_THROW(WritePltFile(job), std::range_error);
}

TEST(CutterFile, CropMarksAreAnnouncedAndNotCut) {
  TPlotJob job = JobOf({SquareMm(1, 1, 4), SquareMm(96, 1, 4), SquareMm(1, 46, 4),
                        SquareMm(96, 46, 4), PathMm({{9, 3}, {11, 3}}), PathMm({{3, 5}, {3, 7}})});
  job.JobParameters =
      WithCropMarkPreset({.OneComandPerCurve = true, .CropMark = TCropMark::RolandGX});
  EXPECT_FALSE(job.JobParameters.RotateAxis);
  // The four corner squares appear in the header alone. The line from (3, 5) starts on the upper
  // edge of a mark and is still cut.
  EXPECT_EQ(Written(job),
            "\x1B"
            "E\x1B%-12345X@PJL RESET\n@PJL DO CROPMARK 200,200,3596,1596,4\n"
            "@PJL ENTER LANGUAGE = CAMMGL3\n\x03;"
            "IN;EC0;;|PU360,120;|PD440,120;|PU120,200;|PD120,280;|PU0,0;|PU;|!PG;!PG-20;|"
            "\n\x1B%-12345X@PJL RESET\n@PJL ENTER LANGUAGE = RESET\n");
}

TEST(DragKnife, LeadsTheBladeRoundASquare) {
  // The offset is 12.8 steps, and 5.6 on entry.
  TPlotJob job = JobOf({SquareMm(10, 10, 10), PathMm({{30, 30}, {30, 20}})});
  job.JobParameters.KnifeOffset = 0.32;
  // The blade first points up, so the holder enters at 400, 405 and swings to the right. A side
  // then ends 12.8 steps past its corner, as in 812,400, and an arc point and an end point turn
  // the blade into the next side. The open path ends at 800 - 12.8, written as 787.
  EXPECT_EQ(Written(job),
            "IN;;|PU400,405;|"
            "PD402,404;|PD412,400;|PD812,400;|"
            "PD811,406;|PD800,412;|PD800,812;|"
            "PD793,811;|PD787,800;|PD387,800;|"
            "PD388,793;|PD400,787;|PD400,387;|"
            "PU1200,1194;|PD1200,787;|PU0,0;|PU;|");
}

TPath HolderPoints(const TPath& path, double knifeOffset) {
  TPath points;
  // With Degrees0 a path that sets off along X is entered without a swivel.
  TDragKnife knife(
      {.KnifeOffset = knifeOffset, .ChangeFirstPointAngleCombo = TFirstPointAngle::Degrees0},
      [&](TCollectorPoint point, TPenState) { points.push_back(point); });
  knife.Cut(path);
  return points;
}

// What the corner between two steps adds: the arc's points and the one that ends the swivel.
TPath Swivel(TCollectorPoint in, TCollectorPoint out, double knifeOffset = 1) {
  const TCollectorPoint start{-in.X, -in.Y};
  const TPath all = HolderPoints({start, {0, 0}, out}, knifeOffset);
  // The same path without its last segment yields the same leading points, so skipping that many
  // leaves the corner; the final point belongs to the end of the path.
  return {all.begin() + HolderPoints({start, {0, 0}}, knifeOffset).size(), all.end() - 1};
}

TEST(DragKnife, RightAnglesAndReversalsSwivelAlikeAtEveryOrientation) {
  for (int x = -70000; x <= 70000; x += 7000) {
    for (int y = -90000; y <= 90000; y += 9000) {
      if (x == 0 && y == 0) continue;
      SCOPED_TRACE(testing::PrintToString(TCollectorPoint{x, y}));
      // A right angle gives one arc point and the end of the swivel, a reversal four and the end.
      ASSERT_EQ(Swivel({x, y}, {-y, x}).size(), 1U + 1);
      ASSERT_EQ(Swivel({x, y}, {y, -x}).size(), 1U + 1);
      const TPath reversal = Swivel({x, y}, {-x, -y});
      ASSERT_EQ(reversal.size(), 4U + 1);
      // The sign of the cross product of the incoming step and the first arc point tells the side.
      // A reversal has no shorter way round, so the incoming direction decides: upwards, or
      // exactly right, turns anticlockwise.
      const bool anticlockwise = x * reversal[0].Y > y * reversal[0].X;
      ASSERT_EQ(anticlockwise, y > 0 || (y == 0 && x > 0));
    }
  }
}

TEST(DragKnife, SkipsGentleTurnsShortSegmentsAndStepsTooSmallToWrite) {
  const struct {
    const char* Name;
    TCollectorPoint In, Out;
    double KnifeOffset;
    std::size_t Points;
  } cases[] = {
      {"29.9 degrees", {9000, 0}, {100000, 57500}, 1, 0},
      {"30.1 degrees", {9000, 0}, {10000, 5800}, 1, 1},
      {"30 degrees, short", {9000, 574}, {5186, 3452}, 1, 0},
      {"30 degrees, long", {9000, 574}, {4 * 5186, 4 * 3452}, 1, 1},
      {"long enough", {1250, 0}, {0, 1250}, 1, 2},
      {"short before", {1249, 0}, {0, 1250}, 1, 0},
      {"short after", {1250, 0}, {0, 1249}, 1, 0},
      {"an arc within one step", {9000, 0}, {-9000, 0}, 0.02, 1},
  };
  for (const auto& [name, in, out, knifeOffset, points] : cases)
    EXPECT_EQ(Swivel(in, out, knifeOffset).size(), points) << name;
}

TEST(DragKnife, EntersAtLeastAHundredthOfAMillimetreAhead) {
  // The end overshoots by the full offset, 9000 + 1250 = 10250.
  EXPECT_THAT(HolderPoints({{0, 0}, {9000, 0}}, 0.125),
              ElementsAre(TCollectorPoint{100, 0}, TCollectorPoint{10250, 0}));
}

TEST(DragKnife, InnerPointsWithinAStepOfTheirNeighbourAreDropped) {
  const struct {
    const char* Name;
    TPath Path, Kept;
  } cases[] = {
      {"a whole step", {{0, 0}, {150, 200}, {150, 450}}, {{0, 0}, {150, 200}, {150, 450}}},
      {"from the last one kept",
       {{0, 0}, {249, 0}, {300, 0}, {900, 0}},
       {{0, 0}, {300, 0}, {900, 0}}},
      {"back from the end", {{0, 0}, {700, 0}, {1100, 0}, {900, 0}}, {{0, 0}, {900, 0}}},
      {"the ends stay", {{0, 0}, {100, 0}, {0, 0}}, {{0, 0}, {0, 0}}},
  };
  for (const auto& [name, path, kept] : cases) {
    TPlotJob job = JobOf({path});
    // Without a knife offset the pass leaves the points alone, so the same job can be used again
    // below.
    DropTinySegments(job);
    EXPECT_EQ(job.JobOrder[0].Point, path) << name << ", without an offset";
    job.JobParameters.KnifeOffset = 0.25;
    DropTinySegments(job);
    // One step is 250 units. The distance counts from the last kept point, so 300 survives once
    // 249 is gone; from the end at 900, both 1100 and 700 are 200 away and go.
    EXPECT_EQ(job.JobOrder[0].Point, kept) << name;
  }
}

TEST(DirectCommands, AMoveFeedsWholeCompensatedMillimetres) {
  TParameters p = PlainCutter();
  p.HPGL.END_ = "PG;";
  p.ScaleFactorX = 99.5;
  p.ScaleFactorY = 101;
  // 100 mm at 101 % are 101 mm, or 4040 steps. Below, 99.5 mm is cut to 99, giving 3960, and END_
  // appears because WriteEndOnRollDown is set.
  EXPECT_EQ(PlotterMoveLine(p, 100), "IN;;PU0,4040;");
  p.RotateAxis = p.WriteEndOnRollDown = true;
  EXPECT_EQ(PlotterMoveLine(p, 100), "IN;;PU3960,0;PG;");
}

TEST(DirectCommands, TheTraceGoesRoundThePlacedAndScaledJob) {
  // The corner is 10 * 200 % + 5 = 25 mm by 40 * 50 % + 10 = 30 mm, still in the drawing's axes
  // and uncompensated; the trace line applies the factors and the swap.
  const TCollectorPoint corner = JobFarCorner(
      RectMm(-5, 5, 5, 45), {.SizeScaleW = 200, .SizeScaleH = 50, .DX = 50000, .DY = 100000});
  TParameters p = PlainCutter();
  p.ScaleFactorX = 110;
  EXPECT_EQ(JobBoxTraceLine(p, corner), "IN;;PU0,0;PU1100,0;PU1100,1200;PU0,1200;PU0,0;");
  p.RotateAxis = true;
  EXPECT_EQ(JobBoxTraceLine(p, corner), "IN;;PU0,0;PU0,1100;PU1200,1100;PU1200,0;PU0,0;");
  p.DrawDots = true;
  EXPECT_THAT(JobBoxTraceLine(p, corner),
              EndsWith("PU1200,0;PD1200,0;PU1200,0;PU0,0;PD0,0;PU0,0;"));

  // The width alone is 2 * MaxInt units and cannot be held in an int.
  EXPECT_THROW(JobFarCorner({-MaxInt, 0, MaxInt, 0}, {}), std::range_error);
}

}  // namespace
}  // namespace vexo
