/*
 * Runs whole jobs from artwork to result: LoadPlotArtwork builds the artwork, PrepareJobOrder
 * combines it with parameters and placement, and MakeCutterFile or MakeKnifeWay turns the job into
 * bytes or pen-up travels. Sign and BusyProfile supply the shared drawing and settings, which
 * tests alter in their own copies. Results that can be refused are optional, while damaged nodes
 * and coordinates out of range throw. Two further tests cover the name and the lines of the job
 * log.
 */
#include "plot/core/pipeline.h"

#include <gmock/gmock.h>

#include "paths.h"
#include "plot/core/log_format.h"
#include "support/lettering.h"

namespace vexo {
namespace {

using testing::ElementsAre;

// A red square with a needless node, a blue line, and below both a red line: 40 x 30 mm.
TPlotArtwork Sign() {
  // The node at (-15, 20) lies on the lower side and has to vanish from the output. The two red
  // shapes share the first colour group; blue is the second.
  const TPath square = PathMm({{-20, 20}, {-15, 20}, {-10, 20}, {-10, 30}, {-20, 30}, {-20, 20}});
  return LoadPlotArtwork(
      {.Shape = {ShapeOf(square, 0xFF), ShapeOf(PathMm({{0, 25}, {20, 25}}), 0xFF0000),
                 ShapeOf(PathMm({{0, 0}, {10, 0}}), 0xFF)},
       .BoundBox = {-20, 0, 20, 30}});
}

TPlotJob JobFor(const TPlotArtwork& artwork, const TParameters& parameters,
                const TJobPlacement& placement = {}) {
  return PrepareJobOrder(artwork, parameters, MakeJobTransform(placement, parameters));
}

TParameters BusyProfile() {
  TParameters parameters = PlainCutter();
  parameters.ChangeFirstPointCombo = TFirstPointRule::ByDistance;
  parameters.SortCombo = TSortMode::Bands;
  parameters.SortBlockHeight = 15;
  parameters.CloseCurve = parameters.RollDown = parameters.WriteLOGS = true;
  parameters.CloseCurveVal = 2.5;
  parameters.RollDownValue = 10;
  return parameters;
}

constexpr TJobPlacement Placement{.PositionDX = 1, .PositionDY = 2, .SizeWScale = 200};

TEST(PlotPipeline, CutsASignThroughEveryStage) {
  // The red line starts at x = (0 + 20) * 2 + 1 + 0.1 = 41.1 mm, or 1644 steps at 40 to the mm. It
  // lies in the lowest 15 mm band and so goes first. The square starts at the vertex nearest the
  // end of that line, which shows that first points are chosen after sorting. Its overcut of 2.5
  // mm adds 100 steps, 884 to 984, and the feed ends at (30 + 2.1 + 10) * 40 = 1684.
  const TCutterFile file = MakeCutterFile(JobFor(Sign(), BusyProfile(), Placement)).value();
  EXPECT_EQ(file.Bytes,
            "IN;;\r\n"
            "PU1644,84;\r\nPD2444,84;\r\n"
            "PU844,884;\r\nPD844,1284;\r\nPD44,1284;\r\nPD44,884;\r\nPD844,884;\r\nPD844,984;\r\n"
            "PU1644,1084;\r\nPD3244,1084;\r\n"
            "PU0,1684;\r\nPU;\r\n");
  // The length is in millimetres, with the square giving 60 plus 2.5 of overcut; the area is in
  // square metres.
  EXPECT_DOUBLE_EQ(file.CutLength, 20 + 62.5 + 40);
  EXPECT_DOUBLE_EQ(file.JobArea, 0.08 * 0.03);
}

TEST(PlotPipeline, ADoubledAnchorDoesNotSwivelTheBlade) {
  TParameters parameters = PlainCutter();
  parameters.KnifeOffset = 0.25;
  parameters.CloseCurve = true;
  parameters.CloseCurveVal = 2;
  const auto cut = [&](const TPath& path) {
    return MakeCutterFile(JobFor(LoadPlotArtwork({.Shape = {ShapeOf(path)}}), parameters))->Bytes;
  };
  const TPath square = PathMm({{20, 20}, {0, 20}, {0, 0}, {20, 0}, {20, 20}});
  // A doubled anchor makes a segment without length and so without direction. The loop also
  // doubles the first and last points, where the path is entered and closed.
  for (std::size_t i = 0; i < square.size(); ++i) {
    TPath doubled = square;
    doubled.insert(doubled.begin() + i, square[i]);
    EXPECT_EQ(cut(doubled), cut(square)) << i;
  }
}

TEST(PlotPipeline, TheLoggedAreaReachesTheOriginThoughItsPointsAreSimplifiedAway) {
  // Just (0, 5) and (5, 0) touch the axes, and both lie 0.25 mm off the chords that replace them.
  // The remaining points span 9.75 mm, so an area taken from them alone would come out too small.
  const TPath bent = PathMm({{0.25, 10}, {0, 5}, {0.25, 0.25}, {5, 0}, {10, 0.25}, {10, 10}});
  const TPlotJob job = JobFor(LoadPlotArtwork({.Shape = {ShapeOf(bent)}}),
                              {.CurveQualityCombo = TCurveQuality::Draft});
  EXPECT_DOUBLE_EQ(MakeCutterFile(job)->JobArea, 0.01 * 0.01);
}

TEST(PlotPipeline, TheKnifeWayJoinsThePathsAsTheyWereDrawn) {
  // The order is the sorted one, but the square is entered at its drawn start, x = 1.1, and not at
  // 21.1 as in the cutter file: first-point changes and overcut play no part here.
  const TPath stops =
      PathMm({{41.1, 2.1}, {61.1, 2.1}, {1.1, 22.1}, {41.1, 27.1}});  // the square is closed
  EXPECT_THAT(MakeKnifeWay(JobFor(Sign(), BusyProfile(), Placement)).value(),
              ElementsAre(TKnifeTravel{{0, 0}, stops[0]}, TKnifeTravel{stops[1], stops[2]},
                          TKnifeTravel{stops[2], stops[3]}));
}

TEST(PlotPipeline, OnlyEnabledGroupsAreCutAndMeasured) {
  TPlotArtwork artwork = Sign();
  artwork.ColorOrder.Item[0].Enable = false;
  // The blue line alone now defines the lower left corner, so it starts at 0.1 mm, or 4 steps.
  // With nothing enabled the file still holds the 10 mm feed.
  EXPECT_EQ(MakeCutterFile(JobFor(artwork, BusyProfile())).value().Bytes,
            "IN;;\r\nPU4,4;\r\nPD804,4;\r\nPU0,404;\r\nPU;\r\n");
  artwork.ColorOrder.Item[1].Enable = false;
  EXPECT_EQ(MakeCutterFile(JobFor(artwork, BusyProfile())).value().Bytes,
            "IN;;\r\nPU0,404;\r\nPU;\r\n");
}

TEST(PlotPipeline, AJobThatCannotBeTrustedGivesNothing) {
  TPlotArtwork shifted = Sign();
  // The drawing is 40 mm wide, 10 more than this selection and beyond the 5 mm allowed.
  shifted.SelectionBounds = RectMm(0, 0, 30, 30);
  EXPECT_FALSE(MakeCutterFile(JobFor(shifted, {})));
  EXPECT_FALSE(MakeKnifeWay(JobFor(shifted, {})));

  TPlotArtwork damaged = Sign();
  damaged.CMXRecords.Sbp[1].Node.clear();
  EXPECT_THROW(MakeCutterFile(JobFor(damaged, {})), std::invalid_argument);
  // The position itself fits an int as 2147400000 units, but the 30 mm of the drawing on top of it
  // do not.
  EXPECT_THROW(MakeCutterFile(JobFor(Sign(), {}, {.PositionDY = 214740})), std::range_error);
}

TEST(PlotPipeline, TheQualityDecidesHowCloselyACircleIsCut) {
  constexpr double RadiusMm = 100;
  constexpr double Handle = 0.55191502 * RadiusMm;
  TSbpData circle{.IsCurve = true};
  for (const auto [x, y] : {TNodeSimple{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 0}}) {
    const TNodeSimple at{x * RadiusMm, y * RadiusMm};
    // The handle towards the previous node comes before the one towards the next: at (100, 0) they
    // are (100, -55.2) and (100, 55.2), since the circle runs anticlockwise.
    circle.Bezier.push_back(
        {at.X, at.Y, at.X + y * Handle, at.Y - x * Handle, at.X - y * Handle, at.Y + x * Handle});
  }
  const TPlotArtwork artwork = LoadPlotArtwork({.Shape = {{.Sbp = {circle}}}});
  const auto shortfall = [&](TCurveQuality quality) {
    const TParameters parameters{.CurveQualityCombo = quality, .WriteLOGS = true};
    return 2 * std::numbers::pi * RadiusMm - MakeCutterFile(JobFor(artwork, parameters))->CutLength;
  };
  // Chords that stray by t from a circle fall short of it by 2 pi t / 3.
  EXPECT_NEAR(shortfall(TCurveQuality::High), 0, 2.1 * 0.025);
  EXPECT_NEAR(shortfall(TCurveQuality::Draft), 0, 2.1 * 1);
  // The lower bound shows that Draft is really coarser, which the two upper bounds alone would
  // not.
  EXPECT_GT(shortfall(TCurveQuality::Draft), 2.1 * 0.1);
}

TEST(PlotPipeline, ReportsEveryTenthRecordAndEveryStage) {
  const TPlotJob job = JobFor(LoadPlotArtwork(Lettering(25)), {});
  std::vector<int> reports;
  const auto note = [&](int percent) { reports.push_back(percent); };
  MakeCutterFile(job, note);
  // Ten records advance a pass by 12 percent: 1, 13, 25 and then 31, 43, 55. The knife way has no
  // second such pass and ends at 80.
  EXPECT_THAT(reports, ElementsAre(0, 1, 13, 25, 31, 43, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100));
  reports.clear();
  MakeKnifeWay(job, note);
  EXPECT_THAT(reports, ElementsAre(0, 1, 13, 25, 60, 65, 70, 75, 80));
}

TEST(JobLogFormat, ThePrinterNameCannotLeaveTheFolder) {
  EXPECT_EQ(JobLogFileName(2016, 1, L"Plotter 1.\u00C4"), L"2016_01_[Plotter 1.\u00C4].csv");
  EXPECT_EQ(JobLogFileName(2016, 12, L"\\\\pc\\../<>:\"|?*\t"), L"2016_12_[__pc_.._________].csv");
}

TEST(JobLogFormat, ALineKeepsItsFourFields) {
  // A semicolon separates the fields, so the one in the path is replaced by a colon; the decimal
  // sign is the caller's.
  EXPECT_EQ(JobLogLine({L"02.01.2016", L"9:05:00", L"c:\\a;b.ai", 122.5, 0.0024}, L','),
            L"02.01.2016  9:05:00;c:\\a:b.ai;122,5;0,0024;");
}

}  // namespace
}  // namespace vexo
